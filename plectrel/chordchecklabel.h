#pragma once

#include "fingeringcheck.h"

#include <QColor>

class QLabel;

// The colour of a check that finds a fingering not spelling its name: a
// warning only, since the library is the user's to keep as it likes.
inline const QColor kChordCheckWarningColor(176, 0, 0);

// Shows a check in `label`: its wording, in the warning colour when the
// fingering does not spell its name.
void ShowChordCheck(QLabel *label, const ChordCheck &check);

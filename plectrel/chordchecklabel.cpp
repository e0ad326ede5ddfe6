/*
 * Starts from the parent's palette on each check, so a warning colour never outlasts the failing
 * check.
 */
#include "chordchecklabel.h"

#include <QLabel>

void ShowChordCheck(QLabel *label, const ChordCheck &check)
{
    QPalette palette = label->parentWidget()->palette();
    if (check.result == ChordCheckResult::DoesNotSpell)
        palette.setColor(QPalette::WindowText, kChordCheckWarningColor);
    label->setPalette(palette);
    label->setText(check.text);
    label->setToolTip(check.text);
}

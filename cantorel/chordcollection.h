#pragma once

#include <QString>
#include <QStringList>

class Transposition;

constexpr int kChordSlotCount = 20;

// The library lines whose bracketed name occurs in the song, in library order:
// at most kChordSlotCount, no comment lines, no line already held by an earlier slot.
QStringList CollectChordSlots(const QString &song, const QStringList &libraryLines);

// The slots of the song as shown transposed: collected for the transposed
// names, a name the library lacks taking the line of the same chord spelled
// the other way ("[C#m]" the line of "[Dbm]"), renamed. Untransposed, the
// slots are exactly CollectChordSlots'.
QStringList CollectTransposedChordSlots(const QString &song, const QStringList &libraryLines,
                                        const Transposition &transposition);

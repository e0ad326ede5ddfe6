#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

class Transposition;

constexpr int kChordSlotCount = 20;

// A library line's name key: from its start up to and including its first "]"
// (the whole line when there is none), e.g. "[Am]" of "[Am],1,002210".
QStringView NameKey(const QString &line);

// The library lines whose bracketed name occurs in the song, in library order:
// at most kChordSlotCount, no comment lines, no line already held by an earlier slot.
QStringList CollectChordSlots(const QString &song, const QStringList &libraryLines);

// The slots of the song as shown transposed: collected for the transposed
// names, a name the library lacks taking the line of the same chord spelled
// the other way ("[C#m]" the line of "[Dbm]"), renamed. Untransposed, the
// slots are exactly CollectChordSlots'.
QStringList CollectTransposedChordSlots(const QString &song, const QStringList &libraryLines,
                                        const Transposition &transposition);

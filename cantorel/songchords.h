#pragma once

#include <QString>
#include <QStringList>

// The chords a song defines for itself with lines such as
// {define: Asus4 base-fret 1 frets x 0 2 2 3 0} or {chord: ...} in the same
// form (also {define Asus4: ...}; base-fret may be left out for 1, and a
// trailing "fingers ..." part is ignored).
struct SongChords {
    // Each usable definition as a library line, e.g. "[Asus4],1,x02230", in
    // the order of the song.
    QStringList libraryLines;
    // One message per definition that cannot be used, naming its line number,
    // the reason and the line.
    QStringList problems;
};

SongChords DefinedChords(const QString &song);

// The chord slots of a song: its own chords first, then the library's as
// CollectChordSlots finds them, leaving out library lines whose name a song
// chord has already; at most kChordSlotCount, no line twice.
QStringList SongChordSlots(const QString &song, const QStringList &songChords, const QStringList &libraryLines);

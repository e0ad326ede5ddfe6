#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// A chord name taken apart: "F#m7/E" is root "F#", suffix "m7", bass "E".
// A root or bass is a letter A to G with any number of "#" and "b" after it.
struct ChordName {
    QString root;
    QString suffix;
    QString bass; // empty when the name has no "/bass"
};

// Nothing for names that do not start with a note ("N.C.", "*Coda", "").
// A "/" counts as the bass only when a note and nothing else follows it, so
// "G6/9" keeps "6/9" as its suffix.
std::optional<ChordName> ParseChordName(QStringView name);

// The name written back: root, suffix and "/bass" when there is one.
QString ChordNameText(const ChordName &chord);

// The pitch class of a note, 0 for C to 11 for B; -1 when `note` is not a
// letter A to G followed only by "#" and "b".
int NotePitchClass(QStringView note);

enum class Accidental { Sharp, Flat };

// The usual name of a pitch class: a natural note, else one sharp or one flat.
QString NoteName(int pitchClass, Accidental accidental);

// Whether the key with this tonic is written with flats: F, Bb, Eb, Ab, Db,
// Gb and the minor keys Dm, Gm, Cm, Fm, Bbm, Ebm.
bool KeyUsesFlats(int tonicPitchClass, bool minor);

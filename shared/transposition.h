#pragma once

#include "chordname.h"

#include <QString>

// Moving chord names by a number of semitones, spelled as a guitarist reads
// them: in the usual spelling of the new key when the song names its key, else
// with sharps going up and flats going down. A name that does not parse is
// left as it is; the suffix is never changed.
class Transposition {
public:
    Transposition() = default;
    // `steps` is taken into -11 to 11; `key` is the song's key ("G", "Bbm"), or
    // empty. A key that is not a note with an optional "m" counts as none.
    Transposition(int steps, const QString &key);

    int Steps() const { return m_steps; }

    // "F#m7/E" up 2 is "G#m7/F#". At 0 steps every name stays exactly as written.
    QString ChordName(const QString &name) const;

    // The text with the name inside every "[...]" transposed.
    QString ChordNamesIn(const QString &text) const;

private:
    int m_steps = 0;
    Accidental m_accidental = Accidental::Sharp;
};

// Steps into -11 to 11, keeping their direction: 13 is 1, -12 is 0.
int NormalisedSteps(int steps);

// The same chord with its sharps written as flats or its flats as sharps
// ("C#m" and "Dbm", "D/F#" and "D/Gb"); empty when there is no other spelling.
QString OtherSpelling(const QString &name);

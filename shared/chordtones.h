#pragma once

#include <QString>

#include <optional>
#include <vector>

// One tone of a chord: its degree above the root (1, 3, 5, b7 as 7, the 9th
// as 9, ...), its distance in semitones, and whether a fingering must sound
// it to spell the chord.
struct ChordTone {
    int degree;
    int semitones;
    bool required;
};

// The tones a chord suffix names, root first: "" C E G, "m7" C Eb G Bb. The
// root and the third (or the suspended note, or the fifth of a "5") are
// required, and so are the tones the suffix adds to its triad (the 6th, the
// 7th, an added note, the altered fifth); a plain fifth and the lower
// extensions of a 9, 11 or 13 chord may be left out. A trailing "-2", "-3"...
// numbers another fingering of the same chord and is ignored. Nothing for a
// suffix that is not known.
std::optional<std::vector<ChordTone>> ChordTonesOf(const QString &suffix);

// The name of `tone` above `root` ("F#" and the minor third give "A").
QString SpelledTone(const QString &root, const ChordTone &tone);

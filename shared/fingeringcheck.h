#pragma once

#include "chordentry.h"

#include <QString>

#include <optional>
#include <vector>

// Whether a library fingering sounds the chord it is named after, in standard
// tuning (E A D G B E).

// The notes a fingering sounds, as MIDI note numbers (low E is 40), lowest
// string first; a muted string sounds nothing, an open one its tuning, a mark
// r its tuning plus base fret + r - 1 frets (an empty base fret is 1).
// Nothing when the base fret is not a number or the marks are not six of
// "x", "0" to "6".
std::optional<std::vector<int>> SoundingNotes(const QString &baseFret, const QString &marks);

enum class ChordCheckResult { Spells, DoesNotSpell, NotChecked };

struct ChordCheck {
    ChordCheckResult result;
    // "spells C (C E G)", "B missing; A is not in the chord", or
    // "not checked (unknown suffix "m7/D2")".
    QString reason;
    // What the editor shows: the reason, with the chord's name before it
    // when the fingering does not spell it ("Cmaj7: B missing; ...").
    QString text;
};

// A fingering spells its chord when every note it sounds is a tone of the
// chord (or its bass), every required tone sounds (see ChordTonesOf) and,
// with a "/bass", the lowest note is the bass. Names that do not parse and
// suffixes that are not known are not checked, never wrong.
ChordCheck CheckChord(const ChordEntry &chord);

// The check of a library line; comments and other lines that are not chord
// lines are not checked.
ChordCheck CheckChordLine(const QString &line);

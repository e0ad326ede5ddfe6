#pragma once

#include "transposition.h"

#include <QString>

// What a song says about its key: {key: K} names the key it is written in,
// {transpose: n} the semitones it asks to be shown transposed by. The first of
// each counts.

// The key the song names, or empty.
QString SongKey(const QString &song);

// The song's own transposition; 0 without one or when its value is no number.
int SongTranspose(const QString &song);

// How the song is shown: its own transposition plus `extraSteps`, spelled for its key.
Transposition SongTransposition(const QString &song, int extraSteps);

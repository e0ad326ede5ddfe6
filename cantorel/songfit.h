#pragma once

#include "sheetlayout.h"

#include <QString>

class Canvas;

// A song font height and the layout that goes with it.
struct SongFit {
    int fontHeight = 0;
    SheetLayout layout;
};

// The height and layout with which `song` reads on one page in `area`, with
// the fonts of `metrics`. The height that the line count gives stands when
// the song fits with it and it is 8 pixels or more; otherwise the largest
// height not above it (or not above 16 when it is smaller than 8), from 8 up,
// with which the song fits in one column; else the largest from 16 down to 8
// with which it fits in two columns, broken at the blank line nearest the
// middle that lets both fit (at any line when none does); else two columns
// at 8 that end where the room does.
SongFit FitSong(Canvas &metrics, const QString &song, const Rect &area);

// The layout of `song` at a height that stands whether it fits or not (the
// user's), in as many columns as before; the last column ends where the room
// does.
SheetLayout LayOutSongAtHeight(Canvas &metrics, const QString &song, const Rect &area, int fontHeight, int columns);

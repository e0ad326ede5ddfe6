#pragma once

#include "rect.h"

#include <QString>

#include <optional>
#include <vector>

class Canvas;

// Where one line of the song lands when the song is laid out at one height.
struct MeasuredLine {
    int top = 0;                // the y at which the line starts
    int next = 0;               // the y at which the line after it starts
    std::optional<Rect> extent; // the box around all it draws; none when it draws nothing
    bool blank = false;         // a blank line: the gap between stanzas
};

// The song laid out at one height without being drawn, as far as any of it
// could show.
struct SongMeasure {
    std::vector<MeasuredLine> lines; // from the first line on
    int unmeasuredTextLines = 0;     // the lines after them that are not blank
    int bodyStart = 0;               // the first lyric line; the lines before it head the song
    int overflowMarkHeight = 0;      // the height of the "…" line that ends a song cut short
};

// Lays `song` out in `area` at `fontHeight` exactly as the drawing does, with
// the fonts of `metrics`, drawing nothing. With two columns the heading spans
// the area and the lyric lines run on below it in one left column. Lines that
// start too far down to show in one column, or in the second of two, are only
// counted.
SongMeasure MeasureSong(Canvas &metrics, const QString &song, const Rect &area, int fontHeight, int columns);

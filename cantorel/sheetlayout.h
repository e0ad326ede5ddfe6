#pragma once

#include "rect.h"

#include <QString>

// Where the song's lines go in the song area: in one column from the top, or
// in two columns below a heading that spans the whole width; and where the
// room ends when it ends before the song does. Lines are counted from 0.
struct SheetLayout {
    int columns = 1;
    // Two columns: the first line of the left column (the lines before it head
    // the sheet) and the first line of the right column.
    int bodyStart = 0;
    int columnBreak = 0;
    // The first line not shown, in whose place the last column ends with "…";
    // -1 when the whole song is shown.
    int firstHidden = -1;
    // How many of the lines not shown have something to show.
    int hiddenLines = 0;

    bool operator==(const SheetLayout &other) const
    {
        return columns == other.columns && bodyStart == other.bodyStart && columnBreak == other.columnBreak
               && firstHidden == other.firstHidden && hiddenLines == other.hiddenLines;
    }
};

// The two columns of `area` from `top` down, with the gutter between them.
constexpr int kColumnGutter = 16;
Rect LeftColumn(const Rect &area, int top);
Rect RightColumn(const Rect &area, int top);

// What the sheet says when lines are not shown: "too long for one page; N lines not shown".
QString OverflowReport(int hiddenLines);

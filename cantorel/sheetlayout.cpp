/*
 * Splits a song area into two equal columns with a kColumnGutter gap between them, from a given
 * top down, and words the notice for lines left out.
 */
#include "sheetlayout.h"

namespace {

int ColumnWidth(const Rect &area)
{
    // Integer division drops the odd pixel: a width of 200 gives (200 - 16) / 2 = 92.
    return (area.width() - kColumnGutter) / 2;
}

} // namespace

Rect LeftColumn(const Rect &area, int top)
{
    return Rect{area.left, top, area.left + ColumnWidth(area), area.bottom};
}

Rect RightColumn(const Rect &area, int top)
{
    return Rect{area.right - ColumnWidth(area), top, area.right, area.bottom};
}

QString OverflowReport(int hiddenLines)
{
    return QStringLiteral("too long for one page; %1 %2 not shown")
        .arg(hiddenLines)
        .arg(hiddenLines == 1 ? QStringLiteral("line") : QStringLiteral("lines"));
}

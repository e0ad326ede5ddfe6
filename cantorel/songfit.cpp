#include "songfit.h"

#include "songmeasure.h"
#include "songtext.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

constexpr int kSmallestReadableSize = 8;
constexpr int kLargestFittedSize = 16;

// Whether `box` lies between the left and right edges of `room`.
bool BetweenSides(const Rect &box, const Rect &room)
{
    return box.left >= room.left && box.right <= room.right;
}

// Whether `box` lies between the sides of `room` and ends above its bottom.
bool Inside(const Rect &box, const Rect &room)
{
    return BetweenSides(box, room) && box.bottom <= room.bottom;
}

// Whether every line lies inside `area`, as one column.
bool FitsOneColumn(const SongMeasure &measure, const Rect &area)
{
    const auto inside = [&](const MeasuredLine &line) { return !line.extent || Inside(*line.extent, area); };
    return measure.unmeasuredTextLines == 0 && std::all_of(measure.lines.begin(), measure.lines.end(), inside);
}

// Whether every line ends above the bottom of `area`, whatever its width.
bool FitsOneColumnHeight(const SongMeasure &measure, const Rect &area)
{
    const auto above = [&](const MeasuredLine &line) { return !line.extent || line.extent->bottom <= area.bottom; };
    return measure.unmeasuredTextLines == 0 && std::all_of(measure.lines.begin(), measure.lines.end(), above);
}

// Ends `layout` at the last line from `first` on that fits, with the "…"
// line below it, when the lines from `first`, moved down by `shift`, run past
// `bottom`; the lines not shown that have something to show are counted.
void EndWhereTheRoomEnds(SheetLayout &layout, const SongMeasure &measure, int first, int shift, int bottom)
{
    const std::vector<MeasuredLine> &lines = measure.lines;
    const int count = static_cast<int>(lines.size());
    int lowest = 0;
    int shown = first;
    for (int i = first; i < count; ++i) {
        if (lines[i].extent)
            lowest = std::max(lowest, lines[i].extent->bottom + shift);
        if (lowest > bottom)
            break;
        if (i + 1 == count && measure.unmeasuredTextLines == 0)
            return; // everything fits
        if (lines[i].next + shift + measure.overflowMarkHeight > bottom)
            break;
        shown = i + 1;
    }
    const auto drawsSomething = [](const MeasuredLine &line) { return line.extent.has_value(); };
    const auto notShownDrawn = std::count_if(lines.begin() + shown, lines.end(), drawsSomething);
    layout.hiddenLines = measure.unmeasuredTextLines + static_cast<int>(notShownDrawn);
    layout.firstHidden = layout.hiddenLines > 0 ? shown : -1;
}

// The layout of one column at a height that stands: the whole song, or as
// much as the room holds followed by the "…" line.
SheetLayout OneColumnAsFarAsItGoes(const SongMeasure &measure, const Rect &area)
{
    SheetLayout layout;
    if (!FitsOneColumnHeight(measure, area))
        EndWhereTheRoomEnds(layout, measure, 0, 0, area.bottom);
    return layout;
}

// The lines of a song measured with its lyric lines in the left column, and
// how they can be shared out between two columns.
class TwoColumns {
public:
    TwoColumns(const SongMeasure &measure, const Rect &area)
        : m_measure(measure)
        , m_lines(measure.lines)
        , m_area(area)
        , m_bodyStart(measure.bodyStart)
    {
        const int count = LineCount();
        m_bodyTop = m_bodyStart < count ? m_lines[m_bodyStart].top : area.top;
        const Rect column = LeftColumn(area, m_bodyTop);
        m_bottomBefore.assign(count + 1, m_bodyTop);
        for (int i = m_bodyStart; i < count; ++i) {
            m_bottomBefore[i + 1] = m_bottomBefore[i];
            if (const auto &extent = m_lines[i].extent) {
                m_bottomBefore[i + 1] = std::max(m_bottomBefore[i + 1], extent->bottom);
                m_widthsFit = m_widthsFit && BetweenSides(*extent, column);
            }
        }
        m_bottomFrom.assign(count + 1, 0);
        for (int i = count - 1; i >= m_bodyStart; --i)
            m_bottomFrom[i] = std::max(m_bottomFrom[i + 1], m_lines[i].extent ? m_lines[i].extent->bottom : 0);
        for (int i = 0; i < m_bodyStart; ++i)
            m_headingFits = m_headingFits && (!m_lines[i].extent || Inside(*m_lines[i].extent, area));
    }

    // The layout that shares the lyric lines out so that both columns fit:
    // at the blank line nearest the middle, else at the line nearest it.
    std::optional<SheetLayout> Balanced() const
    {
        if (!m_headingFits || !m_widthsFit || m_bodyStart >= LineCount() || m_measure.unmeasuredTextLines > 0)
            return std::nullopt;
        const int middle = (m_bodyTop + m_bottomBefore[LineCount()]) / 2;
        std::optional<int> nearestAtBlank;
        std::optional<int> nearest;
        const auto nearer = [&](int candidate, const std::optional<int> &best) {
            return !best || std::abs(m_lines[candidate].top - middle) < std::abs(m_lines[*best].top - middle);
        };
        for (int k = m_bodyStart + 1; k < LineCount(); ++k) {
            if (!CanStartColumn(k) || !BothFit(k))
                continue;
            if (m_lines[k - 1].blank && nearer(k, nearestAtBlank))
                nearestAtBlank = k;
            if (nearer(k, nearest))
                nearest = k;
        }
        const std::optional<int> columnBreak = nearestAtBlank ? nearestAtBlank : nearest;
        if (!columnBreak)
            return std::nullopt;
        return Layout(*columnBreak);
    }

    // The layout that shows as much as the room holds: the left column as
    // full as it goes, the right one ending with the "…" line where the room ends.
    SheetLayout Cut() const
    {
        // A song without lyrics to share out ends in one column.
        if (m_bodyStart >= LineCount())
            return OneColumnAsFarAsItGoes(m_measure, m_area);
        int columnBreak = std::min(m_bodyStart + 1, LineCount());
        for (int k = columnBreak; k < LineCount(); ++k) {
            if (m_bottomBefore[k] > m_area.bottom)
                break;
            if (CanStartColumn(k))
                columnBreak = k;
        }
        SheetLayout layout = Layout(columnBreak);
        const int shift = columnBreak < LineCount() ? m_bodyTop - m_lines[columnBreak].top : 0;
        EndWhereTheRoomEnds(layout, m_measure, columnBreak, shift, m_area.bottom);
        return layout;
    }

private:
    int LineCount() const { return static_cast<int>(m_lines.size()); }

    // A column never starts with the gap between stanzas.
    bool CanStartColumn(int line) const { return !m_lines[line].blank; }

    bool BothFit(int columnBreak) const
    {
        const int rightColumnHeight = m_bottomFrom[columnBreak] - m_lines[columnBreak].top;
        return m_bottomBefore[columnBreak] <= m_area.bottom && m_bodyTop + rightColumnHeight <= m_area.bottom;
    }

    SheetLayout Layout(int columnBreak) const
    {
        SheetLayout layout;
        layout.columns = 2;
        layout.bodyStart = m_bodyStart;
        layout.columnBreak = columnBreak;
        return layout;
    }

    const SongMeasure &m_measure;
    const std::vector<MeasuredLine> &m_lines;
    const Rect m_area;
    const int m_bodyStart;
    int m_bodyTop = 0;
    bool m_headingFits = true;
    bool m_widthsFit = true;
    std::vector<int> m_bottomBefore; // [k]: the lowest bottom of the lyric lines before line k
    std::vector<int> m_bottomFrom;   // [k]: the lowest bottom of line k and the lines after it
};

// The largest size from `smallest` to `largest` with which `layOut` finds a
// layout, given that it finds one at `smallest`. A larger font is never
// narrower or shorter, so the sizes that fit run from `smallest` up without gaps.
template <typename LayOut>
SongFit LargestFitting(int smallest, int largest, SheetLayout layoutAtSmallest, LayOut layOut)
{
    SongFit best{-smallest, layoutAtSmallest};
    int low = smallest;
    int high = largest;
    while (low < high) {
        const int size = (low + high + 1) / 2;
        if (const std::optional<SheetLayout> layout = layOut(size)) {
            best = SongFit{-size, *layout};
            low = size;
        } else {
            high = size - 1;
        }
    }
    return best;
}

} // namespace

SongFit FitSong(Canvas &metrics, const QString &song, const Rect &area, const Transposition &transposition)
{
    // Each measure is dropped once judged: a song of a million lines that take
    // no room keeps one measure at a time, not one for every height tried.
    const auto measure = [&](int fontHeight, int columns) {
        return MeasureSong(metrics, song, area, fontHeight, columns, transposition);
    };
    const auto oneColumn = [&](int size) -> std::optional<SheetLayout> {
        if (FitsOneColumn(measure(-size, 1), area))
            return SheetLayout{};
        return std::nullopt;
    };
    const auto twoColumns = [&](int size) { return TwoColumns(measure(-size, 2), area).Balanced(); };

    // What one column at the smallest size tells, once it is measured: whether
    // the song fits, and whether it is short enough whatever its width.
    bool fitsAtSmallest = false;
    bool heightFitsAtSmallest = false;
    const auto judgeSmallest = [&](const SongMeasure &atSmallest) {
        fitsAtSmallest = FitsOneColumn(atSmallest, area);
        heightFitsAtSmallest = FitsOneColumnHeight(atSmallest, area);
    };

    const int designHeight = SongFontHeight(song);
    const int designSize = std::abs(designHeight);
    if (designSize >= kSmallestReadableSize) {
        const SongMeasure atDesign = measure(designHeight, 1);
        if (FitsOneColumn(atDesign, area))
            return SongFit{designHeight, SheetLayout{}};
        if (designHeight == -kSmallestReadableSize)
            judgeSmallest(atDesign);
    }

    const int largestOneColumn = designSize >= kSmallestReadableSize ? designSize - 1 : kLargestFittedSize;
    if (largestOneColumn >= kSmallestReadableSize) {
        judgeSmallest(measure(-kSmallestReadableSize, 1));
        if (fitsAtSmallest)
            return LargestFitting(kSmallestReadableSize, largestOneColumn, SheetLayout{}, oneColumn);
    }

    // Two columns at the smallest size: balanced, else (only when one column
    // is too tall even then) cut where the room ends.
    std::optional<SheetLayout> balanced;
    SheetLayout cut;
    {
        const SongMeasure atSmallest = measure(-kSmallestReadableSize, 2);
        const TwoColumns columns(atSmallest, area);
        balanced = columns.Balanced();
        if (!balanced && !heightFitsAtSmallest)
            cut = columns.Cut();
    }
    if (balanced)
        return LargestFitting(kSmallestReadableSize, kLargestFittedSize, *balanced, twoColumns);

    // Nothing fits. When only the width is wanting, one column shows every
    // line; two would set the long lines over each other.
    if (heightFitsAtSmallest)
        return SongFit{-kSmallestReadableSize, SheetLayout{}};
    return SongFit{-kSmallestReadableSize, cut};
}

SheetLayout LayOutSongAtHeight(Canvas &metrics, const QString &song, const Rect &area, int fontHeight, int columns,
                               const Transposition &transposition)
{
    const SongMeasure measure = MeasureSong(metrics, song, area, fontHeight, columns, transposition);
    if (columns == 1)
        return OneColumnAsFarAsItGoes(measure, area);
    const TwoColumns twoColumns(measure, area);
    return twoColumns.Balanced().value_or(twoColumns.Cut());
}

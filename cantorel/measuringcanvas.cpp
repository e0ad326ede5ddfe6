/*
 * Records drawing as a bounding box instead of pixels. Font and text sizes come from the wrapped
 * metrics canvas, and each text or shape widens the extent through Add. TakeExtent hands the
 * extent over and clears it. Pen, brush and text colour are only stored, and the previous value is
 * returned.
 */
#include "measuringcanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

MeasuringCanvas::MeasuringCanvas(Canvas &metrics)
    : m_metrics(metrics)
{
}

std::optional<Rect> MeasuringCanvas::TakeExtent()
{
    // Leaves the extent empty, so the next Add starts a new box.
    return std::exchange(m_extent, std::nullopt);
}

void MeasuringCanvas::Add(const Rect &box)
{
    // The first box after a take becomes the extent; later boxes only widen it.
    if (!m_extent) {
        m_extent = box;
        return;
    }
    m_extent->left = std::min(m_extent->left, box.left);
    m_extent->top = std::min(m_extent->top, box.top);
    m_extent->right = std::max(m_extent->right, box.right);
    m_extent->bottom = std::max(m_extent->bottom, box.bottom);
}

CanvasFont MeasuringCanvas::SelectFont(const CanvasFont &font)
{
    return m_metrics.SelectFont(font);
}

int MeasuringCanvas::FontHeight()
{
    return m_metrics.FontHeight();
}

int MeasuringCanvas::TextWidth(const QString &text)
{
    return m_metrics.TextWidth(text);
}

void MeasuringCanvas::TextOut(int x, int y, const QString &text)
{
    Add(Rect{x, y, x + TextWidth(text), y + FontHeight()});
}

// Centred text overflows both edges of its rectangle alike when it is wider.
void MeasuringCanvas::DrawCentredText(const Rect &rect, const QString &text, TextClip clip)
{
    const int width = TextWidth(text);
    // With a rect width of 100 and a text width of 120, x is left - 10, so the box spills 10 past
    // each edge.
    const int x = rect.left + (rect.width() - width) / 2;
    Rect box{x, rect.top, x + width, rect.top + FontHeight()};
    // Clipped text counts only the part inside the rectangle's horizontal span.
    if (clip == TextClip::ToRect) {
        box.left = std::max(box.left, rect.left);
        box.right = std::min(box.right, rect.right);
    }
    Add(box);
}

QColor MeasuringCanvas::SetTextColor(const QColor &color)
{
    return std::exchange(m_textColor, color);
}

CanvasPen MeasuringCanvas::SelectPen(const CanvasPen &pen)
{
    return std::exchange(m_pen, pen);
}

CanvasBrush MeasuringCanvas::SelectBrush(const CanvasBrush &brush)
{
    return std::exchange(m_brush, brush);
}

void MeasuringCanvas::Rectangle(const Rect &rect)
{
    Add(rect);
}

void MeasuringCanvas::MoveTo(int x, int y)
{
    m_x = x;
    m_y = y;
}

// The line covers the pixels from the current position up to the one before
// the end point.
void MeasuringCanvas::LineTo(int x, int y)
{
    const int dx = x - m_x;
    const int dy = y - m_y;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    if (steps > 0) {
        // From (0,0) to (4,2): steps is 4, lastX is 4 - 1 = 3, and lastY is 2 - lround(0.5) = 1.
        const int lastX = x - static_cast<int>(std::lround(double(dx) / steps));
        const int lastY = y - static_cast<int>(std::lround(double(dy) / steps));
        // The +1 keeps right and bottom exclusive while covering the last pixel.
        Add(Rect{std::min(m_x, lastX), std::min(m_y, lastY), std::max(m_x, lastX) + 1, std::max(m_y, lastY) + 1});
    }
    MoveTo(x, y);
}

void MeasuringCanvas::Ellipse(const Rect &rect)
{
    Add(rect);
}

// The colour is irrelevant to the extent, so it is ignored.
void MeasuringCanvas::FillSolidRect(const Rect &rect, const QColor &)
{
    Add(rect);
}

Rect MeasuringCanvas::GetClipBox()
{
    return m_metrics.GetClipBox();
}

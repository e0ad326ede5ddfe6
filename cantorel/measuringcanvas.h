#pragma once

#include "canvas.h"

#include <optional>

// A canvas that draws nothing and measures everything: fonts and text widths
// come from another canvas, so a layout measured here lands exactly where the
// same drawing puts it there; every text and shape drawn is added to the
// extent, the box around all drawn since the extent was last taken.
class MeasuringCanvas : public Canvas {
public:
    explicit MeasuringCanvas(Canvas &metrics);

    // The box around everything drawn since the last call, or none when
    // nothing was; starts a new extent.
    std::optional<Rect> TakeExtent();

    CanvasFont SelectFont(const CanvasFont &font) override;
    int FontHeight() override;
    int TextWidth(const QString &text) override;
    void TextOut(int x, int y, const QString &text) override;
    void DrawCentredText(const Rect &rect, const QString &text, TextClip clip) override;
    QColor SetTextColor(const QColor &color) override;

    CanvasPen SelectPen(const CanvasPen &pen) override;
    CanvasBrush SelectBrush(const CanvasBrush &brush) override;
    void Rectangle(const Rect &rect) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Ellipse(const Rect &rect) override;
    void FillSolidRect(const Rect &rect, const QColor &color) override;
    Rect GetClipBox() override;

private:
    void Add(const Rect &box);

    Canvas &m_metrics;
    std::optional<Rect> m_extent;
    QColor m_textColor{Qt::black};
    CanvasPen m_pen{Qt::black};
    CanvasBrush m_brush{Qt::white};
    int m_x = 0;
    int m_y = 0;
};

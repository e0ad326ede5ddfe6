#include "qpaintercanvas.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// Song sheets ask for "Baskerville". Where no font of that name is installed the
// Baskerville revival of fonts-adf-baskervald stands in, and failing that the
// serif hint makes the font system fall back on its serif, never on its sans.
const QString kBaskervilleFace = QStringLiteral("Baskerville");
const QString kBaskervilleRevival = QStringLiteral("Baskervald ADF Std");

QRect QtRect(const Rect &rect)
{
    return QRect(rect.left, rect.top, rect.width(), rect.height());
}

// Qt draws a rectangle or an ellipse one pixel wider and taller than the
// QRect it is given, with a one-pixel pen; GDI's right and bottom edges lie
// just outside the figure.
QRect QtShapeRect(const Rect &rect)
{
    return QRect(rect.left, rect.top, rect.width() - 1, rect.height() - 1);
}

// Texts longer than this are measured and drawn in pieces of about this many
// characters: set glyph by glyph, the pieces add up to the whole, and
// a piece that cannot reach the clip is not drawn, so that a line of megabytes
// never has to be laid out in one piece.
constexpr qsizetype kLongTextPiece = 4096;

// No sheet shows more of a line than its first this many characters: even at
// one pixel a character they run far past any page. Text is measured and
// drawn only that far, so that a line of megabytes, even of characters with
// no width (which the font engine measures slowly), costs no more than a
// short one.
constexpr qsizetype kLongestTextSet = 4 * kLongTextPiece;

// Where the part of `text` that is set ends; a surrogate pair stays whole.
qsizetype SetEnd(const QString &text)
{
    if (text.size() <= kLongestTextSet)
        return text.size();
    return text[kLongestTextSet - 1].isHighSurrogate() ? kLongestTextSet - 1 : kLongestTextSet;
}

// Where the piece of a long text that starts at `start` ends, at `end` at the
// latest; a surrogate pair stays whole.
qsizetype PieceEnd(const QString &text, qsizetype start, qsizetype end)
{
    qsizetype pieceEnd = std::min(end, start + kLongTextPiece);
    if (pieceEnd < end && text[pieceEnd - 1].isHighSurrogate())
        --pieceEnd;
    return pieceEnd;
}

} // namespace

QPainterCanvas::QPainterCanvas(QPainter &painter)
    : QPainterCanvas(painter, *painter.device(), false)
{
}

QPainterCanvas::QPainterCanvas(QPainter &painter, const QPaintDevice &screen)
    : QPainterCanvas(painter, screen, true)
{
}

QPainterCanvas::QPainterCanvas(QPainter &painter, const QPaintDevice &metricsDevice, bool onPaper)
    : m_painter(painter)
    , m_metricsDevice(metricsDevice)
    , m_onPaper(onPaper)
{
    m_loadedFonts.push_back(MeasuredFont(CanvasFont{}, painter.font()));
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setFont(SelectedFont().paperFont);
}

QPainterCanvas::~QPainterCanvas()
{
    m_painter.restore();
}

QFont QPainterCanvas::QtFont(const CanvasFont &font) const
{
    QFont qtFont;
    if (font.face == kBaskervilleFace) {
        qtFont.setFamilies({font.face, kBaskervilleRevival});
        qtFont.setStyleHint(QFont::Serif);
    } else {
        qtFont.setFamilies({font.face});
    }
    // Like GDI, set text glyph by glyph, without kerning or ligatures; this
    // also spares the text shaper on every piece of text.
    qtFont.setStyleStrategy(QFont::PreferNoShaping);
    qtFont.setKerning(false);
    qtFont.setWeight(font.weight == 0 ? QFont::Normal : QFont::Weight(std::clamp(font.weight, 1, 1000)));
    qtFont.setItalic(font.italic);

    // A negative height is the em size; a positive one is the cell
    // (ascent + descent), so scale the em size to make the cell that tall;
    // 0 takes the size of the surface's own font, spelled out: a font without
    // a size would be measured at the application's default size but drawn at
    // the size of the widget painted on.
    if (font.height == 0) {
        const QFont &surfaceFont = m_loadedFonts.front().qtFont;
        if (surfaceFont.pixelSize() > 0)
            qtFont.setPixelSize(surfaceFont.pixelSize());
        else
            qtFont.setPointSizeF(surfaceFont.pointSizeF());
    } else if (font.height < 0) {
        qtFont.setPixelSize(-font.height);
    } else if (font.height > 0) {
        qtFont.setPixelSize(font.height);
        const QFontMetricsF cell(qtFont, &m_metricsDevice);
        const qreal cellHeight = cell.ascent() + cell.descent();
        if (cellHeight > 0)
            qtFont.setPixelSize(std::max(1, qRound(qreal(font.height) * font.height / cellHeight)));
    }
    return qtFont;
}

std::size_t QPainterCanvas::Load(const CanvasFont &font)
{
    if (font.face.isEmpty())
        return 0;
    const auto loaded = std::find_if(m_loadedFonts.begin(), m_loadedFonts.end(),
                                     [&](const LoadedFont &candidate) { return candidate.request == font; });
    if (loaded != m_loadedFonts.end())
        return static_cast<std::size_t>(loaded - m_loadedFonts.begin());
    m_loadedFonts.push_back(MeasuredFont(font, QtFont(font)));
    return m_loadedFonts.size() - 1;
}

QPainterCanvas::LoadedFont QPainterCanvas::MeasuredFont(const CanvasFont &request, const QFont &qtFont) const
{
    const QFontMetrics metrics(qtFont, &m_metricsDevice);
    return LoadedFont{request, qtFont, PaperFont(qtFont), metrics, metrics.ascent(), metrics.ascent() + metrics.descent()};
}

// A painter turns a size in points into pixels at its device's resolution, a
// printer's or a PDF's; on paper the font must have the pixel size it has on
// the screen, since the painter's own scale makes sheet pixels larger.
QFont QPainterCanvas::PaperFont(const QFont &qtFont) const
{
    if (!m_onPaper || qtFont.pointSizeF() <= 0)
        return qtFont;
    QFont paperFont = qtFont;
    paperFont.setPointSizeF(qtFont.pointSizeF() * m_metricsDevice.logicalDpiY() / m_painter.device()->logicalDpiY());
    return paperFont;
}

CanvasFont QPainterCanvas::SelectFont(const CanvasFont &font)
{
    m_selectedFont = Load(font);
    m_painter.setFont(SelectedFont().paperFont);
    return std::exchange(m_font, font);
}

int QPainterCanvas::FontHeight()
{
    return SelectedFont().height;
}

int QPainterCanvas::TextWidth(const QString &text)
{
    if (text.size() <= kLongTextPiece)
        return SelectedFont().metrics.horizontalAdvance(text);
    const QFontMetricsF metrics(SelectedFont().qtFont, &m_metricsDevice);
    qreal width = 0;
    const qsizetype setEnd = SetEnd(text);
    for (qsizetype start = 0, end; start < setEnd; start = end) {
        end = PieceEnd(text, start, setEnd);
        width += metrics.horizontalAdvance(text.mid(start, end - start));
    }
    return qRound(width);
}

void QPainterCanvas::TextOut(int x, int y, const QString &text)
{
    m_painter.setPen(m_textColor);
    const int baseline = y + SelectedFont().ascent;
    if (text.size() <= kLongTextPiece) {
        m_painter.drawText(QPoint(x, baseline), text);
        return;
    }
    // Text runs from x to the right, so the pieces past the clip are left out.
    const Rect clip = GetClipBox();
    const QFontMetricsF metrics(SelectedFont().qtFont, &m_metricsDevice);
    qreal pieceX = x;
    const qsizetype setEnd = SetEnd(text);
    for (qsizetype start = 0, end; start < setEnd && pieceX < clip.right; start = end) {
        end = PieceEnd(text, start, setEnd);
        const QString piece = text.mid(start, end - start);
        const qreal width = metrics.horizontalAdvance(piece);
        if (pieceX + width > clip.left)
            m_painter.drawText(QPointF(pieceX, baseline), piece);
        pieceX += width;
    }
}

void QPainterCanvas::DrawCentredText(const Rect &rect, const QString &text, TextClip clip)
{
    const int x = rect.left + (rect.width() - TextWidth(text)) / 2;
    if (clip == TextClip::None) {
        TextOut(x, rect.top, text);
        return;
    }
    m_painter.save();
    m_painter.setClipRect(QtRect(rect), Qt::IntersectClip);
    TextOut(x, rect.top, text);
    m_painter.restore();
}

QColor QPainterCanvas::SetTextColor(const QColor &color)
{
    return std::exchange(m_textColor, color);
}

CanvasPen QPainterCanvas::SelectPen(const CanvasPen &pen)
{
    return std::exchange(m_pen, pen);
}

CanvasBrush QPainterCanvas::SelectBrush(const CanvasBrush &brush)
{
    return std::exchange(m_brush, brush);
}

QPen QPainterCanvas::ShapePen() const
{
    // One sheet pixel wide, also where a sheet pixel is many device pixels;
    // on paper with square ends and corners, as pixels have.
    if (m_onPaper)
        return QPen(m_pen.color, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    return QPen(m_pen.color, 1);
}

void QPainterCanvas::UseShapePenAndBrush()
{
    m_painter.setPen(ShapePen());
    m_painter.setBrush(m_brush.color);
}

QRectF QPainterCanvas::OutlineRect(const Rect &rect)
{
    return QRectF(rect.left + 0.5, rect.top + 0.5, rect.width() - 1, rect.height() - 1);
}

void QPainterCanvas::Rectangle(const Rect &rect)
{
    UseShapePenAndBrush();
    if (m_onPaper)
        m_painter.drawRect(OutlineRect(rect));
    else
        m_painter.drawRect(QtShapeRect(rect));
}

void QPainterCanvas::MoveTo(int x, int y)
{
    m_position = QPoint(x, y);
}

void QPainterCanvas::LineTo(int x, int y)
{
    const QPoint from = std::exchange(m_position, QPoint(x, y));
    const QPoint delta = m_position - from;
    const int steps = std::max(std::abs(delta.x()), std::abs(delta.y()));
    if (steps == 0)
        return;
    // Qt draws the end point too; stop one step short of it along the line.
    const QPoint last = m_position - QPoint(qRound(qreal(delta.x()) / steps), qRound(qreal(delta.y()) / steps));
    if (m_onPaper) {
        // Through the middle of the end pixels; the square caps reach their outer edges.
        if (last == from)
            m_painter.fillRect(QRect(from, QSize(1, 1)), m_pen.color);
        else
            DrawPaperLine(from, last);
        return;
    }
    m_painter.setPen(ShapePen());
    if (last == from)
        m_painter.drawPoint(from);
    else
        m_painter.drawLine(from, last);
}

void QPainterCanvas::DrawPaperLine(QPoint first, QPoint last)
{
    const QPointF pixelCentre(0.5, 0.5);
    m_painter.setPen(ShapePen());
    m_painter.drawLine(QPointF(first) + pixelCentre, QPointF(last) + pixelCentre);
}

void QPainterCanvas::Ellipse(const Rect &rect)
{
    UseShapePenAndBrush();
    if (m_onPaper)
        m_painter.drawEllipse(OutlineRect(rect));
    else
        m_painter.drawEllipse(QtShapeRect(rect));
}

void QPainterCanvas::FillSolidRect(const Rect &rect, const QColor &color)
{
    m_painter.fillRect(QtRect(rect), color);
}

Rect QPainterCanvas::GetClipBox()
{
    const QRect surface = m_onPaper ? m_painter.combinedTransform().inverted().mapRect(QRectF(m_painter.viewport())).toAlignedRect()
                                    : m_painter.window();
    const QRect box = m_painter.hasClipping() ? m_painter.clipBoundingRect().toAlignedRect() : surface;
    return Rect{box.left(), box.top(), box.left() + box.width(), box.top() + box.height()};
}

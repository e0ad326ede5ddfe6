/*
 * Tests QPainterCanvas, the Canvas implementation over a QPainter, by drawing into images and
 * reading the pixels back. The fixture paints on a white 40 by 30 image; Ink ends the painting and
 * returns the bounding box of all non-white pixels as a Rect whose right and bottom lie one past
 * the last inked pixel. The tests pin down where lines, shapes and text land, what the select
 * calls return and restore, how font heights are read, how very long texts are cut, and that
 * drawing scaled for paper covers the same sheet pixels as on screen.
 */
#include "chorddiagram.h"
#include "qpaintercanvas.h"
#include "testsupport.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

namespace {

// A white image with a canvas over it.
class QPainterCanvasTest : public ::testing::Test {
protected:
    QImage image{40, 30, QImage::Format_RGB32};
    std::optional<QPainter> painter;
    std::optional<QPainterCanvas> canvas;

    void SetUp() override
    {
        // The canvas goes before the painter it works on, and the painter is ended before the
        // image is refilled; tests call SetUp again, so an earlier canvas and painter may still be
        // live.
        canvas.reset();
        painter.reset();
        image.fill(Qt::white);
        painter.emplace(&image);
        canvas.emplace(*painter);
    }

    // The smallest rectangle around every non-white pixel (empty when none).
    Rect Ink()
    {
        // Ending canvas and painter first makes every stroke reach the image before its pixels are
        // read; drawing after Ink needs SetUp again.
        canvas.reset();
        painter.reset();
        // Starts inverted, left at the width and right at 0, so the first inked pixel sets all
        // four sides; if none is found left stays above right and an empty Rect is returned.
        Rect ink{image.width(), image.height(), 0, 0};
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) == qRgb(255, 255, 255))
                    continue;
                ink = Rect{std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), std::max(ink.bottom, y + 1)};
            }
        }
        return ink.left < ink.right ? ink : Rect{};
    }
};

} // namespace

TEST_F(QPainterCanvasTest, LinesLeaveOutTheirEndPoint)
{
    struct Case {
        int fromX, fromY, toX, toY;
        Rect ink;
    };
    // The start point is inked and the end point never is: from 12,3 back to 2,3 the ink covers x
    // 3 to 12, Rect{3,3,13,4}, and a line from a point to itself inks nothing.
    const Case cases[] = {
        {2, 3, 2, 10, {2, 3, 3, 10}},
        {2, 3, 12, 3, {2, 3, 12, 4}},
        {12, 3, 2, 3, {3, 3, 13, 4}},
        {2, 3, 12, 13, {2, 3, 12, 13}},
        {2, 3, 3, 3, {2, 3, 3, 4}},
        {2, 3, 2, 3, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.fromX << "," << c.fromY << " to " << c.toX << "," << c.toY);
        SetUp();
        canvas->MoveTo(c.fromX, c.fromY);
        canvas->LineTo(c.toX, c.toY);
        EXPECT_EQ(Ink(), c.ink);
    }
}

TEST_F(QPainterCanvasTest, LineToMovesTheCurrentPosition)
{
    canvas->MoveTo(2, 2);
    canvas->LineTo(2, 6);
    canvas->LineTo(9, 6);
    EXPECT_EQ(image.pixelColor(2, 5), Qt::black);
    // 2,6 is inked although it ends the first line, because it starts the second; 9,6 ends the
    // second and stays white, which gives right 9.
    EXPECT_EQ(image.pixelColor(2, 6), Qt::black);
    EXPECT_EQ(image.pixelColor(8, 6), Qt::black);
    EXPECT_EQ(Ink(), (Rect{2, 2, 9, 7}));
}

TEST_F(QPainterCanvasTest, ShapesStayInsideTheirRectangle)
{
    canvas->Rectangle(Rect{3, 4, 13, 10});
    // Right and bottom are exclusive for shapes too: Rect{3,4,13,10} inks x 3 to 12 and y 4 to 9.
    EXPECT_EQ(Ink(), (Rect{3, 4, 13, 10}));

    SetUp();
    canvas->SelectBrush(CanvasBrush{Qt::black});
    canvas->Ellipse(Rect{11, 1, 18, 8});
    EXPECT_EQ(Ink(), (Rect{11, 1, 18, 8}));

    SetUp();
    canvas->FillSolidRect(Rect{5, 6, 7, 9}, Qt::red);
    EXPECT_EQ(image.pixelColor(6, 8), Qt::red);
    EXPECT_EQ(Ink(), (Rect{5, 6, 7, 9}));
}

TEST_F(QPainterCanvasTest, RectangleOutlinesWithThePenAndFillsWithTheBrush)
{
    // Each select returns what was selected before; a fresh canvas starts with a black pen and a
    // white brush.
    EXPECT_EQ(canvas->SelectPen(CanvasPen{Qt::red}), CanvasPen{Qt::black});
    EXPECT_EQ(canvas->SelectBrush(CanvasBrush{Qt::blue}), CanvasBrush{Qt::white});
    canvas->Rectangle(Rect{3, 4, 13, 10});
    EXPECT_EQ(image.pixelColor(3, 4), Qt::red);
    EXPECT_EQ(image.pixelColor(12, 9), Qt::red);
    // The pen takes the edge pixels, 12,9 included, and the brush fills those inside.
    EXPECT_EQ(image.pixelColor(4, 5), Qt::blue);
    EXPECT_EQ(image.pixelColor(11, 8), Qt::blue);
}

TEST_F(QPainterCanvasTest, ClipBoxIsTheSurfaceOrItsClip)
{
    EXPECT_EQ(canvas->GetClipBox(), (Rect{0, 0, 40, 30}));
    painter->setClipRect(QRect(5, 6, 10, 4));
    // A QRect at 5,6 with width 10 and height 4 comes back as right 15 and bottom 10.
    EXPECT_EQ(canvas->GetClipBox(), (Rect{5, 6, 15, 10}));
}

TEST_F(QPainterCanvasTest, BaskervilleIsASerifFace)
{
    canvas->SelectFont(CanvasFont{"Baskerville", -16, 700});
    const QString family = QFontInfo(painter->font()).family();
    // Where neither face is installed, only a fallback without "Sans" in its name is required.
    if (QFontDatabase::hasFamily("Baskerville"))
        EXPECT_EQ(family, "Baskerville");
    else if (QFontDatabase::hasFamily("Baskervald ADF Std"))
        EXPECT_EQ(family, "Baskervald ADF Std");
    else
        EXPECT_FALSE(family.contains("Sans")) << family.toStdString();
    EXPECT_TRUE(QFontInfo(painter->font()).bold());
}

TEST_F(QPainterCanvasTest, FontHeightsFollowTheSignConvention)
{
    const QFont surfaceFont = painter->font();
    const int defaultHeight = canvas->FontHeight();

    // SelectFont returns the previous font, an empty CanvasFont on a fresh canvas.
    EXPECT_EQ(canvas->SelectFont(CanvasFont{"Baskerville", -20, 400}), CanvasFont{});
    const int characterHeight = canvas->FontHeight();
    // A negative height asks for that character height, so the line height read back is larger,
    // here 20 to 30.
    EXPECT_GE(characterHeight, 20);
    EXPECT_LE(characterHeight, 30);

    EXPECT_EQ(canvas->SelectFont(CanvasFont{"Baskerville", 20, 400}), (CanvasFont{"Baskerville", -20, 400}));
    // A positive height asks for the whole line height, and the -20 font selected before is handed
    // back.
    EXPECT_NEAR(canvas->FontHeight(), 20, 1);

    canvas->SelectFont(CanvasFont{"Baskerville", 0, 400});
    // Height 0 gives a line height within 4 pixels of the surface font's.
    EXPECT_NEAR(canvas->FontHeight(), defaultHeight, 4);

    canvas->SelectFont(CanvasFont{});
    // Selecting an empty CanvasFont puts the surface's own font back.
    EXPECT_EQ(painter->font(), surfaceFont);
    EXPECT_EQ(canvas->FontHeight(), defaultHeight);
}

// A widget's painter starts with the widget's font, here one far from the
// application's default. Lyric pieces must be measured in the font they are
// drawn in, whatever the song font height.
TEST(QPainterCanvasOnAWidget, PiecesAreMeasuredInTheFontTheyAreDrawnIn)
{
    class Sheet : public QWidget {
    public:
        std::vector<std::pair<int, int>> measuredAndDrawn;

    protected:
        void paintEvent(QPaintEvent *) override
        {
            QPainter painter(this);
            QPainterCanvas canvas(painter);
            // Both a zero and a negative height are tried, and each width from the canvas must
            // equal the width in the painter's actual font on its device, not in the widget's
            // 30-point font.
            for (const int height : {0, -12}) {
                canvas.SelectFont(CanvasFont{"Baskerville", height, 400});
                const QString piece = QStringLiteral("Down by the ");
                measuredAndDrawn.emplace_back(canvas.TextWidth(piece),
                                              QFontMetrics(painter.font(), painter.device()).horizontalAdvance(piece));
            }
        }
    } sheet;
    sheet.setFont(QFont(QStringLiteral("DejaVu Sans"), 30));
    sheet.resize(100, 50);
    QImage image(sheet.size(), QImage::Format_RGB32);
    // render() runs paintEvent on the image, which fills measuredAndDrawn.
    sheet.render(&image);

    ASSERT_EQ(sheet.measuredAndDrawn.size(), 2u);
    for (const auto &[measured, drawn] : sheet.measuredAndDrawn)
        EXPECT_EQ(measured, drawn);
}

TEST_F(QPainterCanvasTest, TextHangsFromItsTopLeftCorner)
{
    canvas->SelectFont(CanvasFont{"Baskerville", -16, 400});
    const int height = canvas->FontHeight();
    const int width = canvas->TextWidth("Hg");
    EXPECT_GT(width, 10);
    EXPECT_EQ(canvas->SetTextColor(Qt::red), QColor(Qt::black));
    // TextOut places the top-left corner of the text's line at the point, not its baseline, so the
    // ink lies between y 6 and 6 plus the line height.
    canvas->TextOut(5, 6, "Hg");
    const Rect ink = Ink();
    EXPECT_GE(ink.left, 5);
    EXPECT_LE(ink.right, 5 + width + 1);
    EXPECT_GE(ink.top, 6);
    EXPECT_LE(ink.bottom, 6 + height);
    EXPECT_GT(ink.height(), height / 2);
}

TEST_F(QPainterCanvasTest, CentredTextIsClippedOnlyWhenAsked)
{
    canvas->SelectFont(CanvasFont{"Baskerville", -16, 400});
    const int width = canvas->TextWidth("WW");
    canvas->DrawCentredText(Rect{15, 2, 25, 20}, "WW", TextClip::None);
    Rect ink = Ink();
    // "WW" is wider than the 10-pixel rectangle, so centred it starts left of 15 and ends right of
    // 25 unless clipped.
    EXPECT_NEAR(ink.left, 15 + (10 - width) / 2, 1);
    EXPECT_LT(ink.left, 15);
    EXPECT_GT(ink.right, 25);

    SetUp();
    canvas->SelectFont(CanvasFont{"Baskerville", -16, 400});
    canvas->DrawCentredText(Rect{15, 2, 25, 20}, "WW", TextClip::ToRect);
    ink = Ink();
    EXPECT_EQ(ink.left, 15);
    EXPECT_EQ(ink.right, 25);
}

TEST_F(QPainterCanvasTest, HandsThePainterBackAsItFoundIt)
{
    const QFont font = painter->font();
    canvas->SelectFont(CanvasFont{"Baskerville", -30, 700});
    canvas->SelectPen(CanvasPen{Qt::red});
    canvas->Rectangle(Rect{1, 1, 5, 5});
    // Shapes are drawn without antialiasing, so edges stay on whole pixels.
    EXPECT_FALSE(painter->testRenderHint(QPainter::Antialiasing));
    canvas.reset();
    // Destroying the canvas restores the painter's font and leaves the default pen and brush.
    EXPECT_EQ(painter->font(), font);
    EXPECT_EQ(painter->pen(), QPen());
    EXPECT_EQ(painter->brush(), QBrush());
}

TEST_F(QPainterCanvasTest, ALongTextIsMeasuredAndDrawnAsAWhole)
{
    // A text of megabytes is measured and drawn in parts, which must come to
    // the same as the whole: its width within a pixel, and the same pixels
    // where it begins, since only that part reaches the surface.
    const QString verse = "Down by the river ";
    // 900 verses of 18 characters make 16200 characters.
    const QString longText = verse.repeated(900);
    const CanvasFont font{"Baskerville", -16, 400};
    canvas->SelectFont(font);
    EXPECT_NEAR(canvas->TextWidth(longText), QFontMetricsF(painter->font(), &image).horizontalAdvance(longText), 1);

    const auto drawn = [&](int x, const QString &text) {
        SetUp();
        canvas->SelectFont(font);
        canvas->TextOut(x, 6, text);
        canvas.reset();
        painter.reset();
        return image.copy();
    };
    // The 40-pixel image shows only the start of the text, so three verses give the same pixels.
    EXPECT_EQ(drawn(5, longText), drawn(5, verse.repeated(3)));

    // A line far longer than any sheet is set only as far as any sheet could
    // show it, alike when measured and when drawn.
    const QString endless = verse.repeated(100000);
    SetUp();
    canvas->SelectFont(font);
    const int setWidth = canvas->TextWidth(endless);
    EXPECT_EQ(setWidth, canvas->TextWidth(endless.left(16384)));
    EXPECT_GT(setWidth, 100 * image.width());
    EXPECT_EQ(drawn(-40000, endless), drawn(-40000, endless.left(16384)));
    EXPECT_EQ(drawn(-setWidth - 5, endless), drawn(0, QString()));
}

// On paper one sheet pixel is many device pixels. Lines, outlines and dots
// must cover there the very sheet pixels they cover on screen: drawn at four
// times the resolution, each 4 x 4 block is mostly ink exactly where the
// screen's pixel is ink.
TEST(QPainterCanvasOnPaperTest, ShapesCoverTheSheetPixelsTheyCoverOnScreen)
{
    const auto draw = [](Canvas &canvas) {
        DrawChordDiagram(canvas, "1", "x32014");
        canvas.MoveTo(55, 2);
        canvas.LineTo(56, 2);
        canvas.MoveTo(55, 5);
        canvas.LineTo(62, 12);
        canvas.FillSolidRect(Rect{57, 20, 60, 22}, Qt::black);
    };
    QImage screen(64, 48, QImage::Format_RGB32);
    screen.fill(Qt::white);
    {
        QPainter painter(&screen);
        QPainterCanvas canvas(painter);
        draw(canvas);
    }
    constexpr int kScale = 4;
    QImage paper(screen.size() * kScale, QImage::Format_RGB32);
    paper.fill(Qt::white);
    {
        QPainter painter(&paper);
        painter.scale(kScale, kScale);
        // The screen image is passed as well, and the clip box stays 64 by 48 sheet pixels
        // although the paper is 256 by 192.
        QPainterCanvas canvas(painter, screen);
        EXPECT_EQ(canvas.GetClipBox(), (Rect{0, 0, 64, 48}));
        draw(canvas);
    }

    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            int inkInBlock = 0;
            for (int dy = 0; dy < kScale; ++dy)
                for (int dx = 0; dx < kScale; ++dx)
                    inkInBlock += paper.pixel(kScale * x + dx, kScale * y + dy) != qRgb(255, 255, 255);
            // A block counts as ink when more than 8 of its 16 pixels are non-white, and that must
            // match the screen pixel exactly.
            EXPECT_EQ(inkInBlock > kScale * kScale / 2, screen.pixel(x, y) != qRgb(255, 255, 255))
                << "at " << x << "," << y << ": " << inkInBlock << " of the block's pixels";
        }
    }
}

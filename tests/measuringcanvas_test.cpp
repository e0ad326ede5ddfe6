#include "measuringcanvas.h"
#include "recordingcanvas.h"

#include <gtest/gtest.h>

namespace {

// With the recording canvas's metrics a font of size 10 is 13 high and its
// characters are 5 wide.
const CanvasFont kFont{"Baskerville", -10, 400};

} // namespace

TEST(MeasuringCanvas, ExtentCoversEverythingDrawnSinceItWasLastTaken)
{
    RecordingCanvas metrics;
    MeasuringCanvas canvas(metrics);
    EXPECT_EQ(canvas.TakeExtent(), std::nullopt);

    canvas.SelectFont(kFont);
    EXPECT_EQ(canvas.FontHeight(), 13);
    canvas.TextOut(10, 20, "abcd");
    EXPECT_EQ(canvas.TakeExtent(), (Rect{10, 20, 30, 33}));
    EXPECT_EQ(canvas.TakeExtent(), std::nullopt);

    // Centred text wider than its rectangle runs past both edges unless clipped.
    canvas.DrawCentredText(Rect{0, 5, 20, 30}, "abcdefgh", TextClip::None);
    EXPECT_EQ(canvas.TakeExtent(), (Rect{-10, 5, 30, 18}));
    canvas.DrawCentredText(Rect{0, 5, 20, 30}, "abcdefgh", TextClip::ToRect);
    EXPECT_EQ(canvas.TakeExtent(), (Rect{0, 5, 20, 18}));

    // A line leaves out its end point, whichever way it runs.
    canvas.MoveTo(10, 4);
    canvas.LineTo(0, 4);
    EXPECT_EQ(canvas.TakeExtent(), (Rect{1, 4, 11, 5}));
    canvas.LineTo(0, 0);
    EXPECT_EQ(canvas.TakeExtent(), (Rect{0, 1, 1, 5}));

    canvas.Rectangle(Rect{5, 5, 8, 9});
    canvas.FillSolidRect(Rect{-2, 6, 3, 7}, Qt::red);
    canvas.Ellipse(Rect{4, 0, 6, 2});
    EXPECT_EQ(canvas.TakeExtent(), (Rect{-2, 0, 8, 9}));
    EXPECT_TRUE(metrics.texts.empty());
}

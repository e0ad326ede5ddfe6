#include "cantoreldoc.h"
#include "cantorelview.h"
#include "chordlibrary.h"
#include "testsupport.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <tuple>

namespace {

// How much ink a pixel holds, black or the chords' teal: 0 (white) to 255.
int Ink(QRgb pixel)
{
    return 255 - std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
}

// Whether `image` has at least a trace of ink within one pixel of (x, y).
// Edges of smoothed text are grey, and a grey that is dark on one side of a
// threshold may be light on the other; a trace is enough.
bool InkNear(const QImage &image, int x, int y)
{
    constexpr int kTrace = 32;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.rect().contains(x + dx, y + dy) && Ink(image.pixel(x + dx, y + dy)) >= kTrace)
                return true;
    return false;
}

// The pixels that are mostly ink in `image` and have no ink within one pixel in `other`.
QList<QPoint> InkMissingFrom(const QImage &image, const QImage &other)
{
    constexpr int kMostlyInk = 128;
    QList<QPoint> missing;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Ink(image.pixel(x, y)) >= kMostlyInk && !InkNear(other, x, y))
                missing.append(QPoint(x, y));
    return missing;
}

void ExpectSameInk(const QImage &screen, const QImage &paper)
{
    for (const auto &[image, other, name] : {std::tuple(screen, paper, "screen"), std::tuple(paper, screen, "paper")}) {
        const QList<QPoint> missing = InkMissingFrom(image, other);
        EXPECT_TRUE(missing.isEmpty()) << missing.size() << " pixels of ink only on the " << name
                                       << ", the first at " << missing.value(0).x() << "," << missing.value(0).y();
    }
}

class SheetPaperTest : public ::testing::Test {
protected:
    TemporaryHome home;
    CCantorelDoc document;
    CCantorelView view{&document};

    void SetUp() override { view.OnInitialUpdate(); }

    void Open(const QString &songPath)
    {
        ASSERT_TRUE(document.OnOpenDocument(songPath));
        view.OnInitialUpdate();
    }

    QImage Screen()
    {
        QImage sheet(CCantorelView::kWidth, CCantorelView::kHeight, QImage::Format_RGB32);
        view.render(&sheet);
        return sheet;
    }

    // The sheet drawn for paper on an image `scale` times as fine, with a
    // resolution `scale` times the screen's, as a printer's would be.
    QImage Paper(int scale)
    {
        QImage paper(CCantorelView::kWidth * scale, CCantorelView::kHeight * scale, QImage::Format_RGB32);
        paper.setDotsPerMeterX(paper.dotsPerMeterX() * scale);
        paper.setDotsPerMeterY(paper.dotsPerMeterY() * scale);
        paper.fill(Qt::red);
        QPainter painter(&paper);
        painter.scale(scale, scale);
        view.DrawSheet(painter);
        return paper;
    }
};

} // namespace

// The paper path measures text as the screen does, so every word, chord
// name, label and diagram stands where it stands in the window: the example
// song, and name boxes that wrap a long name (the first), cut it (the second)
// and centre labels that end in blanks.
TEST_F(SheetPaperTest, PaperAtFourTimesTheResolutionAgreesWithTheScreenWithinAPixel)
{
    WriteFile(ChordLibraryPath(), "[Cmaj7sus2add9/G],1,320003\r\n[Gmaj7sus4add9/B],1,x32013\r\n[G],1,320003\r\n");
    const QString wideNames = home.path() + "/wide.cho";
    WriteFile(wideNames, "{t:Wide}\n[Cmaj7sus2add9/G]la [Gmaj7sus4add9/B]li [G]lo\n" + QByteArray(20, '\n'));
    for (const QString &song : {QStringLiteral(CANTOREL_SOURCE_DIR "/examples/lantern-road.cho"), wideNames}) {
        SCOPED_TRACE(song.toStdString());
        Open(song);
        const QImage screen = Screen();
        ExpectSameInk(screen, Paper(4).scaled(screen.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
}

// The songbook and the print command draw a view that is never shown nor
// captured: its controls have their places but have not yet been told their
// sizes when the paper is drawn.
TEST_F(SheetPaperTest, PaperOfAViewNeverOnScreenAgreesWithTheScreen)
{
    Open(CANTOREL_SOURCE_DIR "/examples/lantern-road.cho");
    const QImage paper = Paper(4);
    const QImage screen = Screen();
    ExpectSameInk(screen, paper.scaled(screen.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

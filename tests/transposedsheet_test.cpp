/*
 * Checks that after moving a song's sheet up a step, moving it back down or returning to the
 * original key reproduces a stored reference image pixel for pixel. Each fixture song is copied
 * into a temporary home and opened before the sheet is compared with its PNG.
 */
#include "cantoreldoc.h"
#include "cantorelview.h"
#include "testsupport.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// Songs beside the sheets they gave before chord names could be transposed.
const char *const kSongs[] = {"lantern-road", "harbour-lights", "morning", "long-road"};

// How many pixels of the sheet as saved now differ from `expected`.
int DifferingPixels(CCantorelView &view, const QImage &expected)
{
    EXPECT_TRUE(view.SaveSheetBitmap());
    // The saved bitmap is read back and converted to the same format as the reference, so pixel
    // values compare directly.
    const QImage sheet = QImage(view.GetDocument()->m_strBmpPath, "BMP").convertToFormat(QImage::Format_RGB32);
    if (sheet.size() != expected.size())
        return sheet.width() * sheet.height();
    int count = 0;
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x)
            count += sheet.pixel(x, y) != expected.pixel(x, y);
    return count;
}

} // namespace

TEST(TransposedSheet, UntransposedIsTheSheetAsItAlwaysWas)
{
    TemporaryHome home;
    CCantorelDoc document;
    CCantorelView view(&document);
    view.OnInitialUpdate();
    for (const char *song : kSongs) {
        SCOPED_TRACE(song);
        const QString fixture = QStringLiteral(CANTOREL_TEST_DATA "/sheets/") + song;
        const QString songPath = home.path() + "/" + song + ".cho";
        ASSERT_TRUE(QFile::copy(fixture + ".cho", songPath));
        ASSERT_TRUE(document.OnOpenDocument(songPath));
        view.OnInitialUpdate();
        const QImage expected = QImage(fixture + ".png", "PNG").convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(expected.isNull());

        view.OnTransposeUp();
        // The sheet must change one step up, which shows the comparison would notice a
        // transposition at all.
        EXPECT_GT(DifferingPixels(view, expected), 0);
        view.OnTransposeDown();
        EXPECT_EQ(DifferingPixels(view, expected), 0);
        // After two steps down the sheet is one step below the original, and OnOriginalKey must
        // still restore it exactly.
        view.OnTransposeDown();
        view.OnOriginalKey();
        EXPECT_EQ(DifferingPixels(view, expected), 0);
    }
}

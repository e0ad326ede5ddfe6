#include "cantoreldoc.h"
#include "cantorelview.h"
#include "testsupport.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// Songs that use only title, subtitle and comment lines, chords and lyrics,
// each beside the exported sheet it gave when it was made (lossless PNG).
const char *const kSongs[] = {"lantern-road", "harbour-lights", "morning", "long-road"};

// How many pixels differ, and where the first one is.
QString Difference(const QImage &actual, const QImage &expected)
{
    if (actual.size() != expected.size())
        return QStringLiteral("size %1x%2").arg(actual.width()).arg(actual.height());
    int count = 0;
    QPoint first;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y) && count++ == 0)
                first = QPoint(x, y);
        }
    }
    return count == 0 ? QString() : QStringLiteral("%1 pixels, the first at %2,%3").arg(count).arg(first.x()).arg(first.y());
}

// The sheet as the view saves it now.
QImage SavedSheet(CCantorelView &view)
{
    EXPECT_TRUE(view.SaveSheetBitmap());
    return QImage(view.GetDocument()->m_strBmpPath, "BMP").convertToFormat(QImage::Format_RGB32);
}

// Opens the fixture song `song` in the view; returns the sheet it gave when it was made.
QImage OpenFixture(const TemporaryHome &home, CCantorelView &view, const char *song)
{
    const QString fixture = QStringLiteral(CANTOREL_TEST_DATA "/sheets/") + song;
    const QString songPath = home.path() + "/" + song + ".cho";
    EXPECT_TRUE(QFile::copy(fixture + ".cho", songPath));
    EXPECT_TRUE(view.GetDocument()->OnOpenDocument(songPath));
    view.OnInitialUpdate();
    return QImage(fixture + ".png", "PNG").convertToFormat(QImage::Format_RGB32);
}

// A view of its own document, in a home of its own for the fixture songs.
class SheetPixels : public ::testing::Test {
protected:
    SheetPixels() { view.OnInitialUpdate(); }

    TemporaryHome home;
    CCantorelDoc document;
    CCantorelView view{&document};
};

} // namespace

TEST_F(SheetPixels, SongsOfTitlesCommentsChordsAndLyricsKeepTheirSheet)
{
    for (const char *song : kSongs) {
        SCOPED_TRACE(song);
        const QImage expected = OpenFixture(home, view, song);
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(Difference(SavedSheet(view), expected), QString());
    }
}

TEST_F(SheetPixels, UntransposedIsTheSheetAsItAlwaysWas)
{
    for (const char *song : kSongs) {
        SCOPED_TRACE(song);
        const QImage expected = OpenFixture(home, view, song);
        ASSERT_FALSE(expected.isNull());

        view.OnTransposeUp();
        EXPECT_NE(Difference(SavedSheet(view), expected), QString());
        view.OnTransposeDown();
        EXPECT_EQ(Difference(SavedSheet(view), expected), QString());
        view.OnTransposeDown();
        view.OnOriginalKey();
        EXPECT_EQ(Difference(SavedSheet(view), expected), QString());
    }
}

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

} // namespace

TEST(SheetPixels, SongsOfTitlesCommentsChordsAndLyricsKeepTheirSheet)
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
        ASSERT_TRUE(view.SaveSheetBitmap());

        const QImage sheet = QImage(document.m_strBmpPath, "BMP").convertToFormat(QImage::Format_RGB32);
        const QImage expected = QImage(fixture + ".png", "PNG").convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(Difference(sheet, expected), QString());
    }
}

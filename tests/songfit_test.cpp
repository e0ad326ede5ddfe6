#include "cantoreldoc.h"
#include "qpaintercanvas.h"
#include "recordingcanvas.h"
#include "songfit.h"
#include "songtext.h"
#include "testsupport.h"

#include <QFile>
#include <QImage>
#include <QPainter>

#include <set>

#include <gtest/gtest.h>

namespace {

// The song area of the sheet.
const Rect kArea{0, 0, 638, 733};

// A song of `lines` lines: a title, then stanzas of four chord-and-lyric lines,
// each followed by a blank line and a comment. `longLine`, when given, stands
// in for the line at `longLineAt`.
QString SongOfLines(int lines, const QString &longLine = {}, int longLineAt = 7)
{
    const QString stanza[] = {
        "[Am]Down by the [F]river the [C]water runs [G]slow,",
        "[Am]Lanterns are [F]swaying where [E7]fishermen go.",
        "[C]Carry me [G]home on the [Am]lantern [F]road,",
        "[Dm]Lighten my [E7]heart and [Am]lighten my load.",
        "",
        "{c: Chorus}",
    };
    QString song = QStringLiteral("{t: Song of %1 lines}\r\n").arg(lines);
    for (int i = 1; i < lines; ++i)
        song += (i == longLineAt && !longLine.isEmpty() ? longLine : stanza[i % std::size(stanza)]) + "\r\n";
    return song;
}

// A document showing `song` fitted into kArea with the recording canvas's metrics.
class SongFitTest : public ::testing::Test {
protected:
    CCantorelDoc document;
    RecordingCanvas metrics;

    void Fit(const QString &song)
    {
        document.m_strSong = song;
        document.m_rcText = kArea;
        document.FitSong(metrics);
    }

    std::vector<DrawnText> Draw()
    {
        RecordingCanvas canvas;
        document.DrawSong(canvas);
        return canvas.texts;
    }
};

// The box of a piece of text with the recording canvas's metrics.
Rect Box(const DrawnText &piece)
{
    RecordingCanvas canvas;
    canvas.SelectFont(piece.font);
    return Rect{piece.x, piece.y, piece.x + canvas.TextWidth(piece.text), piece.y + canvas.FontHeight()};
}

bool Inside(const Rect &box, const Rect &room)
{
    return box.left >= room.left && box.top >= room.top && box.right <= room.right && box.bottom <= room.bottom;
}

SheetLayout TwoColumns(int columnBreak, int firstHidden = -1, int hiddenLines = 0)
{
    return SheetLayout{2, 1, columnBreak, firstHidden, hiddenLines};
}

std::vector<QString> Texts(const std::vector<DrawnText> &pieces)
{
    std::vector<QString> texts;
    for (const DrawnText &piece : pieces)
        texts.push_back(piece.text);
    return texts;
}

const CanvasFont kTitleFont{"Baskerville", -16, 700};

} // namespace

TEST_F(SongFitTest, ChoosesTheLargestReadableHeightInOneOrTwoColumns)
{
    struct Case {
        const char *name;
        QString song;
        int fontHeight;
        SheetLayout layout;
    };
    const Case cases[] = {
        // Short songs shrink from the design's huge height until their lines fit the width.
        {"1 line (a title)", SongOfLines(1), -400, {}},
        {"3 lines", SongOfLines(3), -29, {}},
        // The design's height where it fits and is readable.
        {"20 lines", SongOfLines(20), -20, {}},
        {"42 lines at 8", SongOfLines(42), -8, {}},
        // Two columns, broken between stanzas when a blank line lets both fit.
        {"44 lines", SongOfLines(44), -15, TwoColumns(23)},
        {"50 lines", SongOfLines(50), -14, TwoColumns(25)},
        {"51 lines", SongOfLines(51), -14, TwoColumns(26)},
        {"64 lines", SongOfLines(64), -11, TwoColumns(32)},
        // Two columns at 8 that end where the room ends.
        {"100 lines", SongOfLines(100), -8, TwoColumns(43, 84, 14)},
        {"101 lines", SongOfLines(101), -8, TwoColumns(43, 84, 14)},
        {"150 lines", SongOfLines(150), -8, TwoColumns(43, 84, 55)},
        {"400 lines", SongOfLines(400), -8, TwoColumns(43, 84, 264)},
        // One line 122 characters wide: the largest height at which it fits the width.
        {"20 lines, one long", SongOfLines(20, QString(120, u'x')), -11, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Fit(c.song);
        EXPECT_EQ(document.m_nFontHeight, c.fontHeight);
        EXPECT_EQ(document.m_sheetLayout, c.layout);

        const std::vector<DrawnText> texts = Draw();
        const bool twoColumns = c.layout.columns == 2;
        int bodyTop = kArea.bottom;
        for (const DrawnText &piece : texts) {
            SCOPED_TRACE(piece.text.toStdString());
            const Rect box = Box(piece);
            EXPECT_TRUE(Inside(box, kArea));
            if (piece.font == kTitleFont)
                continue;
            bodyTop = std::min(bodyTop, box.top);
            // The lyrics keep to their column, clear of the gutter.
            if (twoColumns) {
                EXPECT_TRUE(Inside(box, LeftColumn(kArea, bodyTop)) || Inside(box, RightColumn(kArea, bodyTop)));
            }
        }
        // Nothing is lost: the texts are those of one long column, up to the "…"
        // line that ends the right column when the room ends first.
        std::vector<QString> shown = Texts(texts);
        const SheetLayout layout = std::exchange(document.m_sheetLayout, SheetLayout{});
        std::vector<QString> all = Texts(Draw());
        document.m_sheetLayout = layout;
        if (c.layout.hiddenLines > 0) {
            EXPECT_EQ(shown.back(), QString(u'\u2026'));
            EXPECT_EQ(texts.back().font, (CanvasFont{"Baskerville", c.fontHeight, 700}));
            EXPECT_EQ(texts.back().x, RightColumn(kArea, 0).left);
            shown.pop_back();
            all.resize(shown.size());
        }
        EXPECT_EQ(shown, all);
    }
}

TEST_F(SongFitTest, SectionsRunOnAcrossTheColumnBreak)
{
    QString song = "{title: Round}\n{start_of_chorus}\n";
    for (int i = 0; i < 30; ++i)
        song += "[C]la la\n";
    song += "{end_of_chorus}\n{start_of_tab}\n";
    for (int i = 0; i < 30; ++i)
        song += "e|--[0]--|\n";
    song += "{end_of_tab}\n";
    Fit(song);
    ASSERT_EQ(document.m_sheetLayout.columns, 2);
    ASSERT_EQ(document.m_sheetLayout.bodyStart, 2);
    const int size = -document.m_nFontHeight;
    const int indent = 2 * (size / 2);

    RecordingCanvas canvas;
    document.DrawSong(canvas);
    const std::vector<DrawnText> &texts = canvas.texts;
    const int bodyTop = texts[1].y;
    const Rect columns[] = {LeftColumn(kArea, bodyTop), RightColumn(kArea, bodyTop)};
    int chorusLines = 0;
    int tabLines = 0;
    for (const DrawnText &piece : texts) {
        SCOPED_TRACE(piece.text.toStdString());
        const bool inRightColumn = piece.x >= columns[1].left;
        const int left = columns[inRightColumn].left;
        if (piece.text.startsWith("la")) {
            ++chorusLines;
            EXPECT_EQ(piece.x, left + indent);
        } else if (piece.text.startsWith("e|")) {
            ++tabLines;
            EXPECT_EQ(piece.text, "e|--[0]--|");
            EXPECT_EQ(piece.x, left);
        }
    }
    EXPECT_EQ(chorusLines, 30);
    EXPECT_EQ(tabLines, 30);
    // The chorus bar stands at the left edge of each column it runs in.
    std::set<int> barColumns;
    for (const FilledRect &fill : canvas.fills) {
        EXPECT_TRUE(fill.rect.left == columns[0].left || fill.rect.left == columns[1].left) << fill.rect.left;
        barColumns.insert(fill.rect.left);
    }
    EXPECT_EQ(barColumns.size(), 2u);
}

// A mistyped directive is drawn as lyrics, so it is where the columns begin.
TEST_F(SongFitTest, AMistypedDirectiveStartsTheColumnsAsLyricsDo)
{
    QString song = "{title: Round}\n{sx: a mistyped line}\n";
    for (int i = 0; i < 80; ++i)
        song += "[C]la la\n";
    Fit(song);
    ASSERT_EQ(document.m_sheetLayout.columns, 2);
    EXPECT_EQ(document.m_sheetLayout.bodyStart, 1);
}

TEST_F(SongFitTest, LargerAndSmallerStandAndKeepTheColumns)
{
    Fit(SongOfLines(64));
    ASSERT_EQ(document.m_nFontHeight, -11);

    // Larger: the height stands though the song no longer fits; the room ends it.
    document.m_nFontHeight -= 2;
    document.LayOutSong(metrics);
    EXPECT_EQ(document.m_nFontHeight, -13);
    EXPECT_EQ(document.m_sheetLayout, TwoColumns(29, 56, 7));
    EXPECT_EQ(Draw().back().text, QString(u'\u2026'));

    // Smaller: the break moves to suit the height, and the whole song shows again.
    document.m_nFontHeight += 4;
    document.LayOutSong(metrics);
    EXPECT_EQ(document.m_nFontHeight, -9);
    EXPECT_EQ(document.m_sheetLayout, TwoColumns(35));

    // Reading the song again fits it again.
    document.FitSong(metrics);
    EXPECT_EQ(document.m_nFontHeight, -11);

    // One column runs out of room the same way.
    Fit(SongOfLines(20));
    document.m_nFontHeight = -30;
    document.LayOutSong(metrics);
    EXPECT_EQ(document.m_sheetLayout, (SheetLayout{1, 0, 0, 13, 6}));
}

TEST_F(SongFitTest, TransposedNamesAreMeasuredAsShown)
{
    // A row of chords that fits the width as written; a semitone up, each name
    // takes a sharp and the row no longer fits at that size.
    const auto row = [](const QString &chord) { return QString("[%1] ").arg(chord).repeated(10) + "\n"; };
    Fit(row("C"));
    const int writtenHeight = document.m_nFontHeight;
    Fit(row("C#"));
    const int sharpHeight = document.m_nFontHeight;
    ASSERT_LT(std::abs(sharpHeight), std::abs(writtenHeight));

    document.m_nTransposeSteps = 1;
    Fit(row("C"));
    EXPECT_EQ(document.m_nFontHeight, sharpHeight);
    EXPECT_TRUE(Draw().front().text.trimmed().startsWith("C#"));
}

TEST_F(SongFitTest, TitlesWiderThanTheAreaShrinkUntilTheyFit)
{
    // At size s a bold character is s / 2 + 1 wide; the area is 638 wide.
    struct Case {
        QString line;
        int height;
    };
    const Case cases[] = {
        {"{t:" + QString(67, u'x') + "}", -16}, // 70 characters drawn, 630 wide
        {"{t:" + QString(68, u'x') + "}", -15},
        {"{st:" + QString(86, u'x') + "}", -13},
        {"{st:" + QString(89, u'x') + "}", -11},
        {"{t:" + QString(2000, u'x') + "}", -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line.size());
        Fit(c.line + "\n[A]la\n");
        const std::vector<DrawnText> texts = Draw();
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.front().font.height, c.height);
        EXPECT_EQ(texts[1].y, texts.front().y + std::abs(c.height) + 3);
    }
}

// With the fonts the sheet draws with, the songs that read well with the
// design's height keep it and the one column: their sheets stay as they were.
TEST(SongFitWithSheetFonts, ReadableSongsKeepTheDesignsHeight)
{
    QFile example(QStringLiteral(CANTOREL_SOURCE_DIR "/examples/lantern-road.cho"));
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    const QString songs[] = {
        NormalisedSongText(example.readAll()),
        SongOfLines(12),
        SongOfLines(25),
        SongOfLines(33),
        SongOfLines(40),
    };
    QImage surface(1, 1, QImage::Format_RGB32);
    QPainter painter(&surface);
    QPainterCanvas metrics(painter);
    for (const QString &song : songs) {
        SCOPED_TRACE(song.count(u'\n'));
        const SongFit fit = FitSong(metrics, song, kArea);
        EXPECT_EQ(fit.fontHeight, SongFontHeight(song));
        EXPECT_EQ(fit.layout, SheetLayout{});
    }
}

TEST_F(SongFitTest, LinesNotShownStillNameTheSong)
{
    Fit(SongOfLines(400) + "{start_of_tab}\n{title: Not a title}\n{end_of_tab}\n{title: Last Word}\n");
    ASSERT_GT(document.m_sheetLayout.hiddenLines, 0);
    document.m_strTitle.clear();
    Draw();
    EXPECT_EQ(document.m_strTitle, " Last Word   ");
}

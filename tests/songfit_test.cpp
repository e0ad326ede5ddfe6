#include "cantoreldoc.h"
#include "recordingcanvas.h"
#include "songfit.h"
#include "songtext.h"
#include "testsupport.h"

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
            if (twoColumns)
                EXPECT_TRUE(Inside(box, LeftColumn(kArea, bodyTop)) || Inside(box, RightColumn(kArea, bodyTop)));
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

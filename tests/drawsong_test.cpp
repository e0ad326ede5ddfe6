/*
 * Drives CCantorelDoc::DrawSong on a RecordingCanvas and compares every recorded text (string, x,
 * y, font, colour) and every filled rectangle. Draw sets the song, the text area and the font
 * height, clears the recorded texts and draws. The expected positions follow from the font metrics
 * listed below. A chord sits on its own row above its lyric, a blank line repeats the height of
 * the row before it, and a chorus or bridge is indented. Other cases cover directive lines, tab
 * sections, the title the drawing records, and transposition.
 */
#include "cantoreldoc.h"
#include "recordingcanvas.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace {

// Chord names are drawn in teal; all other text and comment-box frames in black.
const QColor kBlack(0, 0, 0);
const QColor kTeal(0, 128, 128);

// With the recording canvas's metrics and a song font height of -10:
//   title font    -16 bold: 9 per character, 19 high
//   subtitle font -13 bold: 7 per character, 16 high
//   chord font    -10 bold: 6 per character, 13 high (chord-only rows 12)
//   lyric font    -10:      5 per character, 13 high (rows 12)
const CanvasFont kTitle{"Baskerville", -16, 700};
const CanvasFont kSubtitle{"Baskerville", -13, 700};
const CanvasFont kChord{"Baskerville", -10, 700};
const CanvasFont kLyric{"Baskerville", -10, 400};
// The rectangles read as left, top, right and bottom: the box frame below spans 10 to 46 for a
// 36-wide box. Drawing starts at x 10, y 20.
const Rect kArea{10, 20, 610, 700};

// The x at which text of `characters` characters, `width` each, is centred in kArea.
int CentredX(int characters, int width)
{
    // Integer division drops a half pixel; for example 17 title characters give 10 + (600 - 153) /
    // 2 = 233.
    return kArea.left + (kArea.width() - characters * width) / 2;
}

class DrawSongTest : public ::testing::Test {
protected:
    CCantorelDoc document;
    RecordingCanvas canvas;

    std::vector<DrawnText> Draw(const QString &song, int fontHeight = -10)
    {
        document.m_strSong = song;
        document.m_rcText = kArea;
        document.m_nFontHeight = fontHeight;
        // Only the texts are cleared, so fills add up over several Draw calls in one test; the
        // tests that check fills draw only once.
        canvas.texts.clear();
        document.DrawSong(canvas);
        return canvas.texts;
    }
};

} // namespace

TEST_F(DrawSongTest, DirectiveLines)
{
    struct Case {
        QString line;
        std::vector<DrawnText> texts;
        int nextY; // of a line after the directive line and a blank line
    };
    const CanvasFont italic{"Baskerville", -10, 700, true};
    // nextY adds the directive line's height twice, once for the line and once for the blank line
    // after it. A title gives 20 + 19 + 19 = 58 and a comment 20 + 13 + 13 = 46. An unknown
    // directive is drawn as a lyric line with chords: 12-high chord and lyric rows, then a 12-high
    // blank line, gives 56.
    const Case cases[] = {
        // The short forms keep their marker rules, also on a line that
        // is no directive line; so do lines with no directive.
        {"{title: Amazing Grace}", {{" Amazing Grace   ", CentredX(17, 9), 20, kTitle, kBlack}}, 58},
        {"{t: Amazing Grace}\r", {{" Amazing Grace \r  ", CentredX(18, 9), 20, kTitle, kBlack}}, 58},
        {"{st: Rovu Derira}", {{" Rovu Derira   ", CentredX(15, 7), 20, kSubtitle, kBlack}}, 52},
        {"{c: Chorus}", {{" Chorus   ", 10, 20, kChord, kBlack}}, 46},
        {"Intro {c: x}", {{"ro     x   ", 10, 20, kChord, kBlack}}, 46},
        // Every other directive line shows its value.
        {"  {Title: Upper}  \r", {{"Upper", CentredX(5, 9), 20, kTitle, kBlack}}, 58},
        {"{subtitle: Rovu Derira}", {{"Rovu Derira", CentredX(11, 7), 20, kSubtitle, kBlack}}, 52},
        {"{Artist:Rovu}", {{"Rovu", CentredX(4, 7), 20, kSubtitle, kBlack}}, 52},
        {"{comment:  Chorus  }", {{"Chorus", 10, 20, kChord, kBlack}}, 46},
        {"{highlight Loud}", {{"Loud", 10, 20, kChord, kBlack}}, 46},
        {"{ci: Softly}", {{"Softly", 10, 20, italic, kBlack}}, 46},
        {"{chorus}", {{"Chorus", 10, 20, kChord, kBlack}}, 46},
        {"{chorus: Refrain}", {{"Refrain", 10, 20, kChord, kBlack}}, 46},
        {"{capo: 2}", {{"Capo 2", 10, 20, kChord, kBlack}}, 46},
        {"{start_of_verse: Verse 1}", {{"Verse 1", 10, 20, kChord, kBlack}}, 46},
        {"{bogus: [Am]x}", {{"{bogus: ", 10, 32, kLyric, kBlack}, {"Am ", 50, 20, kChord, kTeal}, {"x}  ", 50, 32, kLyric, kBlack}}, 56},
        // Nothing drawn, and the blank line after them takes no room either.
        {"{sov}", {}, 20},
        {"{eoc}", {}, 20},
        {"{KEY: G}", {}, 20},
        {"{x_mine: anything}", {}, 20},
        {"{textsize: 12}", {}, 20},
        {"{define: A frets x 0 2 2 2 0}", {}, 20},
        {"# remark {c: x} [Am]", {}, 20},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        std::vector<DrawnText> expected = c.texts;
        expected.push_back({"x  ", 10, c.nextY, kLyric, kBlack});
        // Each line is followed by a blank line and "x", whose y is the case's nextY.
        EXPECT_EQ(Draw(c.line + "\n\nx\n"), expected);
    }
    Draw("{Title: Upper}\n");
    // Drawing a title line records its shown text as the document's title.
    EXPECT_EQ(document.m_strTitle, "Upper");
}

TEST_F(DrawSongTest, CommentBoxFramesItsText)
{
    // The text sits 3 in from the area's left edge, inside the frame.
    EXPECT_EQ(Draw("{cb: Boxed}\n"), std::vector<DrawnText>({{"Boxed", 13, 20, kChord, kBlack}}));
    // Boxed is 30 wide, the frame 3 more on each side; the line is 13 high.
    const std::vector<FilledRect> frame = {
        {{10, 20, 46, 21}, kBlack}, {{10, 32, 46, 33}, kBlack}, {{10, 20, 11, 33}, kBlack}, {{45, 20, 46, 33}, kBlack}};
    // The four fills are the top, bottom, left and right edges, each one pixel thick.
    EXPECT_EQ(canvas.fills, frame);
}

TEST_F(DrawSongTest, ChorusIsIndentedWithABarAndABridgeIndented)
{
    // The indent is two spaces of the lyric font: 10.
    const std::vector<DrawnText> expected = {
        {"Chorus 1", 10, 20, kChord, kBlack},
        {"C ", 20, 33, kChord, kTeal},
        {"la  ", 20, 45, kLyric, kBlack},
        {"sing  ", 20, 69, kLyric, kBlack},
        {"after  ", 10, 81, kLyric, kBlack},
        {"over  ", 20, 93, kLyric, kBlack},
        {"end  ", 10, 105, kLyric, kBlack},
    };
    // The label row is 13 high, so the chord is at 33 and its lyric at 45. The blank row repeats
    // 12, putting "sing" at 69. The bridge line is indented like the chorus but gets no bar.
    EXPECT_EQ(Draw("{soc: Chorus 1}\n[C]la\n\nsing\n{eoc}\nafter\n{sob}\nover\n{eob}\nend\n"), expected);
    // The bar stands beside every line of the chorus, the blank one too.
    const std::vector<FilledRect> bar = {{{10, 33, 12, 57}, kTeal}, {{10, 57, 12, 69}, kTeal}, {{10, 69, 12, 81}, kTeal}};
    EXPECT_EQ(canvas.fills, bar);
}

TEST_F(DrawSongTest, SectionsThatDoNotPairUp)
{
    // A start ends the section before it; an end of another section changes
    // nothing; a section left open runs to the end of the song.
    const std::vector<DrawnText> expected = {
        {"a  ", 20, 20, kLyric, kBlack},
        {"b  ", 10, 32, kLyric, kBlack},
        {"c  ", 10, 44, kLyric, kBlack},
        {"d  ", 20, 56, kLyric, kBlack},
    };
    EXPECT_EQ(Draw("{soc}\na\n{sov}\nb\n{eoc}\n{eov}\n{eov}\nc\n{soc}\nd\n"), expected);
    // [soc] gives 'a' a bar from 20 to 32, and the last [soc] gives 'd' one from 56 to 68, running
    // to the end of the song.
    const std::vector<FilledRect> bars = {{{10, 20, 12, 32}, kTeal}, {{10, 56, 12, 68}, kTeal}};
    EXPECT_EQ(canvas.fills, bars);
}

TEST_F(DrawSongTest, TabLinesStandAsTheyAreInAFixedPitchFont)
{
    const CanvasFont tab{"monospace", -10, 400};
    // Inside the tab section lines are not parsed: chord brackets and directives are drawn as
    // plain text, and the trailing CR is dropped. The start line draws nothing. The "{soc}" inside
    // the tab is only text, so after {eog} the [G] line gets neither indent nor bar.
    const std::vector<DrawnText> expected = {
        {"[Am] e|--0--|", 10, 20, tab, kBlack},
        {"  {c: not a comment}", 10, 32, tab, kBlack},
        {"{soc}", 10, 56, tab, kBlack},
        {"G ", 10, 68, kChord, kTeal},
        {"la  ", 10, 80, kLyric, kBlack},
    };
    EXPECT_EQ(Draw("{start_of_tab: Intro}\n[Am] e|--0--|\r\n  {c: not a comment}\n\n{soc}\n{eog}\n[G]la\n"), expected);
    EXPECT_TRUE(canvas.fills.empty());
}

TEST_F(DrawSongTest, OneLineGivesTitleSubtitleAndCommentInThatOrder)
{
    // The title, subtitle and comment strings drawn from one line are given here as written,
    // without working out how the markers are replaced.
    const QString title = "Song {st:Sub {c:Note   ";
    const QString subtitle = "ong     Sub {c:Note   ";
    // Each drawn line adds its own height: 20, then 39 after the 19-high title, then 55 after the
    // 16-high subtitle. The 13-high comment plus the blank line after it put x at 81.
    const std::vector<DrawnText> expected = {
        {title, CentredX(title.size(), 9), 20, kTitle, kBlack},
        {subtitle, CentredX(subtitle.size(), 7), 39, kSubtitle, kBlack},
        {"Song {st:Sub    Note   ", 10, 55, kChord, kBlack},
        {"x  ", 10, 81, kLyric, kBlack},
    };
    EXPECT_EQ(Draw("{t:Song}{st:Sub}{c:Note}\n\nx\n"), expected);
    EXPECT_EQ(document.m_strTitle, title);

    const std::vector<DrawnText> reversed = Draw("{c:Note}{st:Sub}{t:Song}\n");
    // Reversing the directives on the line does not change the order of title, subtitle and
    // comment.
    ASSERT_EQ(reversed.size(), 3u);
    EXPECT_EQ(reversed[0].font, kTitle);
    EXPECT_EQ(reversed[1].font, kSubtitle);
    EXPECT_EQ(reversed[2].font, kChord);
}

TEST_F(DrawSongTest, ChordWalkSetsChordsAboveTheirLyrics)
{
    struct Case {
        QString line;
        std::vector<DrawnText> texts;
    };
    // When the chord is at least as wide as its lyric, the next column starts one pixel past the
    // chord. "Cmaj7 " is 6 × 6 = 36 wide, so G lands at 10 + 36 + 1 = 47. Otherwise the lyric's
    // width is used: "Amazing " is 40 wide, so G lands at 50. An unclosed bracket drops the rest
    // of the line; the CR stays in the lyric.
    const Case cases[] = {
        {"[C]Amazing [G]grace\n",
         {{"C ", 10, 20, kChord, kTeal}, {"Amazing ", 10, 32, kLyric, kBlack}, {"G ", 50, 20, kChord, kTeal}, {"grace  ", 50, 32, kLyric, kBlack}}},
        {"[Cmaj7]Am [G]grace\n",
         {{"Cmaj7 ", 10, 20, kChord, kTeal}, {"Am ", 10, 32, kLyric, kBlack}, {"G ", 47, 20, kChord, kTeal}, {"grace  ", 47, 32, kLyric, kBlack}}},
        {"[Am][D]la\n", {{"Am ", 10, 20, kChord, kTeal}, {"D ", 29, 20, kChord, kTeal}, {"la  ", 10, 32, kLyric, kBlack}}},
        {"Hello [Am\n", {{"Hello ", 10, 32, kLyric, kBlack}}},
        {"a[]b\n", {{"a", 10, 32, kLyric, kBlack}, {"b  ", 15, 32, kLyric, kBlack}}},
        {"[G]Hey\r\n", {{"G ", 10, 20, kChord, kTeal}, {"Hey\r  ", 10, 32, kLyric, kBlack}}},
        {"sing [A]la [B]\n",
         {{"sing ", 10, 32, kLyric, kBlack}, {"A ", 35, 20, kChord, kTeal}, {"la ", 35, 32, kLyric, kBlack}, {"B ", 50, 20, kChord, kTeal}, {"  ", 50, 32, kLyric, kBlack}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        std::vector<DrawnText> expected = c.texts;
        // The next line starts two rows further down.
        expected.push_back({"next  ", 10, 44, kLyric, kBlack});
        EXPECT_EQ(Draw(c.line + "next\n"), expected);
        // After drawing, the canvas font and text colour are back to their defaults.
        EXPECT_EQ(canvas.font(), CanvasFont{});
        EXPECT_EQ(canvas.textColor(), kBlack);
    }
}

TEST_F(DrawSongTest, ChordOnlyLinesKeepTheirColumnsInOneRow)
{
    // A line with only chords is drawn as one chord-font string in a single 12-high row. An
    // unclosed "[Am" and an empty "[]" count as such lines.
    const std::vector<DrawnText> expected = {
        {" Am  D   ", 10, 20, kChord, kTeal},
        {" Am   F   ", 10, 32, kChord, kTeal},
        {" Am  ", 10, 44, kChord, kTeal},
        {"    ", 10, 56, kChord, kTeal},
        {"x  ", 10, 68, kLyric, kBlack},
    };
    EXPECT_EQ(Draw("[Am][D]\n[Am] [F]\n[Am\n[]\nx\n"), expected);
    EXPECT_EQ(canvas.textColor(), kBlack);
}

TEST_F(DrawSongTest, BlankLinesRepeatTheHeightOfTheLineBefore)
{
    // The blank lines before the first drawn line take no room. The title at 20 is 19 high, so the
    // blank line after it puts [Am] at 58. Blank lines after rows with chords repeat 12.
    const std::vector<DrawnText> expected = {
        {"T   ", CentredX(4, 9), 20, kTitle, kBlack},
        {" Am   ", 10, 58, kChord, kTeal},
        {"C ", 10, 82, kChord, kTeal},
        {"la  ", 10, 94, kLyric, kBlack},
        {"x  ", 10, 118, kLyric, kBlack},
        {"y  ", 10, 142, kLyric, kBlack},
    };
    EXPECT_EQ(Draw("\n \r\n{t:T}\n\n[Am]\n\n[C]la\n\nx\n\ny\n"), expected);
}

TEST_F(DrawSongTest, SongFontHeightSizesChordsLyricsAndComments)
{
    struct Case {
        int fontHeight;
        int lyricRow;
        int commentY;
    };
    // A font of size s is s + 3 high; 0 stands for the default size of 12.
    const Case cases[] = {{-4, 26, 32}, {0, 34, 48}, {2, 24, 28}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fontHeight);
        const CanvasFont chord{"Baskerville", c.fontHeight, 700};
        const CanvasFont lyric{"Baskerville", c.fontHeight, 400};
        const std::vector<DrawnText> expected = {
            {"C ", 10, 20, chord, kTeal},
            {"la  ", 10, c.lyricRow, lyric, kBlack},
            {"x   ", 10, c.commentY, chord, kBlack},
        };
        EXPECT_EQ(Draw("[C]la\n{c:x}\n", c.fontHeight), expected);
    }
}

TEST_F(DrawSongTest, TitleStaysUntilATitleLineIsDrawn)
{
    // A subtitle line leaves an earlier title alone. A second title line replaces the first.
    document.m_strTitle = "Earlier Song";
    Draw("{st: no title}\nla\n");
    EXPECT_EQ(document.m_strTitle, "Earlier Song");
    Draw("{t:First}\n{title:Second}\n");
    EXPECT_EQ(document.m_strTitle, "Second   ");
}

TEST_F(DrawSongTest, SongTitleIsTheTitleThatDrawingRecords)
{
    struct Case {
        QString song;
        QString title;
    };
    // A title inside a tab section is not recorded, and neither is one on a '#' remark line. A
    // song whose only line has no line feed records no title. SongTitle returns the same value the
    // drawing recorded.
    const Case cases[] = {
        {"{st: no title}\nla\n", ""},
        {"{t:First}\n{title:Second}\n", "Second   "},
        {"{Title: Upper}\n{soc}\n{sot}\n{t: in a tab}\n{eot}\n", "Upper"},
        {"{sot}\n{title: in a tab}\n{eot}\n{t:After}\n# {t: remark}\n", "After   "},
        {"{t: no line feed}", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.song.toStdString());
        document.m_strTitle.clear();
        Draw(c.song);
        EXPECT_EQ(document.m_strTitle, c.title);
        EXPECT_EQ(document.SongTitle(), c.title);
    }
}

TEST_F(DrawSongTest, TransposedChordNamesAreLaidOutAsWritten)
{
    const QString song = "{key: G}\n{transpose: 2}\n[G]Amazing [D/F#]grace [N.C.]\n[G][Em]\n";
    // Widths come from the transposed names: "E/G# " and "grace " are both 30 wide, so N.C. starts
    // at 50 + 30 + 1 = 81. N.C. itself is not renamed.
    const std::vector<DrawnText> transposed = {
        {"A ", 10, 20, kChord, kTeal},
        {"Amazing ", 10, 32, kLyric, kBlack},
        {"E/G# ", 50, 20, kChord, kTeal},
        {"grace ", 50, 32, kLyric, kBlack},
        {"N.C. ", 81, 20, kChord, kTeal},
        {"  ", 81, 32, kLyric, kBlack},
        {" A  F#m   ", 10, 44, kChord, kTeal},
    };
    EXPECT_EQ(Draw(song), transposed);

    // The user's steps come on top of the song's own; at 0 the names stay as written.
    document.m_nTransposeSteps = -2;
    const std::vector<DrawnText> asWritten = {
        {"G ", 10, 20, kChord, kTeal},
        {"Amazing ", 10, 32, kLyric, kBlack},
        {"D/F# ", 50, 20, kChord, kTeal},
        {"grace ", 50, 32, kLyric, kBlack},
        {"N.C. ", 81, 20, kChord, kTeal},
        {"  ", 81, 32, kLyric, kBlack},
        {" G  Em   ", 10, 44, kChord, kTeal},
    };
    EXPECT_EQ(Draw(song), asWritten);
}

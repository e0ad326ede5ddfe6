#include "cantoreldoc.h"

#include "canvas.h"
#include "directive.h"
#include "measuringcanvas.h"
#include "sheetlayout.h"
#include "songmeasure.h"

#include <algorithm>
#include <limits>

namespace {

const QString kSongFace = QStringLiteral("Baskerville");
// Tabs and grids line up only in a font whose characters are all as wide.
const QString kTabFace = QStringLiteral("monospace");
constexpr int kTitleFontHeight = -16;
constexpr int kSubtitleFontHeight = -13;
constexpr int kBold = 700;
constexpr int kNormal = 400;
const QColor kChordColor(0, 128, 128);
const QColor kBlack(0, 0, 0);
const QString kOverflowMark = QStringLiteral("\u2026");
constexpr int kChorusBarWidth = 2;
constexpr int kCommentBoxPadding = 3;

// The text of a title line: what follows "{title:" or "{t:", with further
// such markers and every "}" turned into spaces.
QString TitleText(const QString &line)
{
    const bool longMarker = line.size() > 6 && line[6] == u':';
    QString text = longMarker ? line.mid(7).replace(QLatin1String("{title:"), QLatin1String(" "))
                              : line.mid(3).replace(QLatin1String("{t:"), QLatin1String(" "));
    return text.replace(u'}', u' ');
}

// The text of a subtitle line: all but the first four characters, with every
// further "{st:" and "}" turned into spaces.
QString SubtitleText(const QString &line)
{
    return line.mid(4).replace(QLatin1String("{st:"), QLatin1String("    ")).replace(u'}', u' ');
}

// The text of a comment line: all but the first three characters, with every
// further "{c:" and "}" turned into spaces.
QString CommentText(const QString &line)
{
    return line.mid(3).replace(QLatin1String("{c:"), QLatin1String("   ")).replace(u'}', u' ');
}

// Whether anything but spaces and CRs is left of a line once every chord,
// from its "[" through the next "]" or the end of the line, is blanked out.
bool HasLyrics(const QString &line)
{
    bool inChord = false;
    for (const QChar c : line) {
        if (c == u'[')
            inChord = true;
        else if (inChord)
            inChord = c != u']';
        else if (c != u' ' && c != u'\r' && c != u'\n')
            return true;
    }
    return false;
}

// The short forms the program has always known: drawn by the marker rules as
// they always were, also when one line holds several of them.
bool IsMarkerForm(const Directive &directive)
{
    return directive.name == u"t" || directive.name == u"title" || directive.name == u"st" || directive.name == u"c";
}

// The part of a song that a line belongs to, as its start and end directives
// mark it.
enum class Section { None, Chorus, Verse, Bridge, Tab };

// What a line is to the layout: lyrics (or a tab), the blank line between
// stanzas, or anything else (titles, comments, directives, remarks).
enum class LineKind { Lyrics, Blank, Other };

// Follows `line` as far as the song's title goes: a title line sets `title`
// as drawing it would, and a tab opens and closes in `section`, since nothing
// in a tab is a title. Other sections are left as they are.
void FollowTitle(const QString &line, Section &section, QString &title)
{
    if (IsRemark(line))
        return;
    const std::optional<Directive> directive = ParseDirective(line);
    const DirectiveRole role = directive ? RoleOf(*directive) : DirectiveRole::Unknown;
    if (section == Section::Tab) {
        if (role == DirectiveRole::TabEnd)
            section = Section::None;
    } else if (directive && !IsMarkerForm(*directive)) {
        if (role == DirectiveRole::Title)
            title = directive->value;
        else if (role == DirectiveRole::TabStart)
            section = Section::Tab;
    } else if (line.contains(QLatin1String("{t"))) {
        title = TitleText(line + QLatin1String("  "));
    }
}

// Keeps a font selected for as long as it lives, then selects back the one
// it replaced.
class FontSelection {
public:
    FontSelection(Canvas &canvas, const CanvasFont &font)
        : m_canvas(canvas)
        , m_previous(canvas.SelectFont(font))
    {
    }
    ~FontSelection() { m_canvas.SelectFont(m_previous); }
    FontSelection(const FontSelection &) = delete;
    FontSelection &operator=(const FontSelection &) = delete;

private:
    Canvas &m_canvas;
    const CanvasFont m_previous;
};

// Lays the song's lines out one below the other for one drawing: the fonts,
// the left edge, the y of the next line and the height that blank lines repeat.
class SongLayout {
public:
    // A title line drawn stores its text in `title`.
    SongLayout(Canvas &canvas, const Rect &area, int songFontHeight, QString &title, const Transposition &transposition)
        : m_canvas(canvas)
        , m_area(area)
        , m_titleFont{kSongFace, kTitleFontHeight, kBold}
        , m_subtitleFont{kSongFace, kSubtitleFontHeight, kBold}
        , m_chordFont{kSongFace, songFontHeight, kBold}
        , m_lyricFont{kSongFace, songFontHeight, kNormal}
        , m_italicCommentFont{kSongFace, songFontHeight, kBold, true}
        , m_tabFont{kTabFace, songFontHeight, kNormal}
        , m_y(area.top)
        , m_title(title)
        , m_transposition(transposition)
    {
    }

    // The y at which the next line starts.
    int Y() const { return m_y; }

    // Goes on in `column`, from its top; blank lines keep repeating the
    // height of the line before, and a section goes on.
    void MoveToColumn(const Rect &column)
    {
        m_area = column;
        m_y = column.top;
    }

    // The line that ends a song cut short: "…" as a comment.
    void DrawOverflowMark() { DrawComment(kOverflowMark); }

    // What `line` is, drawn next.
    LineKind KindOf(const QString &line) const
    {
        if (IsRemark(line))
            return LineKind::Other;
        const std::optional<Directive> directive = ParseDirective(line);
        if (m_section == Section::Tab)
            return directive && RoleOf(*directive) == DirectiveRole::TabEnd ? LineKind::Other : LineKind::Lyrics;
        const QString text = line + QLatin1String("  ");
        if (directive && !IsMarkerForm(*directive)) {
            // A directive of an unknown name is drawn as a lyric line.
            if (RoleOf(*directive) != DirectiveRole::Unknown)
                return LineKind::Other;
        } else {
            for (const char *marker : {"{t", "{s", "{c"}) {
                if (text.contains(QLatin1String(marker)))
                    return LineKind::Other;
            }
        }
        return text.contains(u'[') || HasLyrics(text) ? LineKind::Lyrics : LineKind::Blank;
    }

    // A line that is not drawn: it still names the song when it is a title
    // line, and still opens or closes a tab, in which nothing is a title.
    void SkipLine(const QString &line) { FollowTitle(line, m_section, m_title); }

    // One line of the song, without its LF (a CR before it stays).
    void DrawLine(const QString &line)
    {
        if (IsRemark(line))
            return;
        const int top = m_y;
        const bool inChorus = m_section == Section::Chorus;
        const std::optional<Directive> directive = ParseDirective(line);
        if (m_section == Section::Tab) {
            if (directive && RoleOf(*directive) == DirectiveRole::TabEnd)
                EndSection(Section::Tab);
            else
                DrawTabLine(line);
        } else if (directive && !IsMarkerForm(*directive)) {
            DrawDirective(*directive, line);
        } else {
            DrawMarkerLine(line + QLatin1String("  "));
        }
        if (inChorus && m_y > top)
            m_canvas.FillSolidRect(Rect{m_area.left, top, m_area.left + kChorusBarWidth, m_y}, kChordColor);
    }

private:
    // Every line is searched for the markers "{t", "{s" and "{c"; a line with
    // none is a lyric line. One line may give a title, a subtitle and a
    // comment, in that order.
    void DrawMarkerLine(const QString &line)
    {
        const bool title = line.contains(QLatin1String("{t"));
        const bool subtitle = line.contains(QLatin1String("{s"));
        const bool comment = line.contains(QLatin1String("{c"));
        if (!title && !subtitle && !comment) {
            DrawLyricLine(line);
            return;
        }
        if (title) {
            m_title = TitleText(line);
            DrawTitle(m_title);
        }
        if (subtitle)
            DrawSubtitle(SubtitleText(line));
        if (comment)
            DrawComment(CommentText(line));
    }

    // A directive line other than the marker forms: its value drawn as a
    // title, subtitle or comment, a section started or ended, or nothing.
    void DrawDirective(const Directive &directive, const QString &line)
    {
        switch (RoleOf(directive)) {
        case DirectiveRole::Title:
            m_title = directive.value;
            DrawTitle(directive.value);
            break;
        case DirectiveRole::Subtitle:
            DrawSubtitle(directive.value);
            break;
        case DirectiveRole::Comment:
            DrawComment(directive.value);
            break;
        case DirectiveRole::CommentItalic:
            DrawComment(directive.value, m_italicCommentFont);
            break;
        case DirectiveRole::CommentBox:
            DrawBoxedComment(directive.value);
            break;
        case DirectiveRole::ChorusStart:
            StartSection(Section::Chorus, directive.value);
            break;
        case DirectiveRole::ChorusEnd:
            EndSection(Section::Chorus);
            break;
        case DirectiveRole::ChorusReminder:
            DrawComment(directive.value.isEmpty() ? QStringLiteral("Chorus") : directive.value);
            break;
        case DirectiveRole::VerseStart:
            StartSection(Section::Verse, directive.value);
            break;
        case DirectiveRole::VerseEnd:
            EndSection(Section::Verse);
            break;
        case DirectiveRole::BridgeStart:
            StartSection(Section::Bridge, directive.value);
            break;
        case DirectiveRole::BridgeEnd:
            EndSection(Section::Bridge);
            break;
        case DirectiveRole::TabStart:
            StartSection(Section::Tab, QString());
            break;
        case DirectiveRole::Capo:
            DrawComment(QStringLiteral("Capo ") + directive.value);
            break;
        case DirectiveRole::TabEnd:
        case DirectiveRole::ChordDefinition:
        case DirectiveRole::Key:
        case DirectiveRole::Transpose:
        case DirectiveRole::Silent:
            break;
        case DirectiveRole::Unknown:
            // A mistyped directive stays visible.
            DrawLyricLine(line + QLatin1String("  "));
            break;
        }
    }

    // A start ends the section before it, if any: sections do not nest. The
    // label, if any, is a comment line above the section. A chorus and a
    // bridge are indented by two spaces of the lyric font.
    void StartSection(Section section, const QString &label)
    {
        if (!label.isEmpty())
            DrawComment(label);
        m_section = section;
        m_indent = 0;
        if (section == Section::Chorus || section == Section::Bridge) {
            const FontSelection lyricFont(m_canvas, m_lyricFont);
            m_indent = m_canvas.TextWidth(QStringLiteral("  "));
        }
    }

    // An end that does not match the section it stands in is ignored.
    void EndSection(Section section)
    {
        if (m_section != section)
            return;
        m_section = Section::None;
        m_indent = 0;
    }

    // The left edge of left-aligned text: the song area's, or indented.
    int Left() const { return m_area.left + m_indent; }

    void DrawTitle(const QString &text) { DrawCentred(text, m_titleFont); }
    void DrawSubtitle(const QString &text) { DrawCentred(text, m_subtitleFont); }

    void DrawComment(const QString &text) { DrawComment(text, m_chordFont); }

    void DrawComment(const QString &text, const CanvasFont &font)
    {
        const FontSelection commentFont(m_canvas, font);
        const int height = m_canvas.FontHeight();
        m_canvas.TextOut(Left(), m_y, text);
        Advance(height);
    }

    // A comment in a thin black frame as high as the line.
    void DrawBoxedComment(const QString &text)
    {
        const FontSelection chordFont(m_canvas, m_chordFont);
        const int height = m_canvas.FontHeight();
        const Rect box{Left(), m_y, Left() + m_canvas.TextWidth(text) + 2 * kCommentBoxPadding, m_y + height};
        m_canvas.TextOut(box.left + kCommentBoxPadding, m_y, text);
        m_canvas.FillSolidRect(Rect{box.left, box.top, box.right, box.top + 1}, kBlack);
        m_canvas.FillSolidRect(Rect{box.left, box.bottom - 1, box.right, box.bottom}, kBlack);
        m_canvas.FillSolidRect(Rect{box.left, box.top, box.left + 1, box.bottom}, kBlack);
        m_canvas.FillSolidRect(Rect{box.right - 1, box.top, box.right, box.bottom}, kBlack);
        Advance(height);
    }

    // A line of a tab or grid, brackets and braces included, one row of the
    // fixed-pitch font; a blank line is an empty row.
    void DrawTabLine(QString line)
    {
        if (line.endsWith(u'\r'))
            line.chop(1);
        const FontSelection tabFont(m_canvas, m_tabFont);
        const int height = m_canvas.FontHeight() - 1;
        if (!line.isEmpty())
            m_canvas.TextOut(Left(), m_y, line);
        Advance(height);
    }

    // A line without markers: lyrics, chords above lyrics, chords alone, or blank.
    void DrawLyricLine(const QString &line)
    {
        const bool hasChords = line.contains(u'[');
        if (HasLyrics(line)) {
            if (hasChords)
                DrawChordsAndLyrics(line);
            else
                DrawLyrics(line);
        } else if (hasChords) {
            DrawChordsAlone(line);
        } else {
            m_y += m_lineHeight;
        }
    }

    void Advance(int height)
    {
        m_y += height;
        m_lineHeight = height;
    }

    void DrawCentred(const QString &text, const CanvasFont &font)
    {
        const FontSelection selection(m_canvas, NarrowEnough(text, font));
        const int height = m_canvas.FontHeight();
        m_canvas.DrawCentredText(Rect{m_area.left, m_y, m_area.right, m_y + height}, text, TextClip::None);
        Advance(height);
    }

    // `font`, or when `text` is wider than the area in it, the largest
    // smaller height with which it fits.
    CanvasFont NarrowEnough(const QString &text, CanvasFont font)
    {
        for (;; ++font.height) {
            const FontSelection selection(m_canvas, font);
            if (font.height >= -1 || m_canvas.TextWidth(text) <= m_area.width())
                return font;
        }
    }

    void DrawLyrics(const QString &line)
    {
        const FontSelection lyricFont(m_canvas, m_lyricFont);
        const int height = m_canvas.FontHeight() - 1;
        m_canvas.TextOut(Left(), m_y, line);
        Advance(height);
    }

    // The chord names keep their columns: only the brackets become spaces.
    void DrawChordsAlone(QString line)
    {
        line = m_transposition.ChordNamesIn(line);
        line.replace(u'[', u' ').replace(u']', u' ');
        const FontSelection chordFont(m_canvas, m_chordFont);
        m_canvas.SetTextColor(kChordColor);
        const int height = m_canvas.FontHeight() - 1;
        m_canvas.TextOut(Left(), m_y, line);
        Advance(height);
        m_canvas.SetTextColor(kBlack);
    }

    // Each chord name stands in the row above the lyric piece that follows
    // it. A chord wider than its piece pushes the next piece to the right; a
    // chord that follows another stands one pixel beyond it.
    void DrawChordsAndLyrics(const QString &line)
    {
        int rowHeight;
        {
            const FontSelection lyricFont(m_canvas, m_lyricFont);
            rowHeight = m_canvas.FontHeight() - 1;
        }
        const int chordRow = m_y;
        const int lyricRow = m_y + rowHeight;
        m_y += 2 * rowHeight;
        m_lineHeight = rowHeight;

        int chordX = Left();
        int lyricX = Left();
        // Both rows only go right: once both are past the area, nothing more
        // of the line can be seen.
        qsizetype position = 0;
        while (position < line.size() && std::min(chordX, lyricX) < m_area.right) {
            const qsizetype open = line.indexOf(u'[', position);
            const qsizetype pieceEnd = open < 0 ? line.size() : open;
            if (pieceEnd > position) {
                const QString piece = line.mid(position, pieceEnd - position);
                const FontSelection lyricFont(m_canvas, m_lyricFont);
                m_canvas.TextOut(lyricX, lyricRow, piece);
                lyricX = std::max(chordX, lyricX + m_canvas.TextWidth(piece));
                chordX = lyricX;
            }

            // An unclosed "[" and an empty "[]" draw no chord.
            const qsizetype nameStart = pieceEnd + 1;
            const qsizetype close = line.indexOf(u']', nameStart);
            const qsizetype nameEnd = close < 0 ? line.size() : close;
            if (close >= 0 && nameEnd > nameStart) {
                const QString name = m_transposition.ChordName(line.mid(nameStart, nameEnd - nameStart)) + u' ';
                const FontSelection chordFont(m_canvas, m_chordFont);
                m_canvas.SetTextColor(kChordColor);
                m_canvas.TextOut(chordX, chordRow, name);
                chordX = std::max(chordX + m_canvas.TextWidth(name) + 1, lyricX);
            }
            m_canvas.SetTextColor(kBlack);
            position = nameEnd + 1;
        }
    }

    Canvas &m_canvas;
    Rect m_area;
    const CanvasFont m_titleFont;
    const CanvasFont m_subtitleFont;
    const CanvasFont m_chordFont;
    const CanvasFont m_lyricFont;
    const CanvasFont m_italicCommentFont;
    const CanvasFont m_tabFont;
    int m_y;
    int m_lineHeight = 0;
    Section m_section = Section::None;
    int m_indent = 0;
    QString &m_title;
    const Transposition m_transposition;
};

// Calls `visit(index, line)` for each line of `song`. A line ends at an LF,
// which is not part of it; a CR before it stays.
template <typename Visit>
void ForEachLine(const QString &song, Visit visit)
{
    int index = 0;
    for (qsizetype start = 0, end; (end = song.indexOf(u'\n', start)) >= 0; start = end + 1)
        visit(index++, song.mid(start, end - start));
}

} // namespace

void CCantorelDoc::DrawSong(Canvas &canvas)
{
    SongLayout layout(canvas, m_rcText, m_nFontHeight, m_strTitle, GetTransposition());
    const SheetLayout &sheet = m_sheetLayout;
    const bool twoColumns = sheet.columns == 2;
    int bodyTop = m_rcText.top;
    ForEachLine(m_strSong, [&](int index, const QString &line) {
        if (sheet.firstHidden >= 0 && index >= sheet.firstHidden) {
            if (index == sheet.firstHidden)
                layout.DrawOverflowMark();
            layout.SkipLine(line);
            return;
        }
        if (twoColumns && index == sheet.bodyStart) {
            bodyTop = layout.Y();
            layout.MoveToColumn(LeftColumn(m_rcText, bodyTop));
        }
        if (twoColumns && index == sheet.columnBreak)
            layout.MoveToColumn(RightColumn(m_rcText, bodyTop));
        layout.DrawLine(line);
    });
}

SongMeasure MeasureSong(Canvas &metrics, const QString &song, const Rect &area, int fontHeight, int columns,
                        const Transposition &transposition)
{
    // The song goes down an area without a bottom, so that every line is
    // measured where it would stand, however far down that is.
    Rect bottomless = area;
    bottomless.bottom = std::numeric_limits<int>::max() / 2;
    MeasuringCanvas canvas(metrics);
    QString title;
    SongLayout layout(canvas, bottomless, fontHeight, title, transposition);
    // No line that starts below this can show, in one column or in the
    // second of two; the rest of the song is only counted.
    const int lowestShown = area.top + columns * area.height();
    SongMeasure measure;
    measure.bodyStart = -1;
    measure.lines.reserve(song.count(u'\n'));
    ForEachLine(song, [&](int index, const QString &line) {
        if (layout.Y() > lowestShown) {
            if (!line.trimmed().isEmpty())
                ++measure.unmeasuredTextLines;
            return;
        }
        const LineKind kind = layout.KindOf(line);
        if (measure.bodyStart < 0 && kind == LineKind::Lyrics) {
            measure.bodyStart = index;
            if (columns == 2)
                layout.MoveToColumn(LeftColumn(bottomless, layout.Y()));
        }
        MeasuredLine measured;
        measured.top = layout.Y();
        layout.DrawLine(line);
        measured.next = layout.Y();
        measured.extent = canvas.TakeExtent();
        measured.blank = kind == LineKind::Blank;
        measure.lines.push_back(measured);
    });
    if (measure.bodyStart < 0)
        measure.bodyStart = static_cast<int>(measure.lines.size());
    layout.DrawOverflowMark();
    measure.overflowMarkHeight = canvas.TakeExtent().value_or(Rect{}).height();
    return measure;
}

QString CCantorelDoc::SongTitle() const
{
    // Only the title lines and the tabs they may stand in matter: nothing
    // needs to be laid out.
    QString title;
    Section section = Section::None;
    ForEachLine(m_strSong, [&](int, const QString &line) { FollowTitle(line, section, title); });
    return title;
}

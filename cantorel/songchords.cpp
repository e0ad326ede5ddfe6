/*
 * Turns a song's chord-definition directives into library lines such as "[Asus4],1,x02230", and
 * merges them with a chord library into the song's chord slots. DefinedChords walks the song line
 * by line and keeps only directives whose role is a chord definition. It hands each value to
 * DefinitionLine, which checks the name, reads the base-fret and frets words and builds the line
 * from StringMark's marks, one per string. A value that fails becomes a numbered message instead.
 * SongChordSlots puts the song's own lines first, then fills what room is left from
 * CollectChordSlots over the library lines whose names the song does not already use.
 */
#include "songchords.h"

#include "chordcollection.h"
#include "directive.h"

#include <QRegularExpression>
#include <QStringTokenizer>

#include <optional>

namespace {

constexpr int kStrings = 6;
// A stopped string is written as one digit, so rows run from 0 to 6.
constexpr int kHighestRow = 6;
constexpr int kHighestBaseFret = 99; // the library holds at most two digits

// The words that part a definition.
bool IsKeyword(const QString &word)
{
    return word.compare(u"base-fret", Qt::CaseInsensitive) == 0 || word.compare(u"frets", Qt::CaseInsensitive) == 0
        || word.compare(u"fingers", Qt::CaseInsensitive) == 0;
}

// The mark of one string in the library's form: "x" muted, "0" open, or the
// diagram row in which it is stopped. Nothing for a text that is no fret.
std::optional<QChar> StringMark(const QString &fret, QString *problem)
{
    // "x", "X", "N" and "-1" all mean a muted string.
    if (fret == u"x" || fret == u"X" || fret == u"N" || fret == u"-1")
        return QChar(u'x');
    bool isNumber = false;
    const int row = fret.toInt(&isNumber);
    if (!isNumber || row < 0) {
        *problem = QStringLiteral("\"%1\" is not a fret").arg(fret);
        return std::nullopt;
    }
    if (row > kHighestRow) {
        *problem = QStringLiteral("fret %1 is over %2").arg(row).arg(kHighestRow);
        return std::nullopt;
    }
    // Row 3 gives '3'; row 0 gives '0', the open string.
    return QChar(u'0' + row);
}

// The library line of a definition's value ("NAME base-fret N frets F1 ... F6"),
// or nothing with the reason in `problem`.
std::optional<QString> DefinitionLine(const QString &value, QString *problem)
{
    static const QRegularExpression nameEnd(QStringLiteral("[\\s:]"));
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    // The name ends at the first space or colon: in "Asus4: frets ..." the name is "Asus4", and
    // the colon is stripped from the rest.
    const qsizetype end = value.indexOf(nameEnd);
    const QString name = end < 0 ? value : value.left(end);
    // The name may end with a ":", as in {define Asus4: ...}.
    QString rest = value.mid(name.size()).trimmed();
    if (rest.startsWith(u':'))
        rest.remove(0, 1);
    const QStringList words = rest.split(spaces, Qt::SkipEmptyParts);
    // A value that starts with a keyword, such as "frets x 0 2 2 3 0", has no name.
    if (name.isEmpty() || IsKeyword(name)) {
        *problem = QStringLiteral("the chord has no name");
        return std::nullopt;
    }
    // These characters would break the "[name],fret,marks" form of the library line.
    if (name.contains(u'[') || name.contains(u']') || name.contains(u',')) {
        *problem = QStringLiteral("a chord name cannot hold \"[\", \"]\" or \",\"");
        return std::nullopt;
    }

    int baseFret = 1;
    QString marks;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString word = words[i].toLower();
        // Everything from "fingers" on is ignored.
        if (word == u"fingers")
            break;
        if (word == u"base-fret") {
            bool isNumber = false;
            // "base-fret" as the last word leaves isNumber false, so it is refused.
            baseFret = i + 1 < words.size() ? words[++i].toInt(&isNumber) : 0;
            if (!isNumber || baseFret < 1 || baseFret > kHighestBaseFret) {
                *problem = QStringLiteral("base-fret needs a fret from 1 to %1").arg(kHighestBaseFret);
                return std::nullopt;
            }
        } else if (word == u"frets") {
            // Marks are taken until the next keyword, so "frets" given twice adds to the same six.
            while (i + 1 < words.size() && !IsKeyword(words[i + 1])) {
                const std::optional<QChar> mark = StringMark(words[++i], problem);
                if (!mark)
                    return std::nullopt;
                marks += *mark;
            }
        } else {
            *problem = QStringLiteral("\"%1\" is not understood").arg(words[i]);
            return std::nullopt;
        }
    }
    // Five frets give "5 frets instead of 6".
    if (marks.size() != kStrings) {
        *problem = QStringLiteral("%1 frets instead of %2").arg(marks.size()).arg(kStrings);
        return std::nullopt;
    }
    // "Asus4 frets x 0 2 2 3 0" gives "[Asus4],1,x02230".
    return QStringLiteral("[%1],%2,%3").arg(name).arg(baseFret).arg(marks);
}

} // namespace

SongChords DefinedChords(const QString &song)
{
    SongChords chords;
    qsizetype lineNumber = 0;
    for (const QStringView line : QStringTokenizer(song, u'\n')) {
        // Every line is counted, not only directives, so the message names the line as it stands
        // in the song.
        ++lineNumber;
        const std::optional<Directive> directive = ParseDirective(line);
        if (!directive || RoleOf(*directive) != DirectiveRole::ChordDefinition)
            continue;
        QString problem;
        if (const std::optional<QString> libraryLine = DefinitionLine(directive->value, &problem))
            chords.libraryLines.push_back(*libraryLine);
        else
            chords.problems.push_back(QStringLiteral("line %1: %2, so this chord is not used: %3")
                                          .arg(lineNumber)
                                          .arg(problem, line.trimmed().toString()));
    }
    return chords;
}

QStringList SongChordSlots(const QString &song, const QStringList &songChords, const QStringList &libraryLines)
{
    QStringList chordSlots;
    QStringList ownNames;
    for (const QString &line : songChords) {
        // ownNames keeps each song chord's name key so that the library cannot offer a second
        // chord of that name.
        if (chordSlots.size() < kChordSlotCount && !chordSlots.contains(line)) {
            chordSlots.push_back(line);
            ownNames.push_back(NameKey(line).toString());
        }
    }
    QStringList otherLines;
    for (const QString &line : libraryLines) {
        // A library line whose name a song chord already uses is dropped, so the song's own
        // definition wins.
        if (!ownNames.contains(NameKey(line)))
            otherLines.push_back(line);
    }
    // Library chords only fill the slots that the song's own chords leave free.
    for (const QString &line : CollectChordSlots(song, otherLines)) {
        if (chordSlots.size() < kChordSlotCount)
            chordSlots.push_back(line);
    }
    return chordSlots;
}

/*
 * Scans a song line by line for its key and transposition directives, keeping the first of each
 * role, and joins them with extra steps into one Transposition.
 */
#include "songkey.h"

#include "directive.h"

namespace {

// The value of the first directive with this role, or empty.
QString FirstDirectiveValue(const QString &song, DirectiveRole role)
{
    for (qsizetype start = 0, end; (end = song.indexOf(u'\n', start)) >= 0; start = end + 1) {
        const QStringView line = QStringView(song).mid(start, end - start);
        // Lines without a brace hold no directive, so the parse is skipped.
        if (!line.contains(u'{'))
            continue;
        const std::optional<Directive> directive = ParseDirective(line);
        if (directive && RoleOf(*directive) == role)
            return directive->value;
    }
    return QString();
}

} // namespace

QString SongKey(const QString &song)
{
    return FirstDirectiveValue(song, DirectiveRole::Key);
}

int SongTranspose(const QString &song)
{
    return FirstDirectiveValue(song, DirectiveRole::Transpose).toInt();
}

Transposition SongTransposition(const QString &song, int extraSteps)
{
    // For example, a song with {transpose: 2} and extraSteps 3 is shown 5 semitones up.
    return Transposition(SongTranspose(song) + extraSteps, SongKey(song));
}

/*
 * Parses a directive line of the form {name: value} or {name value} into a name and a trimmed
 * value, and maps the name to a role through a fixed table, ignoring case. ParseDirective only
 * splits the text and RoleOf gives it a meaning, so a caller parses first and then asks for the
 * role. Names missing from the table are Silent when they start with x_, and Unknown otherwise.
 * IsRemark picks out lines that begin with #.
 */
#include "directive.h"

namespace {

// A name ends at the first colon, closing brace or white space, so "{title:X}" and "{title X}"
// both give the name "title".
bool IsNameEnd(QChar c)
{
    return c == u':' || c == u'}' || c.isSpace();
}

struct NamedRole {
    // Keeps a view of the string literal it is given, and the literal's static lifetime keeps that
    // view valid for the whole table.
    constexpr NamedRole(const char *knownName, DirectiveRole knownRole)
        : name(knownName)
        , role(knownRole)
    {
    }
    QLatin1StringView name;
    DirectiveRole role;
};

// Several names share a role: short and long forms, artist with subtitle, and the grid directives
// with tab sections. Names that are recognised but given no role of their own map to Silent rather
// than Unknown.
const NamedRole kRoles[] = {
    {"t", DirectiveRole::Title}, {"title", DirectiveRole::Title},
    {"st", DirectiveRole::Subtitle}, {"subtitle", DirectiveRole::Subtitle}, {"su", DirectiveRole::Subtitle},
    {"artist", DirectiveRole::Subtitle},
    {"c", DirectiveRole::Comment}, {"comment", DirectiveRole::Comment}, {"highlight", DirectiveRole::Comment},
    {"comment_italic", DirectiveRole::CommentItalic}, {"ci", DirectiveRole::CommentItalic},
    {"comment_box", DirectiveRole::CommentBox}, {"cb", DirectiveRole::CommentBox},
    {"start_of_chorus", DirectiveRole::ChorusStart}, {"soc", DirectiveRole::ChorusStart},
    {"end_of_chorus", DirectiveRole::ChorusEnd}, {"eoc", DirectiveRole::ChorusEnd},
    {"chorus", DirectiveRole::ChorusReminder},
    {"start_of_verse", DirectiveRole::VerseStart}, {"sov", DirectiveRole::VerseStart},
    {"end_of_verse", DirectiveRole::VerseEnd}, {"eov", DirectiveRole::VerseEnd},
    {"start_of_bridge", DirectiveRole::BridgeStart}, {"sob", DirectiveRole::BridgeStart},
    {"end_of_bridge", DirectiveRole::BridgeEnd}, {"eob", DirectiveRole::BridgeEnd},
    {"start_of_tab", DirectiveRole::TabStart}, {"sot", DirectiveRole::TabStart},
    {"start_of_grid", DirectiveRole::TabStart}, {"sog", DirectiveRole::TabStart},
    {"end_of_tab", DirectiveRole::TabEnd}, {"eot", DirectiveRole::TabEnd},
    {"end_of_grid", DirectiveRole::TabEnd}, {"eog", DirectiveRole::TabEnd},
    {"capo", DirectiveRole::Capo},
    {"define", DirectiveRole::ChordDefinition}, {"chord", DirectiveRole::ChordDefinition},
    {"key", DirectiveRole::Key}, {"tempo", DirectiveRole::Silent}, {"time", DirectiveRole::Silent},
    {"duration", DirectiveRole::Silent}, {"album", DirectiveRole::Silent}, {"year", DirectiveRole::Silent},
    {"copyright", DirectiveRole::Silent}, {"composer", DirectiveRole::Silent},
    {"lyricist", DirectiveRole::Silent}, {"arranger", DirectiveRole::Silent}, {"meta", DirectiveRole::Silent},
    {"transpose", DirectiveRole::Transpose}, {"new_page", DirectiveRole::Silent}, {"np", DirectiveRole::Silent},
    {"new_physical_page", DirectiveRole::Silent}, {"npp", DirectiveRole::Silent},
    {"column_break", DirectiveRole::Silent}, {"colb", DirectiveRole::Silent},
    {"columns", DirectiveRole::Silent}, {"col", DirectiveRole::Silent}, {"pagetype", DirectiveRole::Silent},
    {"diagrams", DirectiveRole::Silent}, {"grid", DirectiveRole::Silent}, {"g", DirectiveRole::Silent},
    {"no_grid", DirectiveRole::Silent}, {"ng", DirectiveRole::Silent}, {"titles", DirectiveRole::Silent},
    {"new_song", DirectiveRole::Silent}, {"ns", DirectiveRole::Silent}, {"textfont", DirectiveRole::Silent},
    {"textsize", DirectiveRole::Silent}, {"textcolour", DirectiveRole::Silent},
    {"textcolor", DirectiveRole::Silent}, {"chordfont", DirectiveRole::Silent},
    {"chordsize", DirectiveRole::Silent}, {"chordcolour", DirectiveRole::Silent},
    {"chordcolor", DirectiveRole::Silent}, {"tabfont", DirectiveRole::Silent},
    {"tabsize", DirectiveRole::Silent}, {"tabcolour", DirectiveRole::Silent},
    {"tabcolor", DirectiveRole::Silent}, {"titlefont", DirectiveRole::Silent},
    {"titlesize", DirectiveRole::Silent}, {"titlecolour", DirectiveRole::Silent},
    {"titlecolor", DirectiveRole::Silent},
};

} // namespace

std::optional<Directive> ParseDirective(QStringView line)
{
    const QStringView trimmed = line.trimmed();
    // Fewer than two characters cannot hold both braces, and a line with text outside its braces
    // is not a directive; "  {soc}  " trims to "{soc}" and gives the name "soc" with an empty
    // value.
    if (trimmed.size() < 2 || !trimmed.startsWith(u'{') || !trimmed.endsWith(u'}'))
        return std::nullopt;
    const QStringView inner = trimmed.sliced(1, trimmed.size() - 2);
    qsizetype nameEnd = 0;
    while (nameEnd < inner.size() && !IsNameEnd(inner[nameEnd]))
        ++nameEnd;
    Directive directive;
    directive.name = inner.left(nameEnd).toString();
    // The character that ended the name is skipped, so "{c: Verse 2 }" gives the value "Verse 2";
    // with no separator the value stays empty.
    if (nameEnd < inner.size())
        directive.value = inner.sliced(nameEnd + 1).trimmed().toString();
    return directive;
}

DirectiveRole RoleOf(const Directive &directive)
{
    // Songs may hold a million directives: the lengths are compared first.
    for (const NamedRole &known : kRoles) {
        if (directive.name.size() == known.name.size()
            && directive.name.compare(known.name, Qt::CaseInsensitive) == 0)
            return known.role;
    }
    // A name such as "X_custom" becomes Silent; anything else left unmatched is Unknown, including
    // the empty name that "{}" or "{:x}" gives.
    if (directive.name.startsWith(QLatin1String("x_"), Qt::CaseInsensitive))
        return DirectiveRole::Silent;
    return DirectiveRole::Unknown;
}

bool IsRemark(QStringView line)
{
    // Only a # in the very first column counts, so a line with spaces before its # is not a
    // remark.
    return line.startsWith(u'#');
}

#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// A directive line of a song: apart from leading and trailing spaces and its
// CR, it starts with "{" and ends with "}". Its name runs from after the "{"
// up to the first ":", space or "}"; its value is what follows the ":" (or the
// space) up to the closing "}", trimmed.
struct Directive {
    QString name; // as written
    QString value;
};

// The directive that `line` (without its LF) holds, or none when it is not a
// directive line.
std::optional<Directive> ParseDirective(QStringView line);

// What a directive does to the song sheet. Names are compared without regard
// to case.
enum class DirectiveRole {
    Title,           // t, title
    Subtitle,        // st, subtitle, su, artist
    Comment,         // c, comment, highlight
    CommentItalic,   // comment_italic, ci
    CommentBox,      // comment_box, cb
    ChorusStart,     // start_of_chorus, soc
    ChorusEnd,       // end_of_chorus, eoc
    ChorusReminder,  // chorus
    VerseStart,      // start_of_verse, sov
    VerseEnd,        // end_of_verse, eov
    BridgeStart,     // start_of_bridge, sob
    BridgeEnd,       // end_of_bridge, eob
    TabStart,        // start_of_tab, sot, start_of_grid, sog
    TabEnd,          // end_of_tab, eot, end_of_grid, eog
    Capo,            // capo
    ChordDefinition, // define, chord: the song's own chords, nothing to draw
    Key,             // key: nothing to draw
    Transpose,       // transpose: nothing to draw
    Silent,          // other metadata, layout and font settings: nothing to draw
    Unknown,         // any other name: the line stays text
};

// The role of a directive by its name; names starting with "x_" are Silent.
DirectiveRole RoleOf(const Directive &directive);

// Whether a line is a remark, which is never drawn: its first character is "#".
bool IsRemark(QStringView line);

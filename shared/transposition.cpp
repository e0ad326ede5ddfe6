/*
 * Transposes chord names by a number of semitones. The constructor picks one accidental that is
 * then used for every moved root and bass. ChordName rebuilds a parsed name with its suffix
 * untouched. ChordNamesIn applies it to the inside of each bracket pair, and OtherSpelling
 * respells a name at zero steps with the opposite accidental.
 */
#include "transposition.h"

namespace {

constexpr int kOctave = 12;

QString MovedNote(const QString &note, int steps, Accidental accidental)
{
    // The sum can fall outside 0 to 11 (2 - 5 = -3) and is passed to NoteName unreduced.
    return NoteName(NotePitchClass(note) + steps, accidental);
}

} // namespace

Transposition::Transposition(int steps, const QString &key)
    : m_steps(NormalisedSteps(steps))
    , m_accidental(m_steps < 0 ? Accidental::Flat : Accidental::Sharp)
{
    const auto keyChord = ParseChordName(key.trimmed());
    // A key with a bass, or with any suffix other than "m", leaves the accidental chosen by
    // direction.
    if (!keyChord || !keyChord->bass.isEmpty())
        return;
    const bool minor = keyChord->suffix == QLatin1String("m");
    if (!minor && !keyChord->suffix.isEmpty())
        return;
    const int newTonic = NotePitchClass(keyChord->root) + m_steps;
    m_accidental = KeyUsesFlats(newTonic, minor) ? Accidental::Flat : Accidental::Sharp;
}

QString Transposition::ChordName(const QString &name) const
{
    if (m_steps == 0)
        return name;
    auto chord = ParseChordName(name);
    if (!chord)
        return name;
    chord->root = MovedNote(chord->root, m_steps, m_accidental);
    if (!chord->bass.isEmpty())
        chord->bass = MovedNote(chord->bass, m_steps, m_accidental);
    return ChordNameText(*chord);
}

QString Transposition::ChordNamesIn(const QString &text) const
{
    if (m_steps == 0)
        return text;
    QString result;
    result.reserve(text.size());
    qsizetype position = 0;
    for (;;) {
        const qsizetype open = text.indexOf(u'[', position);
        // The search for ']' starts after the '['. An unmatched '[' ends the loop, and the rest is
        // copied verbatim.
        const qsizetype close = open < 0 ? -1 : text.indexOf(u']', open + 1);
        if (close < 0)
            break;
        result += QStringView(text).mid(position, open + 1 - position);
        result += ChordName(text.mid(open + 1, close - open - 1));
        result += u']';
        position = close + 1;
    }
    result += QStringView(text).mid(position);
    return result;
}

int NormalisedSteps(int steps)
{
    // C++ % keeps the dividend's sign, so -13 becomes -1 and 13 becomes 1.
    return steps % kOctave;
}

QString OtherSpelling(const QString &name)
{
    auto chord = ParseChordName(name);
    if (!chord)
        return QString();
    const QString notes = chord->root + chord->bass;
    Accidental other;
    // Root and bass are examined together; if either has a sharp, both are written with flats.
    if (notes.contains(u'#'))
        other = Accidental::Flat;
    else if (notes.contains(u'b'))
        other = Accidental::Sharp;
    else
        return QString();
    chord->root = MovedNote(chord->root, 0, other);
    if (!chord->bass.isEmpty())
        chord->bass = MovedNote(chord->bass, 0, other);
    const QString respelled = ChordNameText(*chord);
    // When respelling gives back the same text, there is no other spelling.
    return respelled == name ? QString() : respelled;
}

/*
 * Reads and writes note and chord names as pitch classes 0 to 11: NoteLength finds a leading
 * letter A to G and its accidentals, ParseChordName uses it to split a name into root, suffix and
 * bass, and NotePitchClass, NoteName and KeyUsesFlats convert between spellings and pitch classes.
 */
#include "chordname.h"

namespace {

// Indexed by the letter minus 'A'; PitchClassOfLetter checks the range first, so the index is 0 to
// 6.
constexpr int kNaturalPitchClass[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G

int PitchClassOfLetter(QChar letter)
{
    if (letter < u'A' || letter > u'G')
        return -1;
    return kNaturalPitchClass[letter.unicode() - u'A'];
}

// The length of the note at the start of `text`: its letter and accidentals.
qsizetype NoteLength(QStringView text)
{
    if (text.isEmpty() || PitchClassOfLetter(text.front()) < 0)
        return 0;
    qsizetype length = 1;
    // Sharps and flats may mix: "Cb#" has length 3.
    while (length < text.size() && (text[length] == u'#' || text[length] == u'b'))
        ++length;
    return length;
}

} // namespace

std::optional<ChordName> ParseChordName(QStringView name)
{
    const qsizetype rootLength = NoteLength(name);
    if (rootLength == 0)
        return std::nullopt;
    ChordName chord;
    chord.root = name.left(rootLength).toString();
    QStringView rest = name.mid(rootLength);
    // The last slash is tried: "C6/9/E" gives bass "E" and suffix "6/9".
    const qsizetype slash = rest.lastIndexOf(u'/');
    if (slash >= 0 && NotePitchClass(rest.mid(slash + 1)) >= 0) {
        chord.bass = rest.mid(slash + 1).toString();
        rest = rest.left(slash);
    }
    chord.suffix = rest.toString();
    return chord;
}

QString ChordNameText(const ChordName &chord)
{
    return chord.bass.isEmpty() ? chord.root + chord.suffix : chord.root + chord.suffix + u'/' + chord.bass;
}

int NotePitchClass(QStringView note)
{
    const qsizetype length = NoteLength(note);
    // A note followed by anything else, as in "Cm", is refused.
    if (length == 0 || length != note.size())
        return -1;
    int pitchClass = PitchClassOfLetter(note.front());
    for (QChar accidental : note.mid(1))
        pitchClass += accidental == u'#' ? 1 : -1;
    // Accidentals can leave 0 to 11 ("Cb" sums to -1), so the sum is wrapped: -1 becomes 11.
    return ((pitchClass % 12) + 12) % 12;
}

QString NoteName(int pitchClass, Accidental accidental)
{
    static const char *const kSharpNames[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    static const char *const kFlatNames[] = {"C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"};
    // Any integer is wrapped the same way, so -1 and 11 both give "B".
    const int index = ((pitchClass % 12) + 12) % 12;
    return QString::fromLatin1(accidental == Accidental::Sharp ? kSharpNames[index] : kFlatNames[index]);
}

bool KeyUsesFlats(int tonicPitchClass, bool minor)
{
    // Major: F Bb Eb Ab Db Gb; minor: Dm Gm Cm Fm Bbm Ebm.
    static const bool kMajorFlats[12] = {false, true, false, true, false, true, true, false, true, false, true, false};
    static const bool kMinorFlats[12] = {true, false, true, true, false, true, false, true, false, false, true, false};
    // Indexed by the wrapped tonic: 5 (F) major and 2 (D) minor both give true.
    const int index = ((tonicPitchClass % 12) + 12) % 12;
    return minor ? kMinorFlats[index] : kMajorFlats[index];
}

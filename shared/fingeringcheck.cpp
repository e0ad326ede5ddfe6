/*
 * Checks whether a chord-library fingering sounds the chord it is named after. CheckChordLine
 * trims the line end and passes the parsed entry to CheckChord, which parses the name, looks up
 * the suffix's tones and turns the marks into MIDI notes through SoundingNotes. It then compares
 * pitch classes: required tones that do not sound are missing, sounding notes that are neither
 * chord tones nor the bass are foreign, and with a "/bass" the lowest note must be the bass. If
 * any of these steps fails, the result is NotChecked rather than wrong.
 */
#include "fingeringcheck.h"

#include "chordname.h"
#include "chordtones.h"

#include <QStringList>

#include <algorithm>

namespace {

constexpr int kOpenStrings[6] = {40, 45, 50, 55, 59, 64}; // E A D G B E

int PitchClassOf(int note)
{
    // The notes here are MIDI numbers of 40 and up, so the remainder is 0 to 11; low E, 40, gives
    // 4.
    return note % 12;
}

ChordCheck NotChecked(const QString &why)
{
    const QString reason = QStringLiteral("not checked (%1)").arg(why);
    // An unchecked result has no chord-name prefix, so its reason and its shown text are the same.
    return {ChordCheckResult::NotChecked, reason, reason};
}

// "A", "A and B", "A, B and C".
QString ListedNotes(const QStringList &notes)
{
    if (notes.size() == 1)
        return notes.first();
    // For three notes, the first two are joined with ", " and the last is added with " and ".
    return notes.mid(0, notes.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + notes.last();
}

// Notes outside the chord are named as the chord's key would write them.
Accidental AccidentalFor(const ChordName &chord)
{
    if (chord.root.contains(u'b'))
        return Accidental::Flat;
    if (chord.root.contains(u'#'))
        return Accidental::Sharp;
    // "maj" starts with "m" but is major, so it is excluded; "m7" counts as minor.
    const bool minor = chord.suffix.startsWith(u'm') && !chord.suffix.startsWith(QLatin1String("maj"));
    return KeyUsesFlats(NotePitchClass(chord.root), minor) ? Accidental::Flat : Accidental::Sharp;
}

} // namespace

std::optional<std::vector<int>> SoundingNotes(const QString &baseFret, const QString &marks)
{
    bool isNumber = true;
    // toInt clears isNumber for text that is not a number, so that case and a negative base fret
    // both reject the fingering.
    const int base = baseFret.isEmpty() ? 1 : baseFret.toInt(&isNumber);
    if (!isNumber || base < 0 || marks.size() != 6)
        return std::nullopt;
    std::vector<int> notes;
    for (int string = 0; string < 6; ++string) {
        const QChar mark = marks[string];
        if (mark == u'x')
            continue;
        if (mark < u'0' || mark > u'6')
            return std::nullopt;
        const int row = mark.digitValue();
        // Base fret 5 with mark 1 on the A string gives 45 + 5 + 1 - 1 = 50; an open string
        // ignores the base fret.
        notes.push_back(kOpenStrings[string] + (row == 0 ? 0 : base + row - 1));
    }
    return notes;
}

ChordCheck CheckChord(const ChordEntry &entry)
{
    const auto chord = ParseChordName(entry.name);
    if (!chord)
        return NotChecked(QStringLiteral("not a chord name"));
    const auto tones = ChordTonesOf(chord->suffix);
    if (!tones)
        return NotChecked(QStringLiteral("unknown suffix \"%1\"").arg(chord->suffix));
    const auto notes = SoundingNotes(entry.baseFret, entry.marks);
    if (!notes)
        return NotChecked(QStringLiteral("the fingering cannot be read"));

    const int root = NotePitchClass(chord->root);
    std::vector<int> sounding;
    for (int note : *notes)
        sounding.push_back(PitchClassOf(note));
    const auto sounds = [&sounding](int pitchClass) {
        return std::find(sounding.begin(), sounding.end(), pitchClass) != sounding.end();
    };

    QStringList spelled;
    QStringList missing;
    std::vector<int> chordPitchClasses;
    for (const ChordTone &tone : *tones) {
        // A root of pitch class 9 and a tone 7 semitones up give 16 % 12 = 4.
        const int pitchClass = (root + tone.semitones) % 12;
        chordPitchClasses.push_back(pitchClass);
        // Sounding tones are collected for the success message; an optional tone that does not
        // sound is not a fault.
        if (sounds(pitchClass))
            spelled.append(SpelledTone(chord->root, tone));
        else if (tone.required)
            missing.append(SpelledTone(chord->root, tone));
    }
    const int bass = chord->bass.isEmpty() ? -1 : NotePitchClass(chord->bass);
    // A bass that is already a chord tone, as in a chord over its own third, is not added or
    // listed twice. Any other bass becomes an allowed note.
    if (bass >= 0 && std::find(chordPitchClasses.begin(), chordPitchClasses.end(), bass) == chordPitchClasses.end()) {
        chordPitchClasses.push_back(bass);
        if (sounds(bass))
            spelled.append(chord->bass);
    }

    const Accidental accidental = AccidentalFor(*chord);
    QStringList foreign;
    // Notes are collected by name, so a pitch class sounded on several strings is reported only
    // once.
    for (int pitchClass : sounding) {
        const QString note = NoteName(pitchClass, accidental);
        if (std::find(chordPitchClasses.begin(), chordPitchClasses.end(), pitchClass) == chordPitchClasses.end()
            && !foreign.contains(note))
            foreign.append(note);
    }

    QStringList faults;
    if (!missing.isEmpty())
        faults.append(ListedNotes(missing) + QStringLiteral(" missing"));
    if (!foreign.isEmpty())
        faults.append(ListedNotes(foreign) + (foreign.size() == 1 ? QStringLiteral(" is") : QStringLiteral(" are"))
                      + QStringLiteral(" not in the chord"));
    // When every string is muted there is no lowest note, so the bass test is skipped.
    if (bass >= 0 && !notes->empty()) {
        // The lowest note is the smallest MIDI number, not the lowest string, and only its pitch
        // class is compared.
        const int lowest = PitchClassOf(*std::min_element(notes->begin(), notes->end()));
        if (lowest != bass)
            faults.append(QStringLiteral("the lowest note is %1, not %2").arg(NoteName(lowest, accidental), chord->bass));
    }

    if (faults.isEmpty()) {
        const QString reason = QStringLiteral("spells %1 (%2)").arg(entry.name, spelled.join(u' '));
        return {ChordCheckResult::Spells, reason, reason};
    }
    const QString reason = faults.join(QStringLiteral("; "));
    return {ChordCheckResult::DoesNotSpell, reason, entry.name + QStringLiteral(": ") + reason};
}

ChordCheck CheckChordLine(const QString &line)
{
    if (!line.startsWith(u'[') || !line.contains(u']'))
        return NotChecked(QStringLiteral("not a chord line"));
    QString chordLine = line;
    // Trailing CR and LF characters are stripped so they do not end up in the entry's last field.
    while (chordLine.endsWith(u'\n') || chordLine.endsWith(u'\r'))
        chordLine.chop(1);
    return CheckChord(ChordEntryFromLine(chordLine));
}

/*
 * Tells which tones a chord suffix contains and how to spell each over a root. ChordTonesOf drops
 * a trailing fingering number and looks the remaining suffix up in kSuffixTones, where each row
 * lists the equal spellings of one suffix and its tones. SpelledTone then names one of those tones
 * over a root so that its letter follows the tone's degree.
 */
#include "chordtones.h"

#include "chordname.h"

#include <QRegularExpression>

#include <cstdlib>

namespace {

// All spellings in suffixes give the same tones, in the listed order.
struct SuffixTones {
    std::vector<const char16_t *> suffixes;
    std::vector<ChordTone> tones;
};

// Each tone holds its degree, its semitones above the root and a flag that is false only for
// kFifth, kOptionalNinth and kOptionalEleventh.
constexpr ChordTone kRoot{1, 0, true};
constexpr ChordTone kSecond{2, 2, true};
constexpr ChordTone kMinorThird{3, 3, true};
constexpr ChordTone kMajorThird{3, 4, true};
constexpr ChordTone kFourth{4, 5, true};
constexpr ChordTone kDiminishedFifth{5, 6, true};
constexpr ChordTone kFifth{5, 7, false};
constexpr ChordTone kRequiredFifth{5, 7, true};
constexpr ChordTone kAugmentedFifth{5, 8, true};
constexpr ChordTone kSixth{6, 9, true};
// Nine semitones like the sixth but degree 7, so over C it is spelled "Bbb", not "A".
constexpr ChordTone kDiminishedSeventh{7, 9, true};
constexpr ChordTone kMinorSeventh{7, 10, true};
constexpr ChordTone kMajorSeventh{7, 11, true};
// Degree 9 gives the second's letter in SpelledTone, since degrees are counted modulo 7.
constexpr ChordTone kNinth{9, 2, true};
constexpr ChordTone kOptionalNinth{9, 2, false};
constexpr ChordTone kEleventh{11, 5, true};
constexpr ChordTone kOptionalEleventh{11, 5, false};
constexpr ChordTone kThirteenth{13, 9, true};

// Matched by exact comparison in table order, so "Maj7" or "min" match no row.
const SuffixTones kSuffixTones[] = {
    {{u""}, {kRoot, kMajorThird, kFifth}},
    {{u"m"}, {kRoot, kMinorThird, kFifth}},
    {{u"7"}, {kRoot, kMajorThird, kFifth, kMinorSeventh}},
    {{u"maj7", u"M7"}, {kRoot, kMajorThird, kFifth, kMajorSeventh}},
    {{u"m7"}, {kRoot, kMinorThird, kFifth, kMinorSeventh}},
    {{u"mMaj7", u"mmaj7", u"mM7"}, {kRoot, kMinorThird, kFifth, kMajorSeventh}},
    {{u"dim", u"\u00b0"}, {kRoot, kMinorThird, kDiminishedFifth}},
    {{u"dim7", u"\u00b07"}, {kRoot, kMinorThird, kDiminishedFifth, kDiminishedSeventh}},
    {{u"m7b5", u"\u00f8", u"\u00f87"}, {kRoot, kMinorThird, kDiminishedFifth, kMinorSeventh}},
    {{u"aug", u"+"}, {kRoot, kMajorThird, kAugmentedFifth}},
    {{u"sus2"}, {kRoot, kSecond, kFifth}},
    {{u"sus4", u"sus"}, {kRoot, kFourth, kFifth}},
    {{u"sus4add2", u"sus2sus4"}, {kRoot, kSecond, kFourth, kFifth}},
    {{u"6"}, {kRoot, kMajorThird, kFifth, kSixth}},
    {{u"m6"}, {kRoot, kMinorThird, kFifth, kSixth}},
    {{u"6sus2"}, {kRoot, kSecond, kFifth, kSixth}},
    {{u"6/9", u"69"}, {kRoot, kMajorThird, kFifth, kSixth, kNinth}},
    {{u"9"}, {kRoot, kMajorThird, kFifth, kMinorSeventh, kNinth}},
    {{u"m9"}, {kRoot, kMinorThird, kFifth, kMinorSeventh, kNinth}},
    {{u"maj9"}, {kRoot, kMajorThird, kFifth, kMajorSeventh, kNinth}},
    {{u"add9"}, {kRoot, kMajorThird, kFifth, kNinth}},
    {{u"add2"}, {kRoot, kMajorThird, kFifth, kSecond}},
    {{u"madd9"}, {kRoot, kMinorThird, kFifth, kNinth}},
    {{u"madd2"}, {kRoot, kMinorThird, kFifth, kSecond}},
    {{u"add4"}, {kRoot, kMajorThird, kFourth, kFifth}},
    {{u"madd4"}, {kRoot, kMinorThird, kFourth, kFifth}},
    {{u"7sus4"}, {kRoot, kFourth, kFifth, kMinorSeventh}},
    {{u"7sus2"}, {kRoot, kSecond, kFifth, kMinorSeventh}},
    {{u"11"}, {kRoot, kMajorThird, kFifth, kMinorSeventh, kOptionalNinth, kEleventh}},
    {{u"m11"}, {kRoot, kMinorThird, kFifth, kMinorSeventh, kOptionalNinth, kEleventh}},
    {{u"13"}, {kRoot, kMajorThird, kFifth, kMinorSeventh, kOptionalNinth, kOptionalEleventh, kThirteenth}},
    {{u"m7no5"}, {kRoot, kMinorThird, kMinorSeventh}},
    {{u"5"}, {kRoot, kRequiredFifth}},
    {{u"5add9"}, {kRoot, kRequiredFifth, kNinth}},
};

// The suffix without a fingering number: "m7-2" is "m7". "-5", "-9", "-11"
// and "-13" read as altered tones elsewhere, so they are not taken as numbers.
QString WithoutFingeringNumber(const QString &suffix)
{
    // Only a trailing hyphen and digits count: in "7-9-2" just "-2" matches.
    static const QRegularExpression fingeringNumber(QStringLiteral("-(\\d+)$"));
    const QRegularExpressionMatch match = fingeringNumber.match(suffix);
    if (!match.hasMatch())
        return suffix;
    const int number = match.captured(1).toInt();
    // Compared as a number, so "-05" is kept as well.
    if (number == 5 || number == 9 || number == 11 || number == 13)
        return suffix;
    // capturedStart is the hyphen's index: "m7-2" is cut at 2, leaving "m7".
    return suffix.left(match.capturedStart());
}

} // namespace

std::optional<std::vector<ChordTone>> ChordTonesOf(const QString &suffix)
{
    const QString plainSuffix = WithoutFingeringNumber(suffix);
    for (const SuffixTones &entry : kSuffixTones) {
        for (const char16_t *name : entry.suffixes) {
            // A suffix that keeps an altered tone, such as "m7-9", matches no row and gives
            // nothing.
            if (plainSuffix == QStringView(name))
                return entry.tones;
        }
    }
    return std::nullopt;
}

QString SpelledTone(const QString &root, const ChordTone &tone)
{
    static const QString kLetters = QStringLiteral("CDEFGAB");
    // For root "Eb" and the major third: (3 + 4) % 12 = 7.
    const int pitchClass = (NotePitchClass(root) + tone.semitones) % 12;
    // Counted degree - 1 letters on from the root's letter: Eb's third is two past E, which is G,
    // whose offset is then 0, giving "G".
    const QChar letter = kLetters[(kLetters.indexOf(root.front()) + tone.degree - 1) % 7];
    // How far the tone lies above its letter's natural note, from -6 to 5.
    const int offset = ((pitchClass - NotePitchClass(QString(letter))) % 12 + 18) % 12 - 6;
    if (offset < -2 || offset > 2)
        return NoteName(pitchClass, offset < 0 ? Accidental::Flat : Accidental::Sharp);
    return QString(letter) + QString(std::abs(offset), offset < 0 ? u'b' : u'#');
}

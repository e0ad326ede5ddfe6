#include "chordtones.h"

#include "chordname.h"

#include <QRegularExpression>

#include <cstdlib>

namespace {

struct SuffixTones {
    std::vector<const char16_t *> suffixes;
    std::vector<ChordTone> tones;
};

constexpr ChordTone R{1, 0, true};
constexpr ChordTone kSecond{2, 2, true};
constexpr ChordTone kMinorThird{3, 3, true};
constexpr ChordTone kMajorThird{3, 4, true};
constexpr ChordTone kFourth{4, 5, true};
constexpr ChordTone kDiminishedFifth{5, 6, true};
constexpr ChordTone kFifth{5, 7, false};
constexpr ChordTone kRequiredFifth{5, 7, true};
constexpr ChordTone kAugmentedFifth{5, 8, true};
constexpr ChordTone kSixth{6, 9, true};
constexpr ChordTone kDiminishedSeventh{7, 9, true};
constexpr ChordTone kMinorSeventh{7, 10, true};
constexpr ChordTone kMajorSeventh{7, 11, true};
constexpr ChordTone kNinth{9, 2, true};
constexpr ChordTone kOptionalNinth{9, 2, false};
constexpr ChordTone kEleventh{11, 5, true};
constexpr ChordTone kOptionalEleventh{11, 5, false};
constexpr ChordTone kThirteenth{13, 9, true};

const SuffixTones kSuffixTones[] = {
    {{u""}, {R, kMajorThird, kFifth}},
    {{u"m"}, {R, kMinorThird, kFifth}},
    {{u"7"}, {R, kMajorThird, kFifth, kMinorSeventh}},
    {{u"maj7", u"M7"}, {R, kMajorThird, kFifth, kMajorSeventh}},
    {{u"m7"}, {R, kMinorThird, kFifth, kMinorSeventh}},
    {{u"mMaj7", u"mmaj7", u"mM7"}, {R, kMinorThird, kFifth, kMajorSeventh}},
    {{u"dim", u"\u00b0"}, {R, kMinorThird, kDiminishedFifth}},
    {{u"dim7", u"\u00b07"}, {R, kMinorThird, kDiminishedFifth, kDiminishedSeventh}},
    {{u"m7b5", u"\u00f8", u"\u00f87"}, {R, kMinorThird, kDiminishedFifth, kMinorSeventh}},
    {{u"aug", u"+"}, {R, kMajorThird, kAugmentedFifth}},
    {{u"sus2"}, {R, kSecond, kFifth}},
    {{u"sus4", u"sus"}, {R, kFourth, kFifth}},
    {{u"sus4add2", u"sus2sus4"}, {R, kSecond, kFourth, kFifth}},
    {{u"6"}, {R, kMajorThird, kFifth, kSixth}},
    {{u"m6"}, {R, kMinorThird, kFifth, kSixth}},
    {{u"6sus2"}, {R, kSecond, kFifth, kSixth}},
    {{u"6/9", u"69"}, {R, kMajorThird, kFifth, kSixth, kNinth}},
    {{u"9"}, {R, kMajorThird, kFifth, kMinorSeventh, kNinth}},
    {{u"m9"}, {R, kMinorThird, kFifth, kMinorSeventh, kNinth}},
    {{u"maj9"}, {R, kMajorThird, kFifth, kMajorSeventh, kNinth}},
    {{u"add9"}, {R, kMajorThird, kFifth, kNinth}},
    {{u"add2"}, {R, kMajorThird, kFifth, kSecond}},
    {{u"madd9"}, {R, kMinorThird, kFifth, kNinth}},
    {{u"madd2"}, {R, kMinorThird, kFifth, kSecond}},
    {{u"add4"}, {R, kMajorThird, kFourth, kFifth}},
    {{u"madd4"}, {R, kMinorThird, kFourth, kFifth}},
    {{u"7sus4"}, {R, kFourth, kFifth, kMinorSeventh}},
    {{u"7sus2"}, {R, kSecond, kFifth, kMinorSeventh}},
    {{u"11"}, {R, kMajorThird, kFifth, kMinorSeventh, kOptionalNinth, kEleventh}},
    {{u"m11"}, {R, kMinorThird, kFifth, kMinorSeventh, kOptionalNinth, kEleventh}},
    {{u"13"}, {R, kMajorThird, kFifth, kMinorSeventh, kOptionalNinth, kOptionalEleventh, kThirteenth}},
    {{u"m7no5"}, {R, kMinorThird, kMinorSeventh}},
    {{u"5"}, {R, kRequiredFifth}},
    {{u"5add9"}, {R, kRequiredFifth, kNinth}},
};

// The suffix without a fingering number: "m7-2" is "m7". "-5", "-9", "-11"
// and "-13" read as altered tones elsewhere, so they are not taken as numbers.
QString WithoutFingeringNumber(const QString &suffix)
{
    static const QRegularExpression fingeringNumber(QStringLiteral("-(\\d+)$"));
    const QRegularExpressionMatch match = fingeringNumber.match(suffix);
    if (!match.hasMatch())
        return suffix;
    const int number = match.captured(1).toInt();
    if (number == 5 || number == 9 || number == 11 || number == 13)
        return suffix;
    return suffix.left(match.capturedStart());
}

} // namespace

std::optional<std::vector<ChordTone>> ChordTonesOf(const QString &suffix)
{
    const QString plainSuffix = WithoutFingeringNumber(suffix);
    for (const SuffixTones &entry : kSuffixTones) {
        for (const char16_t *name : entry.suffixes) {
            if (plainSuffix == QStringView(name))
                return entry.tones;
        }
    }
    return std::nullopt;
}

QString SpelledTone(const QString &root, const ChordTone &tone)
{
    static const QString kLetters = QStringLiteral("CDEFGAB");
    const int pitchClass = (NotePitchClass(root) + tone.semitones) % 12;
    const QChar letter = kLetters[(kLetters.indexOf(root.front()) + tone.degree - 1) % 7];
    // How far the tone lies above its letter's natural note, from -6 to 5.
    const int offset = ((pitchClass - NotePitchClass(QString(letter))) % 12 + 18) % 12 - 6;
    if (offset < -2 || offset > 2)
        return NoteName(pitchClass, offset < 0 ? Accidental::Flat : Accidental::Sharp);
    return QString(letter) + QString(std::abs(offset), offset < 0 ? u'b' : u'#');
}

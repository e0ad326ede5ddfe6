/*
 * Checks how chord names split into root, suffix and bass, the pitch classes of note names, and
 * how names move by steps. Spelling comes from the target key, or from the direction when no
 * usable key is given. It also checks moving every bracketed chord in song text and
 * OtherSpelling's enharmonic names.
 */
#include "chordname.h"
#include "testsupport.h"
#include "transposition.h"

#include <gtest/gtest.h>

TEST(ChordName, TakesNamesApart)
{
    struct Case {
        QString name;
        QString root, suffix, bass;
    };
    // The root is a capital A to G with any sharps or flats that follow. Text after the last slash
    // is a bass only if it is a whole note name, and otherwise it stays in the suffix.
    const Case cases[] = {
        {"C", "C", "", ""},
        {"Am", "A", "m", ""},
        {"F#m7/E", "F#", "m7", "E"},
        {"Bbmaj7", "Bb", "maj7", ""},
        {"Ebbdim", "Ebb", "dim", ""},
        {"C##", "C##", "", ""},
        {"G/B", "G", "", "B"},
        {"D/F#", "D", "", "F#"},
        {"Am7-2", "A", "m7-2", ""},
        // Only a note after the last "/" is a bass.
        {"G6/9", "G", "6/9", ""},
        {"Em7/D2", "E", "m7/D2", ""},
        {"C/d", "C", "/d", ""},
        {"B/", "B", "/", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const auto chord = ParseChordName(c.name);
        ASSERT_TRUE(chord);
        EXPECT_EQ(chord->root, c.root);
        EXPECT_EQ(chord->suffix, c.suffix);
        EXPECT_EQ(chord->bass, c.bass);
        // Joining the parts again must give back exactly the text that was parsed.
        EXPECT_EQ(ChordNameText(*chord), c.name);
    }
    // Rejected names include ones that do not begin with a capital A to G, such as a lowercase
    // root, H, a bare accidental or a leading space.
    for (const QString name : {"N.C.", "*Coda", "", "am", "H7", "#", " C"}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(ParseChordName(name));
    }
}

TEST(ChordName, PitchClassesOfNotes)
{
    // Accidentals wrap around the octave, so Cb is 11 and B# is 0. Anything but a bare note name,
    // including a chord with a suffix, gives -1.
    const std::pair<QString, int> cases[] = {{"C", 0}, {"C#", 1}, {"Db", 1}, {"B#", 0}, {"Cb", 11}, {"Fb", 4},
                                             {"Bbb", 9}, {"G##", 9}, {"A", 9}, {"Am", -1}, {"c", -1}, {"", -1}};
    for (const auto &[note, pitchClass] : cases)
        EXPECT_EQ(NotePitchClass(note), pitchClass) << note.toStdString();
}

TEST(Transposition, MovesRootAndBassAndKeepsTheSuffix)
{
    struct Case {
        int steps;
        QString key;
        QString name;
        QString expected;
    };
    // With a key, the new key decides the spelling. For example Em up 3 is Gm, a flat key, so C
    // becomes Eb and D becomes F. A - 2 is G major, which takes sharps even though the move is
    // down.
    const Case cases[] = {
        // No key: sharps up, flats down.
        {1, "", "C", "C#"},
        {-1, "", "C", "B"},
        {-1, "", "D", "Db"},
        {1, "", "Bb", "B"},
        {1, "", "Am7-2", "A#m7-2"},
        {5, "", "Em", "Am"},
        {-5, "", "A/C#", "E/Ab"},
        {5, "", "F#m7/E", "Bm7/A"},
        {11, "", "C", "B"},
        {-11, "", "C", "Db"},
        {2, "", "G6/9", "A6/9"},
        // Never a double accidental, whatever was written.
        {1, "", "C##", "D#"},
        {-1, "", "Ebb", "Db"},
        {1, "", "B#", "C#"},
        // The key decides: the new key's usual spelling.
        {1, "G", "G", "Ab"},        // Ab major is written with flats ...
        {1, "G", "D/F#", "Eb/G"},   // ... so every name follows it
        {-1, "G", "C", "B"},        // Gb major: flats
        {-1, "G", "E", "Eb"},
        {5, "Em", "B7", "E7"},      // Am: sharps
        {5, "Em", "F#m", "Bm"},
        {2, "Em", "C", "D"},        // F#m: sharps
        {3, "Em", "D", "F"},        // Gm: flats
        {3, "Em", "B7", "D7"},
        {3, "Em", "C", "Eb"},
        {-2, "A", "E", "D"},        // G major: sharps, though going down
        {-2, "A", "C#m", "Bm"},
        {-2, "A", "G#dim", "F#dim"},
        {11, "C", "F", "E"},        // B major: sharps
        {-5, "E", "G#m", "D#m"},    // B major again
        {1, "Bbm", "F", "F#"},      // Bm: sharps
        {6, "C", "E", "Bb"},        // Gb major: flats
        // A key that is no key leaves the direction to decide.
        {1, "G mixolydian", "G", "G#"},
        {-1, "Xm", "G", "Gb"},
        // Names that are no chords are left alone.
        {2, "", "N.C.", "N.C."},
        {2, "", "*Coda", "*Coda"},
        {2, "", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((QString::number(c.steps) + " in " + c.key + ": " + c.name).toStdString());
        EXPECT_EQ(Transposition(c.steps, c.key).ChordName(c.name), c.expected);
    }
}

TEST(Transposition, NothingChangesAtZeroOrAnOctave)
{
    // Any multiple of 12 leaves names untouched, even spellings such as Cbb that a real move would
    // rewrite.
    for (int steps : {0, 12, -12, 24}) {
        const Transposition none(steps, "Bb");
        EXPECT_EQ(none.Steps(), 0);
        EXPECT_EQ(none.ChordName("A#m"), "A#m");
        EXPECT_EQ(none.ChordName("Cbb"), "Cbb");
    }
    // Steps reduce modulo 12 and keep their sign: 13 gives 1 and -14 gives -2.
    EXPECT_EQ(Transposition(13, "").Steps(), 1);
    EXPECT_EQ(Transposition(-14, "").Steps(), -2);
    EXPECT_EQ(Transposition(13, "").ChordName("C"), "C#");
}

TEST(Transposition, ChordsInTextKeepEverythingElse)
{
    const Transposition up(2, "");
    // Only bracket pairs that hold a chord name change, including brackets inside directives.
    // N.C., empty brackets, an unclosed bracket and all other text stay as they are.
    EXPECT_EQ(up.ChordNamesIn("[C]Amazing [G/B]grace [N.C.] {c: capo on [Em]} [Am"),
              "[D]Amazing [A/C#]grace [N.C.] {c: capo on [F#m]} [Am");
    // The text up to the first closing bracket is what gets parsed, so "[[C]" holds "[C", which is
    // no chord, and nothing changes.
    EXPECT_EQ(up.ChordNamesIn("[]x[[C]y]"), "[]x[[C]y]");
    EXPECT_EQ(Transposition(0, "").ChordNamesIn("[C]la"), "[C]la");
}

TEST(Transposition, OtherSpellingOfAName)
{
    // OtherSpelling gives the enharmonic name for both root and bass. It is empty when no note has
    // an accidental, and E# and Cb give the plain F and B.
    const std::pair<QString, QString> cases[] = {
        {"C#m", "Dbm"}, {"Dbm", "C#m"}, {"D/F#", "D/Gb"}, {"Gb/Bb", "F#/A#"}, {"A#7-2", "Bb7-2"},
        {"C", ""}, {"Am/E", ""}, {"N.C.", ""}, {"E#", "F"}, {"Cb", "B"},
    };
    for (const auto &[name, other] : cases)
        EXPECT_EQ(OtherSpelling(name), other) << name.toStdString();
}

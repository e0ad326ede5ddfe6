/*
 * Checks the fingering analysis in three layers. SoundingNotes turns a base fret and six marks
 * into note numbers a semitone apart. CheckChordLine parses a whole chord line and decides whether
 * those notes spell the named chord. ChordTonesOf must know every suffix the chord library uses. A
 * checked line ends as Spells, DoesNotSpell or NotChecked, and each result carries a reason whose
 * exact wording the tests pin down.
 */
#include "chordtones.h"
#include "fingeringcheck.h"
#include "testsupport.h"

#include <gtest/gtest.h>

TEST(FingeringCheck, NotesSoundedByAFingering)
{
    struct Case {
        QString baseFret, marks;
        std::vector<int> notes;
    };
    // Notes come in string order, not sorted, as x02300 shows. A fretted mark counts from the base
    // fret: fret = base + mark - 1. So with base 5 the F shape 133211 adds 4 to each fretted note,
    // and 41 becomes 45. A 0 stays open whatever the base fret, and x drops the string.
    const Case cases[] = {
        {"1", "000000", {40, 45, 50, 55, 59, 64}},
        {"1", "x32010", {48, 52, 55, 60, 64}},           // C
        {"", "133211", {41, 48, 53, 57, 60, 65}},        // F, an empty base fret being 1
        {"5", "133211", {45, 52, 57, 61, 64, 69}},       // the F shape at fret 5 is A
        {"5", "x02300", {45, 56, 62, 59, 64}},           // open strings ignore the base fret
        {"10", "x00210", {45, 50, 66, 69, 64}},
        {"1", "xxxxxx", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.baseFret + "," + c.marks).toStdString());
        const auto notes = SoundingNotes(c.baseFret, c.marks);
        ASSERT_TRUE(notes);
        EXPECT_EQ(*notes, c.notes);
    }
    // Reading fails on five or seven marks, an upper-case X, a dash, or a base fret that is not a
    // number or is negative; the result then tests false.
    for (const auto &[baseFret, marks] : {std::pair<QString, QString>{"1", "x3201"}, {"1", "x320107"}, {"1", "X32010"},
                                          {"1", "x3201-"}, {"a", "x32010"}, {"-1", "x32010"}}) {
        SCOPED_TRACE((baseFret + "," + marks).toStdString());
        EXPECT_FALSE(SoundingNotes(baseFret, marks));
    }
}

TEST(FingeringCheck, FingeringsThatSpellTheirChords)
{
    // Tones are named in the chord's own spelling. For a chord that spells, reason and text must
    // both equal the same string.
    const std::pair<QString, QString> cases[] = {
        {"[C],1,x32010", "spells C (C E G)"},
        {"[Am],1,x02210", "spells Am (A C E)"},
        {"[Bb],1,x13331", "spells Bb (Bb D F)"},
        {"[C7],1,x32310", "spells C7 (C E Bb)"},            // the fifth may be left out
        {"[F#dim7],1,2x121x", "spells F#dim7 (F# A C Eb)"},
        {"[Bm7b5],1,x2323x", "spells Bm7b5 (B D F A)"},
        {"[E\u00f8],1,0x0333", "spells E\u00f8 (E G Bb D)"},
        {"[Caug],1,x3211x", "spells Caug (C E G#)"},
        {"[Dsus],1,x00233", "spells Dsus (D G A)"},
        {"[G13],1,3x345x", "spells G13 (G B F E)"},         // the ninth and eleventh may be left out
        {"[A5],5,13xxxx", "spells A5 (A E)"},
        {"[G/B],1,x20003", "spells G/B (G B D)"},
        {"[C/D],1,xx0010", "spells C/D (C E G D)"},          // the bass joins the chord
        {"[Dbmaj7],1,x43111", "spells Dbmaj7 (Db F Ab C)"},
        {"[Em7-4],1,020000", "spells Em7-4 (E G B D)"},      // "-4": another fingering of Em7
    };
    for (const auto &[line, reason] : cases) {
        SCOPED_TRACE(line.toStdString());
        const ChordCheck check = CheckChordLine(line);
        EXPECT_EQ(check.result, ChordCheckResult::Spells);
        EXPECT_EQ(check.reason, reason);
        EXPECT_EQ(check.text, reason);
    }
}

TEST(FingeringCheck, FingeringsThatDoNotSpellTheirChordsSayWhy)
{
    // Missing tones come first, then notes that are not in the chord, then a wrong lowest note,
    // joined by semicolons. Names follow the chord's spelling, so Fdim lacks Cb rather than B.
    const std::pair<QString, QString> cases[] = {
        {"[Cmaj7],1,x32210", "Cmaj7: B missing; A is not in the chord"},
        {"[C],1,x3x01x", "C: E missing"},                                  // C and G alone are no C major
        {"[Cmaj7],1,x32010", "Cmaj7: B missing"},                          // a triad is no seventh chord
        {"[Db],3,x13331", "Db: Db and F missing; C, G and E are not in the chord"},
        {"[F#m],1,442222", "F#m: G# and E are not in the chord"},
        {"[Bb],1,x02220", "Bb: Bb and D missing; A, E and Db are not in the chord"},
        {"[Dm],1,x00232", "Dm: F missing; Gb is not in the chord"},  // D minor is written with flats,
        {"[G/B],1,320003", "G/B: the lowest note is G, not B"},
        {"[Am/D],1,x00210", "Am/D: the lowest note is A, not D"},
        {"[Bm/A],1,004430", "Bm/A: E is not in the chord; the lowest note is E, not A"},
        {"[Gsus4],1,320033", "Gsus4: C missing; B is not in the chord"},
        {"[E7],1,022100", "E7: D missing"},
        {"[A11],1,x02233", "A11: C# missing"},
        {"[Fdim],1,1xx0xx", "Fdim: Ab and Cb missing; G is not in the chord"},
        {"[C],1,xxxxxx", "C: C and E missing"},
    };
    for (const auto &[line, text] : cases) {
        SCOPED_TRACE(line.toStdString());
        const ChordCheck check = CheckChordLine(line);
        EXPECT_EQ(check.result, ChordCheckResult::DoesNotSpell);
        EXPECT_EQ(check.text, text);
        // The chord name is the text between the opening bracket and the first ], so text must be
        // that name, a colon and the reason.
        EXPECT_EQ(line.section(u']', 0, 0).mid(1) + ": " + check.reason, text);
    }
}

TEST(FingeringCheck, WhatCannotBeCheckedIsNeverWrong)
{
    // NotChecked covers unknown suffixes, names that are not chords, fingerings that cannot be
    // read, and lines not in the bracketed form, such as one starting with ; or an empty line.
    const std::pair<QString, QString> cases[] = {
        {"[Em7/D2],1,000453", "not checked (unknown suffix \"m7/D2\")"},
        {"[C7b9],1,x32323", "not checked (unknown suffix \"7b9\")"},
        {"[C7-5],1,x3435x", "not checked (unknown suffix \"7-5\")"},   // a flat fifth, no fingering number
        {"[N.C.],1,xxxxxx", "not checked (not a chord name)"},
        {"[new],1,000000", "not checked (not a chord name)"},
        {"[C],1,x3201", "not checked (the fingering cannot be read)"},
        {"[C],a,x32010", "not checked (the fingering cannot be read)"},
        {";[C],1,x02220", "not checked (not a chord line)"},
        {"", "not checked (not a chord line)"},
    };
    for (const auto &[line, reason] : cases) {
        SCOPED_TRACE(line.toStdString());
        const ChordCheck check = CheckChordLine(line);
        EXPECT_EQ(check.result, ChordCheckResult::NotChecked);
        EXPECT_EQ(check.reason, reason);
    }
}

TEST(FingeringCheck, EverySuffixTheLibraryNeedsIsKnown)
{
    for (const QString suffix :
         {"", "m", "7", "maj7", "M7", "m7", "dim", "\u00b0", "dim7", "m7b5", "\u00f8", "aug", "+", "sus2", "sus4", "sus",
          "6", "m6", "9", "m9", "maj9", "add9", "add2", "7sus4", "11", "13", "5", "mMaj7", "m11", "sus4add2", "7sus2",
          "madd4", "add4", "madd9", "madd2", "6sus2", "6/9", "5add9", "m7no5", "m7-2", "add2-4"}) {
        // Each listed suffix must give a result that tests true.
        EXPECT_TRUE(ChordTonesOf(suffix)) << suffix.toStdString();
    }
}

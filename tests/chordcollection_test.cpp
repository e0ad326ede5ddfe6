/*
 * Checks CollectChordSlots, which picks from a library the lines whose key appears in a song, and
 * CollectTransposedChordSlots, which does the same after renaming the song's chords by a
 * Transposition. Most cases run against the built-in chord list split into lines. Others use small
 * hand-written libraries to show how keys are matched. The expected lists show the rules: results
 * come in library order, and matching is exact and case-sensitive text search. Lines with the same
 * name but different fingerings are all kept, identical lines are kept once, and at most twenty
 * lines are returned.
 */
#include "chordcollection.h"
#include "defaultchordlist.h"
#include "testsupport.h"
#include "transposition.h"

#include <gtest/gtest.h>

namespace {

QStringList DefaultLines()
{
    // The built-in list ends in CRLF, so splitting leaves an empty last element, which removeLast
    // drops.
    QStringList lines = QString::fromLatin1(DefaultChordList()).split("\r\n");
    lines.removeLast();
    return lines;
}

} // namespace

TEST(ChordCollection, FollowsTheLibraryRules)
{
    struct Case {
        const char *label;
        QString song;
        QStringList chordSlots;
    };
    // The run of 5000 '[' still yields [Am], because the text "[Am]" appears at its end. In
    // "[A]m]" only "[A]" appears as a key, so [Am] is not picked.
    const Case cases[] = {
        {"library order", "[G]Hey [C]there [D]you\r\n", {"[C],1,332010", "[D],1,x00232", "[G],1,320003"}},
        {"same name, two fingerings", "[Am7-2]la\r\n", {"[Am7-2],1,x02213", "[Am7-2],1,002213"}},
        {"identical lines once", "[Em7-4]la\r\n", {"[Em7-4],1,020000"}},
        {"exact names only", "[A]la\r\n", {"[A],1,x02220"}},
        {"case-sensitive", "[am] [a7]\r\n", {}},
        {"inside a comment directive", "{c: capo on [Em] chord}\r\n", {"[Em],1,022000"}},
        {"unknown chord", "[H7]la\r\n", {}},
        {"nested bracket", "[[A]]\r\n", {"[A],1,x02220"}},
        {"a run of brackets before the chord", QString(5000, '[') + "Am]\r\n", {"[Am],1,002210"}},
        {"chords side by side", "[G][C]\r\n", {"[C],1,332010", "[G],1,320003"}},
        {"a name cut by a bracket", "[A]m] [D]7]\r\n", {"[A],1,x02220", "[D],1,x00232"}},
    };
    const QStringList library = DefaultLines();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(CollectChordSlots(c.song, library), c.chordSlots);
    }
}

TEST(ChordCollection, SkipsCommentAndBlankLines)
{
    const QStringList library = {";[Am],1,002210", "", "no bracket", "[Am],1,002210"};
    // The ';' line, the empty line and the line without ']' are never keys, even though "no
    // bracket" is in the song.
    EXPECT_EQ(CollectChordSlots("[Am]no bracket\r\n", library), QStringList({"[Am],1,002210"}));
}

TEST(ChordCollection, KeysOfAnyShapeAreSearchedAsPlainText)
{
    // A key is the line up to and including its first ']', searched for as plain text. "Am]", "[]"
    // and the long key all appear in the song; "[C]" does not, because the song has "[C ]".
    const QStringList library = {"Am],1,002210", "[]", "[C],1,332010", "a long key of any shape],1,000000"};
    EXPECT_EQ(CollectChordSlots("x Am] [] [C ]a long key of any shape]\r\n", library),
              QStringList({"Am],1,002210", "[]", "a long key of any shape],1,000000"}));
}

TEST(ChordCollection, KeepsTheFirstTwentyInLibraryOrder)
{
    const QStringList library = DefaultLines();
    QString song;
    // The song names library chords 24 down to 0 in reverse order, e.g. "[A]" cut from
    // "[A],1,x02220" by left(indexOf(']') + 1).
    for (int i = 24; i >= 0; --i)
        song += library[i].left(library[i].indexOf(']') + 1) + "la ";
    const QStringList chordSlots = CollectChordSlots(song, library);
    EXPECT_EQ(chordSlots, library.mid(0, 20));
}

TEST(ChordCollection, TransposedSongsTakeTheSlotsOfTheNamesShown)
{
    struct Case {
        const char *label;
        QString song;
        int steps;
        QString key;
        QStringList chordSlots;
    };
    // Results follow library order, not song order. G, C and D up a tone become A, D and E, which
    // come back as D, E, A. A line whose name is only an enharmonic spelling is returned renamed
    // to the spelling shown, with its fret and fingering kept.
    const Case cases[] = {
        {"up a tone", "[G]Hey [C]there [D]you\r\n", 2, "", {"[D],1,x00232", "[E],1,022100", "[A],1,x02220"}},
        {"down, with flats", "[C]la [Gm]li\r\n", -2, "", {"[Bb],1,113331", "[Fm],1,133111"}},
        {"slash chords and variants", "[Em7-2]la [E/B]li\r\n", 5, "", {"[A/E],6,x221xx", "[Am7-2],1,x02213"}},
        // The library has only [Db] and [C#m]: each serves the other spelling, renamed.
        {"C# from the Db line", "[C]la\r\n", 1, "", {"[C#],3,x13331"}},
        {"Dbm from the C#m line", "[Cm]la\r\n", 1, "F", {"[Dbm],1,xx2120"}},
        {"the library's own spelling first", "[Am]la\r\n", 1, "", {"[A#m],1,x13321"}},
        {"an octave is no transposition", "[C]la\r\n", 12, "", {"[C],1,332010"}},
    };
    // The library holds both Bbm and A#m lines, but only a Db line and only a C#m line, so each
    // spelling rule has a case.
    const QStringList library = {"[C],1,332010",    "[D],1,x00232",     "[E],1,022100",   "[A],1,x02220",
                                 "[Bb],1,113331",   "[Fm],1,133111",    "[A/E],6,x221xx", "[Am7-2],1,x02213",
                                 "[Db],3,x13331",   "[C#m],1,xx2120",   "[Bbm],1,113321", "[A#m],1,x13321"};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(CollectTransposedChordSlots(c.song, library, Transposition(c.steps, c.key)), c.chordSlots);
    }
}

TEST(ChordCollection, UntransposedSlotsAreTheLibrarysExactly)
{
    // [C#m] is in the song and the library; [Dbm] only in the library. No renaming at 0.
    const QStringList library = {"[Dbm],1,xx2120", "[C#],4,x13331"};
    // At zero steps nothing is renamed: [C#m] and [Db] in the song do not match the library's
    // [Dbm] or [C#], even with a key given.
    EXPECT_EQ(CollectTransposedChordSlots("[C#m]la [Db]\r\n", library, Transposition(0, "E")), QStringList());
    // A default Transposition gives exactly the untransposed collector's result.
    EXPECT_EQ(CollectTransposedChordSlots("[C#m]la [C#]\r\n", library, Transposition()),
              CollectChordSlots("[C#m]la [C#]\r\n", library));
}

/*
 * Tests the parsing of a song's chord definitions into library lines, and the choice of the chord
 * slots a sheet shows. DefinedChords reads each define or chord line into "[name],base fret,six
 * frets", or, if the line is unusable, into a problem that names its line number, the reason and
 * the trimmed line. SongChordSlots merges the song's own lines with a library into at most twenty
 * slots.
 */
#include "songchords.h"
#include "testsupport.h"

#include <gtest/gtest.h>

TEST(SongChords, DefinitionsBecomeLibraryLines)
{
    // Directive names ignore case; the colon may follow the directive or the chord name;
    // surrounding blanks and CR are dropped; base-fret defaults to 1; x, X, N and -1 all mean an
    // unplayed string; fingers are ignored.
    const std::pair<QString, QString> cases[] = {
        {"{define: Asus4 base-fret 1 frets x 0 2 2 3 0}", "[Asus4],1,x02230"},
        {"{chord: Asus4 base-fret 1 frets x 0 2 2 3 0}", "[Asus4],1,x02230"},
        {"{define Asus4: base-fret 1 frets x 0 2 2 3 0}", "[Asus4],1,x02230"},
        {"  {DEFINE:Asus4:base-fret 1 frets x 0 2 2 3 0}\r", "[Asus4],1,x02230"},
        {"{define: D/F# frets 2 0 0 2 3 2}", "[D/F#],1,200232"},
        {"{define: Bm7 base-fret 7 frets X N -1 1 3 6 fingers 0 0 0 1 3 4}", "[Bm7],7,xxx136"},
        {QStringLiteral("{define: Ré base-fret 10 frets x 0 0 2 1 0}"), QStringLiteral("[Ré],10,x00210")},
    };
    for (const auto &[line, libraryLine] : cases) {
        SCOPED_TRACE(line.toStdString());
        const SongChords chords = DefinedChords("la\r\n" + line + "\r\n");
        EXPECT_EQ(chords.libraryLines, QStringList{libraryLine});
        EXPECT_EQ(chords.problems, QStringList());
    }
}

TEST(SongChords, UnusableDefinitionsAreLeftOutWithTheirReason)
{
    const std::pair<QString, QString> cases[] = {
        {"{define: Asus4 frets x 0 2 2 3}", "5 frets instead of 6"},
        {"{define: Asus4 frets x 0 2 2 3 0 0}", "7 frets instead of 6"},
        {"{define: Asus4 base-fret 3}", "0 frets instead of 6"},
        {"{chord: Am}", "0 frets instead of 6"},
        {"{define: Asus4 frets x 0 2 2 7 0}", "fret 7 is over 6"},
        {"{define: Asus4 frets x 0 2 y 3 0}", "\"y\" is not a fret"},
        {"{define: Asus4 frets x 0 -2 2 3 0}", "\"-2\" is not a fret"},
        {"{define: frets x 0 2 2 3 0}", "the chord has no name"},
        {"{define:}", "the chord has no name"},
        {"{define: A,1 frets x 0 2 2 2 0}", "cannot hold"},
        {"{define: Asus4 base-fret 0 frets x 0 2 2 3 0}", "base-fret needs a fret from 1 to 99"},
        {"{define: Asus4 base-fret frets x 0 2 2 3 0}", "base-fret needs a fret from 1 to 99"},
        {"{define: Asus4 keys 0 2 2 3 0}", "\"keys\" is not understood"},
    };
    for (const auto &[line, reason] : cases) {
        SCOPED_TRACE(line.toStdString());
        const SongChords chords = DefinedChords("la\r\n" + line + "\r\n");
        EXPECT_TRUE(chords.libraryLines.isEmpty());
        ASSERT_EQ(chords.problems.size(), 1);
        EXPECT_TRUE(chords.problems[0].startsWith("line 2: ")) << chords.problems[0].toStdString();
        EXPECT_TRUE(chords.problems[0].contains(reason)) << chords.problems[0].toStdString();
        EXPECT_TRUE(chords.problems[0].endsWith(line.trimmed())) << chords.problems[0].toStdString();
    }
}

TEST(SongChords, SlotsTakeTheSongsOwnChordsFirst)
{
    const QString song = "[Am]la [G]li [Asus4]lo [C]\r\n";
    const QStringList own = {"[Asus4],1,x02230", "[Zz],3,x13331", "[Asus4],1,x02230", "[Am],5,133111"};
    const QStringList library = {"[C],1,332010", "[Am],1,002210", "[Asus4],1,x02230", "[G],1,320003"};
    // The own lines come first, in their order and without the repeated Asus4; the library's Am
    // and Asus4 are skipped because own lines already name them; C and G follow in library order.
    const QStringList expected = {"[Asus4],1,x02230", "[Zz],3,x13331", "[Am],5,133111", "[C],1,332010", "[G],1,320003"};
    EXPECT_EQ(SongChordSlots(song, own, library), expected);

    // Twenty slots in all, the song's own chords taking them first.
    QStringList many;
    for (int i = 0; i < 25; ++i)
        many.push_back(QStringLiteral("[Own%1],1,000000").arg(i));
    const QStringList chordSlots = SongChordSlots(song, many, library);
    // With 25 own lines, the first 20 fill every slot and no library chord is added.
    EXPECT_EQ(chordSlots, many.mid(0, 20));
    // With 19 own lines, one slot is left, and it goes to C, the first library chord the song uses
    // that no own line names.
    EXPECT_EQ(SongChordSlots(song, many.mid(0, 19), library).last(), "[C],1,332010");
}

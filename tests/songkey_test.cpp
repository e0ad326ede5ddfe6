/*
 * Checks that SongKey and SongTranspose take the first key and transpose directive of a song, and
 * that SongTransposition adds the song's steps to the user's and spells chords for the key it
 * reaches.
 */
#include "songkey.h"
#include "testsupport.h"

#include <gtest/gtest.h>

TEST(SongKey, KeyAndTranspositionFromTheSongsDirectives)
{
    struct Case {
        const char *label;
        QString song;
        QString key;
        int transpose;
    };
    const Case cases[] = {
        {"none", "[C]la\r\n", "", 0},
        {"both", "{key: Bb}\r\n{transpose: 3}\r\n[C]la\r\n", "Bb", 3},
        {"any case, spaces, a sign", "  {KEY:Am }\r\n{Transpose: +2}\n", "Am", 2},
        {"down", "{transpose: -5}\r\n", "", -5},
        {"the first of each counts", "{key: G}\r\n{transpose: 1}\r\n{key: A}\r\n{transpose: 4}\r\n", "G", 1},
        {"no number", "{transpose: up}\r\n", "", 0},
        {"only directive lines", "[C]{key: G} {transpose: 2}\r\n", "", 0},
    };
    // The last case shows that a directive counts only at the start of a line, though leading
    // spaces are allowed.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(SongKey(c.song), c.key);
        EXPECT_EQ(SongTranspose(c.song), c.transpose);
    }
    // The song's own steps and the user's add up, spelled for the new key.
    const QString song = "{key: G}\r\n{transpose: 5}\r\n";
    // Key G raised 5 steps is C, so D/F# becomes G/B. With -4 the total is 1, which lands on Ab, a
    // flat key, so D/F# becomes Eb/G.
    EXPECT_EQ(SongTransposition(song, 0).ChordName("D/F#"), "G/B");
    EXPECT_EQ(SongTransposition(song, -4).ChordName("D/F#"), "Eb/G");
    // 5 plus 7 is 12, a whole octave, which counts as no steps.
    EXPECT_EQ(SongTransposition(song, 7).Steps(), 0);
}

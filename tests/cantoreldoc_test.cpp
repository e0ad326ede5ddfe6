/*
 * Tests CCantorelDoc::OnOpenDocument on files written into a temporary home. The checks cover
 * reading the song text with line endings turned into CRLF, looking up each chord in the chord
 * library, deriving the BMP and PDF export paths from the file name, refitting the font height on
 * each read, and which state a failed open keeps or clears. The chord library is read from
 * ChordLibraryPath; tests overwrite that file to control the lookups, and a missing final line
 * ending is added on read.
 */
#include "cantoreldoc.h"
#include "chordlibrary.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace {

class CantorelDocTest : public ::testing::Test {
protected:
    TemporaryHome home;
    CCantorelDoc document;

    QString Song(const QString &name, const QByteArray &text)
    {
        const QString path = home.path() + "/" + name;
        WriteFile(path, text);
        return path;
    }
};

} // namespace

TEST_F(CantorelDocTest, StartsEmpty)
{
    EXPECT_EQ(document.m_nChords, 0);
    EXPECT_EQ(document.m_nFontHeight, 0);
    EXPECT_TRUE(document.m_strSong.isEmpty());
    EXPECT_TRUE(document.m_strTitle.isEmpty());
    EXPECT_EQ(document.m_rcText, Rect());
}

TEST_F(CantorelDocTest, ReadsASongAndItsChords)
{
    const QString path = Song("song.cho", "{t:Test}\r\n[G]Hey [C]there [D]you");
    ASSERT_TRUE(document.OnOpenDocument(path));
    EXPECT_EQ(document.m_strSong, "{t:Test}\r\n[G]Hey [C]there [D]you\r\n");
    // A read sets the fitted font height itself; the document starts at zero.
    EXPECT_EQ(document.m_nFontHeight, -200);
    ASSERT_EQ(document.m_nChords, 3);
    // Each slot holds the whole library line for a chord named in the song.
    EXPECT_EQ(document.m_strChords[0], "[C],1,332010");
    EXPECT_EQ(document.m_strChords[1], "[D],1,x00232");
    EXPECT_EQ(document.m_strChords[2], "[G],1,320003");
    EXPECT_EQ(document.GetPathName(), path);
    EXPECT_EQ(document.GetTitle(), "song.cho");
    // After the first read, a library file of this size exists at the library path.
    EXPECT_EQ(ReadFile(ChordLibraryPath()).size(), 2625);
}

TEST_F(CantorelDocTest, DerivesExportPathsFromTheLastDotOfTheFileName)
{
    struct Case {
        QString path;  // under the home folder when it starts with "/"
        QString bmp;   // empty: refused before anything is read
        QString pdf;
    };
    const Case cases[] = {
        {"/songs/Amazing Grace.cho", "/songs/Amazing Grace.bmp", "/songs/Amazing Grace.pdf"},
        {"/songs/a.b.txt", "/songs/a.b.bmp", "/songs/a.b.pdf"},
        {"/x.d/song", "", ""},
        {"/music.files/song", "", ""},
        {"./song", "", ""},
        {"../song", "", ""},
        {"", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // Paths starting with "/" are made under home and written. The relative and empty ones are
        // never written, yet they are refused all the same, because the check comes before any
        // read.
        const QString path = c.path.startsWith('/') ? home.path() + c.path : c.path;
        if (c.path.startsWith('/'))
            WriteFile(path, "la\r\n");
        CCantorelDoc fresh;
        QString error;
        // OnOpenDocument succeeds only for the cases that expect export paths. "/x.d/song" and
        // "/music.files/song" fail because their only dot is in a folder name, not the file name.
        EXPECT_EQ(fresh.OnOpenDocument(path, &error), !c.bmp.isEmpty());
        if (c.bmp.isEmpty()) {
            EXPECT_TRUE(fresh.m_strBmpPath.isEmpty());
            EXPECT_EQ(error, path + ": the file name has no \".\", so no export file names can be derived from it.");
        } else {
            EXPECT_EQ(fresh.m_strBmpPath, home.path() + c.bmp);
            EXPECT_EQ(fresh.m_strPdfPath, home.path() + c.pdf);
        }
    }
}

TEST_F(CantorelDocTest, PathWithoutDotFailsBeforeReading)
{
    const QString path = Song("song", "[G]la\r\n");
    QString error;
    EXPECT_FALSE(document.OnOpenDocument(path, &error));
    // The error starts with the path that was refused.
    EXPECT_TRUE(error.startsWith(path)) << error.toStdString();
    EXPECT_TRUE(document.m_strSong.isEmpty());
    EXPECT_TRUE(document.m_strBmpPath.isEmpty());
}

TEST_F(CantorelDocTest, AFileThatDoesNotOpenKeepsTheShownSongAndItsExportPaths)
{
    ASSERT_TRUE(document.OnOpenDocument(Song("first.cho", "[Am]la\r\n")));
    QString error;
    EXPECT_FALSE(document.OnOpenDocument(home.path() + "/missing.cho", &error));
    EXPECT_TRUE(error.startsWith(home.path() + "/missing.cho: ")) << error.toStdString();
    // A file that cannot be opened keeps the song, its chords, its export paths and its title from
    // the earlier read.
    EXPECT_EQ(document.m_strSong, "[Am]la\r\n");
    EXPECT_EQ(document.m_nChords, 1);
    EXPECT_EQ(document.m_strBmpPath, home.path() + "/first.bmp");
    EXPECT_EQ(document.m_strPdfPath, home.path() + "/first.pdf");
    EXPECT_EQ(document.GetTitle(), "first.cho");
}

// No sheet of one song may be saved under another song's names.
TEST_F(CantorelDocTest, AFailedReadLeavesNoSongAndNoExportPaths)
{
    ASSERT_TRUE(document.OnOpenDocument(Song("first.cho", "[Am]la\r\n")));
    // A byte-order mark alone leaves no text once read.
    const QString bomOnly = Song("bom.cho", "\xef\xbb\xbf");
    QString error;
    // A read that yields no text clears the song, the chords and the export paths, so a later save
    // cannot use the first song's names.
    EXPECT_FALSE(document.OnOpenDocument(bomOnly, &error));
    EXPECT_EQ(error, bomOnly + ": Failed to open document.");
    EXPECT_TRUE(document.m_strSong.isEmpty());
    EXPECT_EQ(document.m_nChords, 0);
    EXPECT_TRUE(document.m_strBmpPath.isEmpty());
    EXPECT_TRUE(document.m_strPdfPath.isEmpty());
}

TEST_F(CantorelDocTest, AnEmptyFileIsAnEmptySong)
{
    ASSERT_TRUE(document.OnOpenDocument(Song("first.cho", "[Am]la\r\n")));
    const QString empty = Song("empty.cho", "");
    // An empty file, unlike the mark-only one, counts as a successful read of an empty song with
    // export paths of its own.
    ASSERT_TRUE(document.OnOpenDocument(empty));
    EXPECT_TRUE(document.m_strSong.isEmpty());
    EXPECT_EQ(document.m_nChords, 0);
    EXPECT_EQ(document.m_strBmpPath, home.path() + "/empty.bmp");
    EXPECT_EQ(document.GetTitle(), "empty.cho");
}

TEST_F(CantorelDocTest, RereadingPicksUpLibraryChanges)
{
    const QString path = Song("song.cho", "[Am]la [Zz]\r\n");
    ASSERT_TRUE(document.OnOpenDocument(path));
    // [Zz] is not in the default library, so only [Am] gets a slot.
    EXPECT_EQ(document.m_nChords, 1);

    WriteFile(ChordLibraryPath(), "[Zz],3,x13331\n[Am],1,002210\n");
    document.m_nFontHeight = -30;
    ASSERT_TRUE(document.OnOpenDocument(path));
    // With the new library both names match, and the slots follow the library's line order: [Zz]
    // before [Am].
    ASSERT_EQ(document.m_nChords, 2);
    EXPECT_EQ(document.m_strChords[0], "[Zz],3,x13331");
    EXPECT_EQ(document.m_strChords[1], "[Am],1,002210");
    // The -30 set by hand is replaced by the height fitted on the reread.
    EXPECT_EQ(document.m_nFontHeight, -400);
}

TEST_F(CantorelDocTest, AccentedChordNamesMatchWhateverTheEncoding)
{
    WriteFile(ChordLibraryPath(), "[R\xc3\xa9],1,x00232\r\n[Am],1,002210\r\n[Fa],1,133211\r\n");
    // The same song in UTF-8, in UTF-8 after a byte-order mark, and in single-byte Windows-1252
    // must decode to the same text and match the UTF-8 library line.
    const QByteArray songs[] = {"[R\xc3\xa9]la [Am]", "\xef\xbb\xbf[R\xc3\xa9]la [Am]", "[R\xe9]la [Am]"};
    for (const QByteArray &song : songs) {
        SCOPED_TRACE(song.toStdString());
        ASSERT_TRUE(document.OnOpenDocument(Song("song.cho", song)));
        EXPECT_EQ(document.m_strSong, QStringLiteral("[Ré]la [Am]\r\n"));
        ASSERT_EQ(document.m_nChords, 2);
        EXPECT_EQ(document.m_strChords[0], QStringLiteral("[Ré],1,x00232"));
    }
    // A library in Windows-1252 matches as well.
    WriteFile(ChordLibraryPath(), "[R\xe9],1,x00232\r\n");
    ASSERT_TRUE(document.OnOpenDocument(Song("song.cho", "[R\xc3\xa9]la")));
    ASSERT_EQ(document.m_nChords, 1);
    EXPECT_EQ(document.m_strChords[0], QStringLiteral("[Ré],1,x00232"));
}

TEST_F(CantorelDocTest, AnnouncesEachRead)
{
    int reads = 0;
    // songRead fires on the successful, empty and mark-only reads, but not when the file cannot be
    // opened, so 3 out of 4.
    QObject::connect(&document, &CCantorelDoc::songRead, [&reads] { ++reads; });
    document.OnOpenDocument(Song("song.cho", "la\r\n"));
    document.OnOpenDocument(Song("empty.cho", ""));
    document.OnOpenDocument(Song("bom.cho", "\xef\xbb\xbf"));
    document.OnOpenDocument(home.path() + "/missing.cho");
    EXPECT_EQ(reads, 3);
}

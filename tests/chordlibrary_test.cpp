/*
 * Checks where the chord library lives and how it is read and written. ReadSongLibraryLines
 * creates the file from the built-in list when it is missing, falls back to that list when the
 * file is unusable, and can return a notice saying why. ReadLibraryLines returns the lines with
 * CRLF ends, or nothing when the file is missing. WriteLibraryLines writes lines back and keeps
 * the old file when a write fails. FileSizeLimit lowers RLIMIT_FSIZE to make writes fail as on a
 * full disk. The fixture sets up a TemporaryHome before taking the library path, so every path
 * points into that home.
 */
#include "chordlibrary.h"
#include "defaultchordlist.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

class ChordLibraryTest : public ::testing::Test {
protected:
    TemporaryHome home;
    // Members are initialised in declaration order, so ChordLibraryPath runs after `home` has set
    // up the temporary home.
    QString path = ChordLibraryPath();
};

// A library of `lines` chord lines ending in `lineEnd`, e.g. "[C1],1,332010".
QByteArray NumberedLibrary(int lines, const QByteArray &lineEnd)
{
    // With 2 lines and "\r\n" this gives "[C0],1,332010\r\n[C1],1,332010\r\n".
    QByteArray bytes;
    for (int i = 0; i < lines; ++i)
        bytes += "[C" + QByteArray::number(i) + "],1,332010" + lineEnd;
    return bytes;
}

// While it lives, no file may grow past `bytes`, as on a full disk: a write
// beyond that fails instead of ending the test.
class FileSizeLimit {
public:
    // With SIGXFSZ ignored, a write past the limit returns an error (EFBIG) instead of the process
    // being killed by the signal.
    explicit FileSizeLimit(rlim_t bytes)
        : m_oldHandler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &m_oldLimit);
        rlimit limit = m_oldLimit;
        // Only the soft limit changes; the hard limit is kept, so the old values can be set again
        // on destruction.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit is restored before the old signal handler, so the default SIGXFSZ action only
        // returns once the limit is lifted.
        setrlimit(RLIMIT_FSIZE, &m_oldLimit);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    // Copying is deleted so that the old limit and handler are restored exactly once.
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    void (*m_oldHandler)(int);
    rlimit m_oldLimit {};
};

} // namespace

TEST_F(ChordLibraryTest, PathIsInTheDocumentsFolder)
{
    EXPECT_EQ(path, home.documents() + "/Cantorel/chords.sc");
    EXPECT_EQ(ChordLibraryFolder(), home.documents() + "/Cantorel");

    // Without a home folder there is no library, rather than one in the root.
    const QByteArray homeFolder = qgetenv("HOME");
    // HOME is restored right after the call and before the check, so the rest of the test runs
    // with the temporary home again.
    qunsetenv("HOME");
    const QString pathWithoutHome = ChordLibraryPath();
    qputenv("HOME", homeFolder);
    EXPECT_TRUE(pathWithoutHome.isEmpty()) << pathWithoutHome.toStdString();
}

TEST_F(ChordLibraryTest, DefaultListIsTheCompiledResource)
{
    const QByteArray list = DefaultChordList();
    // The built-in list is 2625 bytes. It has 151 CRLF pairs and 151 line feeds, so every line
    // feed is part of a CRLF.
    EXPECT_EQ(list.size(), 2625);
    EXPECT_EQ(list.count("\r\n"), 151);
    EXPECT_EQ(list.count('\n'), 151);
    EXPECT_TRUE(list.startsWith("[A],1,x02220\r\n[Bb],1,113331\r\n"));
    EXPECT_TRUE(list.endsWith("[G#m],4,133111\r\n[F#m7],1,242222\r\n"));
}

TEST_F(ChordLibraryTest, SongReaderCreatesFolderAndFileFromDefaultList)
{
    // The first read, with no file yet, creates the folder and writes the built-in list byte for
    // byte.
    const QStringList lines = ReadSongLibraryLines(path, DefaultChordList());
    EXPECT_EQ(ReadFile(path), DefaultChordList());
    ASSERT_EQ(lines.size(), 151);
    EXPECT_EQ(lines.first(), "[A],1,x02220");
    EXPECT_EQ(lines.last(), "[F#m7],1,242222");
}

TEST_F(ChordLibraryTest, SongReaderWithoutDefaultListReadsNothing)
{
    // An empty built-in list and no file give no lines.
    EXPECT_TRUE(ReadSongLibraryLines(path, QByteArray()).isEmpty());
}

TEST_F(ChordLibraryTest, SongReaderThatCannotCreateUsesDefaultListAndRetriesLater)
{
    // A file where the folder should be: neither folder nor library can be made.
    const QString blocker = ChordLibraryFolder();
    // A plain file where the folder should be makes creating the folder fail.
    WriteFile(blocker, "not a folder");

    // The reader still returns the 151 built-in lines and leaves the blocking file as it was.
    EXPECT_EQ(ReadSongLibraryLines(path, DefaultChordList()).size(), 151);
    EXPECT_EQ(ReadFile(blocker), "not a folder");

    QFile::remove(blocker);
    // Once the blocker is gone, the next read creates the library, so an earlier failure is not
    // remembered.
    EXPECT_EQ(ReadSongLibraryLines(path, DefaultChordList()).size(), 151);
    EXPECT_EQ(ReadFile(path), DefaultChordList());
}

TEST_F(ChordLibraryTest, SongReaderThatCannotWriteTheWholeListLeavesNoLibrary)
{
    qsizetype lineCount = 0;
    {
        // A 1000-byte limit is below the list's 2625 bytes, so writing the library fails partway
        // through.
        const FileSizeLimit limit(1000); // the list has 2625 bytes
        lineCount = ReadSongLibraryLines(path, DefaultChordList()).size();
    }

    EXPECT_EQ(lineCount, 151);
    // Hidden files are listed too, so no partial or temporary file may be left in the folder after
    // the failed write.
    EXPECT_EQ(QDir(ChordLibraryFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
    EXPECT_EQ(ReadSongLibraryLines(path, DefaultChordList()).size(), 151);
    EXPECT_EQ(ReadFile(path), DefaultChordList());
}

TEST_F(ChordLibraryTest, SongReaderNeverTouchesAnUnusableLibraryAndSaysWhy)
{
    struct Case {
        const char *label;
        QString path;
        QString notice;
    };
    const QString folder = home.path() + "/folder.sc";
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString fifo = home.path() + "/fifo.sc";
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    // A folder and a FIFO both give a notice naming the path. An empty path, as ChordLibraryPath
    // returns without HOME, gives the HOME notice. All three return the 151 built-in lines.
    const Case cases[] = {
        {"a folder", folder, folder + ": not a regular file; the built-in chord list is used"},
        {"a FIFO, which would never end", fifo, fifo + ": not a regular file; the built-in chord list is used"},
        {"no path, for want of a home folder", "",
         "no home folder (HOME is not set), so no chord library; the built-in chord list is used"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        QString notice;
        EXPECT_EQ(ReadSongLibraryLines(c.path, DefaultChordList(), &notice).size(), 151);
        EXPECT_EQ(notice, c.notice);
    }
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // QDir::System lists the FIFO. Only the two prepared entries remain, so nothing was created or
    // replaced in the home folder.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
              QStringList({"fifo.sc", "folder.sc"}));
}

TEST_F(ChordLibraryTest, SongReaderUsesTextModeRules)
{
    // Bare LF and CRLF both end a line, a blank line in the middle becomes "", and Ctrl-Z (0x1a)
    // ends the data, so the [D] line is dropped.
    WriteFile(path, "[A],1,x02220\n[B],1,224442\r\n\r\n[C],1,332010\x1a[D],1,x00232\r\n");
    EXPECT_EQ(ReadSongLibraryLines(path, DefaultChordList()),
              QStringList({"[A],1,x02220", "[B],1,224442", "", "[C],1,332010"}));

    // The last line is read even without a line end.
    WriteFile(path, "[A],1,x02220\r\n[B],1,224442");
    EXPECT_EQ(ReadSongLibraryLines(path, DefaultChordList()), QStringList({"[A],1,x02220", "[B],1,224442"}));
}

TEST_F(ChordLibraryTest, BothReadersReadTheWholeOfALongLibrary)
{
    // The file is kept above 25000 bytes, so both readers are shown to read past that size.
    const QByteArray library = NumberedLibrary(2000, "\r\n");
    ASSERT_GT(library.size(), 25000);
    WriteFile(path, library);

    const QStringList songLines = ReadSongLibraryLines(path, DefaultChordList());
    ASSERT_EQ(songLines.size(), 2000);
    EXPECT_EQ(songLines.last(), "[C1999],1,332010");

    // The editor reader's result tests as false when there is nothing to read, so it is checked
    // before being dereferenced.
    const auto editorLines = ReadLibraryLines(path);
    ASSERT_TRUE(editorLines);
    ASSERT_EQ(editorLines->size(), 2000);
    // Every line already ends in CRLF, so writing the lines back must reproduce the file exactly.
    ASSERT_TRUE(WriteLibraryLines(path, *editorLines, nullptr));
    EXPECT_EQ(ReadFile(path), library);
}

TEST_F(ChordLibraryTest, EditorReaderKeepsEveryLineWithCrLf)
{
    struct Case {
        const char *label;
        QByteArray file;
        QStringList lines;
    };
    // Every kept line ends in CRLF: a bare LF is turned into CRLF, and a last line without an end
    // gets one. Trailing blank lines are dropped; blank lines in the middle are kept. A NUL or
    // Ctrl-Z ends the data. The NUL case passes length 22 so the array keeps the bytes after the
    // embedded NUL.
    const Case cases[] = {
        {"comments, blank line in the middle, duplicates",
         "; my chords\r\n[A],1,x02220\r\n\r\n[A],1,x02220\r\n",
         {"; my chords\r\n", "[A],1,x02220\r\n", "\r\n", "[A],1,x02220\r\n"}},
        {"bare LF ends", "[A],1,x02220\n[B],1,224442\n", {"[A],1,x02220\r\n", "[B],1,224442\r\n"}},
        {"last line without line end", "[A],1,x02220\r\n[B],1,224442", {"[A],1,x02220\r\n", "[B],1,224442\r\n"}},
        {"trailing blank lines dropped", "[A],1,x02220\r\n\r\n\n\r\n", {"[A],1,x02220\r\n"}},
        {"lone CR stays in the last line", "[A],1,x02220\r\r\n", {"[A],1,x02220\r\r\n"}},
        {"data ends at NUL", QByteArray("[A],1,x02220\r\n[B]\0,1\r\n", 22), {"[A],1,x02220\r\n", "[B]\r\n"}},
        {"data ends at Ctrl-Z", "[A],1,x02220\r\n\x1a[B],1,224442\r\n", {"[A],1,x02220\r\n"}},
        {"only line ends", "\r\n\n\r\n", {}},
        {"empty file", "", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        WriteFile(path, c.file);
        const auto lines = ReadLibraryLines(path);
        ASSERT_TRUE(lines);
        EXPECT_EQ(*lines, c.lines);
    }
}

TEST_F(ChordLibraryTest, EditorReaderDoesNotCreateAMissingLibrary)
{
    // A missing library reads as nothing, and the file is not created.
    EXPECT_FALSE(ReadLibraryLines(path));
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(ChordLibraryTest, EditorRoundTripMakesEveryLineEndCrLf)
{
    WriteFile(path, "; mine\n[A],1,x02220\n\n[A],1,x02220\n[B],1,224442\n\n\n");
    const auto lines = ReadLibraryLines(path);
    ASSERT_TRUE(lines);
    ASSERT_TRUE(WriteLibraryLines(path, *lines, nullptr));
    // The round trip turns LF into CRLF, keeps the blank line in the middle and drops the two
    // trailing blank lines.
    EXPECT_EQ(ReadFile(path), "; mine\r\n[A],1,x02220\r\n\r\n[A],1,x02220\r\n[B],1,224442\r\n");

    // Writing no lines leaves an empty file rather than removing it.
    ASSERT_TRUE(WriteLibraryLines(path, {}, nullptr));
    EXPECT_EQ(ReadFile(path), "");
}

TEST_F(ChordLibraryTest, EditorWriterCreatesAMissingFolder)
{
    QString error;
    // The lines are written as given, including their own CRLF ends, and the missing folder is
    // created first.
    ASSERT_TRUE(WriteLibraryLines(path, {"[new],1,000000\r\n"}, &error)) << error.toStdString();
    EXPECT_EQ(ReadFile(path), "[new],1,000000\r\n");
}

TEST_F(ChordLibraryTest, FailedRewriteKeepsTheOldFileAndSaysWhy)
{
    WriteFile(path, "[A],1,x02220\r\n");

    QString error;
    bool written = true;
    {
        // 50 lines of 14 bytes make 700 bytes, over the 100-byte limit, so the rewrite fails. The
        // 14-byte old file must stay as it was.
        const FileSizeLimit limit(100);
        written = WriteLibraryLines(path, QStringList(50, "[C],1,332010\r\n"), &error);
    }

    EXPECT_FALSE(written);
    EXPECT_EQ(ReadFile(path), "[A],1,x02220\r\n");
    EXPECT_TRUE(error.startsWith("Could not write " + path + ": ")) << error.toStdString();
    // The message must go on past the "Could not write <path>: " prefix with a reason.
    EXPECT_GT(error.size(), QString("Could not write " + path + ": ").size());
}

TEST_F(ChordLibraryTest, RewriteOfALibraryThatLeadsToAFifoSaysWhyAndKeepsIt)
{
    const QString fifo = home.path() + "/fifo";
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    ASSERT_TRUE(QDir().mkpath(ChordLibraryFolder()));
    // The library path is a symbolic link to a FIFO.
    ASSERT_TRUE(QFile::link(fifo, path));
    QString error;
    EXPECT_FALSE(WriteLibraryLines(path, {"[A],1,x02220\r\n"}, &error));
    EXPECT_EQ(error, "Could not write " + path + ": not a regular file");
    // The FIFO behind the link is not replaced by a regular file.
    EXPECT_FALSE(QFileInfo(fifo).isFile());
}

TEST_F(ChordLibraryTest, RewriteIntoAnUnusableFolderSaysWhy)
{
    // A plain file at the folder path makes the rewrite fail, and that file is left untouched.
    WriteFile(ChordLibraryFolder(), "not a folder");
    QString error;
    EXPECT_FALSE(WriteLibraryLines(path, {"[A],1,x02220\r\n"}, &error));
    EXPECT_TRUE(error.startsWith("Could not write " + path + ": ")) << error.toStdString();
    EXPECT_EQ(ReadFile(ChordLibraryFolder()), "not a folder");
}

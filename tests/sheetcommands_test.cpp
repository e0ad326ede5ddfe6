/*
 * Runs the cantorel executable as a child process and checks its exit code, standard output,
 * standard error and the files it leaves in the fixture's temporary folder. Each run goes through
 * Cantorel, which takes the test's own environment and changes it as a RunSetting says; the
 * helpers Without, With, OutputTo and FileSizeLimit each build a setting that differs from a plain
 * run in one field. SheetCommandsTest writes songs into its folder with Song and names paths next
 * to them with Beside, so expected output paths can be built the same way. Several tests read the
 * written PDFs back through RunTool with the qpdf and poppler command-line tools.
 */
#include "testsupport.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Result of one run; both output streams are decoded with the local 8-bit encoding after the
// process has finished.
struct ProcessResult {
    int exitCode;
    QString out;
    QString err;
};

// How a run differs from a plain one: variables removed from or set in the
// environment, standard output sent to a file, a limit on the size of files.
struct RunSetting {
    // Removed before `set` is applied, so a name listed in both ends up set.
    QStringList unset;
    QStringList set;  // NAME=VALUE
    // Empty keeps standard output piped; when a file is given, ProcessResult::out comes back
    // empty.
    QString standardOutputFile;
    // Becomes both the soft and the hard limit in the child; RLIM_INFINITY leaves file sizes
    // unbounded.
    rlim_t fileSizeLimit = RLIM_INFINITY;
};

// Each helper fills one field only; a case that needs two changes would have to build its
// RunSetting by hand.
RunSetting Without(const QStringList &names)
{
    RunSetting setting;
    setting.unset = names;
    return setting;
}

RunSetting With(const QString &assignment)
{
    RunSetting setting;
    setting.set = QStringList{assignment};
    return setting;
}

RunSetting OutputTo(const QString &file)
{
    RunSetting setting;
    setting.standardOutputFile = file;
    return setting;
}

RunSetting FileSizeLimit(rlim_t bytes)
{
    RunSetting setting;
    setting.fileSizeLimit = bytes;
    return setting;
}

// Starts cantorel from the build folder with the given arguments and blocks until it ends, so
// tests can compare its output right after the call.
ProcessResult Cantorel(const QStringList &arguments, const RunSetting &setting = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : setting.unset)
        environment.remove(name);
    for (const QString &assignment : setting.set)
        environment.insert(assignment.section('=', 0, 0), assignment.section('=', 1));
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!setting.standardOutputFile.isEmpty())
        process.setStandardOutputFile(setting.standardOutputFile);
    const rlim_t limit = setting.fileSizeLimit;
    // The modifier runs in the child between fork and exec, so the file size limit binds cantorel
    // and never the test process itself.
    process.setChildProcessModifier([limit] {
        const rlimit fileSize{limit, limit};
        setrlimit(RLIMIT_FSIZE, &fileSize);
    });
    process.start(QStringLiteral(CANTOREL_BIN_DIR "/cantorel"), arguments);
    // Waits at most 60 seconds; the streams are read afterwards, so both are collected whole.
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

// The files of a folder, without "." and "..".
QStringList FilesIn(const QString &folder)
{
    // Sorted by name and including hidden and system entries and folders, so a temporary file left
    // behind by a failed write shows up in the comparisons.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

class SheetCommandsTest : public ::testing::Test {
protected:
    TemporaryHome home;

    // Writes the song text into the fixture's folder and returns its full path for use as an
    // argument.
    QString Song(const QString &name, const QByteArray &text)
    {
        const QString path = home.path() + "/" + name;
        WriteFile(path, text);
        return path;
    }
    // Builds a path only; nothing is created, which lets tests name files that must not exist.
    QString Beside(const QString &name) const { return home.path() + "/" + name; }
};

} // namespace

TEST_F(SheetCommandsTest, ExportWritesBothFilesOfEverySongAndNamesTheFailures)
{
    const QString first = Song("first.cho", "{t:First}\n[Am]la\n");
    const QString missing = Beside("missing.cho");
    const QString second = Song("second.song.cho", "[F]li\n");

    // The missing song sits between two good ones, so the run must go on past a failure and still
    // exit with 1.
    const ProcessResult run = Cantorel({"--export", first, missing, second});
    EXPECT_EQ(run.exitCode, 1);
    // Only the last extension is replaced: "second.song.cho" gives "second.song.bmp"; the bitmap
    // of each song is listed before its PDF.
    EXPECT_EQ(run.out, Beside("first.bmp") + "\n" + Beside("first.pdf") + "\n" + Beside("second.song.bmp") + "\n"
                           + Beside("second.song.pdf") + "\n");
    EXPECT_TRUE(run.err.contains("cantorel: " + missing)) << run.err.toStdString();
    for (const char *written : {"first.bmp", "first.pdf", "second.song.bmp", "second.song.pdf"})
        EXPECT_GT(QFileInfo(Beside(written)).size(), 2000000) << written;
    // Each song is exported as if alone: the second has no title of its own.
    EXPECT_TRUE(ReadFile(Beside("first.pdf")).contains("/Title (First   )"));
    EXPECT_FALSE(ReadFile(Beside("second.song.pdf")).contains("/Title"));
}

TEST_F(SheetCommandsTest, ExportReportsABitmapThatCannotBeWrittenAndSkipsItsPdf)
{
    const QString song = Song("song.cho", "[Am]la\n");
    // A folder with the bitmap's name makes that write fail, so neither file is reported on
    // standard output.
    QDir().mkpath(Beside("song.bmp"));
    const ProcessResult run = Cantorel({"--export", song});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.contains(Beside("song.bmp"))) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(Beside("song.pdf")));
}

TEST_F(SheetCommandsTest, ExportNeedsNoDisplay)
{
    const QString song = Song("song.cho", "[Am]la\n");
    // With every display variable removed, export must still succeed.
    const ProcessResult run = Cantorel({"--export", song}, Without({"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}));
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(QFile::exists(Beside("song.pdf")));
}

TEST_F(SheetCommandsTest, FailuresExitNonZeroAndSayWhy)
{
    const QString song = Song("song.cho", "[Am]la\n");
    const QString fifo = Beside("fifo.cho");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const QString fifoOutputSong = Song("out.cho", "[Am]la\n");
    // A FIFO where out.cho's bitmap goes, so the export meets an output that is not a regular
    // file.
    ASSERT_EQ(mkfifo(QFile::encodeName(Beside("out.bmp")).constData(), 0644), 0);
    // A link named like a book, to a FIFO that stands for any device.
    const QString fifoBook = Beside("fifo-book");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifoBook).constData(), 0644), 0);
    const QString linkedBook = Beside("linked.pdf");
    // On Unix QFile::link makes a symbolic link, so linked.pdf resolves to the FIFO.
    ASSERT_TRUE(QFile::link(fifoBook, linkedBook));
    const QString fifoHome = Beside("fifo-home");
    QDir().mkpath(fifoHome + "/Documents/Cantorel");
    // A fake home whose chord library path is a FIFO, used by the last case through HOME.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifoHome + "/Documents/Cantorel/chords.sc").constData(), 0644), 0);

    struct Case {
        const char *label;
        QStringList arguments;
        RunSetting setting;
        int exitCode;
        // Matched as a substring that must start a line of standard error.
        QString message;  // a line of standard error; before the help text when usage is shown
        bool showsUsage;
    };
    const Case cases[] = {
        {"a song after --export that starts with a dash", {"--export", "-x.cho"}, {}, 1,
         "cantorel: -x.cho: No such file or directory", false},
        {"-- ends the options", {"--chords", "--", "--x.cho"}, {}, 1, "cantorel: --x.cho: No such file", false},
        {"-- after --export ends the options and is no song", {"--export", "--", song}, {}, 0, "", false},
        {"standard output that cannot be written", {"--chords", song}, OutputTo("/dev/full"), 1,
         "cantorel: standard output: No space left on device", false},
        {"unknown option", {"--bogus", song}, {}, 2, "cantorel: unknown option --bogus", true},
        {"--export without a song", {"--export"}, {}, 2, "cantorel: --export needs at least one song", true},
        {"--book without a song", {"--book", "out.pdf"}, {}, 2, "cantorel: --book needs at least one song", true},
        {"--book without its file", {"--book"}, {}, 2, "cantorel: --book needs the name of the songbook", true},
        {"two songs to print", {"--print", "a.cho", "b.cho"}, {}, 2, "cantorel: --print takes exactly one song", true},
        {"no song for the chords", {"--chords"}, {}, 2, "cantorel: --chords takes exactly one song", true},
        {"two commands", {"--chords", "--print", song}, {}, 2, "cantorel: only one of --export, --book, --chords and --print",
         true},
        {"two songs for the window", {"a.cho", "b.cho"}, {}, 2, "cantorel: the window opens one song at most", true},
        {"--transpose out of range", {"--transpose", "-12", "--chords", song}, {}, 2,
         "cantorel: --transpose takes a number of semitones from -11 to 11, not \"-12\"", true},
        {"--transpose without its number", {"--chords", song, "--transpose"}, {}, 2,
         "cantorel: --transpose needs a number of semitones", true},
        {"--transpose after --export is a song", {"--export", "--transpose", "2"}, {}, 1,
         "cantorel: --transpose: the file name has no \".\"", false},
        {"the window without a display", {song}, Without({"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}), 2,
         "cantorel: no display: use --export SONG to write the sheet files\n", false},
        {"a song that is a FIFO", {"--chords", fifo}, {}, 1, "cantorel: " + fifo + ": not a regular file", false},
        {"an output that is a FIFO", {"--export", fifoOutputSong}, {}, 1,
         "cantorel: " + Beside("out.bmp") + ": not a regular file", false},
        {"a book that leads to a FIFO", {"--book", linkedBook, song}, {}, 1,
         "cantorel: " + linkedBook + ": not a regular file", false},
        {"no printer", {"--print", song}, With("CUPS_SERVER=" + Beside("no-cups-here")), 1, "cantorel: no printer",
         false},
        {"no home folder", {"--chords", song}, Without({"HOME"}), 0,
         "cantorel: no home folder (HOME is not set), so no chord library; the built-in chord list is used", false},
        {"no home folder for a songbook", {"--book", Beside("nohome-book.pdf"), song}, Without({"HOME"}), 0,
         "cantorel: no home folder (HOME is not set), so no chord library; the built-in chord list is used", false},
        {"a library that is a FIFO", {"--chords", song}, With("HOME=" + fifoHome), 0,
         "cantorel: " + fifoHome + "/Documents/Cantorel/chords.sc: not a regular file; the built-in chord list is used",
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const ProcessResult run = Cantorel(c.arguments, c.setting);
        EXPECT_EQ(run.exitCode, c.exitCode);
        const qsizetype message = run.err.indexOf(c.message);
        // indexOf gives -1 when the message is absent, failing both branches; a hit must be at the
        // very start or right after a newline.
        EXPECT_TRUE(message == 0 || (message > 0 && run.err[message - 1] == '\n')) << run.err.toStdString();
        const qsizetype usage = run.err.indexOf("Usage:");
        // True only when "Usage:" comes after the message; with no help text indexOf gives -1, so
        // a message at 0 and usage at -1 compares false.
        EXPECT_EQ(usage > message, c.showsUsage) << run.err.toStdString();
    }
    // The book write must not have replaced the FIFO behind linked.pdf.
    EXPECT_TRUE(QFileInfo(fifoBook).exists() && !QFileInfo(fifoBook).isFile());
    // The songs still found their chords with the built-in list.
    EXPECT_EQ(Cantorel({"--chords", song}, Without({"HOME"})).out, "[Am],1,002210\n");
}

TEST_F(SheetCommandsTest, AFailedWriteLeavesTheEarlierFilesAsTheyWere)
{
    const QString song = Song("song.cho", "{t:First}\n[Am]la\n");
    ASSERT_EQ(Cantorel({"--export", song}).exitCode, 0);
    const QByteArray bitmap = ReadFile(Beside("song.bmp"));
    const QByteArray pdf = ReadFile(Beside("song.pdf"));

    // Files of a megabyte at most: the 2 MB bitmap cannot be written.
    WriteFile(song, "{t:Second}\n[C]lo\n");
    // 1024 * 1024 = 1,048,576 bytes, below the more than 2,000,000-byte bitmap, so its write fails
    // while the song still reads.
    const ProcessResult run = Cantorel({"--export", song}, FileSizeLimit(1024 * 1024));
    EXPECT_EQ(run.exitCode, 1);
    // endsWith makes the write error the last line of standard error.
    EXPECT_TRUE(run.err.endsWith("\ncantorel: " + Beside("song.bmp") + ": File too large\n")) << run.err.toStdString();
    // Both earlier files must be byte for byte as before: the failed bitmap is not half written
    // and the PDF is not replaced.
    EXPECT_EQ(ReadFile(Beside("song.bmp")), bitmap);
    EXPECT_EQ(ReadFile(Beside("song.pdf")), pdf);
    // Only these entries may remain, so no temporary file from the failed write is left.
    EXPECT_EQ(FilesIn(home.path()), QStringList({"Documents", "song.bmp", "song.cho", "song.pdf"}));
}

TEST_F(SheetCommandsTest, ExportsRacingForOnePdfLeaveAValidFile)
{
    // Both songs write a.bmp and a.pdf.
    const QStringList songs = {Song("a.cho", "{t:Cho}\n[Am]la\n"), Song("a.txt", "{t:Txt}\n[C]lo [G]li\n")};
    // Eight rounds give the two concurrent writers many chances to interleave on the same output
    // names.
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        QProcess exports[2];
        for (int i = 0; i < 2; ++i)
            exports[i].start(QStringLiteral(CANTOREL_BIN_DIR "/cantorel"), {"--export", songs[i]});
        for (QProcess &process : exports) {
            ASSERT_TRUE(process.waitForFinished(60000));
            EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        }
        RunTool("qpdf", {"--check", Beside("a.pdf")});
        // Whichever export wins, the bitmap must read back whole at 734 by 981 pixels.
        EXPECT_TRUE(QImage(Beside("a.bmp"), "BMP").size() == QSize(734, 981));
        // The race must leave no temporary files beside the outputs.
        EXPECT_EQ(FilesIn(home.path()), QStringList({"Documents", "a.bmp", "a.cho", "a.pdf", "a.txt"}));
    }
}

TEST_F(SheetCommandsTest, PrintNamesAnUnreadableSong)
{
    const ProcessResult run = Cantorel({"--print", Beside("missing.cho")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(Beside("missing.cho"))) << run.err.toStdString();
}

TEST_F(SheetCommandsTest, HelpAndVersion)
{
    const ProcessResult help = Cantorel({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char *option : {"--export", "--print", "--chords", "--book", "--version", "SONG"})
        EXPECT_TRUE(help.out.contains(option)) << option;

    const ProcessResult version = Cantorel({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // The exact version line, with its newline, is the whole of standard output.
    EXPECT_EQ(version.out, "cantorel 2.0.0.0\n");
}

TEST_F(SheetCommandsTest, ExportNeverReplacesTheSongItself)
{
    struct Case {
        const char *label;
        QString song;
        // Empty means the song's own name already is the export target.
        QString sameFile;  // another name of the song, where an export file goes; empty for none
        bool symbolic;
    };
    const Case cases[] = {
        {"song named as its bitmap", "song.bmp", "", false},
        {"song named as its PDF", "song.pdf", "", false},
        {"bitmap hard-linked to the song", "linked.cho", "linked.bmp", false},
        {"PDF linked to the song", "symbolic.cho", "symbolic.pdf", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const QString song = Song(c.song, "[Am]la\n");
        // With no second name the song itself is the path that must stay untouched.
        const QString sameFile = c.sameFile.isEmpty() ? song : Beside(c.sameFile);
        if (!c.sameFile.isEmpty()) {
            const QByteArray from = QFile::encodeName(song), to = QFile::encodeName(sameFile);
            // link(from, to) and symlink(from, to) create `to` as another name of the song, where
            // the export would write.
            ASSERT_EQ(c.symbolic ? symlink(from.constData(), to.constData()) : link(from.constData(), to.constData()), 0);
        }
        const ProcessResult run = Cantorel({"--export", song});
        EXPECT_EQ(run.exitCode, 1);
        // The refusal names the clashing path, not the song, when they differ.
        EXPECT_TRUE(run.err.contains(sameFile + ": not written, since it is the song itself")) << run.err.toStdString();
        EXPECT_EQ(ReadFile(song), "[Am]la\n");
        EXPECT_EQ(ReadFile(sameFile), "[Am]la\n");
    }
}

namespace {

QString PageText(const QString &pdfPath, int page)
{
    // First and last page are the same, so only that page is extracted; "-" sends the text to
    // standard output.
    return RunTool("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), pdfPath, "-"});
}

// A song of 25 lines, the most of them blank, so that its text is drawn 16
// pixels high and a lyric line fits across the sheet.
QByteArray SongText(const QByteArray &title, const QByteArray &chord, const QByteArray &lyric)
{
    // One title line, one chord line and 23 empty lines make 25 lines.
    return "{t:" + title + "}\n[" + chord + "]" + lyric + "\n" + QByteArray(23, '\n');
}

} // namespace

TEST_F(SheetCommandsTest, BookHasAPageOfVectorTextForEverySong)
{
    const QStringList songs = {
        Song("first.cho", SongText("Morning Tide", "Am", "Salt in the harbour")),
        Song("second.cho", SongText("Night Bell", "Dm", "Ring it once for the ferry")),
        Song("third.cho", SongText("Low Road", "E7", "Walking the long way home")),
    };
    const QString book = Beside("book.pdf");
    const ProcessResult run = Cantorel(QStringList{"--book", book} + songs);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Standard output lists each song that went into the book, one per line, in argument order.
    EXPECT_EQ(run.out, songs.join('\n') + '\n');

    EXPECT_TRUE(RunTool("qpdf", {"--check", book}).contains("No syntax or stream encoding errors"));
    const QString info = RunTool("pdfinfo", {book});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages: +3\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Title: +Songbook\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Creator: +Cantorel\n"))) << info.toStdString();
    // A4 is 595 by 841 or 842 points depending on rounding, so both are accepted.
    EXPECT_TRUE(info.contains(QRegularExpression("Page size: +595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))) << info.toStdString();
    // mid(2) skips the two header lines of pdffonts, leaving one line per font.
    const QStringList fonts = RunTool("pdffonts", {book}).split('\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(fonts.isEmpty());
    for (const QString &font : fonts)
        EXPECT_EQ(font.simplified().split(' ').value(4), "yes") << "embedded: " << font.toStdString();
    // pdfimages -list prints two header lines, so exactly two lines means the book holds no
    // pictures.
    EXPECT_TRUE(RunTool("pdfimages", {"-list", book}).split('\n', Qt::SkipEmptyParts).size() == 2) << "no pictures";

    const QStringList pageWords[] = {
        {"Morning Tide", "Salt in the harbour", "Am"},
        {"Night Bell", "Ring it once for the ferry", "Dm"},
        {"Low Road", "Walking the long way home", "E7"},
    };
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        const QString text = PageText(book, page);
        for (const QString &words : pageWords[page - 1])
            EXPECT_TRUE(text.contains(words)) << words.toStdString() << " in " << text.toStdString();
    }
}

TEST_F(SheetCommandsTest, BookOfOneSongIsNamedAfterItsTitle)
{
    const QString book = Beside("book.pdf");
    const ProcessResult run = Cantorel({"--book", book, Song("song.cho", "{title:  Morning Tide }\n[Am]la\n")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The title is trimmed of the spaces around it in the directive.
    EXPECT_TRUE(RunTool("pdfinfo", {book}).contains(QRegularExpression("Title: +Morning Tide\n")));
}

TEST_F(SheetCommandsTest, BookShowsEverySongTransposed)
{
    const QString book = Beside("book.pdf");
    const ProcessResult run = Cantorel({"--transpose", "2", "--book", book,
                                        Song("first.cho", SongText("Morning Tide", "Am", "Salt in the harbour")),
                                        Song("second.cho", "{transpose: -2}\n" + SongText("Night Bell", "Dm", "Ring it"))});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString first = PageText(book, 1);
    // Two semitones up turns Am into Bm, and no Am may remain.
    EXPECT_TRUE(first.contains("Bm") && !first.contains("Am")) << first.toStdString();
    // The song's own transposition and the command line's add up to none.
    EXPECT_TRUE(PageText(book, 2).contains("Dm")) << PageText(book, 2).toStdString();
}

TEST_F(SheetCommandsTest, BookLeavesOutASongThatCannotBeReadAndFails)
{
    const QString missing = Beside("missing.cho");
    const QStringList songs = {Song("first.cho", "{t:First}\n[Am]la\n"), missing, Song("third.cho", "{t:Third}\n[F]li\n")};
    const QString book = Beside("book.pdf");
    const ProcessResult run = Cantorel(QStringList{"--book", book} + songs);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("cantorel: " + missing + ": ")) << run.err.toStdString();
    // Only the songs that were read are listed, and the book keeps their order without the missing
    // one.
    EXPECT_EQ(run.out, songs[0] + '\n' + songs[2] + '\n');
    EXPECT_TRUE(RunTool("pdfinfo", {book}).contains(QRegularExpression("Pages: +2\n")));
    EXPECT_TRUE(PageText(book, 2).contains("Third"));
}

// A disk that fills up while the book is written: the write fails, the old
// book stays byte for byte and no temporary file is left beside it.
TEST_F(SheetCommandsTest, BookThatCannotBeWrittenLeavesTheEarlierOne)
{
    const QString book = Beside("book.pdf");
    WriteFile(book, "the earlier book");
    const QString song = Song("song.cho", "{t:First}\n[Am]la\n");
    QProcess process;
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of killing the
    // process; bash's ulimit -f counts 1024-byte blocks, so files stop at 4096 bytes; exec
    // replaces bash with cantorel, passed as $0.
    process.start("bash", {"-c", "trap '' XFSZ; ulimit -f 4; exec \"$0\" \"$@\"", CANTOREL_BIN_DIR "/cantorel", "--book",
                           book, song});
    process.waitForFinished(60000);
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(err.contains("cantorel: " + book + ": File too large\n")) << err.toStdString();
    EXPECT_EQ(ReadFile(book), "the earlier book");
    // QDir::Files lists only regular files, so a leftover temporary file would show here.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files), (QStringList{"book.pdf", "song.cho"}));
}

// `--book a.cho b.cho`, the book's name forgotten, would write over a song.
TEST_F(SheetCommandsTest, BookIsNeverWrittenOverASong)
{
    const QString first = Song("a.cho", "[Am]la\n");
    const QString second = Song("b.pdf", "[F]li\n");
    // The first list takes a.cho as the book's name; the second names b.pdf both as the book and
    // as a song.
    for (const QStringList &arguments : {QStringList{"--book", first, second}, QStringList{"--book", second, second}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const ProcessResult run = Cantorel(arguments);
        EXPECT_EQ(run.exitCode, 1);
        // arguments[1] is the book's path, which the refusal must name.
        EXPECT_TRUE(run.err.contains(arguments[1] + ": not written")) << run.err.toStdString();
        EXPECT_EQ(ReadFile(first), "[Am]la\n");
        EXPECT_EQ(ReadFile(second), "[F]li\n");
    }
}

TEST_F(SheetCommandsTest, ExportOfASongTooLongForOnePageSucceedsAndSaysSo)
{
    QByteArray text;
    // 400 long chord lines are far more than one sheet holds.
    for (int i = 0; i < 400; ++i)
        text += "[Am]Down by the [F]river the [C]water runs [G]slow,\n";
    const QString song = Song("long.cho", text);

    const ProcessResult run = Cantorel({"--export", song});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, Beside("long.bmp") + "\n" + Beside("long.pdf") + "\n");
    // The count must be a positive number without a leading zero; MultilineOption lets ^ and $
    // match at any line of standard error.
    const QRegularExpression report("^" + QRegularExpression::escape(song)
                                        + ": too long for one page; [1-9][0-9]* lines not shown$",
                                    QRegularExpression::MultilineOption);
    EXPECT_TRUE(report.match(run.err).hasMatch()) << run.err.toStdString();
}

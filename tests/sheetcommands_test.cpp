#include "testsupport.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

struct ProcessResult {
    int exitCode;
    QString out;
    QString err;
};

ProcessResult Cantorel(const QStringList &arguments,
                       const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(CANTOREL_BIN_DIR "/cantorel"), arguments);
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

class SheetCommandsTest : public ::testing::Test {
protected:
    TemporaryHome home;

    QString Song(const QString &name, const QByteArray &text)
    {
        const QString path = home.path() + "/" + name;
        WriteFile(path, text);
        return path;
    }
    QString Beside(const QString &name) const { return home.path() + "/" + name; }
};

} // namespace

TEST_F(SheetCommandsTest, ExportWritesBothFilesOfEverySongAndNamesTheFailures)
{
    const QString first = Song("first.cho", "{t:First}\n[Am]la\n");
    const QString missing = Beside("missing.cho");
    const QString second = Song("second.song.cho", "[F]li\n");

    const ProcessResult run = Cantorel({"--export", first, missing, second});
    EXPECT_EQ(run.exitCode, 1);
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
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    const ProcessResult run = Cantorel({"--export", song}, environment);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(QFile::exists(Beside("song.pdf")));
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
    EXPECT_EQ(version.out, "cantorel 2.0.0.0\n");
}

TEST_F(SheetCommandsTest, WrongUseShowsTheUsageAndFails)
{
    const QStringList wrongUses[] = {
        {"--export"}, {"--print"}, {"--print", "a.cho", "b.cho"}, {"--chords", "a.cho", "b.cho"},
        {"--export", "--chords", "a.cho"}, {"a.cho", "b.cho"}, {"--bogus", "a.cho"}, {"--book", "out.pdf"},
        {"--book"}, {"--book", "out.pdf", "--export", "a.cho"},
    };
    for (const QStringList &arguments : wrongUses) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const ProcessResult run = Cantorel(arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.contains("Usage:"));
        EXPECT_TRUE(run.out.isEmpty());
    }
}

TEST_F(SheetCommandsTest, ExportNeverReplacesTheSongItself)
{
    for (const char *name : {"song.bmp", "song.pdf"}) {
        SCOPED_TRACE(name);
        const QString song = Song(name, "[Am]la\n");
        const ProcessResult run = Cantorel({"--export", song});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.contains(song + ": not written")) << run.err.toStdString();
        EXPECT_EQ(ReadFile(song), "[Am]la\n");
    }
}

namespace {

QString RunTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QString PageText(const QString &pdfPath, int page)
{
    return RunTool("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), pdfPath, "-"});
}

// A song of 25 lines, the most of them blank, so that its text is drawn 16
// pixels high and a lyric line fits across the sheet.
QByteArray SongText(const QByteArray &title, const QByteArray &chord, const QByteArray &lyric)
{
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
    EXPECT_EQ(run.out, songs.join('\n') + '\n');

    EXPECT_TRUE(RunTool("qpdf", {"--check", book}).contains("No syntax or stream encoding errors"));
    const QString info = RunTool("pdfinfo", {book});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages: +3\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Title: +Songbook\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Creator: +Cantorel\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Page size: +595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))) << info.toStdString();
    const QStringList fonts = RunTool("pdffonts", {book}).split('\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(fonts.isEmpty());
    for (const QString &font : fonts)
        EXPECT_EQ(font.simplified().split(' ').value(4), "yes") << "embedded: " << font.toStdString();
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
    process.start("bash", {"-c", "trap '' XFSZ; ulimit -f 4; exec \"$0\" \"$@\"", CANTOREL_BIN_DIR "/cantorel", "--book",
                           book, song});
    process.waitForFinished(60000);
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(err.contains("cantorel: " + book + ": ")) << err.toStdString();
    EXPECT_EQ(ReadFile(book), "the earlier book");
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files), (QStringList{"book.pdf", "song.cho"}));
}

// `--book a.cho b.cho`, the book's name forgotten, would write over a song.
TEST_F(SheetCommandsTest, BookIsNeverWrittenOverASong)
{
    const QString first = Song("a.cho", "[Am]la\n");
    const QString second = Song("b.pdf", "[F]li\n");
    for (const QStringList &arguments : {QStringList{"--book", first, second}, QStringList{"--book", second, second}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const ProcessResult run = Cantorel(arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.contains(arguments[1] + ": not written")) << run.err.toStdString();
        EXPECT_EQ(ReadFile(first), "[Am]la\n");
        EXPECT_EQ(ReadFile(second), "[F]li\n");
    }
}

TEST_F(SheetCommandsTest, ExportOfASongTooLongForOnePageSucceedsAndSaysSo)
{
    QByteArray text;
    for (int i = 0; i < 400; ++i)
        text += "[Am]Down by the [F]river the [C]water runs [G]slow,\n";
    const QString song = Song("long.cho", text);

    const ProcessResult run = Cantorel({"--export", song});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, Beside("long.bmp") + "\n" + Beside("long.pdf") + "\n");
    const QRegularExpression report("^" + QRegularExpression::escape(song)
                                        + ": too long for one page; [1-9][0-9]* lines not shown$",
                                    QRegularExpression::MultilineOption);
    EXPECT_TRUE(report.match(run.err).hasMatch()) << run.err.toStdString();
}

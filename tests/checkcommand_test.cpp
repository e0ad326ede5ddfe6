/*
 * Runs the built `plectrel` program as a child process and checks what `--check` reports about a
 * chord library. Plectrel starts each run with the display variables removed, so it runs headless,
 * and can send standard output to a file. Check puts `--check` in front of the arguments. Each
 * test makes a TemporaryHome, writes library files into it and compares the exit code and standard
 * output. Exit code 1 means some lines failed, 0 means all lines passed, and 2 means the run
 * failed. For failures, the first line of standard error is compared.
 */
#include "testsupport.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Exit code plus standard output and standard error, each decoded with the local 8-bit codec.
struct ProcessResult {
    int exitCode;
    QString out;
    QString err;
};

// Runs `plectrel` as a user without any display would, without the
// variables named in `unset`.
ProcessResult Plectrel(const QStringList &arguments, const QStringList &unset = {}, const QString &standardOutput = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The three display variables are removed on every run, and the names in `unset` are removed
    // as well; one failure case drops HOME this way.
    for (const QString &name : QStringList{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"} + unset)
        environment.remove(name);
    QProcess process;
    process.setProcessEnvironment(environment);
    // An empty name leaves standard output on the pipe. A file name such as /dev/full redirects it
    // there, and `out` then reads empty.
    if (!standardOutput.isEmpty())
        process.setStandardOutputFile(standardOutput);
    process.start(QStringLiteral(CANTOREL_BIN_DIR "/plectrel"), arguments);
    // The FIFO cases only finish if plectrel refuses the FIFO rather than reading it, because
    // waitForFinished gives up after 20000 ms.
    process.waitForFinished(20000);
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

ProcessResult Check(const QStringList &arguments)
{
    // `--check` always comes first, so Check({}) checks the user's library and Check({path})
    // checks the named file.
    return Plectrel(QStringList{"--check"} + arguments);
}

} // namespace

TEST(CheckCommand, PrintsTheLinesThatDoNotSpellTheirNames)
{
    TemporaryHome home;
    const QString library = home.path() + "/mine.sc";
    WriteFile(library, "[C],1,x32010\r\n;[C],1,x02220\r\n\r\n[Cmaj7],1,x32210\r\n[Em7/D2],1,000453\r\n[G/B],1,320003");

    const ProcessResult run = Check({library});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "4: [Cmaj7],1,x32210: B missing; A is not in the chord\n"
                       "6: [G/B],1,320003: the lowest note is G, not B\n");
    EXPECT_EQ(run.err, "");
}

// A library of chords that all pass and an empty file both exit 0 with no output. A missing file,
// a folder, or two named libraries exit 2.
TEST(CheckCommand, ExitStatusSaysWhetherAllSpell)
{
    TemporaryHome home;
    const QString good = home.path() + "/good.sc";
    WriteFile(good, "[C],1,x32010\r\n[N.C.],1,xxxxxx\r\n[Em7/D2],1,000453\r\n");
    const QString empty = home.path() + "/empty.sc";
    WriteFile(empty, "");

    for (const QString &library : {good, empty}) {
        const ProcessResult run = Check({library});
        EXPECT_EQ(run.exitCode, 0) << library.toStdString();
        EXPECT_EQ(run.out, "");
    }

    const QString missing = home.path() + "/missing.sc";
    const ProcessResult unreadable = Check({missing});
    EXPECT_EQ(unreadable.exitCode, 2);
    EXPECT_EQ(unreadable.out, "");
    // The error names the path that could not be read, so the message is checked only for
    // containing it.
    EXPECT_TRUE(unreadable.err.contains(missing)) << unreadable.err.toStdString();
    EXPECT_EQ(Check({home.path()}).exitCode, 2);
    EXPECT_EQ(Check({good, empty}).exitCode, 2);
}

TEST(CheckCommand, ChecksTheUsersLibraryWhenNoneIsNamed)
{
    TemporaryHome home;
    // With no library in the temporary documents folder, a check with no named library exits 2
    // rather than creating one.
    EXPECT_EQ(Check({}).exitCode, 2);
    WriteFile(home.documents() + "/Cantorel/chords.sc", "[D],1,x00232\r\n[Dm],1,x00232\r\n");
    const ProcessResult run = Check({});
    EXPECT_EQ(run.exitCode, 1);
    // Both lines share one fingering, so only the second line, [Dm], fails; it is reported under
    // its line number 2.
    EXPECT_EQ(run.out, "2: [Dm],1,x00232: F missing; Gb is not in the chord\n");
}

TEST(CheckCommand, FailuresExitTwoAndSayWhy)
{
    TemporaryHome home;
    const QString fifo = home.path() + "/fifo.sc";
    // mkfifo makes a named pipe with mode 0644 and returns 0 on success.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    struct Case {
        const char *label;
        QStringList arguments;
        QStringList unset;
        QString message; // the first line of standard error
        // Left empty, standard output is captured; otherwise it is the file that standard output
        // is redirected to.
        QString standardOutput = {};
    };
    const QString misspelt = home.path() + "/misspelt.sc";
    WriteFile(misspelt, "[Dm],1,x00232\r\n");
    // Every case must exit 2. With standard output on /dev/full, any write fails with "No space
    // left on device", so a failed report write must also exit 2.
    const Case cases[] = {
        {"a report that cannot be written", {"--check", misspelt}, {}, "plectrel: standard output: No space left on device",
         "/dev/full"},
        {"a FIFO, which would never end", {"--check", fifo}, {}, "plectrel: Could not read " + fifo + ": not a regular file"},
        {"no home folder", {"--check"}, {"HOME"}, "plectrel: no home folder (HOME is not set), so no chord library to check; name one"},
        {"two libraries", {"--check", "a.sc", "b.sc"}, {}, "plectrel: --check takes one library at most, not 2"},
        {"a library without --check", {"a.sc"}, {}, "plectrel: a library is named only for --check: the window edits the user's library"},
        {"an unknown option", {"--bogus"}, {}, "plectrel: Unknown option 'bogus'."},
        {"the window without a display", {}, {}, "plectrel: no display: use --check to check the chord library without one"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const ProcessResult run = Plectrel(c.arguments, c.unset, c.standardOutput);
        EXPECT_EQ(run.exitCode, 2);
        // section('\n', 0, 0) keeps the text before the first line feed, so any further lines of
        // standard error are ignored.
        EXPECT_EQ(run.err.section('\n', 0, 0), c.message);
    }
}

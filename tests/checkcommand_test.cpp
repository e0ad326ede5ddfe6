#include "testsupport.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

struct ProcessResult {
    int exitCode;
    QString out;
    QString err;
};

// Runs `plectrel --check` as a user without any display would.
ProcessResult Check(const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(CANTOREL_BIN_DIR "/plectrel"), QStringList{"--check"} + arguments);
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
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
    EXPECT_TRUE(unreadable.err.contains(missing)) << unreadable.err.toStdString();
    EXPECT_EQ(Check({home.path()}).exitCode, 2);
    EXPECT_EQ(Check({good, empty}).exitCode, 2);
}

TEST(CheckCommand, ChecksTheUsersLibraryWhenNoneIsNamed)
{
    TemporaryHome home;
    EXPECT_EQ(Check({}).exitCode, 2);
    WriteFile(home.documents() + "/Cantorel/chords.sc", "[D],1,x00232\r\n[Dm],1,x00232\r\n");
    const ProcessResult run = Check({});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "2: [Dm],1,x00232: F missing; Gb is not in the chord\n");
}

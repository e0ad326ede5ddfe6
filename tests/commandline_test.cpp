/*
 * Runs the built `cantorel` program with `--chords` and checks the chord lines it prints for a
 * song, its error for a missing song, and its warnings for unusable chord definitions in the song.
 */
#include "testsupport.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

struct ProcessResult {
    int exitCode;
    QString out;
    QString err;
};

// The child inherits the test's environment, including the HOME set by TemporaryHome, and gets
// 30000 ms to finish.
ProcessResult Cantorel(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(CANTOREL_BIN_DIR "/cantorel"), arguments);
    process.waitForFinished(30000);
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

} // namespace

TEST(CommandLine, ChordsPrintsTheSlotsAndCreatesTheLibrary)
{
    TemporaryHome home;
    // The documents folder is made first; the run must then create the library there, 2625 bytes
    // being the built-in list's size.
    QDir().mkpath(home.documents());
    const QString song = home.path() + "/song.cho";
    WriteFile(song, "[G]Hey [C]there [D]you\n");

    const ProcessResult run = Cantorel({"--chords", song});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The slots come in library order, not in the song's order G, C, D.
    EXPECT_EQ(run.out, "[C],1,332010\n[D],1,x00232\n[G],1,320003\n");
    EXPECT_EQ(ReadFile(home.documents() + "/Cantorel/chords.sc").size(), 2625);
}

TEST(CommandLine, ChordsNamesAnUnreadableSong)
{
    TemporaryHome home;
    const QString song = home.path() + "/missing.cho";
    const ProcessResult run = Cantorel({"--chords", song});
    // A song that cannot be read exits 1, prints nothing, and names the path on standard error.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.contains(song)) << run.err.toStdString();
}

TEST(CommandLine, ChordsPrintsTheSongsOwnChordsFirstAndWarnsOfUnusableOnes)
{
    TemporaryHome home;
    const QString song = home.path() + "/song.cho";
    // The base-fret 5 definition of Am comes out as "[Am],5,133111" ahead of the library's [C].
    // The 5-fret and fret-9 definitions are rejected with warnings that give their line numbers 2
    // and 4.
    WriteFile(song, "{define: Am base-fret 5 frets 1 3 3 1 1 1}\n"
                    "{define: Asus4 frets x 0 2 2 3}\n"
                    "[Am]la [C]li\n"
                    "{chord: Zz frets x 0 2 2 9 0}\n");

    const ProcessResult run = Cantorel({"--chords", song});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "[Am],5,133111\n[C],1,332010\n");
    // Only lines with the "cantorel: " prefix are compared, so other output on standard error does
    // not matter.
    const QStringList warnings = run.err.split('\n').filter("cantorel: ");
    EXPECT_EQ(warnings, QStringList({"cantorel: " + song + ": line 2: 5 frets instead of 6, so this chord is not used: {define: Asus4 frets x 0 2 2 3}",
                                     "cantorel: " + song + ": line 4: fret 9 is over 6, so this chord is not used: {chord: Zz frets x 0 2 2 9 0}"}));
}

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
    QDir().mkpath(home.documents());
    const QString song = home.path() + "/song.cho";
    WriteFile(song, "[G]Hey [C]there [D]you\n");

    const ProcessResult run = Cantorel({"--chords", song});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "[C],1,332010\n[D],1,x00232\n[G],1,320003\n");
    EXPECT_EQ(ReadFile(home.documents() + "/Cantorel/chords.sc").size(), 2625);
}

TEST(CommandLine, ChordsNamesAnUnreadableSong)
{
    TemporaryHome home;
    const QString song = home.path() + "/missing.cho";
    const ProcessResult run = Cantorel({"--chords", song});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.contains(song)) << run.err.toStdString();
}

TEST(CommandLine, ChordsPrintsTheSongsOwnChordsFirstAndWarnsOfUnusableOnes)
{
    TemporaryHome home;
    const QString song = home.path() + "/song.cho";
    WriteFile(song, "{define: Am base-fret 5 frets 1 3 3 1 1 1}\n"
                    "{define: Asus4 frets x 0 2 2 3}\n"
                    "[Am]la [C]li\n"
                    "{chord: Zz frets x 0 2 2 9 0}\n");

    const ProcessResult run = Cantorel({"--chords", song});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "[Am],5,133111\n[C],1,332010\n");
    const QStringList warnings = run.err.split('\n').filter("cantorel: ");
    EXPECT_EQ(warnings, QStringList({"cantorel: " + song + ": line 2: 5 frets instead of 6, so this chord is not used: {define: Asus4 frets x 0 2 2 3}",
                                     "cantorel: " + song + ": line 4: fret 9 is over 6, so this chord is not used: {chord: Zz frets x 0 2 2 9 0}"}));
}

TEST(CommandLine, TransposeAddsToTheSongsOwnTransposition)
{
    TemporaryHome home;
    const QString song = home.path() + "/song.cho";
    WriteFile(song, "{key: G}\n{transpose: -2}\n{define: C frets x 3 5 5 5 3}\n[G]Hey [C]there [D/F#]you\n");

    const std::pair<QStringList, QString> cases[] = {
        {{"--chords", song}, "[Bb],1,113331\n[F],1,133211\n"},                     // in F: Bb, F and C/E
        {{"--transpose", "3", "--chords", song}, "[Db],3,x13331\n[Ab],4,133211\n"}, // in Ab: Ab, Db and Eb/G
        {{"--transpose=2", "--chords", song}, "[C],1,x35553\n[G],1,320003\n"},      // as written, its own C first
        // In Gb: Gb (from the [F#] line), B and Db/F.
        {{"--transpose", "-11", "--chords", song}, "[B],1,224442\n[Gb],1,244322\n"},
    };
    for (const auto &[arguments, out] : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const ProcessResult run = Cantorel(arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, out);
    }
    for (const QString steps : {"12", "-12", "two", ""}) {
        const ProcessResult run = Cantorel({"--transpose", steps, "--chords", song});
        EXPECT_EQ(run.exitCode, 2) << steps.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}

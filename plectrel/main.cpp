/*
 * Parses the command line before any application object exists, then opens the editor window for a
 * bare run or runs the windowless library check. Usage errors, a missing display, an unreadable
 * library and lost output all exit with 2; otherwise the check gives 0 or 1.
 */
#include "checkcommand.h"
#include "chordlibrary.h"
#include "commandlinesupport.h"
#include "plectrelapp.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace {

constexpr int kUsageError = 2;
constexpr int kNoDisplay = 2;
constexpr int kOutputLost = 2;

// What was printed counts only once it has reached standard output: a
// report lost on a full disk would pass for one that was read.
bool StandardOutputWritten(QTextStream &out, QTextStream &err)
{
    // An empty failure text means everything printed was written.
    const QString failure = StandardOutputFailure(out);
    if (failure.isEmpty())
        return true;
    err << "plectrel: standard output: " << failure << Qt::endl;
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Plectrel: edits the chord library of Guitar Cantorel."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption checkOption(
        QStringLiteral("check"),
        QStringLiteral("Check, without a window, that every fingering of LIBRARY (the user's library when none is "
                       "named) spells its chord name, and print each line that does not. Exit status 0 when all "
                       "do, 1 when some do not, 2 when the library cannot be read or the report cannot be written."));
    parser.addOption(checkOption);
    parser.addPositionalArgument(QStringLiteral("LIBRARY"), QStringLiteral("The chord library to check."),
                                 QStringLiteral("[LIBRARY]"));
    // This uses parse rather than process, which needs an application object and would exit on
    // errors or --help before the window choice is made.
    const bool parsed = parser.parse(ArgumentsOf(argc, argv));
    const QStringList libraries = parser.positionalArguments();

    QTextStream out(stdout);
    QTextStream err(stderr);
    // A failed parse never opens the window; it falls through to the usage error below.
    const bool wantsWindow = parsed && libraries.isEmpty() && !parser.isSet(checkOption)
                             && !parser.isSet(helpOption) && !parser.isSet(versionOption);
    if (wantsWindow) {
        // Qt would abort, saying that no platform plugin could be loaded.
        if (!HasDisplay()) {
            err << "plectrel: no display: use --check to check the chord library without one" << Qt::endl;
            return kNoDisplay;
        }
        CPlectrelApp app(argc, argv);
        // The editor's run always ends with status 0.
        app.InitInstance();
        return 0;
    }

    // Everything else needs no display.
    QCoreApplication app(argc, argv);
    // The version is set before process, which prints it for --version.
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0"));
    QString usageError = parser.errorText();
    // For example, "plectrel FILE" without --check fails here, and so does "--check a b", which
    // reports "not 2".
    if (parsed && !libraries.isEmpty() && !parser.isSet(checkOption))
        usageError = QStringLiteral("a library is named only for --check: the window edits the user's library");
    else if (parsed && libraries.size() > 1)
        usageError = QStringLiteral("--check takes one library at most, not %1").arg(libraries.size());
    if (!usageError.isEmpty()) {
        // The help text follows the error, so the usage is shown along with it.
        err << "plectrel: " << usageError << "\n\n" << parser.helpText();
        return kUsageError;
    }
    parser.process(app); // --help and --version end the program here
    // With no LIBRARY the user's library path is used, and RunCheckCommand reports an empty path
    // as no HOME.
    const int result = RunCheckCommand(libraries.isEmpty() ? ChordLibraryPath() : libraries.first(), out, err);
    // Lost output outranks the check, so a result of 1 whose report was not written exits with 2.
    return StandardOutputWritten(out, err) ? result : kOutputLost;
}

#include "checkcommand.h"
#include "chordlibrary.h"
#include "plectrelapp.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace {

constexpr int kUsageError = 2;

QStringList ArgumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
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
                       "do, 1 when some do not, 2 when the library cannot be read."));
    parser.addOption(checkOption);
    parser.addPositionalArgument(QStringLiteral("LIBRARY"), QStringLiteral("The chord library to check."),
                                 QStringLiteral("[LIBRARY]"));
    const bool parsed = parser.parse(ArgumentsOf(argc, argv));
    const QStringList libraries = parser.positionalArguments();

    const bool wantsWindow = parsed && libraries.isEmpty() && !parser.isSet(checkOption)
                             && !parser.isSet(helpOption) && !parser.isSet(versionOption);
    if (wantsWindow) {
        CPlectrelApp app(argc, argv);
        app.InitInstance();
        return 0;
    }

    // Everything else needs no display.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (!parsed || (parser.isSet(checkOption) ? libraries.size() > 1 : !libraries.isEmpty())) {
        if (!parsed)
            err << "plectrel: " << parser.errorText() << '\n';
        err << parser.helpText();
        return kUsageError;
    }
    parser.process(app); // --help and --version end the program here
    return RunCheckCommand(libraries.isEmpty() ? ChordLibraryPath() : libraries.first(), out, err);
}

#include "cantorelmain.h"

#include "cantorelapp.h"
#include "commandline.h"
#include "commandlinesupport.h"
#include "sheetcommands.h"

#include <QApplication>

#include <csignal>
#include <cstdio>

namespace {

constexpr int kUsageError = 2;
constexpr int kNoDisplay = 2;
constexpr int kMaxTransposeSteps = 11;

const char kHelpText[] =
    "Usage: cantorel [--transpose N] [SONG]\n"
    "       cantorel [--transpose N] --export SONG...\n"
    "       cantorel [--transpose N] --book OUT.pdf SONG...\n"
    "       cantorel [--transpose N] --chords SONG\n"
    "       cantorel [--transpose N] --print SONG\n"
    "Guitar Cantorel: song sheets with chord diagrams.\n"
    "Without an option, opens the window, with SONG when given.\n"
    "\n"
    "Options:\n"
    "  --export SONG...  Write the BMP and PDF of each SONG beside it and print their paths.\n"
    "                    Every argument after --export is a song, whatever it starts with.\n"
    "  --book OUT.pdf SONG...\n"
    "                    Write a vector songbook OUT.pdf with one page for each SONG.\n"
    "                    Every argument after OUT.pdf is a song, whatever it starts with.\n"
    "  --chords SONG     Print the chord slots of SONG, one library line each.\n"
    "  --print SONG      Print the sheet of SONG on the default printer.\n"
    "  --transpose N     Show the songs transposed by N semitones (-11 to 11), added to\n"
    "                    their own {transpose:}.\n"
    "  -h, --help        Show this help.\n"
    "  -v, --version     Show the version.\n"
    "  --                End the options: every later argument is a song.\n";

enum class Command { Window, Export, Book, Chords, Print, Help, Version };

// What the command line asks for, or what is wrong with it.
struct Request {
    Command command = Command::Window;
    QStringList songs;
    QString bookPath;
    int transposeSteps = 0;
    QString usageError;
};

// The semitones of --transpose, or an error when `value` is no number from -11 to 11.
int TransposeSteps(const QString &value, QString *usageError)
{
    bool isNumber = false;
    const int steps = value.toInt(&isNumber);
    if (!isNumber || steps < -kMaxTransposeSteps || steps > kMaxTransposeSteps)
        *usageError = QStringLiteral("--transpose takes a number of semitones from -11 to 11, not \"%1\"").arg(value);
    return steps;
}

Request ParseArguments(const QStringList &arguments)
{
    Request request;
    bool commandGiven = false;
    const auto setCommand = [&](Command command) {
        if (commandGiven)
            request.usageError = QStringLiteral("only one of --export, --book, --chords and --print can be given");
        request.command = command;
        commandGiven = true;
    };
    // After --export and --book every argument is a song; a first "--" still
    // ends the options there, as it does anywhere, and is no song.
    bool optionsEnded = false;
    bool dashDashSeen = false;
    for (qsizetype i = 1; i < arguments.size() && request.usageError.isEmpty(); ++i) {
        const QString &argument = arguments[i];
        if (argument == u"--" && !dashDashSeen) {
            optionsEnded = dashDashSeen = true;
        } else if (optionsEnded || !argument.startsWith(u'-') || argument == u"-") {
            request.songs.append(argument);
        } else if (argument == u"--help" || argument == u"-h") {
            request.command = Command::Help;
            return request;
        } else if (argument == u"--version" || argument == u"-v") {
            request.command = Command::Version;
            return request;
        } else if (argument == u"--export") {
            setCommand(Command::Export);
            optionsEnded = true;
        } else if (argument == u"--book") {
            setCommand(Command::Book);
            if (i + 1 < arguments.size())
                request.bookPath = arguments[++i];
            else
                request.usageError = QStringLiteral("--book needs the name of the songbook, OUT.pdf");
            optionsEnded = true;
        } else if (argument == u"--transpose") {
            // The value may start with "-": it is a number, never an option.
            if (i + 1 < arguments.size())
                request.transposeSteps = TransposeSteps(arguments[++i], &request.usageError);
            else
                request.usageError = QStringLiteral("--transpose needs a number of semitones from -11 to 11");
        } else if (argument.startsWith(u"--transpose=")) {
            request.transposeSteps = TransposeSteps(argument.mid(argument.indexOf(u'=') + 1), &request.usageError);
        } else if (argument == u"--chords") {
            setCommand(Command::Chords);
        } else if (argument == u"--print") {
            setCommand(Command::Print);
        } else {
            request.usageError = QStringLiteral("unknown option %1").arg(argument);
        }
    }
    if (!request.usageError.isEmpty())
        return request;

    const qsizetype songCount = request.songs.size();
    switch (request.command) {
    case Command::Export:
    case Command::Book:
        if (songCount == 0)
            request.usageError = QStringLiteral("%1 needs at least one song")
                                     .arg(request.command == Command::Export ? "--export" : "--book");
        break;
    case Command::Chords:
    case Command::Print:
        if (songCount != 1)
            request.usageError = QStringLiteral("%1 takes exactly one song, not %2")
                                     .arg(request.command == Command::Chords ? "--chords" : "--print")
                                     .arg(songCount);
        break;
    default:
        if (songCount > 1)
            request.usageError = QStringLiteral("the window opens one song at most, not %1").arg(songCount);
        break;
    }
    return request;
}

// Runs what the request asks for, all but the window; nothing for the window.
int RunCommand(const Request &request, QTextStream &out, QTextStream &err)
{
    switch (request.command) {
    case Command::Help: out << kHelpText; return 0;
    case Command::Version: out << "cantorel " CANTOREL_VERSION "\n"; return 0;
    case Command::Chords: return RunChordsCommand(request.songs.first(), request.transposeSteps, out, err);
    case Command::Print: return RunPrintCommand(request.songs.first(), request.transposeSteps, err);
    case Command::Export: return RunExportCommand(request.songs, request.transposeSteps, out, err);
    case Command::Book: return RunBookCommand(request.bookPath, request.songs, request.transposeSteps, out, err);
    case Command::Window: break;
    }
    return 0;
}

// What was printed counts only once it has reached standard output: a failed
// write or flush there (a full disk, /dev/full) fails the run.
int ExitCodeAfterOutput(int exitCode, QTextStream &out, QTextStream &err)
{
    const QString failure = StandardOutputFailure(out);
    if (failure.isEmpty())
        return exitCode;
    err << "cantorel: standard output: " << failure << Qt::endl;
    return 1;
}

} // namespace

int CantorelMain(int argc, char *argv[])
{
    // A file-size limit then fails a write with its reason, which is reported
    // and cleaned up, instead of ending the program in the middle of it.
    std::signal(SIGXFSZ, SIG_IGN);

    QTextStream out(stdout);
    QTextStream err(stderr);
    const Request request = ParseArguments(ArgumentsOf(argc, argv));
    if (!request.usageError.isEmpty()) {
        err << "cantorel: " << request.usageError << "\n\n" << kHelpText << Qt::flush;
        return kUsageError;
    }
    if (request.command == Command::Help || request.command == Command::Version)
        return ExitCodeAfterOutput(RunCommand(request, out, err), out, err);

    if (request.command == Command::Window) {
        if (!HasDisplay()) {
            err << "cantorel: no display: use --export SONG to write the sheet files" << Qt::endl;
            return kNoDisplay;
        }
    } else {
        // The commands show no window: the offscreen platform draws the same
        // sheet at the same size, with or without a display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }

    // Qt sees no argument: every one has been read above, and a song named
    // like one of Qt's options must stay a song.
    int qtArgumentCount = 1;
    QApplication app(qtArgumentCount, argv);
    QCoreApplication::setApplicationName(QStringLiteral("cantorel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CANTOREL_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("cantorel"));

    if (request.command != Command::Window)
        return ExitCodeAfterOutput(RunCommand(request, out, err), out, err);

    CCantorelApp program;
    if (!program.InitInstance(request.songs.value(0), request.transposeSteps))
        return 1;
    return QApplication::exec();
}

/*
 * Runs the windowless check of a chord library, reporting each line whose fingering does not spell
 * its name and mapping the outcome to an exit code.
 */
#include "checkcommand.h"

#include "chordlibrary.h"
#include "fingeringcheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Why the library cannot be read, in the system's words where it has them.
QString ReadFailure(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return QStringLiteral("Is a directory");
    if (info.exists() && !info.isFile())
        return QStringLiteral("not a regular file");
    QFile file(path);
    // The file is opened only for its error text; the result of the open is not needed, since the
    // read has already failed.
    file.open(QIODevice::ReadOnly);
    return file.errorString();
}

} // namespace

int RunCheckCommand(const QString &libraryPath, QTextStream &out, QTextStream &err)
{
    if (libraryPath.isEmpty()) {
        err << "plectrel: no home folder (HOME is not set), so no chord library to check; name one" << Qt::endl;
        return kCheckUnreadable;
    }
    const auto lines = ReadLibraryLines(libraryPath);
    if (!lines) {
        err << "plectrel: Could not read " << QDir::toNativeSeparators(libraryPath) << ": " << ReadFailure(libraryPath)
            << Qt::endl;
        return kCheckUnreadable;
    }
    int result = kCheckAllSpell;
    for (qsizetype i = 0; i < lines->size(); ++i) {
        const QString line = lines->at(i).chopped(2); // the CR LF the reading appends
        const ChordCheck check = CheckChordLine(line);
        // Lines that pass, or that are not checked, leave the result at 0.
        if (check.result != ChordCheckResult::DoesNotSpell)
            continue;
        // Line numbers count from 1.
        out << i + 1 << ": " << line << ": " << check.reason << '\n';
        result = kCheckSomeDoNotSpell;
    }
    // The report is flushed here so that the caller can then tell whether it reached standard
    // output.
    out.flush();
    return result;
}

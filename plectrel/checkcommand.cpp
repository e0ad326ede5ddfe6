#include "checkcommand.h"

#include "chordlibrary.h"
#include "fingeringcheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Why the library cannot be read, in the system's words.
QString ReadFailure(const QString &path)
{
    if (QFileInfo(path).isDir())
        return QStringLiteral("Is a directory");
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.errorString();
}

} // namespace

int RunCheckCommand(const QString &libraryPath, QTextStream &out, QTextStream &err)
{
    const auto lines = QFileInfo(libraryPath).isDir() ? std::nullopt : ReadLibraryLines(libraryPath);
    if (!lines) {
        err << "plectrel: Could not read " << QDir::toNativeSeparators(libraryPath) << ": " << ReadFailure(libraryPath)
            << Qt::endl;
        return kCheckUnreadable;
    }
    int result = kCheckAllSpell;
    for (qsizetype i = 0; i < lines->size(); ++i) {
        const QString line = lines->at(i).chopped(2); // the CR LF the reading appends
        const ChordCheck check = CheckChordLine(line);
        if (check.result != ChordCheckResult::DoesNotSpell)
            continue;
        out << i + 1 << ": " << line << ": " << check.reason << '\n';
        result = kCheckSomeDoNotSpell;
    }
    out.flush();
    return result;
}

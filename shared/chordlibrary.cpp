#include "chordlibrary.h"

#include "atomicwrite.h"
#include "textdecoding.h"
#include "textmode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// Splits at LF; a final LF starts no further line.
QStringList SplitAtLineFeeds(const QString &text)
{
    QStringList lines = text.split(u'\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Cantorel's lines carry no line end: a CR before an LF goes with it.
QStringList SongLibraryLines(const QString &text)
{
    QStringList lines = SplitAtLineFeeds(text);
    for (QString &line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    return lines;
}

// Writes the default list as the library where none was found, whole or not
// at all: a list cut short by a full disk would be read as the user's library
// from then on, with the chords after the cut missing. The documents folder
// itself may be missing on a fresh account.
void CreateLibraryFile(const QString &path, const QByteArray &defaultList)
{
    QDir().mkpath(QFileInfo(path).path());
    WriteFileAtomically(path, defaultList, nullptr);
}

} // namespace

// Without a home folder the documents folder would fall back to the root of
// the file system; there is no library then.
QString ChordLibraryFolder()
{
    if (qEnvironmentVariableIsEmpty("HOME"))
        return QString();
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/Cantorel");
}

QString ChordLibraryPath()
{
    const QString folder = ChordLibraryFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/chords.sc");
}

QStringList ReadSongLibraryLines(const QString &path, const QByteArray &defaultList, QString *notice)
{
    const auto defaultListInstead = [&](const QString &why) {
        if (notice && !why.isEmpty())
            *notice = why + QStringLiteral("; the built-in chord list is used");
        return SongLibraryLines(DecodeText(defaultList));
    };
    if (path.isEmpty())
        return defaultListInstead(QStringLiteral("no home folder (HOME is not set), so no chord library"));
    const QFileInfo info(path);
    if (!info.exists()) {
        CreateLibraryFile(path, defaultList);
        return defaultListInstead(QString());
    }
    // Reading anything else (a FIFO) could wait forever.
    if (!info.isFile())
        return defaultListInstead(QStringLiteral("%1: not a regular file").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return defaultListInstead(QStringLiteral("%1: %2").arg(path, file.errorString()));
    return SongLibraryLines(DecodeText(FromTextMode(file.readAll())));
}

std::optional<QStringList> ReadLibraryLines(const QString &path)
{
    // Reading anything but a regular file (a FIFO) could wait forever; a
    // folder would read as an empty library.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;

    QByteArray bytes = FromTextMode(file.readAll());
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    QString text = DecodeText(bytes);

    // Keep one line end after the last character that is not a line end.
    qsizetype end = text.size();
    while (end > 0 && (text[end - 1] == u'\n' || text[end - 1] == u'\r'))
        --end;
    if (end == 0)
        return QStringList();
    text.truncate(end < text.size() ? end + 1 : end);

    QStringList lines = SplitAtLineFeeds(text);
    for (QString &line : lines)
        line += kLineEnd;
    return lines;
}

bool WriteLibraryLines(const QString &path, const QStringList &lines, QString *errorMessage)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8();

    QDir().mkpath(QFileInfo(path).path());
    QString pathAndReason;
    if (WriteFileAtomically(path, bytes, &pathAndReason))
        return true;
    if (errorMessage)
        *errorMessage = QStringLiteral("Could not write ") + pathAndReason;
    return false;
}

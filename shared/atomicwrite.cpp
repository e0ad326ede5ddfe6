#include "atomicwrite.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace {

// The file that a write to `path` replaces: a symbolic link is followed, as far
// as links go, so that the link stays and its file gets the new content.
QString ResolvedTarget(const QString &path)
{
    QFileInfo target(path);
    for (int depth = 0; depth < 40 && target.isSymLink(); ++depth)
        target.setFile(target.symLinkTarget());
    return target.isSymLink() ? path : target.filePath();
}

// The target's path with `suffix` added to its file name, whose end is cut
// where the name would grow longer than a file system allows: a target with a
// long name must not fail for want of room for its temporary file's.
QString TemporaryPath(const QString &target, const QString &suffix)
{
    const qsizetype nameStart = target.lastIndexOf(u'/') + 1;
    QString name = target.mid(nameStart);
    while (!name.isEmpty() && QFile::encodeName(name + suffix).size() > NAME_MAX)
        name.chop(name.size() >= 2 && name.back().isLowSurrogate() ? 2 : 1);
    return target.left(nameStart) + name + suffix;
}

// A new, empty file beside `target` under a name of its own.
bool CreateTemporaryFile(const QString &target, QString *temporaryPath, QString *reason)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        QFile file(TemporaryPath(target, QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 0, 16)));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            *temporaryPath = file.fileName();
            return true;
        }
        if (file.exists())
            continue;
        *reason = file.errorString();
        return false;
    }
    *reason = QStringLiteral("no free name for a temporary file");
    return false;
}

// Makes the temporary file's content durable and moves it over the target in
// one step.
bool SyncAndRename(const QString &temporaryPath, const QString &target, QString *reason)
{
    QFile file(temporaryPath);
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = file.errorString();
        return false;
    }
    if (::fdatasync(file.handle()) != 0 || std::rename(QFile::encodeName(temporaryPath).constData(),
                                                   QFile::encodeName(target).constData()) != 0) {
        *reason = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    return true;
}

// Why the file at `target` may not be replaced; empty when it may. A file
// that may not be written keeps the protection it had when files were
// rewritten in place.
QString ReasonNotToReplace(const QString &target)
{
    if (target.isEmpty())
        return QStringLiteral("no file name");
    const QFileInfo existing(target);
    if (!existing.exists())
        return QString();
    if (!existing.isFile())
        return QStringLiteral("not a regular file");
    if (!existing.isWritable())
        return QString::fromLocal8Bit(std::strerror(EACCES));
    return QString();
}

} // namespace

bool WriteFileAtomically(const QString &path, const WriteToPath &write, QString *errorMessage)
{
    const QString target = ResolvedTarget(path);
    QString reason = ReasonNotToReplace(target);
    QString temporaryPath;
    if (reason.isEmpty() && CreateTemporaryFile(target, &temporaryPath, &reason)) {
        if (QFileInfo::exists(target))
            QFile::setPermissions(temporaryPath, QFileInfo(target).permissions());
        if (write(temporaryPath, &reason) && SyncAndRename(temporaryPath, target, &reason))
            return true;
        QFile::remove(temporaryPath);
    }
    if (errorMessage)
        *errorMessage = QStringLiteral("%1: %2").arg(path, reason);
    return false;
}

bool WriteFileAtomically(const QString &path, const QByteArray &bytes, QString *errorMessage)
{
    return WriteFileAtomically(
        path,
        [&bytes](const QString &temporaryPath, QString *reason) {
            // Unbuffered, so that a failed write (a full disk) shows here
            // rather than in a flush whose failure the close would not tell;
            // a short write is followed by another, which says why it failed.
            QFile file(temporaryPath);
            bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
            for (qsizetype done = 0; written && done < bytes.size();) {
                const qint64 count = file.write(bytes.constData() + done, bytes.size() - done);
                written = count > 0;
                done += count;
            }
            if (!written)
                *reason = file.errorString();
            return written;
        },
        errorMessage);
}

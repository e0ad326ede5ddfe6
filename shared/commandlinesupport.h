#pragma once

// What both programs' main functions need before and after their work.

#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <cerrno>
#include <cstdio>
#include <cstring>

// Whether there is a display to open a window on.
inline bool HasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// The program's arguments, the program itself first, decoded as file names are.
inline QStringList ArgumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// Flushes `out`, a stream on standard output, down to the system. Empty when
// everything printed has got there; else why not (a full disk, /dev/full).
inline QString StandardOutputFailure(QTextStream &out)
{
    out.flush();
    if (out.status() == QTextStream::Ok && std::fflush(stdout) == 0)
        return QString();
    const auto *device = qobject_cast<QFile *>(out.device());
    return device && device->error() != QFileDevice::NoError ? device->errorString()
                                                              : QString::fromLocal8Bit(std::strerror(errno));
}

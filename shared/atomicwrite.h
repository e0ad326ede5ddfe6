#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Writes the content of a file at the temporary path it is given; false with
// the system's reason in `reason`.
using WriteToPath = std::function<bool(const QString &temporaryPath, QString *reason)>;

// Replaces the file at `path` only with complete content: `write` fills a new
// temporary file in the same folder, which is then flushed to disk and renamed
// over the target (a symbolic link is followed to the file it names). On any
// failure the target stays as it was, the temporary file is removed and
// `errorMessage` holds the path and the reason. An existing target that is not
// a regular file, or that may not be written, is refused.
bool WriteFileAtomically(const QString &path, const WriteToPath &write, QString *errorMessage);

// The same for content held in memory.
bool WriteFileAtomically(const QString &path, const QByteArray &bytes, QString *errorMessage);

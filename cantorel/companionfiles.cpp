/*
 * Finds the help page and the chord editor from the running program's folder by checking the file
 * system on each call, and returns an empty string when nothing is found.
 */
#include "companionfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString kHelpPageName = QStringLiteral("cantorel.html");
const QString kInstalledHelpFolder = QStringLiteral("../share/doc/cantorel");
const QString kEditorName = QStringLiteral("plectrel");

} // namespace

QString HelpPagePath(const QString &programFolder)
{
    const QDir folder(programFolder);
    // The folder beside the program is tried before the installed location, and the path returned
    // has its ".." cleaned away.
    for (const QString &candidate : {folder.filePath(kHelpPageName),
                                     folder.filePath(kInstalledHelpFolder + u'/' + kHelpPageName)}) {
        if (QFileInfo(candidate).isFile())
            return QDir::cleanPath(candidate);
    }
    return {};
}

QString ChordEditorPath(const QString &programFolder)
{
    const QFileInfo besideProgram(QDir(programFolder).filePath(kEditorName));
    // A file beside the program that is not executable falls through to the PATH search.
    if (besideProgram.isFile() && besideProgram.isExecutable())
        return besideProgram.filePath();
    return QStandardPaths::findExecutable(kEditorName);
}

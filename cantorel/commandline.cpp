/*
 * Opens the song as a document at the given transposition and writes the library notice to err,
 * the chord slots to out one per line, then each definition problem to err.
 */
#include "commandline.h"

#include "cantoreldoc.h"

int RunChordsCommand(const QString &songPath, int transposeSteps, QTextStream &out, QTextStream &err)
{
    CCantorelDoc document;
    document.m_nTransposeSteps = transposeSteps;
    QString errorMessage;
    if (!document.OnOpenDocument(songPath, &errorMessage)) {
        err << "cantorel: " << errorMessage << Qt::endl;
        // Exit code 1 comes only from a failed open; problems found after it still end with 0.
        return 1;
    }
    if (!document.m_strLibraryNotice.isEmpty())
        err << "cantorel: " << document.m_strLibraryNotice << Qt::endl;
    for (int slot = 0; slot < document.m_nChords; ++slot)
        out << document.m_strChords[slot] << '\n';
    out.flush();
    for (const QString &problem : document.m_strDefinitionProblems)
        err << "cantorel: " << songPath << ": " << problem << Qt::endl;
    return 0;
}

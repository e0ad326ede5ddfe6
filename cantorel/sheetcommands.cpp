#include "sheetcommands.h"

#include "cantoreldoc.h"
#include "cantorelview.h"
#include "sheetlayout.h"
#include "vectorsheetpdf.h"

#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <memory>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Every song allocates and frees a few blocks of megabytes: the capture, the
// bitmap read back, the PDF's samples. Keeping freed memory in the heap lets the
// next block reuse it; handing it back to the system makes every song pay the
// page faults of fresh memory again, which cost more than the export itself.
void KeepFreedMemoryForReuse()
{
#ifdef __GLIBC__
    constexpr int kLargeBlock = 64 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, 4 * kLargeBlock);
#endif
}

// A sheet that cannot show its whole song is still written; the user is told.
void ReportHiddenLines(const CCantorelDoc &document, const QString &songPath, QTextStream &err)
{
    if (document.m_sheetLayout.hiddenLines > 0)
        err << songPath << ": " << OverflowReport(document.m_sheetLayout.hiddenLines) << Qt::endl;
}

// A fresh document for each song, as in a new window, so that nothing of one
// song (its title, say) shows in the next; null, said on `err`, when the song
// cannot be read.
std::unique_ptr<CCantorelDoc> ReadSong(const QString &songPath, int transposeSteps, QTextStream &err)
{
    auto document = std::make_unique<CCantorelDoc>();
    document->m_nTransposeSteps = transposeSteps;
    QString errorMessage;
    if (!document->OnOpenDocument(songPath, &errorMessage)) {
        err << "cantorel: " << errorMessage << Qt::endl;
        return nullptr;
    }
    return document;
}

// Shows the song of `next` in the one laid-out view; `shown` then holds it,
// and the document shown before goes.
void ShowSong(CCantorelView &view, std::unique_ptr<CCantorelDoc> &shown, std::unique_ptr<CCantorelDoc> next,
              const QString &songPath, QTextStream &err)
{
    view.SetDocument(next.get());
    shown = std::move(next);
    view.OnInitialUpdate();
    ReportHiddenLines(*shown, songPath, err);
}

// Says why the built-in chord list stands in for the library, when it does:
// once for a run of songs, not for every song.
void ReportLibraryNotice(const CCantorelDoc &document, QString &lastNotice, QTextStream &err)
{
    if (document.m_strLibraryNotice == lastNotice)
        return;
    lastNotice = document.m_strLibraryNotice;
    if (!lastNotice.isEmpty())
        err << "cantorel: " << lastNotice << Qt::endl;
}

// Writes the sheet's two files at once, as the window's Save does five seconds apart.
bool ExportSheet(CCantorelView &view, QTextStream &out, QTextStream &err)
{
    QString errorMessage;
    const bool bitmapSaved = view.SaveSheetBitmap(&errorMessage);
    view.PdfTimer().stop();
    if (!bitmapSaved) {
        err << "cantorel: " << errorMessage << Qt::endl;
        return false;
    }
    out << view.GetDocument()->m_strBmpPath << Qt::endl;
    if (!view.WriteSheetPdf(&errorMessage)) {
        err << "cantorel: " << errorMessage << Qt::endl;
        return false;
    }
    out << view.GetDocument()->m_strPdfPath << Qt::endl;
    return true;
}

// A book named like a song is most likely a song typed where the book's name
// belongs; writing it would destroy that song.
bool MayWriteBook(const QString &bookPath, const QStringList &songPaths)
{
    const QFileInfo book(bookPath);
    const auto isBook = [&](const QString &songPath) { return QFileInfo(songPath) == book; };
    return bookPath.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)
           && !(book.exists() && std::any_of(songPaths.begin(), songPaths.end(), isBook));
}

} // namespace

int RunExportCommand(const QStringList &songPaths, int transposeSteps, QTextStream &out, QTextStream &err)
{
    KeepFreedMemoryForReuse();
    auto document = std::make_unique<CCantorelDoc>();
    CCantorelView view(document.get());
    view.OnInitialUpdate();

    bool allExported = true;
    QString libraryNotice;
    for (const QString &songPath : songPaths) {
        auto songDocument = ReadSong(songPath, transposeSteps, err);
        if (!songDocument) {
            allExported = false;
            continue;
        }
        ReportLibraryNotice(*songDocument, libraryNotice, err);
        ShowSong(view, document, std::move(songDocument), songPath, err);
        allExported = ExportSheet(view, out, err) && allExported;
    }
    return allExported ? 0 : 1;
}

int RunBookCommand(const QString &bookPath, const QStringList &songPaths, int transposeSteps, QTextStream &out,
                   QTextStream &err)
{
    if (!MayWriteBook(bookPath, songPaths)) {
        err << "cantorel: " << bookPath << ": not written, since a songbook is a file named *.pdf that is none of its songs"
            << Qt::endl;
        return 1;
    }

    auto document = std::make_unique<CCantorelDoc>();
    CCantorelView view(document.get());
    view.OnInitialUpdate();
    std::unique_ptr<CVectorSheetPdf> book;
    bool allRead = true;
    QString errorMessage;
    QString libraryNotice;
    for (const QString &songPath : songPaths) {
        auto songDocument = ReadSong(songPath, transposeSteps, err);
        if (!songDocument) {
            allRead = false;
            continue;
        }
        ReportLibraryNotice(*songDocument, libraryNotice, err);
        if (!book) {
            const QString title = songPaths.size() == 1 ? songDocument->SongTitle().trimmed() : QStringLiteral("Songbook");
            book = std::make_unique<CVectorSheetPdf>(bookPath, title);
        }
        ShowSong(view, document, std::move(songDocument), songPath, err);
        if (!book->AddSheet(view, &errorMessage)) {
            err << "cantorel: " << errorMessage << Qt::endl;
            return 1;
        }
        out << songPath << Qt::endl;
    }
    if (!book) {
        err << "cantorel: " << bookPath << ": not written, since none of its songs could be read" << Qt::endl;
        return 1;
    }
    if (!book->Commit(&errorMessage)) {
        err << "cantorel: " << errorMessage << Qt::endl;
        return 1;
    }
    return allRead ? 0 : 1;
}

int RunPrintCommand(const QString &songPath, int transposeSteps, QTextStream &err)
{
    CCantorelDoc document;
    document.m_nTransposeSteps = transposeSteps;
    CCantorelView view(&document);
    view.OnInitialUpdate();
    QString errorMessage;
    if (!document.OnOpenDocument(songPath, &errorMessage)) {
        err << "cantorel: " << errorMessage << Qt::endl;
        return 1;
    }
    if (!document.m_strLibraryNotice.isEmpty())
        err << "cantorel: " << document.m_strLibraryNotice << Qt::endl;
    view.OnInitialUpdate();
    ReportHiddenLines(document, songPath, err);
    // Without a printer, Qt would quietly print into a PDF file of no name.
    if (QPrinterInfo::defaultPrinter().isNull()) {
        err << "cantorel: no printer: " << songPath << " was not printed, since no default printer is set up"
            << Qt::endl;
        return 1;
    }
    QPrinter printer(QPrinter::HighResolution);
    if (!view.OnFilePrintDirect(printer)) {
        err << "cantorel: Could not start print job." << Qt::endl;
        return 1;
    }
    return 0;
}

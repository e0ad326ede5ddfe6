// Export of the sheet: the BMP at once, and the PDF of the same captured pixels
// when the timer started by the BMP step fires; and the sheet as a vector PDF.
#include "cantorelview.h"

#include "atomicwrite.h"
#include "cantoreldoc.h"
#include "modaldialogs.h"
#include "vectorsheetpdf.h"

#include <QBuffer>
#include <QFileDialog>
#include <QImageWriter>

namespace {

QByteArray EncodedAsBmp(const QImage &sheet)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "BMP").write(sheet);
    return bytes;
}

} // namespace

bool CCantorelView::SaveSheetBitmap(QString *errorMessage)
{
    const QImage sheet = CaptureSheet();
    // Taken after the capture, whose drawing records the song's title.
    SheetPdfJob job{EncodedAsBmp(sheet), m_pDocument->m_strPdfPath, m_pDocument->m_strTitle,
                    m_pDocument->GetPathName()};
    const QString &bitmapPath = m_pDocument->m_strBmpPath;
    if (!job.MayWrite(bitmapPath, errorMessage))
        return false;
    const bool saved = WriteFileAtomically(bitmapPath, job.bitmap, errorMessage);
    // The PDF step shows these very pixels, even when another song is opened
    // meanwhile or the bitmap file could not be written.
    m_pendingPdf = std::move(job);
    // Saved or not, the PDF step follows: a second Save restarts the wait.
    m_pdfTimer.start();
    return saved;
}

bool CCantorelView::WriteSheetPdf(QString *errorMessage)
{
    return WriteSheetPdfFile(m_pendingPdf, errorMessage);
}

void CCantorelView::OnExportVectorPdf()
{
    const QString &bitmapPdfPath = m_pDocument->m_strPdfPath;
    QString proposal;
    if (bitmapPdfPath.endsWith(QLatin1String(".pdf")))
        proposal = bitmapPdfPath.chopped(4) + QStringLiteral("-sheet.pdf");
    QFileDialog dialog(this, QStringLiteral("Export Vector PDF"), proposal);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({QStringLiteral("PDF Files (*.pdf)"), QStringLiteral("All files (*)")});
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QString errorMessage;
    if (!WriteVectorPdf(dialog.selectedFiles().first(), &errorMessage))
        ShowMessageBox(this, QMessageBox::Warning, errorMessage);
}

bool CCantorelView::WriteVectorPdf(const QString &path, QString *errorMessage)
{
    const SheetPdfJob song{{}, {}, {}, m_pDocument->GetPathName()};
    if (!song.MayWrite(path, errorMessage))
        return false;
    CVectorSheetPdf pdf(path, m_pDocument->SongTitle().trimmed());
    return pdf.AddSheet(*this, errorMessage) && pdf.Commit(errorMessage);
}

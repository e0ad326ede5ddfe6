// Export of the sheet: the BMP at once, and the PDF of the same captured pixels
// when the timer started by the BMP step fires.
#include "cantorelview.h"

#include "atomicwrite.h"
#include "cantoreldoc.h"

#include <QBuffer>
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

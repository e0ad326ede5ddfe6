#include "vectorsheetpdf.h"

#include "cantorelview.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPdfWriter>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

const QMarginsF kPageMargins(10, 10, 10, 10); // millimetres

QString FileError(const QSaveFile &file)
{
    return QStringLiteral("%1: %2").arg(file.fileName(), file.errorString());
}

} // namespace

CVectorSheetPdf::CVectorSheetPdf(const QString &path, const QString &title)
    : m_file(path)
    , m_title(title)
{
}

CVectorSheetPdf::~CVectorSheetPdf() = default;

bool CVectorSheetPdf::Begin(QString *errorMessage)
{
    // The file would replace whatever stands at its path, or at the end of
    // a symbolic link there: a FIFO, or a device such as /dev/null.
    const QFileInfo target(m_file.fileName());
    if (target.exists() && !target.isFile()) {
        if (errorMessage)
            *errorMessage = QStringLiteral("%1: not a regular file").arg(m_file.fileName());
        return false;
    }
    if (!m_file.open(QIODevice::WriteOnly)) {
        if (errorMessage)
            *errorMessage = FileError(m_file);
        return false;
    }
    m_writer = std::make_unique<QPdfWriter>(&m_file);
    m_writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, kPageMargins,
                                        QPageLayout::Millimeter));
    m_writer->setTitle(m_title);
    m_writer->setCreator(QStringLiteral("Cantorel"));
    if (!m_painter.begin(m_writer.get())) {
        if (errorMessage)
            *errorMessage = QStringLiteral("%1: the PDF could not be started").arg(m_file.fileName());
        m_file.cancelWriting();
        return false;
    }
    return true;
}

bool CVectorSheetPdf::AddSheet(CCantorelView &view, QString *errorMessage)
{
    if (m_pageCount == 0 ? !Begin(errorMessage) : !m_writer->newPage()) {
        if (errorMessage && m_pageCount > 0)
            *errorMessage = FileError(m_file);
        return false;
    }
    ++m_pageCount;

    // The painter's origin is the top-left corner inside the margins.
    const qreal width = m_writer->width();
    const qreal height = m_writer->height();
    const qreal scale = std::min(width / CCantorelView::kWidth, height / CCantorelView::kHeight);
    m_painter.save();
    m_painter.translate((width - scale * CCantorelView::kWidth) / 2, (height - scale * CCantorelView::kHeight) / 2);
    m_painter.scale(scale, scale);
    view.DrawSheet(m_painter);
    m_painter.restore();
    return true;
}

bool CVectorSheetPdf::Commit(QString *errorMessage)
{
    if (m_pageCount == 0) {
        if (errorMessage)
            *errorMessage = QStringLiteral("%1: not written, since no sheet went into it").arg(m_file.fileName());
        return false;
    }
    const bool painted = m_painter.end();
    const bool writeFailed = m_file.error() != QFileDevice::NoError;
    // The last buffered bytes are flushed here and not in commit(), which
    // would not notice their write failing (a full disk). After a failed
    // write the flush tries the bytes still buffered again, and its failure
    // gives the system's reason, where the file's own error text does not.
    if (!m_file.flush()) {
        if (errorMessage)
            *errorMessage = QStringLiteral("%1: %2").arg(m_file.fileName(), QString::fromLocal8Bit(std::strerror(errno)));
        m_file.cancelWriting();
        return false;
    }
    if (!painted || writeFailed) {
        if (errorMessage)
            *errorMessage = FileError(m_file);
        m_file.cancelWriting();
        return false;
    }
    if (!m_file.commit()) {
        if (errorMessage)
            *errorMessage = FileError(m_file);
        return false;
    }
    return true;
}

#include "sheetpdf.h"

#include "atomicwrite.h"
#include "pdfw.h"

#include <QFile>

#include <algorithm>
#include <cstring>

#include <sys/stat.h>

namespace {

// A4 in points, as the page size of the document.
constexpr float kA4Width = 595.27557f;
constexpr float kA4Height = 841.88977f;

// The sheet is placed a little larger than the page; its right and top
// margins fall off the page.
constexpr float kSheetWidth = 605.0f;
constexpr float kSheetHeight = 850.0f;

// Copies UTF-8 `text` into a 64-byte information field: at most 63 bytes,
// never ending inside a character, and the zero. The bytes after the zero stay
// as they are (zero in a fresh PdfwInfo).
void SetInfoText(char (&field)[kPdfwInfoFieldSize], const QByteArray &text)
{
    qsizetype length = std::min<qsizetype>(text.size(), sizeof field - 1);
    // A byte 10xxxxxx continues the character before it.
    while (length < text.size() && length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        --length;
    const QByteArray cut = text.left(length);
    std::memcpy(field, cut.constData(), cut.size());
    field[cut.size()] = '\0';
}

// The reason for a writer's failure code, which is a negative errno value.
QString ReasonFor(int code)
{
    return QString::fromLocal8Bit(std::strerror(-code));
}

bool IsSameFile(const QString &first, const QString &second)
{
    struct stat firstStatus {};
    struct stat secondStatus {};
    return ::stat(QFile::encodeName(first).constData(), &firstStatus) == 0
           && ::stat(QFile::encodeName(second).constData(), &secondStatus) == 0
           && firstStatus.st_dev == secondStatus.st_dev && firstStatus.st_ino == secondStatus.st_ino;
}

} // namespace

bool SheetPdfJob::MayWrite(const QString &path, QString *errorMessage) const
{
    if (songPath.isEmpty() || !IsSameFile(path, songPath))
        return true;
    if (errorMessage)
        *errorMessage = QStringLiteral("%1: not written, since it is the song itself").arg(path);
    return false;
}

bool WriteSheetPdfFile(const SheetPdfJob &job, QString *errorMessage)
{
    if (!job.MayWrite(job.pdfPath, errorMessage))
        return false;

    PdfwInfo info{};
    SetInfoText(info.creator, "Cantorel");
    SetInfoText(info.producer, "Cantorel");
    SetInfoText(info.title, job.title.toUtf8());
    SetInfoText(info.author, "Pellandor");
    SetInfoText(info.subject, job.title.toUtf8());
    // Given a creation date, the writer does not put in the clock's.
    SetInfoText(info.creation_date, "Today");

    PdfwDocument *pdf = pdfw_new_document(kA4Width, kA4Height, &info);
    if (!pdf) {
        if (errorMessage)
            *errorMessage = QStringLiteral("%1: not enough memory for the PDF document").arg(job.pdfPath);
        return false;
    }
    // A page without the sheet is no export: nothing is written then.
    const auto *bitmap = reinterpret_cast<const uint8_t *>(job.bitmap.constData());
    int result = pdfw_new_page(pdf) ? 0 : pdf->error_code;
    if (result >= 0)
        result = pdfw_put_image(pdf, 0, 0, kSheetWidth, kSheetHeight, bitmap, job.bitmap.size());
    bool written = false;
    if (result < 0) {
        if (errorMessage)
            *errorMessage = QStringLiteral("%1: the sheet could not be placed on the page: %2")
                                .arg(job.pdfPath, QString::fromLocal8Bit(pdf->error_text));
    } else {
        written = WriteFileAtomically(
            job.pdfPath,
            [pdf](const QString &temporaryPath, QString *reason) {
                const int saved = pdfw_save_to_path(pdf, QFile::encodeName(temporaryPath).constData());
                if (saved < 0)
                    *reason = ReasonFor(saved);
                return saved >= 0;
            },
            errorMessage);
    }
    pdfw_free_document(pdf);
    return written;
}

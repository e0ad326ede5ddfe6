#pragma once

#include <QPainter>
#include <QSaveFile>
#include <QString>

#include <memory>

class CCantorelView;
class QPdfWriter;

// A PDF of song sheets drawn as vectors through the canvas: one A4 portrait
// page per sheet, the whole sheet scaled to fit inside margins of 10 mm and
// centred; text stays text, in its fonts embedded as subsets. The file is
// written to a temporary file beside its path and takes its place only when
// complete, so a failure leaves any earlier file as it was.
class CVectorSheetPdf {
public:
    CVectorSheetPdf(const QString &path, const QString &title);
    ~CVectorSheetPdf();
    CVectorSheetPdf(const CVectorSheetPdf &) = delete;
    CVectorSheetPdf &operator=(const CVectorSheetPdf &) = delete;

    // Draws the sheet that `view` shows on a page of its own. False, with the
    // reason in `errorMessage`, when the file cannot be started.
    bool AddSheet(CCantorelView &view, QString *errorMessage);
    // Completes the file and puts it in place. False, with the reason in
    // `errorMessage`, when it cannot be written or holds no page.
    bool Commit(QString *errorMessage);

private:
    bool Begin(QString *errorMessage);

    QSaveFile m_file;
    const QString m_title;
    std::unique_ptr<QPdfWriter> m_writer;
    QPainter m_painter;
    int m_pageCount = 0;
};

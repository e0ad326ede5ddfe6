#pragma once

#include <QByteArray>
#include <QString>

// What the PDF step of an export needs: the sheet as the BMP bytes of the first
// step, where the PDF goes, the song title for the document information, and
// the song, which no export file may replace.
struct SheetPdfJob {
    QByteArray bitmap;
    QString pdfPath;
    QString title;
    QString songPath;

    // False, with the reason in `errorMessage`, when writing `path` would
    // replace the song itself: the same path, as for a song named "x.bmp", or
    // another name of the same file (a hard or symbolic link).
    bool MayWrite(const QString &path, QString *errorMessage) const;
};

// Writes a one-page A4 PDF showing the bitmap at 0, 0 with 605 x 850 points,
// replacing an earlier file only once the new one is complete. False, with the
// path and the reason in `errorMessage`, when the file may not or cannot be
// written; an earlier file then stays as it was.
bool WriteSheetPdfFile(const SheetPdfJob &job, QString *errorMessage = nullptr);

#pragma once

#include "chordcollection.h"
#include "rect.h"
#include "sheetlayout.h"

#include <QIODevice>
#include <QObject>
#include <QString>
#include <QStringList>

class Canvas;

// The one song the program shows: its normalised text, the chord slots collected
// from the chord library, the export paths and what the view and drawing share.
class CCantorelDoc : public QObject {
    Q_OBJECT

public:
    explicit CCantorelDoc(QObject *parent = nullptr);

    // Derives the export paths, then opens and reads the song; a 0-byte file is
    // opened without reading. On failure `errorMessage` says why; the text, slots
    // and font height stay as they were.
    bool OnOpenDocument(const QString &path, QString *errorMessage = nullptr);
    bool OnNewDocument();

    // Reads a whole song from `archive`; false when no 7-bit character is left.
    bool Serialize(QIODevice &archive);

    // Fills the chord slots for a song text: the song's own chords first, then
    // the library's.
    void LoadChordLibrary(const QString &song);

    // Draws the song text from the top-left corner of m_rcText at m_nFontHeight,
    // in the columns of m_sheetLayout, chord names in teal above the lyrics; a
    // title line also sets m_strTitle.
    void DrawSong(Canvas &canvas);

    // Chooses m_nFontHeight and m_sheetLayout so that the song reads on one
    // page in m_rcText, measuring with the fonts of `metrics`. Nothing to do
    // before there is a song and an area.
    void FitSong(Canvas &metrics);
    // Lays the song out again at m_nFontHeight as it stands, in as many
    // columns as before.
    void LayOutSong(Canvas &metrics);

    // The path of the song last opened and its file name (empty for New).
    QString GetPathName() const { return m_strPathName; }
    QString GetTitle() const;

    QString m_strChords[kChordSlotCount];
    QString m_strSong;
    QString m_strBmpPath;
    QString m_strPdfPath;
    QString m_strTitle;
    Rect m_rcText;
    int m_nChords = 0;
    int m_nFontHeight = 0;
    // Why each of the song's own chord definitions that cannot be used is left out.
    QStringList m_strDefinitionProblems;
    SheetLayout m_sheetLayout;

signals:
    // A song was read; the view repaints its song area at once.
    void songRead();
    // The song was laid out anew; m_sheetLayout may say that lines are not shown.
    void songLaidOut();

private:
    bool HasSongAndArea() const;

    QString m_strPathName;
};

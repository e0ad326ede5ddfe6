#pragma once

#include "chordcollection.h"
#include "rect.h"
#include "sheetlayout.h"
#include "transposition.h"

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

    // Opens and reads the song and derives its export paths; a 0-byte file
    // gives an empty song. On failure `errorMessage` says why: a file that does
    // not open changes nothing, a failed read leaves no song and no export paths.
    bool OnOpenDocument(const QString &path, QString *errorMessage = nullptr);
    bool OnNewDocument();

    // Reads a whole song from `archive`; false, with no song left, when no
    // 7-bit character is left.
    bool Serialize(QIODevice &archive);

    // Fills the chord slots for a song text: the song's own chords first, then
    // the library's; transposed, the library's for the names shown.
    void LoadChordLibrary(const QString &song);

    // How the song is shown: its own {transpose:} plus m_nTransposeSteps,
    // spelled for its {key:}. At 0 every chord name stays as written.
    Transposition GetTransposition() const;
    // Sets the steps added to the song's own transposition and collects the
    // chord slots again for the names now shown; the song is fitted anew by
    // the caller, since the new names may be wider.
    void SetTransposeSteps(int steps);

    // Draws the song text from the top-left corner of m_rcText at m_nFontHeight,
    // in the columns of m_sheetLayout, chord names in teal above the lyrics; a
    // title line also sets m_strTitle.
    void DrawSong(Canvas &canvas);
    // The title that drawing the song records, found without showing it and
    // without touching m_strTitle: that of its last title line, or empty.
    QString SongTitle() const;

    // Chooses m_nFontHeight and m_sheetLayout so that the song reads on one
    // page in m_rcText, measuring with the fonts of `metrics` (nothing to choose
    // before there is a song and an area); announces the layout either way.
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
    int m_nTransposeSteps = 0; // added by the user (Key menu, command line), -11 to 11
    // Why each of the song's own chord definitions that cannot be used is left out.
    QStringList m_strDefinitionProblems;
    // Why the built-in chord list stood in for the library at the last read
    // (no home folder, a library that cannot be read); empty otherwise.
    QString m_strLibraryNotice;
    SheetLayout m_sheetLayout;

signals:
    // A read gave new song text and chord slots (none after an empty file or a
    // failed read); the view shows them at once.
    void songRead();
    // The song was laid out anew; m_sheetLayout may say that lines are not shown.
    void songLaidOut();

private:
    bool HasSongAndArea() const;
    void ClearSong();

    QString m_strPathName;
};

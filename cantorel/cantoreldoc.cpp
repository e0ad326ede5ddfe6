#include "cantoreldoc.h"

#include "chordlibrary.h"
#include "defaultchordlist.h"
#include "songchords.h"
#include "songfit.h"
#include "songkey.h"
#include "songtext.h"

#include <QFile>
#include <QFileInfo>

CCantorelDoc::CCantorelDoc(QObject *parent)
    : QObject(parent)
{
}

bool CCantorelDoc::OnOpenDocument(const QString &path, QString *errorMessage)
{
    // The dot must be in the file name: one in a folder name ("x.d/song",
    // "./song") would put the export files outside the song's folder.
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot < path.lastIndexOf(u'/') + 1) {
        if (errorMessage)
            *errorMessage = QStringLiteral("%1: the file name has no \".\", so no export file names can be derived from it.").arg(path);
        return false;
    }
    const QString exportStem = path.left(dot + 1);

    // A file that does not open leaves the document as it was, export paths
    // included, so that Save keeps writing the shown song under its own names.
    // Reading anything but a regular file (a FIFO) could wait forever.
    if (QFileInfo::exists(path) && !QFileInfo(path).isFile()) {
        if (errorMessage)
            *errorMessage = QStringLiteral("%1: not a regular file").arg(path);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (errorMessage)
            *errorMessage = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    // An empty file is an empty song. A failed read shows no song and leaves
    // no export paths, so that no sheet is saved under this file's names or
    // the previous song's.
    if (file.size() == 0) {
        ClearSong();
    } else if (!Serialize(file)) {
        m_strBmpPath.clear();
        m_strPdfPath.clear();
        if (errorMessage)
            *errorMessage = QStringLiteral("%1: Failed to open document.").arg(path);
        return false;
    }
    m_strBmpPath = exportStem + QStringLiteral("bmp");
    m_strPdfPath = exportStem + QStringLiteral("pdf");
    m_strPathName = path;
    return true;
}

bool CCantorelDoc::OnNewDocument()
{
    m_strPathName.clear();
    return true;
}

bool CCantorelDoc::Serialize(QIODevice &archive)
{
    const QString song = NormalisedSongText(archive.readAll());
    if (song.isEmpty()) {
        ClearSong();
        return false;
    }
    m_strSong = song;
    m_nFontHeight = SongFontHeight(m_strSong);
    m_sheetLayout = SheetLayout{};
    LoadChordLibrary(m_strSong);
    emit songRead();
    return true;
}

void CCantorelDoc::ClearSong()
{
    m_strSong.clear();
    m_nChords = 0;
    m_sheetLayout = SheetLayout{};
    emit songRead();
}

void CCantorelDoc::LoadChordLibrary(const QString &song)
{
    const SongChords ownChords = DefinedChords(song);
    m_strDefinitionProblems = ownChords.problems;
    m_strLibraryNotice.clear();
    const QStringList libraryLines = ReadSongLibraryLines(ChordLibraryPath(), DefaultChordList(), &m_strLibraryNotice);
    const Transposition transposition = SongTransposition(song, m_nTransposeSteps);
    // The song's own fingerings are for the key it is written in: transposed,
    // every name shown takes its line from the library.
    const QStringList chordSlots = transposition.Steps() == 0
                                       ? SongChordSlots(song, ownChords.libraryLines, libraryLines)
                                       : CollectTransposedChordSlots(song, libraryLines, transposition);
    m_nChords = static_cast<int>(chordSlots.size());
    for (int i = 0; i < m_nChords; ++i)
        m_strChords[i] = chordSlots[i];
}

Transposition CCantorelDoc::GetTransposition() const
{
    return SongTransposition(m_strSong, m_nTransposeSteps);
}

void CCantorelDoc::SetTransposeSteps(int steps)
{
    m_nTransposeSteps = NormalisedSteps(steps);
    if (!m_strSong.isEmpty())
        LoadChordLibrary(m_strSong);
}

bool CCantorelDoc::HasSongAndArea() const
{
    return !m_strSong.isEmpty() && m_rcText.width() > 0 && m_rcText.height() > 0;
}

void CCantorelDoc::FitSong(Canvas &metrics)
{
    if (HasSongAndArea()) {
        const SongFit fit = ::FitSong(metrics, m_strSong, m_rcText, GetTransposition());
        m_nFontHeight = fit.fontHeight;
        m_sheetLayout = fit.layout;
    }
    emit songLaidOut();
}

void CCantorelDoc::LayOutSong(Canvas &metrics)
{
    if (!HasSongAndArea())
        return;
    m_sheetLayout = LayOutSongAtHeight(metrics, m_strSong, m_rcText, m_nFontHeight, m_sheetLayout.columns,
                                       GetTransposition());
    emit songLaidOut();
}

QString CCantorelDoc::GetTitle() const
{
    return m_strPathName.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(m_strPathName).fileName();
}

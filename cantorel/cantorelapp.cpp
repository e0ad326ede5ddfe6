/*
 * Runs the program around one CCantorelDoc. InitInstance loads the settings, builds the view and
 * frame, routes the frame's commands to OnCommand and the document's layouts to the frame's
 * hidden-line count, then opens the command-line song or a new document. OnCommand sends each
 * command id either to a handler here or to the view, and refreshes the frame title after the
 * commands that reread or transpose the song. Every open goes through OpenSong, which shows
 * failures and updates the title, the recent files and the view. The last folder and the recent
 * files live in QSettings and are written again on each change.
 */
#include "cantorelapp.h"

#include "aboutdlg.h"
#include "cantorelview.h"
#include "chordlibrary.h"
#include "mainframe.h"
#include "modaldialogs.h"
#include "resourceids.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QSettings>

namespace {

const QStringList kOpenFilters = {
    QStringLiteral("Song Files (*.cho *.crd *.chopro *.chord *.pro *.txt)"),
    QStringLiteral("All files (*)"),
};

// The last three characters of names that are never songs; the test is
// case-sensitive, so SONG.PDF opens.
const QStringList kNotSongEndings = {QStringLiteral("pdf"), QStringLiteral("bmp"), QStringLiteral(".sc")};

// Both names together choose where QSettings keeps the keys "Settings/lastdir" and "Recent File
// List/FileN".
const QString kSettingsCompany = QStringLiteral("Orvane");
const QString kSettingsProgram = QStringLiteral("Guitar Cantorel");

} // namespace

CCantorelApp::CCantorelApp() = default;

CCantorelApp::~CCantorelApp() = default;

bool CCantorelApp::InitInstance(const QString &songPath, int transposeSteps)
{
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/cantorel/cantorel.svg")));
    // Loaded first, since the frame receives the recent files just below.
    LoadSettings();

    m_pView = new CCantorelView(&m_document);
    m_pMainWnd = std::make_unique<CMainFrame>(m_pView);
    m_pMainWnd->SetRecentFiles(m_recentFiles);
    connect(m_pMainWnd.get(), &CMainFrame::commandTriggered, this, &CCantorelApp::OnCommand);
    // Connected before the first song opens, so the frame hears of that song's first layout too.
    connect(&m_document, &CCantorelDoc::songLaidOut, this,
            [this] { m_pMainWnd->SetHiddenLines(m_document.m_sheetLayout.hiddenLines); });

    // A song that fails to open returns false before the window is ever shown.
    if (songPath.isEmpty())
        OnFileNew();
    else if (!OpenSong(songPath, transposeSteps))
        return false;

    m_pMainWnd->show();
    return true;
}

void CCantorelApp::OnCommand(int id)
{
    switch (id) {
    case ID_FILE_NEW: OnFileNew(); break;
    case ID_FILE_OPEN: OnFileOpen(); break;
    case ID_FILE_PRINT_SETUP: OnFilePrintSetup(); break;
    case ID_APP_ABOUT: OnAppAbout(); break;
    case ID_APP_EXIT: m_pMainWnd->close(); break;
    case ID_REFRESH: m_pView->OnRefresh(); UpdateFrameTitle(); break;
    case ID_SAVE_TO_FILES: m_pView->SaveSheetBitmap(); break;
    case ID_EXPORT_VECTOR_PDF: m_pView->OnExportVectorPdf(); break;
    case ID_FILE_PRINT: m_pView->OnFilePrint(GetPrinter()); break;
    case ID_FILE_PRINT_PREVIEW: m_pView->OnFilePrintPreview(GetPrinter()); break;
    case ID_FONT_LARGER: m_pView->OnFontLarger(); break;
    case ID_FONT_SMALLER: m_pView->OnFontSmaller(); break;
    case ID_TRANSPOSE_UP: m_pView->OnTransposeUp(); UpdateFrameTitle(); break;
    case ID_TRANSPOSE_DOWN: m_pView->OnTransposeDown(); UpdateFrameTitle(); break;
    case ID_ORIGINAL_KEY: m_pView->OnOriginalKey(); UpdateFrameTitle(); break;
    case ID_EDIT_CHORDS: m_pView->OnEditChords(); break;
    case ID_HELP_FILE: m_pView->OnHelpFile(); break;
    default:
        // Each recent-file id maps to an index in m_recentFiles: ID_FILE_MRU_FILE1 + 2 opens the
        // third entry.
        if (id >= ID_FILE_MRU_FILE1 && id < ID_FILE_MRU_FILE1 + kRecentFileCount)
            OnOpenRecentFile(id - ID_FILE_MRU_FILE1);
        // Save, Copy, Paste and the panes have no handler: their keys do nothing.
        break;
    }
}

// An untitled document that keeps what it showed; the view fills its name
// boxes again from it.
void CCantorelApp::OnFileNew()
{
    m_document.OnNewDocument();
    UpdateFrameTitle();
    m_pView->OnInitialUpdate();
}

void CCantorelApp::OnFileOpen()
{
    if (m_strLastDir.isEmpty()) {
        m_strLastDir = ChordLibraryFolder();
        SaveSettings();
    }

    QFileDialog dialog(m_pMainWnd.get(), QString(), m_strLastDir);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(kOpenFilters);
    // A cancelled dialog changes nothing, not even the remembered folder.
    if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;

    const QString path = dialog.selectedFiles().first();
    if (kNotSongEndings.contains(path.right(3))) {
        ShowMessageBox(m_pMainWnd.get(), QMessageBox::Critical, QStringLiteral("File is not a song file!"));
        return;
    }
    // The folder is remembered before the song is read, so it stays even when opening fails.
    m_strLastDir = path.left(path.lastIndexOf(u'/'));
    SaveSettings();
    OpenDocumentFile(path);
}

void CCantorelApp::OnFilePrintSetup()
{
    // The dialog edits the shared printer, so later Print and Print Preview use its page settings.
    QPageSetupDialog dialog(&GetPrinter(), m_pMainWnd.get());
    RunModal(dialog);
}

void CCantorelApp::OnAppAbout()
{
    CAboutDlg about(m_pMainWnd.get());
    RunModal(about);
}

bool CCantorelApp::OpenSong(const QString &path, int transposeSteps)
{
    const QString openPath = m_document.GetPathName();
    // Comparing QFileInfo objects matches a relative and an absolute name of the same file; that
    // song is only raised and moved up the recent files, with `transposeSteps` ignored.
    if (!openPath.isEmpty() && QFileInfo(path) == QFileInfo(openPath)) {
        m_pMainWnd->raise();
        m_pMainWnd->activateWindow();
        AddToRecentFileList(openPath);
        return true;
    }
    // The song shown keeps its key when another fails to open.
    const int shownSteps = m_document.m_nTransposeSteps;
    // Set before reading, because the read collects the chord slots for this transposition.
    m_document.m_nTransposeSteps = transposeSteps;
    QString errorMessage;
    if (!m_document.OnOpenDocument(path, &errorMessage)) {
        m_document.m_nTransposeSteps = shownSteps;
        ShowMessageBox(m_pMainWnd.get(), QMessageBox::Warning, errorMessage);
        return false;
    }
    UpdateFrameTitle();
    AddToRecentFileList(path);
    m_pView->OnInitialUpdate();
    return true;
}

// A recent file that no longer opens leaves the list.
void CCantorelApp::OnOpenRecentFile(int index)
{
    if (index >= m_recentFiles.size())
        return;
    // OpenDocumentFile has already shown why; the entry is dropped and the shortened list saved.
    if (!OpenDocumentFile(m_recentFiles[index])) {
        m_recentFiles.removeAt(index);
        m_pMainWnd->SetRecentFiles(m_recentFiles);
        SaveSettings();
    }
}

void CCantorelApp::UpdateFrameTitle()
{
    m_pMainWnd->SetDocumentTitle(m_document.GetTitle());
    m_pMainWnd->SetTransposition(m_document.GetTransposition().Steps());
}

void CCantorelApp::AddToRecentFileList(const QString &path)
{
    // Absolute paths make removeAll catch the same file under another name, so a reopened song
    // moves to the top instead of appearing twice.
    const QString absolutePath = QFileInfo(path).absoluteFilePath();
    m_recentFiles.removeAll(absolutePath);
    m_recentFiles.prepend(absolutePath);
    while (m_recentFiles.size() > kRecentFileCount)
        m_recentFiles.removeLast();
    m_pMainWnd->SetRecentFiles(m_recentFiles);
    SaveSettings();
}

QPrinter &CCantorelApp::GetPrinter()
{
    // Made on first use and kept, so page settings last for the session.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

void CCantorelApp::LoadSettings()
{
    QSettings settings(kSettingsCompany, kSettingsProgram);
    m_strLastDir = settings.value(QStringLiteral("Settings/lastdir")).toString();
    m_recentFiles.clear();
    for (int i = 1; i <= kRecentFileCount; ++i) {
        const QString path = settings.value(QStringLiteral("Recent File List/File%1").arg(i)).toString();
        // Empty keys are skipped, so gaps in the stored list close up.
        if (!path.isEmpty())
            m_recentFiles.append(path);
    }
}

void CCantorelApp::SaveSettings() const
{
    QSettings settings(kSettingsCompany, kSettingsProgram);
    if (!m_strLastDir.isEmpty())
        settings.setValue(QStringLiteral("Settings/lastdir"), m_strLastDir);
    for (int i = 1; i <= kRecentFileCount; ++i) {
        const QString key = QStringLiteral("Recent File List/File%1").arg(i);
        // Keys past the list's end are removed, so a shortened list leaves no old entries behind.
        if (i <= m_recentFiles.size())
            settings.setValue(key, m_recentFiles[i - 1]);
        else
            settings.remove(key);
    }
}

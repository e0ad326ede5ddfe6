/*
 * Drives the whole application through CCantorelApp: start-up with or without a song and transpose
 * steps, the File commands, recent files, the key and font commands, and the window title they
 * produce. Modal dialogs never block. SetUp installs an answerer that records each message box's
 * text and the folder each file dialog starts in, and answers a file dialog with chosenFile or a
 * cancel. TemporaryHome gives each test its own home folder, and the songs are written under it.
 * Some tests compare screen grabs of the chord slots with an offscreen rendering of a new view on
 * the same song.
 */
#include "aboutdlg.h"
#include "cantorelapp.h"
#include "cantorelview.h"
#include "chordlibrary.h"
#include "mainframe.h"
#include "modaldialogs.h"
#include "resourceids.h"
#include "testsupport.h"
#include "viewcontrols.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QScreen>
#include <QLabel>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class CantorelAppTest : public ::testing::Test {
protected:
    TemporaryHome home;
    CCantorelApp app;
    QStringList messages;
    QStringList dialogFolders; // where each file dialog started
    QString chosenFile;        // what the file dialog answers; empty cancels

    void SetUp() override
    {
        // The returned value stands in for what exec would give: Ok for a message box, Accepted
        // after selecting chosenFile, Rejected for a file dialog when chosenFile is empty, and
        // Rejected for any other dialog.
        SetModalAnswerer([this](QDialog &dialog) {
            if (auto *box = qobject_cast<QMessageBox *>(&dialog)) {
                messages << box->text();
                return int(QMessageBox::Ok);
            }
            if (auto *files = qobject_cast<QFileDialog *>(&dialog)) {
                dialogFolders << files->directory().absolutePath();
                if (chosenFile.isEmpty())
                    return int(QDialog::Rejected);
                files->selectFile(chosenFile);
                return int(QDialog::Accepted);
            }
            return int(QDialog::Rejected);
        });
    }
    void TearDown() override { SetModalAnswerer({}); }

    QString Song(const QString &name, const QByteArray &text = "[G]Hey [C]there\n")
    {
        const QString path = home.path() + "/" + name;
        WriteFile(path, text);
        return path;
    }

    QVariant Setting(const QString &key)
    {
        // Reads the same settings store the application writes, so tests can check the saved last
        // folder and the recent file list as they persist.
        return QSettings("Orvane", "Guitar Cantorel").value(key);
    }

    QString NameBoxText(int slot)
    {
        // Slot numbers count from IDC_NAME_BOX_FIRST, so slot 0 is the first name box.
        return static_cast<CNameBox *>(app.GetView()->GetDlgItem(IDC_NAME_BOX_FIRST + slot))->toPlainText();
    }
};

} // namespace

TEST_F(CantorelAppTest, StartsWithAnEmptyUntitledSheet)
{
    ASSERT_TRUE(app.InitInstance(QString()));
    EXPECT_TRUE(app.GetMainWnd()->isVisible());
    EXPECT_EQ(app.GetMainWnd()->windowTitle(), "Guitar Cantorel - Untitled");
    EXPECT_TRUE(app.GetDocument().m_strSong.isEmpty());
    // The text rectangle matches the size of the song area in the view layout, placed at the
    // origin.
    EXPECT_EQ(app.GetDocument().m_rcText, (Rect{0, 0, 638, 733}));
}

TEST_F(CantorelAppTest, ASongOnTheCommandLineFillsTheNameBoxes)
{
    ASSERT_TRUE(app.InitInstance(Song("start.cho")));
    EXPECT_EQ(app.GetMainWnd()->windowTitle(), "Guitar Cantorel - start.cho");
    EXPECT_EQ(app.GetDocument().m_nChords, 2);
    // A name box holds the chord name, a newline, then one line that marks open and muted strings.
    EXPECT_EQ(NameBoxText(0), "C\n       o  o");
    EXPECT_EQ(NameBoxText(1), "G\n    o oo  ");
    // An unused slot shows a single space rather than being empty.
    EXPECT_EQ(NameBoxText(2), " ");
}

// What the window shows of the chord slots after Open, a recent file and
// Refresh must be what a fresh window shows of the same song, pixel for pixel.
TEST_F(CantorelAppTest, SlotsOnScreenMatchAFreshSheetAfterOpenRecentFileAndRefresh)
{
    // Twenty chords of the default library, then two others.
    const QString twenty = Song("twenty.cho", "[A][Bb][B][C][D][E][F][F#][G][Am][Bm][Cm][Dm][Em][Fm][Gm][A7][B7][C7][D7]la\n");
    const QString two = Song("two.cho", "[G]Down by the [Am]river\n");
    ASSERT_TRUE(app.InitInstance(QString()));
    CMainFrame *frame = app.GetMainWnd();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    CCantorelView *view = app.GetView();
    // The area covers the bottom 194 pixels of the view, where both rows of name boxes and
    // diagrams sit, mapped into frame coordinates for the grab.
    const QRect slotArea(view->mapTo(frame, QPoint(0, CCantorelView::kHeight - 194)), QSize(CCantorelView::kWidth, 194));

    const auto onScreen = [&] {
        QCoreApplication::processEvents();
        // The screen is grabbed instead of rendering the widget, so stale pixels the window still
        // shows are caught. The grab is converted to RGB32 so QImage equality compares pixels in
        // the same format as freshSheet.
        return frame->screen()->grabWindow(frame->winId()).toImage().copy(slotArea).convertToFormat(QImage::Format_RGB32);
    };
    const auto freshSheet = [&](const QString &path) {
        CCantorelDoc document;
        CCantorelView freshView(&document);
        // The first OnInitialUpdate does the one-time layout, and the second, after the read,
        // fills the slots from the song.
        freshView.OnInitialUpdate();
        EXPECT_TRUE(document.OnOpenDocument(path));
        freshView.OnInitialUpdate();
        QImage sheet(CCantorelView::kWidth, CCantorelView::kHeight, QImage::Format_RGB32);
        freshView.render(&sheet);
        return sheet.copy(QRect(0, CCantorelView::kHeight - 194, CCantorelView::kWidth, 194));
    };

    // Twenty chords fill every slot. Opening the two-chord song next must blank slots 2 to 19, and
    // the comparison catches any that still show a chord.
    ASSERT_TRUE(app.OpenDocumentFile(twenty)); // as File > Open does after its dialog
    ASSERT_EQ(app.GetDocument().m_nChords, 20);
    EXPECT_EQ(onScreen(), freshSheet(twenty)) << "Open from an empty start";

    ASSERT_TRUE(app.OpenDocumentFile(two));
    ASSERT_EQ(app.GetDocument().m_nChords, 2);
    EXPECT_EQ(onScreen(), freshSheet(two)) << "Open after twenty chords";

    // The second recent entry is the song opened before the current one, here the twenty-chord
    // song.
    app.OnCommand(ID_FILE_MRU_FILE1 + 1);
    ASSERT_EQ(app.GetDocument().GetPathName(), twenty);
    EXPECT_EQ(onScreen(), freshSheet(twenty)) << "recent file";

    // The editor changes a chord; Refresh shows the new fingering.
    app.OnCommand(ID_FILE_MRU_FILE1 + 1);
    // The previous recent-file command made the twenty-chord song first, so that command reopened
    // the two-chord song, and this grab is its sheet under the old library.
    const QImage before = onScreen();
    QByteArray library = ReadFile(ChordLibraryPath());
    // Only G's line in the library file changes, so only its diagram can differ after Refresh.
    library.replace("[G],1,", "[G],3,");
    WriteFile(ChordLibraryPath(), library);
    app.OnCommand(ID_REFRESH);
    const QImage after = onScreen();
    EXPECT_NE(after, before);
    // Refresh rereads the library, so the window must now match a fresh view built with the
    // changed file.
    EXPECT_EQ(after, freshSheet(two)) << "Refresh";
}

// A song that reads as nothing (a byte-order mark alone) leaves no song on the sheet, and Save writes
// neither its files nor the previous song's.
TEST_F(CantorelAppTest, AFailedReadShowsNoSongAndSavesNothing)
{
    const QString good = Song("good.cho");
    ASSERT_TRUE(app.InitInstance(good));
    const QString bomOnly = Song("bom.cho", "\xef\xbb\xbf");
    // The failure is reported by exactly one message box.
    EXPECT_FALSE(app.OpenDocumentFile(bomOnly));
    EXPECT_EQ(messages.size(), 1);
    EXPECT_TRUE(app.GetDocument().m_strSong.isEmpty());
    EXPECT_EQ(app.GetDocument().m_nChords, 0);
    EXPECT_EQ(NameBoxText(0), " ");

    app.OnCommand(ID_SAVE_TO_FILES);
    // The PDF is written from a timer, so it is stopped here and WriteSheetPdf runs the step now.
    // That way neither the failed song nor the earlier one gets a file.
    app.GetView()->PdfTimer().stop();
    app.GetView()->WriteSheetPdf();
    for (const QString name : {"good.bmp", "good.pdf", "bom.bmp", "bom.pdf"})
        EXPECT_FALSE(QFileInfo::exists(home.path() + "/" + name)) << name.toStdString();
}

TEST_F(CantorelAppTest, ASongThatCannotBeOpenedAtStartIsReportedAndEndsTheProgram)
{
    const QString missing = home.path() + "/missing.cho";
    // A failed start returns false, which ends the program, after one message naming the missing
    // path.
    EXPECT_FALSE(app.InitInstance(missing));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(missing));
}

TEST_F(CantorelAppTest, FirstOpenStartsInTheCantorelFolderAndKeepsItEvenWhenCancelled)
{
    const QString cantorelFolder = home.documents() + "/Cantorel";
    QDir().mkpath(cantorelFolder);
    ASSERT_TRUE(app.InitInstance(QString()));
    app.OnCommand(ID_FILE_OPEN);
    EXPECT_EQ(dialogFolders, QStringList{cantorelFolder});
    // The starting folder is stored as the last folder even though the dialog was cancelled.
    EXPECT_EQ(Setting("Settings/lastdir"), cantorelFolder);
    EXPECT_TRUE(app.GetDocument().m_strSong.isEmpty());
}

TEST_F(CantorelAppTest, OpenRefusesNamesEndingInPdfBmpOrDotSc)
{
    ASSERT_TRUE(app.InitInstance(QString()));
    // The refusal matches case, so "SONG.PDF" is accepted while "x.pdf" is refused, and ".sc" is
    // refused as a suffix.
    const struct {
        QString name;
        bool refused;
    } cases[] = {
        {"notes.txt", false}, {"chords.sc", true}, {"x.pdf", true}, {"x.bmp", true}, {"SONG.PDF", false},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name.toStdString());
        messages.clear();
        const QString folder = home.path() + "/" + testCase.name + ".d";
        // Each song sits in a folder of its own named after it plus ".d", so the saved last folder
        // shows which Open set it.
        chosenFile = Song(testCase.name + ".d/" + testCase.name, "[D]la\n");
        const QVariant lastDirBefore = Setting("Settings/lastdir");

        app.OnCommand(ID_FILE_OPEN);
        if (testCase.refused) {
            EXPECT_EQ(messages, QStringList{"File is not a song file!"});
            // A refused name leaves the saved last folder as it was and opens nothing.
            EXPECT_EQ(Setting("Settings/lastdir"), lastDirBefore);
            EXPECT_NE(app.GetDocument().GetPathName(), chosenFile);
        } else {
            EXPECT_TRUE(messages.isEmpty());
            EXPECT_EQ(Setting("Settings/lastdir"), folder);
            EXPECT_EQ(app.GetDocument().GetPathName(), chosenFile);
            EXPECT_EQ(NameBoxText(0), "D\nxoo       ");
        }
    }
    // The next Open starts where the last song came from.
    chosenFile.clear();
    app.OnCommand(ID_FILE_OPEN);
    // The last accepted song was SONG.PDF, so the dialog starts in its folder.
    EXPECT_EQ(dialogFolders.last(), home.path() + "/SONG.PDF.d");
}

TEST_F(CantorelAppTest, TheRefusalShowsTheErrorIcon)
{
    ASSERT_TRUE(app.InitInstance(QString()));
    chosenFile = Song("x.pdf");
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Any dialog that is not a file dialog is taken to be the refusal message box.
    SetModalAnswerer([&](QDialog &dialog) {
        if (auto *files = qobject_cast<QFileDialog *>(&dialog)) {
            files->selectFile(chosenFile);
            return int(QDialog::Accepted);
        }
        icon = static_cast<QMessageBox &>(dialog).icon();
        return int(QMessageBox::Ok);
    });
    app.OnCommand(ID_FILE_OPEN);
    EXPECT_EQ(icon, QMessageBox::Critical);
}

TEST_F(CantorelAppTest, RecentFilesKeepTheLastEightMostRecentFirst)
{
    ASSERT_TRUE(app.InitInstance(QString()));
    QStringList songs;
    // The list is kept newest first: after the loop, songs holds song9 down to song0.
    for (int i = 0; i < 10; ++i) {
        songs.prepend(Song(QStringLiteral("song%1.cho").arg(i)));
        ASSERT_TRUE(app.OpenDocumentFile(songs.first()));
    }
    // Reopening songs[3] (song6) moves it to the front: song6, song9, song8, song7, song5, and so
    // on. The first eight of these must be File1 to File8.
    ASSERT_TRUE(app.OpenDocumentFile(songs[3]));
    songs.move(3, 0);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(Setting(QStringLiteral("Recent File List/File%1").arg(i + 1)), songs[i]) << i;

    // The list is read back at the next start, and a file gone from it leaves it.
    CCantorelApp next;
    // A second application reads the list back from settings at start-up.
    ASSERT_TRUE(next.InitInstance(QString()));
    QFile::remove(songs[1]);
    // Entry 2 is song9, which no longer exists. Choosing it drops it, so song8 moves up to File2,
    // and choosing entry 2 again opens song8.
    next.OnCommand(ID_FILE_MRU_FILE1 + 1);
    EXPECT_EQ(Setting("Recent File List/File2"), songs[2]);
    next.OnCommand(ID_FILE_MRU_FILE1 + 1);
    EXPECT_EQ(next.GetDocument().GetPathName(), songs[2]);
}

TEST_F(CantorelAppTest, NewGivesAnUntitledDocumentThatKeepsTheSong)
{
    ASSERT_TRUE(app.InitInstance(Song("kept.cho")));
    // New keeps the song text with its line ending turned into CRLF, and the slots stay as they
    // were.
    app.OnCommand(ID_FILE_NEW);
    EXPECT_EQ(app.GetMainWnd()->windowTitle(), "Guitar Cantorel - Untitled");
    EXPECT_EQ(app.GetDocument().m_strSong, "[G]Hey [C]there\r\n");
    EXPECT_EQ(NameBoxText(0), "C\n       o  o");
}

TEST_F(CantorelAppTest, SaveCopyAndPasteKeysDoNothing)
{
    const QString path = Song("untouched.cho");
    ASSERT_TRUE(app.InitInstance(path));
    const CCantorelDoc &document = app.GetDocument();
    const int fontHeight = document.m_nFontHeight;
    // None of these commands may write the song, change the font height or show a message.
    for (const int id : {ID_FILE_SAVE, ID_EDIT_COPY, ID_EDIT_PASTE, ID_NEXT_PANE, ID_PREV_PANE})
        app.OnCommand(id);
    EXPECT_EQ(ReadFile(path), "[G]Hey [C]there\n");
    EXPECT_EQ(document.m_nFontHeight, fontHeight);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(CantorelAppTest, AboutShowsTheNameVersionAndIcon)
{
    ASSERT_TRUE(app.InitInstance(QString()));
    QString aboutText;
    SetModalAnswerer([&](QDialog &dialog) {
        for (const QLabel *label : dialog.findChildren<QLabel *>())
            aboutText += label->text() + (label->pixmap().isNull() ? "" : "[icon]") + "\n";
        return int(QDialog::Accepted);
    });
    app.OnCommand(ID_APP_ABOUT);
    EXPECT_TRUE(aboutText.contains("[icon]"));
    EXPECT_TRUE(aboutText.contains("Guitar Cantorel"));
    EXPECT_TRUE(aboutText.contains("Version 2.0.0.0"));
    EXPECT_TRUE(aboutText.contains("Copyright"));
}

TEST_F(CantorelAppTest, KeysReachTheirCommandsAlsoFromANameBox)
{
    ASSERT_TRUE(app.InitInstance(Song("keys.cho")));
    CMainFrame *frame = app.GetMainWnd();
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    const int fontHeight = app.GetDocument().m_nFontHeight;

    // Ctrl+Z is Larger. Heights are negative, so each Larger subtracts 2: h becomes h - 2.
    QTest::keyClick(frame, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(app.GetDocument().m_nFontHeight, fontHeight - 2);

    auto *box = static_cast<CNameBox *>(app.GetView()->GetDlgItem(IDC_NAME_BOX_FIRST));
    box->setFocus();
    // Keys sent to a focused name box still reach the frame's commands.
    QTest::keyClick(box, Qt::Key_Backspace, Qt::AltModifier); // Larger
    EXPECT_EQ(app.GetDocument().m_nFontHeight, fontHeight - 4);
    QTest::keyClick(box, Qt::Key_Delete, Qt::ShiftModifier); // Smaller
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);    // Smaller
    // Two Smaller steps of +2 each bring the height back from h - 4 to h.
    EXPECT_EQ(app.GetDocument().m_nFontHeight, fontHeight);
}

TEST_F(CantorelAppTest, TheKeyMenuTransposesTheShownSongAndTheTitleSaysBy)
{
    ASSERT_TRUE(app.InitInstance(Song("key.cho", "{transpose: 2}\n[G]Hey [C]there\n")));
    CMainFrame *frame = app.GetMainWnd();
    const CCantorelDoc &document = app.GetDocument();
    // Copies the first m_nChords slot strings, each a library line.
    const auto chordSlots = [&document] { return QStringList(document.m_strChords, document.m_strChords + document.m_nChords); };
    EXPECT_EQ(frame->windowTitle(), "Guitar Cantorel - key.cho (+2)");
    // Transposed by +2, G and C become A and D, and their slots carry the library lines for those
    // names.
    EXPECT_EQ(chordSlots(), QStringList({"[A],1,x02220", "[D],1,x00232"}));

    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    // Ctrl+Down moves the key down one step: +2 becomes +1, and two more steps give -1.
    QTest::keyClick(frame, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(frame->windowTitle(), "Guitar Cantorel - key.cho (+1)");
    QTest::keyClick(frame, Qt::Key_Down, Qt::ControlModifier);
    QTest::keyClick(frame, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(frame->windowTitle(), "Guitar Cantorel - key.cho (-1)");
    // The default list has no [Gb]: its [F#] stands in, under the name shown.
    EXPECT_EQ(chordSlots(), QStringList({"[B],1,224442", "[Gb],1,244322"}));
    EXPECT_EQ(NameBoxText(1).section('\n', 0, 0), "Gb");

    // Ctrl+0 returns to the original key, and the title loses its step count.
    QTest::keyClick(frame, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(frame->windowTitle(), "Guitar Cantorel - key.cho");
    EXPECT_EQ(chordSlots(), QStringList({"[C],1,332010", "[G],1,320003"}));
    EXPECT_EQ(NameBoxText(0), "C\n       o  o");

    // Refresh keeps the key chosen; another song starts in its own.
    app.OnCommand(ID_TRANSPOSE_UP);
    // Refresh rereads the song but keeps the +1 chosen for it.
    app.OnCommand(ID_REFRESH);
    EXPECT_EQ(frame->windowTitle(), "Guitar Cantorel - key.cho (+1)");
    ASSERT_TRUE(app.OpenDocumentFile(Song("other.cho")));
    EXPECT_EQ(frame->windowTitle(), "Guitar Cantorel - other.cho");

    // Also after File > New: a key chosen for the untitled sheet is no song's.
    app.OnCommand(ID_FILE_NEW);
    app.OnCommand(ID_TRANSPOSE_UP);
    // The step chosen on the untitled sheet is not carried over, so the new song opens in its own
    // key.
    ASSERT_TRUE(app.OpenDocumentFile(Song("third.cho")));
    EXPECT_EQ(frame->windowTitle(), "Guitar Cantorel - third.cho");
}

TEST_F(CantorelAppTest, TheStepsOfTheCommandLineTransposeTheSongNamedWithThem)
{
    // The second argument is the transpose step applied to the song named on the command line.
    ASSERT_TRUE(app.InitInstance(Song("start.cho"), -3));
    EXPECT_EQ(app.GetMainWnd()->windowTitle(), "Guitar Cantorel - start.cho (-3)");
}

TEST_F(CantorelAppTest, TransposingCountsUpToElevenThenStartsAgain)
{
    ASSERT_TRUE(app.InitInstance(Song("round.cho")));
    // Eleven steps show +11, and the twelfth wraps to the original key, with the title suffix and
    // the chord names back as at the start.
    for (int i = 0; i < 11; ++i)
        app.OnCommand(ID_TRANSPOSE_UP);
    EXPECT_EQ(app.GetMainWnd()->windowTitle(), "Guitar Cantorel - round.cho (+11)");
    app.OnCommand(ID_TRANSPOSE_UP);
    EXPECT_EQ(app.GetMainWnd()->windowTitle(), "Guitar Cantorel - round.cho");
    EXPECT_EQ(NameBoxText(0), "C\n       o  o");
}

TEST_F(CantorelAppTest, TheTitleSaysWhenTheSheetLeavesLinesOut)
{
    QByteArray text = "{t:Long}\n";
    for (int i = 0; i < 150; ++i)
        text += "[Am]Down by the [F]river the [C]water runs [G]slow,\n";
    ASSERT_TRUE(app.InitInstance(Song("long.cho", text)));
    // 150 lines of song do not fit one page at the fitted font height, so the layout counts lines
    // left out.
    const int hiddenLines = app.GetDocument().m_sheetLayout.hiddenLines;
    ASSERT_GT(hiddenLines, 0);
    EXPECT_EQ(app.GetMainWnd()->windowTitle(),
              QString("Guitar Cantorel - long.cho: too long for one page; %1 lines not shown").arg(hiddenLines));

    // Smaller until the whole song shows; the title follows.
    app.OnCommand(ID_FONT_SMALLER);
    // Two Smaller steps (+4) are enough for all 150 lines, and the report leaves the title.
    app.OnCommand(ID_FONT_SMALLER);
    EXPECT_EQ(app.GetDocument().m_sheetLayout.hiddenLines, 0);
    EXPECT_EQ(app.GetMainWnd()->windowTitle(), "Guitar Cantorel - long.cho");

    // Transposing keeps the size chosen with Smaller; back at the fitted
    // size, the key comes before the report.
    app.OnCommand(ID_TRANSPOSE_UP);
    // Transposing keeps the height from Smaller, so the title shows only the step.
    EXPECT_EQ(app.GetMainWnd()->windowTitle(), "Guitar Cantorel - long.cho (+1)");
    app.OnCommand(ID_FONT_LARGER);
    // Two Larger steps return to the fitted height, where lines hide again. The title then shows
    // the step first and the report after it.
    app.OnCommand(ID_FONT_LARGER);
    const int hiddenTransposed = app.GetDocument().m_sheetLayout.hiddenLines;
    ASSERT_GT(hiddenTransposed, 0);
    EXPECT_EQ(app.GetMainWnd()->windowTitle(),
              QString("Guitar Cantorel - long.cho (+1): too long for one page; %1 lines not shown").arg(hiddenTransposed));
    // In the original key at the fitted height, the report shows the same count as at start.
    app.OnCommand(ID_ORIGINAL_KEY);
    EXPECT_EQ(app.GetMainWnd()->windowTitle(),
              QString("Guitar Cantorel - long.cho: too long for one page; %1 lines not shown").arg(hiddenLines));
}

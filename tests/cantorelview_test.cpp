/*
 * Tests CCantorelView on its own, without the main window. The checks cover the fixed layout of
 * the song area and twenty chord slots, what name boxes and diagrams show, the font and key
 * commands, Refresh, the help window, sheet capture, and dragging the window by its background.
 * The fixture writes a four-line library in which two lines do not have exactly two commas, and
 * lays the view out once in SetUp. Open then reads a song and calls OnInitialUpdate again.
 */
#include "cantoreldoc.h"
#include "cantorelview.h"
#include "chordlibrary.h"
#include "modaldialogs.h"
#include "resourceids.h"
#include "testsupport.h"
#include "viewcontrols.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

// A view on a fresh document, laid out, with a library of our own.
class CantorelViewTest : public ::testing::Test {
protected:
    TemporaryHome home;
    CCantorelDoc document;
    CCantorelView view{&document};

    void SetUp() override
    {
        // [B7] has a third comma and [C] lacks the comma after its name. These two lines give the
        // slots that draw no diagram.
        WriteLibrary("[A],1,x02220\r\n"
                     "[B7],2,x21232,extra\r\n"
                     "[C]1,332010\r\n"
                     "[D],1,x00232\r\n");
        // This first call does the one-time layout, before any song is read.
        view.OnInitialUpdate();
    }
    void TearDown() override { SetModalAnswerer({}); }

    void WriteLibrary(const QByteArray &lines) { WriteFile(ChordLibraryPath(), lines); }

    // Opens a song as File Open does: read, then the initial update.
    void Open(const QByteArray &songText)
    {
        const QString path = home.path() + "/song.cho";
        WriteFile(path, songText);
        ASSERT_TRUE(document.OnOpenDocument(path));
        view.OnInitialUpdate();
    }

    QString NameBoxText(int slot) const
    {
        return static_cast<CNameBox *>(view.GetDlgItem(IDC_NAME_BOX_FIRST + slot))->toPlainText();
    }

    QImage Render(int id)
    {
        QWidget *control = view.GetDlgItem(id);
        QImage image(control->size(), QImage::Format_RGB32);
        // The image is filled red first, so any pixel the control leaves unpainted stays non-white
        // and makes IsAllWhite fail.
        image.fill(Qt::red);
        control->render(&image);
        return image;
    }
};

bool IsAllWhite(const QImage &image)
{
    // A pixel counts only when it is exactly white, so any mark at all makes the result false.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

} // namespace

TEST_F(CantorelViewTest, FirstLayoutPlacesTheSongAreaAndTwoRowsOfTenSlots)
{
    EXPECT_EQ(view.size(), QSize(734, 981));
    EXPECT_FALSE(view.m_bFirstLayout);
    // The song area starts 48 pixels in from the view's corner, and the document's text rectangle
    // is the same size at the origin.
    EXPECT_EQ(view.GetDlgItem(IDC_SONG_AREA)->geometry(), QRect(48, 48, 638, 733));
    EXPECT_EQ(document.m_rcText, (Rect{0, 0, 638, 733}));
    for (int slot = 0; slot < 20; ++slot) {
        SCOPED_TRACE(slot);
        const int column = slot % 10;
        const int row = slot / 10;
        // Slots run ten to a row. Slot 13 is column 3, row 1, so its diagram sits at (48 + 192,
        // 817 + 80) = (240, 897) and its name box at (234, 867).
        EXPECT_EQ(view.GetDlgItem(IDC_DIAGRAM_FIRST + slot)->geometry(),
                  QRect(48 + 64 * column, 817 + 80 * row, 66, 44));
        EXPECT_EQ(view.GetDlgItem(IDC_NAME_BOX_FIRST + slot)->geometry(),
                  QRect(42 + 64 * column, 787 + 80 * row, 76, 30));
    }
    // Ids outside the song area and the slot ranges give no control.
    EXPECT_EQ(view.GetDlgItem(1000), nullptr);
    EXPECT_EQ(view.GetDlgItem(1021), nullptr);
    EXPECT_EQ(view.GetDlgItem(1052), nullptr);
}

TEST_F(CantorelViewTest, FirstLayoutHappensOnce)
{
    EXPECT_EQ(NameBoxText(0), " ");
    // The song area is shrunk by hand; a later OnInitialUpdate must not lay it out again.
    view.GetDlgItem(IDC_SONG_AREA)->resize(10, 10);
    Open("[A]la\n");
    EXPECT_EQ(view.GetDlgItem(IDC_SONG_AREA)->size(), QSize(10, 10));
}

TEST_F(CantorelViewTest, NameBoxesShowTheNameAndTheOpenAndMutedStrings)
{
    Open("[A]la [B7]li [C]lo\n");
    ASSERT_EQ(document.m_nChords, 3);
    // The line for [B7] and the line for [C] still fill name boxes, though neither draws a
    // diagram.
    EXPECT_EQ(NameBoxText(0), "A\nxo       o");
    EXPECT_EQ(NameBoxText(1), "B7\nx           ");
    EXPECT_EQ(NameBoxText(2), "C\n       o  o");
    for (int slot = 3; slot < 20; ++slot)
        EXPECT_EQ(NameBoxText(slot), " ") << slot;
}

TEST_F(CantorelViewTest, NameBoxesAreCaretFreeReadOnlyAndOnlyTheFirstWraps)
{
    for (int slot = 0; slot < 20; ++slot) {
        SCOPED_TRACE(slot);
        auto *box = static_cast<CNameBox *>(view.GetDlgItem(IDC_NAME_BOX_FIRST + slot));
        EXPECT_TRUE(box->isReadOnly());
        // A name box is neither editable nor selectable by keyboard, so it shows no caret.
        EXPECT_FALSE(box->textInteractionFlags() & (Qt::TextEditable | Qt::TextSelectableByKeyboard));
        // Only the first name box wraps its text; the rest keep their lines unbroken.
        EXPECT_EQ(box->lineWrapMode(), slot == 0 ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
        EXPECT_EQ(box->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
    }
}

TEST_F(CantorelViewTest, OnlySlotsBelowTheCountWithTwoCommasDrawADiagram)
{
    Open("[A]la [B7]li [C]lo\n");
    EXPECT_FALSE(IsAllWhite(Render(IDC_DIAGRAM_FIRST)));     // [A],1,x02220
    // [B7] has three commas and [C] has one, so both slots stay white even though they count among
    // the song's three chords.
    EXPECT_TRUE(IsAllWhite(Render(IDC_DIAGRAM_FIRST + 1))); // three commas
    EXPECT_TRUE(IsAllWhite(Render(IDC_DIAGRAM_FIRST + 2))); // one comma
    for (int slot = 3; slot < 20; ++slot)
        EXPECT_TRUE(IsAllWhite(Render(IDC_DIAGRAM_FIRST + slot))) << slot;
}

TEST_F(CantorelViewTest, TheSongAreaIsWhiteWithoutASongAndDrawnWithOne)
{
    EXPECT_TRUE(IsAllWhite(Render(IDC_SONG_AREA)));
    Open("{t:Hello}\n[A]la la\n");
    EXPECT_FALSE(IsAllWhite(Render(IDC_SONG_AREA)));
}

TEST_F(CantorelViewTest, LargerAndSmallerChangeTheFontHeightWithoutBound)
{
    document.m_nFontHeight = -8;
    for (int i = 0; i < 5; ++i)
        view.OnFontLarger();
    // Larger subtracts 2 each time with no limit: -8 after five steps is -18.
    EXPECT_EQ(document.m_nFontHeight, -18);

    document.m_nFontHeight = -8;
    for (int i = 0; i < 6; ++i)
        view.OnFontSmaller();
    // Smaller adds 2 and passes zero unchecked: -8 after six steps is 4.
    EXPECT_EQ(document.m_nFontHeight, 4);
}

// Transposing fits the song to its new names, but a height the user chose
// stands until the song is read again.
TEST_F(CantorelViewTest, TransposingKeepsAHeightChosenWithLargerUntilTheNextRead)
{
    Open("[A]la [D]li\n");
    const int fittedHeight = document.m_nFontHeight;
    view.OnFontLarger();
    view.OnFontLarger();
    view.OnTransposeUp();
    // Transposing refits the song but keeps the height set with Larger, two steps of -2 below the
    // fitted one.
    EXPECT_EQ(document.m_nFontHeight, fittedHeight - 4);
    view.OnOriginalKey();
    EXPECT_EQ(document.m_nFontHeight, fittedHeight - 4);

    view.OnRefresh();
    view.OnTransposeUp();
    view.OnOriginalKey();
    // After Refresh rereads the song, the chosen height is gone, so transposing fits again and the
    // original key is back at the fitted height.
    EXPECT_EQ(document.m_nFontHeight, fittedHeight);
}

TEST_F(CantorelViewTest, RefreshReadsTheSongAndTheLibraryAgain)
{
    Open("[A]la [D]li\n");
    const int fittedHeight = document.m_nFontHeight;
    view.OnFontLarger();
    // The library swaps the line order and changes [D]'s second field, and Refresh must pick up
    // both.
    WriteLibrary("[D],5,x00232\r\n[A],1,x02220\r\n");

    view.OnRefresh();
    ASSERT_EQ(document.m_nChords, 2);
    EXPECT_EQ(document.m_strChords[0], "[D],5,x00232");
    EXPECT_EQ(document.m_strChords[1], "[A],1,x02220");
    // Refresh drops the Larger step and refits the height.
    EXPECT_EQ(document.m_nFontHeight, fittedHeight);
    EXPECT_EQ(NameBoxText(0), "D\nxoo       ");
    EXPECT_EQ(NameBoxText(1), "A\nxo       o");
}

TEST_F(CantorelViewTest, RefreshWithoutASongReportsTheFailure)
{
    QStringList messages;
    SetModalAnswerer([&](QDialog &dialog) {
        messages << static_cast<QMessageBox &>(dialog).text();
        return int(QMessageBox::Ok);
    });
    // With nothing read, Refresh has no path to reread and reports that in a message box.
    view.OnRefresh();
    EXPECT_EQ(messages, QStringList{"No song is open. Open one with File > Open."});
}

TEST_F(CantorelViewTest, HelpShowsThePageBesideTheProgram)
{
    // The test executables live beside cantorel.html in the build.
    QStringList messages;
    SetModalAnswerer([&](QDialog &dialog) {
        messages << static_cast<QMessageBox &>(dialog).text();
        return int(QMessageBox::Ok);
    });
    view.OnHelpFile();
    const QList<QTextBrowser *> helpWindows = view.findChildren<QTextBrowser *>();
    ASSERT_EQ(helpWindows.size(), 1);
    EXPECT_TRUE(helpWindows.first()->isVisible());
    // The help page is loaded from a file named cantorel.html, and its text is shown.
    EXPECT_TRUE(helpWindows.first()->source().toLocalFile().endsWith("/cantorel.html"));
    EXPECT_TRUE(helpWindows.first()->toPlainText().contains("Guitar Cantorel"));
    EXPECT_TRUE(messages.isEmpty());

    // Esc and Ctrl+W close it, as such a window does.
    for (const QKeyCombination keys : {QKeyCombination(Qt::Key_Escape), Qt::CTRL | Qt::Key_W}) {
        // OnHelpFile shows the same browser again rather than making another, so the one found
        // earlier is the one that must close.
        view.OnHelpFile();
        QTextBrowser *help = helpWindows.first();
        ASSERT_TRUE(QTest::qWaitForWindowActive(help));
        QTest::keyClick(help, keys.key(), keys.keyboardModifiers());
        EXPECT_FALSE(help->isVisible()) << QKeySequence(keys).toString().toStdString();
    }
}

// A selection dragged across a chord name goes with the focus and never
// shows in a capture of the sheet.
TEST_F(CantorelViewTest, ANameBoxSelectionIsNeverCaptured)
{
    Open("[A]la [D]li\n");
    const auto capture = [this] {
        // SaveSheetBitmap writes the sheet to m_strBmpPath. Stopping PdfTimer keeps the delayed
        // PDF write from running later in the test.
        EXPECT_TRUE(view.SaveSheetBitmap());
        view.PdfTimer().stop();
        return QImage(document.m_strBmpPath).convertToFormat(QImage::Format_RGB32);
    };
    const QImage unselected = capture();

    auto *box = static_cast<CNameBox *>(view.GetDlgItem(IDC_NAME_BOX_FIRST));
    box->selectAll();
    // A name box with all its text selected captures the same as one with none.
    EXPECT_EQ(capture(), unselected);

    box->selectAll();
    QFocusEvent focusOut(QEvent::FocusOut, Qt::MouseFocusReason);
    // Losing focus clears the selection, so it cannot linger on screen.
    QApplication::sendEvent(box, &focusOut);
    EXPECT_FALSE(box->textCursor().hasSelection());
}

TEST_F(CantorelViewTest, DraggingTheSheetMovesTheWindowButAClickInANameBoxDoesNot)
{
    view.show();
    view.move(100, 100);
    const QPoint start(300, 400);
    // A press on the view's background at (300, 400) starts a drag and records its starting point.
    QMouseEvent press(QEvent::MouseButtonPress, start, view.mapToGlobal(start), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&view, &press);
    EXPECT_TRUE(view.m_bDragging);
    EXPECT_EQ(view.m_ptDragStart, start);

    const QPoint moved(270, 450);
    QMouseEvent move(QEvent::MouseMove, moved, view.mapToGlobal(moved), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&view, &move);
    // The mouse moved by (-30, +50), so the view moves from (100, 100) to (70, 150).
    EXPECT_EQ(view.pos(), QPoint(70, 150));

    QMouseEvent release(QEvent::MouseButtonRelease, moved, view.mapToGlobal(moved), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &release);
    EXPECT_FALSE(view.m_bDragging);

    auto *box = static_cast<CNameBox *>(view.GetDlgItem(IDC_NAME_BOX_FIRST));
    const QPoint inBox(10, 10);
    QMouseEvent boxPress(QEvent::MouseButtonPress, inBox, box->viewport()->mapToGlobal(inBox), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
    // A press inside a name box's viewport goes to the box and does not start a drag of the view.
    QApplication::sendEvent(box->viewport(), &boxPress);
    EXPECT_FALSE(view.m_bDragging);
}

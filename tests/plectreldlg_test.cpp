/*
 * Tests the chord library editor dialog against its chord file in a temporary home folder. The
 * fixture swaps in fakes for the message box and the chord entry dialog: each message box request
 * is recorded in boxes and answered with boxAnswer, and the entry dialog is really built, its
 * caption recorded, its fields filled from typing and closed with OK, or with Cancel when typing
 * is empty. A test writes the file, constructs CPlectrelDlg, which reads it, selects a list row,
 * calls OnAddNew, OnModify or OnDelete, and checks the file, Lines(), the list texts, the
 * selection and the boxes raised.
 */
#include "chordlibrary.h"
#include "editdlg.h"
#include "edithandover.h"
#include "messagebox.h"
#include "plectreldlg.h"
#include "plectrelids.h"
#include "plectreltestsupport.h"
#include "testsupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <vector>

namespace {

// Five chords, each as "[name],base fret,marks" with CRLF line ends, the form the dialog is
// expected to write back.
const QByteArray kFiveChords = "[A],1,x02220\r\n[B],1,224442\r\n[C],1,332010\r\n[D],1,x00232\r\n[E],1,022100\r\n";

// What the user types into the entry dialog before pressing OK; nothing
// typed presses Cancel.
struct Typing {
    QString name, baseFret, marks;
};

class PlectrelDlgTest : public ::testing::Test {
protected:
    PlectrelDlgTest()
    {
        // Every message box is answered at once with boxAnswer, so no user is needed; the request
        // is kept for the checks.
        SetMessageBoxAnswerer([this](const MessageBoxRequest &request) {
            boxes.push_back(request);
            return boxAnswer;
        });
        SetEditDialogRunner([this](QWidget *parent) {
            CEditDlg dialog(parent);
            entryCaptions.push_back(dialog.windowTitle());
            // OK is clicked only after the three fields are filled, so the entry dialog sees the
            // typed values when it settles its result; with no typing, Cancel leaves the fields
            // untouched.
            const int button = typing ? IDOK : IDCANCEL;
            if (typing) {
                Edit(dialog, IDC_CHORD_NAME)->setText(typing->name);
                Edit(dialog, IDC_BASE_FRET)->setText(typing->baseFret);
                Edit(dialog, IDC_FINGERING)->setText(typing->marks);
            }
            qobject_cast<QPushButton *>(dialog.GetDlgItem(button))->click();
            // The entry dialog's own result is handed back, so typing it does not accept comes
            // back as not accepted.
            return dialog.result();
        });
    }
    ~PlectrelDlgTest() override
    {
        // Both hooks capture this, so they are cleared before the fixture is gone and a later test
        // cannot reach into it.
        SetMessageBoxAnswerer({});
        SetEditDialogRunner({});
    }

    static QListWidget *List(const CPlectrelDlg &dialog) { return qobject_cast<QListWidget *>(dialog.GetDlgItem(IDC_CHORD_LIST)); }

    static QStringList ListTexts(const CPlectrelDlg &dialog)
    {
        QStringList texts;
        for (int row = 0; row < List(dialog)->count(); ++row)
            texts += List(dialog)->item(row)->text();
        return texts;
    }

    static QString MarksLabelText(const CPlectrelDlg &dialog)
    {
        return qobject_cast<QLabel *>(dialog.GetDlgItem(IDC_MARKS_LABEL))->text();
    }

    static int SelectedRow(const CPlectrelDlg &dialog)
    {
        const auto selected = List(dialog)->selectedItems();
        // Gives -1 when nothing is selected, which is also what setCurrentRow(-1) leaves.
        return selected.isEmpty() ? -1 : List(dialog)->row(selected.first());
    }

    // home is declared before path and members are built in declaration order, so
    // ChordLibraryPath() is called once the temporary home exists.
    TemporaryHome home;
    const QString path = ChordLibraryPath();
    std::vector<MessageBoxRequest> boxes;
    QMessageBox::StandardButton boxAnswer = QMessageBox::Ok;
    std::optional<Typing> typing;
    QStringList entryCaptions;
};

// One application message: OK, exclamation icon, the program's name as caption.
void ExpectAppMessage(const MessageBoxRequest &box, const QWidget *owner, const QString &text)
{
    EXPECT_EQ(box.owner, owner);
    EXPECT_EQ(box.caption, "Plectrel");
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.icon, QMessageBox::Warning);
    EXPECT_EQ(box.buttons, QMessageBox::Ok);
}

} // namespace

TEST_F(PlectrelDlgTest, LoadsEveryLineInFileOrderWithNothingSelected)
{
    // The file mixes a comment line, an inner blank line, a duplicate, a name with brackets inside
    // and a line with no comma after the name; every line is kept in order with CRLF ends, while
    // the blank lines at the end are dropped. "[B[7]]" is listed as "B7" and "[Em]1,022000" as
    // "Em".
    WriteFile(path, "; my chords\n[A],1,x02220\n\n[A],1,x02220\n[B[7]],1,x21202\n[Em]1,022000\n\n\n");
    CPlectrelDlg dialog;

    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(dialog.windowTitle(), "Guitar Cantorel Plectrel");
    EXPECT_EQ(dialog.Lines(), QStringList({"; my chords\r\n", "[A],1,x02220\r\n", "\r\n", "[A],1,x02220\r\n",
                                           "[B[7]],1,x21202\r\n", "[Em]1,022000\r\n"}));
    EXPECT_EQ(ListTexts(dialog), QStringList({"; my chords", "A", "", "A", "B7", "Em"}));
    EXPECT_EQ(SelectedRow(dialog), -1);
    EXPECT_EQ(List(dialog)->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_FALSE(List(dialog)->isSortingEnabled());
}

TEST_F(PlectrelDlgTest, SaveKeepsTheFileLineForLine)
{
    WriteFile(path, "; my chords\n[A],1,x02220\n\n[A],1,x02220\r\n[B],1,224442\n[C],1,332010\n\n\r\n");
    CPlectrelDlg dialog;

    // Modify of the first A, confirmed as the entry dialog shows it.
    List(dialog)->setCurrentRow(1);
    // These are the values the line already has, so saving can change only line ends and trailing
    // blanks: LF becomes CRLF, the existing CRLF stays single, and both blank lines at the end
    // disappear.
    typing = Typing {"A", "1", "x02220"};
    dialog.OnModify();

    EXPECT_EQ(ReadFile(path), "; my chords\r\n[A],1,x02220\r\n\r\n[A],1,x02220\r\n[B],1,224442\r\n[C],1,332010\r\n");

    // A last line without a line end gets one.
    WriteFile(path, "[A],1,x02220\n[B],1,224442");
    CPlectrelDlg second;
    List(second)->setCurrentRow(0);
    // typing still holds A, 1, x02220, so row 0 is rewritten unchanged and only the missing final
    // line end is added.
    second.OnModify();
    EXPECT_EQ(ReadFile(path), "[A],1,x02220\r\n[B],1,224442\r\n");
}

TEST_F(PlectrelDlgTest, AddNewGoesAfterTheSelectionAndIsSelected)
{
    struct Case {
        const char *label;
        QByteArray file;
        int selected;
        int newIndex;
    };
    const Case cases[] = {
        {"after the second of five", kFiveChords, 1, 2},
        {"after the last", kFiveChords, 4, 5},
        {"at the end with nothing selected", kFiveChords, -1, 5},
        {"into an empty list", "", -1, 0},
        {"into a file of only line ends", "\r\n\r\n", -1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        WriteFile(path, c.file);
        CPlectrelDlg dialog;
        // A selected value of -1 leaves nothing selected, so the new chord goes to the end.
        List(dialog)->setCurrentRow(c.selected);

        typing = Typing {"G7", "1", "320001"};
        dialog.OnAddNew();

        // The expected file drops empty pieces, so for "\r\n\r\n" the blank lines vanish and the
        // new chord is the only line, at index 0.
        QStringList lines = QString::fromLatin1(c.file).split("\r\n", Qt::SkipEmptyParts);
        lines.insert(c.newIndex, "[G7],1,320001");
        EXPECT_EQ(ReadFile(path), (lines.join("\r\n") + "\r\n").toLatin1());
        EXPECT_EQ(dialog.Lines().at(c.newIndex), "[G7],1,320001\r\n");
        EXPECT_EQ(dialog.Lines().size(), lines.size());
        EXPECT_EQ(ListTexts(dialog).at(c.newIndex), "G7");
        EXPECT_EQ(ListTexts(dialog).size(), lines.size());
        EXPECT_EQ(SelectedRow(dialog), c.newIndex);
        // g_editIndex must also equal the new line's index after the add.
        EXPECT_EQ(g_editIndex, c.newIndex);
    }
    EXPECT_EQ(entryCaptions, QStringList(std::size(cases), "Add New chord"));
}

TEST_F(PlectrelDlgTest, AddNewAcceptedAtOnceStoresTheDefaults)
{
    WriteFile(path, kFiveChords);
    CPlectrelDlg dialog;
    typing = Typing {"new", "1", "000000"};
    dialog.OnAddNew();
    // Accepted as typed with nothing selected, the chord is appended as "[new],1,000000" after the
    // five.
    EXPECT_EQ(ReadFile(path), kFiveChords + "[new],1,000000\r\n");
}

TEST_F(PlectrelDlgTest, ModifyKeepsPlaceAndSelectionAndListsTheNameAsEntered)
{
    WriteFile(path, kFiveChords);
    CPlectrelDlg dialog;
    List(dialog)->setCurrentRow(2);

    // Marks shorter than six strings are padded with 0, so "x3" is stored as "x30000"; the name is
    // stored and listed as typed, brackets included, whereas a loaded "[B[7]]" lists as B7.
    typing = Typing {"C[9]", "3", "x3"};
    dialog.OnModify();

    EXPECT_EQ(entryCaptions, QStringList({"Modify chord"}));
    EXPECT_EQ(ReadFile(path), "[A],1,x02220\r\n[B],1,224442\r\n[C[9]],3,x30000\r\n[D],1,x00232\r\n[E],1,022100\r\n");
    EXPECT_EQ(ListTexts(dialog), QStringList({"A", "B", "C[9]", "D", "E"}));
    EXPECT_EQ(SelectedRow(dialog), 2);
    EXPECT_EQ(dialog.Lines().at(2), "[C[9]],3,x30000\r\n");
}

TEST_F(PlectrelDlgTest, EntryDialogCancelledOrRefusedChangesNothing)
{
    const QByteArray file = "[A],1,x02220\n[B],1,224442\n";
    WriteFile(path, file);
    CPlectrelDlg dialog;
    List(dialog)->setCurrentRow(0);

    // The first pass leaves typing empty, so every entry dialog is cancelled; the second types the
    // marks with a capital X, which must not be accepted either. Each pass opens the entry dialog
    // for Modify and for Add New, four captions in all, and no message box is raised.
    for (const std::optional<Typing> &answer : {std::optional<Typing>(), std::optional<Typing>(Typing {"A", "1", "X02220"})}) {
        typing = answer;
        dialog.OnModify();
        dialog.OnAddNew();
    }

    EXPECT_EQ(entryCaptions.size(), 4);
    EXPECT_EQ(ReadFile(path), file);
    EXPECT_EQ(dialog.Lines(), QStringList({"[A],1,x02220\r\n", "[B],1,224442\r\n"}));
    EXPECT_EQ(ListTexts(dialog), QStringList({"A", "B"}));
    EXPECT_EQ(SelectedRow(dialog), 0);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(PlectrelDlgTest, DeleteAsksAndRemovesTheSelectedChord)
{
    WriteFile(path, kFiveChords);
    CPlectrelDlg dialog;
    List(dialog)->setCurrentRow(1);

    dialog.OnDelete();

    ASSERT_EQ(boxes.size(), 1u);
    // The confirmation has no owner, unlike the application messages, which belong to the editor
    // dialog.
    EXPECT_EQ(boxes[0].owner, nullptr);
    EXPECT_EQ(boxes[0].caption, "Delete chord");
    EXPECT_EQ(boxes[0].text, "Delete the selected chord?");
    EXPECT_EQ(boxes[0].icon, QMessageBox::NoIcon);
    EXPECT_EQ(boxes[0].buttons, QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(ReadFile(path), "[A],1,x02220\r\n[C],1,332010\r\n[D],1,x00232\r\n[E],1,022100\r\n");
    EXPECT_EQ(ListTexts(dialog), QStringList({"A", "C", "D", "E"}));
    EXPECT_EQ(dialog.Lines().size(), 4);
    // After a delete nothing is selected and the marks label is cleared.
    EXPECT_EQ(SelectedRow(dialog), -1);
    EXPECT_EQ(MarksLabelText(dialog), "");
}

TEST_F(PlectrelDlgTest, DeleteCancelledChangesNothing)
{
    const QByteArray file = "[A],1,x02220\n[B],1,224442\n";
    WriteFile(path, file);
    CPlectrelDlg dialog;
    List(dialog)->setCurrentRow(1);

    // Cancel in the confirmation keeps the file, the list and the selection.
    boxAnswer = QMessageBox::Cancel;
    dialog.OnDelete();

    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(ReadFile(path), file);
    EXPECT_EQ(ListTexts(dialog), QStringList({"A", "B"}));
    EXPECT_EQ(SelectedRow(dialog), 1);
}

TEST_F(PlectrelDlgTest, DeletingTheLastChordLeavesAnEmptyFile)
{
    WriteFile(path, "[A],1,x02220\r\n");
    CPlectrelDlg dialog;
    List(dialog)->setCurrentRow(0);
    dialog.OnDelete();
    // Deleting the only chord empties the file but does not remove it.
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(ReadFile(path), "");
    EXPECT_TRUE(dialog.Lines().isEmpty());
}

TEST_F(PlectrelDlgTest, ModifyAndDeleteWithoutSelectionSaySo)
{
    WriteFile(path, kFiveChords);
    CPlectrelDlg dialog;
    typing = Typing {"X", "1", "000000"};

    dialog.OnModify();
    dialog.OnDelete();

    ASSERT_EQ(boxes.size(), 2u);
    // Modify and Delete each report the missing selection with their own text and never open the
    // entry dialog, even though typing is set.
    ExpectAppMessage(boxes[0], &dialog, "No chord selected to modify!");
    ExpectAppMessage(boxes[1], &dialog, "No chord selected!");
    EXPECT_TRUE(entryCaptions.isEmpty());
    EXPECT_EQ(ReadFile(path), kFiveChords);
}

TEST_F(PlectrelDlgTest, MissingLibraryIsCreatedWithItsFolderByTheFirstAdd)
{
    CPlectrelDlg dialog;

    ASSERT_EQ(boxes.size(), 1u);
    // Construction reports the missing file but creates neither it nor its folder; the first add
    // then makes both, with no further box.
    ExpectAppMessage(boxes[0], &dialog, "Could not open chord file!");
    EXPECT_EQ(List(dialog)->count(), 0);
    EXPECT_FALSE(QFile::exists(ChordLibraryFolder()));

    typing = Typing {"new", "1", "000000"};
    dialog.OnAddNew();

    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(ReadFile(path), "[new],1,000000\r\n");
    EXPECT_EQ(ListTexts(dialog), QStringList({"new"}));
    EXPECT_EQ(SelectedRow(dialog), 0);
}

TEST_F(PlectrelDlgTest, FailedRewriteSaysWhyAndKeepsTheChange)
{
    WriteFile(path, kFiveChords);
    CPlectrelDlg dialog;
    List(dialog)->setCurrentRow(4);

    // Let no file grow past the library's present size, as on a full disk.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit oldLimit {};
    getrlimit(RLIMIT_FSIZE, &oldLimit);
    rlimit smallLimit = oldLimit;
    smallLimit.rlim_cur = kFiveChords.size();
    setrlimit(RLIMIT_FSIZE, &smallLimit);

    typing = Typing {"F", "1", "133211"};
    dialog.OnAddNew();

    // The old limit and handler are restored before any check, so a failed assertion cannot leave
    // them in force.
    setrlimit(RLIMIT_FSIZE, &oldLimit);
    std::signal(SIGXFSZ, oldHandler);

    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Plectrel");
    EXPECT_EQ(boxes[0].icon, QMessageBox::Warning);
    EXPECT_TRUE(boxes[0].text.startsWith("Could not write " + path + ": ")) << boxes[0].text.toStdString();
    // The file on disk still holds just the five chords, while the dialog keeps the added F in its
    // list and lines.
    EXPECT_EQ(ReadFile(path), kFiveChords);
    EXPECT_EQ(ListTexts(dialog), QStringList({"A", "B", "C", "D", "E", "F"}));
    EXPECT_EQ(dialog.Lines().last(), "[F],1,133211\r\n");

    // The next change writes everything.
    List(dialog)->setCurrentRow(0);
    // The next successful rewrite carries the unsaved F along with the deletion of A.
    dialog.OnDelete();
    EXPECT_EQ(ReadFile(path), "[B],1,224442\r\n[C],1,332010\r\n[D],1,x00232\r\n[E],1,022100\r\n[F],1,133211\r\n");
}

TEST_F(PlectrelDlgTest, FailedRewriteIntoAnUnusableFolderSaysWhy)
{
    WriteFile(path, kFiveChords);
    CPlectrelDlg dialog;
    // The folder gives way to a file of that name while the editor runs.
    ASSERT_TRUE(QDir(ChordLibraryFolder()).removeRecursively());
    WriteFile(ChordLibraryFolder(), "not a folder");

    List(dialog)->setCurrentRow(0);
    dialog.OnDelete();

    // boxes[0] is the delete confirmation, answered OK; boxes[1] is the write error.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(boxes[1].text.startsWith("Could not write " + path + ": ")) << boxes[1].text.toStdString();
    EXPECT_EQ(ListTexts(dialog), QStringList({"B", "C", "D", "E"}));
    // The plain file in the folder's place is left as it was.
    EXPECT_EQ(ReadFile(ChordLibraryFolder()), "not a folder");
}

TEST_F(PlectrelDlgTest, PreviewShowsTheSelectedChordOverTheBackground)
{
    WriteFile(path, "[C],1,332010\r\n[Dadd2],10,x00210\r\n; my chords\r\n");
    CPlectrelDlg dialog;
    // Sampled before any row is selected, so this is the control's plain background.
    const QRgb background = ControlImage(dialog, IDC_DIAGRAM).pixel(0, 0);

    // Nothing selected: no picture, no label.
    QImage preview = ControlImage(dialog, IDC_DIAGRAM);
    EXPECT_EQ(DarkPixels(preview, preview.rect()), 0);
    EXPECT_EQ(MarksLabelText(dialog), "");

    List(dialog)->setCurrentRow(0);
    preview = ControlImage(dialog, IDC_DIAGRAM);
    // Two spaces stand for a fretted string and one space separates the third string from the
    // fourth: for 332010 the three fretted strings and the separator give seven spaces, then o for
    // the open string, two spaces for fret 1 and o.
    EXPECT_EQ(MarksLabelText(dialog), "       o  o");
    EXPECT_EQ(qGray(preview.pixel(12, 20)), 0);  // the dot of the lowest string in row 3
    EXPECT_EQ(preview.pixel(24, 4), qRgb(255, 255, 255));
    // Base fret 1 leaves the base fret square blank; base fret 10 in the next row draws in it.
    EXPECT_EQ(DarkPixels(preview, kBaseFretSquare), 0);
    EXPECT_EQ(preview.pixel(kDiagramBox.right() + 2, 20), background);

    List(dialog)->setCurrentRow(1);
    preview = ControlImage(dialog, IDC_DIAGRAM);
    // x00210 reads x, o, o, the separator, two spaces each for frets 2 and 1, then o.
    EXPECT_EQ(MarksLabelText(dialog), "xoo     o");
    EXPECT_GT(DarkPixels(preview, kBaseFretSquare), 0);

    // A line without "]" has no fields to show.
    List(dialog)->setCurrentRow(2);
    ControlImage(dialog, IDC_DIAGRAM);
    // With no fields every string is shown muted, three and three around the separator.
    EXPECT_EQ(MarksLabelText(dialog), "xxx xxx");

    // Deleting the selected comment line clears both the picture and the label.
    dialog.OnDelete();
    preview = ControlImage(dialog, IDC_DIAGRAM);
    EXPECT_EQ(MarksLabelText(dialog), "");
    EXPECT_EQ(DarkPixels(preview, preview.rect()), 0);
}

TEST_F(PlectrelDlgTest, LabelMarksStandOverTheirStrings)
{
    WriteFile(path, "[C],1,332010\r\n[D],1,x00232\r\n[E],1,022100\r\n[X],1,xxxxxx\r\n");
    CPlectrelDlg dialog;
    const auto *label = qobject_cast<QLabel *>(dialog.GetDlgItem(IDC_MARKS_LABEL));
    for (int row = 0; row < 4; ++row) {
        List(dialog)->setCurrentRow(row);
        ControlImage(dialog, IDC_DIAGRAM);
        SCOPED_TRACE(label->text().toStdString());
        // Each x or o must be centred over its string within kMarkTolerance, with one offset for
        // every mark in the label, the all-muted row included.
        const std::vector<double> offsets = MarkOffsetsFromStrings(
            label->text(), *dialog.GetDlgItem(IDC_DIAGRAM), [&](int i) { return LabelCharacterX(*label, i); });
        EXPECT_EQ(offsets.size(), std::size_t(label->text().count(u'o') + label->text().count(u'x')));
        for (const double offset : offsets)
            EXPECT_LE(std::abs(offset), kMarkTolerance);
    }
}

TEST_F(PlectrelDlgTest, ExitEscAndEnterEndTheEditor)
{
    WriteFile(path, kFiveChords);
    const std::function<void(CPlectrelDlg &)> ways[] = {
        [](CPlectrelDlg &dialog) { qobject_cast<QPushButton *>(dialog.GetDlgItem(IDCANCEL))->click(); },
        [](CPlectrelDlg &dialog) { QTest::keyClick(List(dialog), Qt::Key_Escape); },
        [](CPlectrelDlg &dialog) { QTest::keyClick(List(dialog), Qt::Key_Return); },
        // The close box that a window manager may draw all the same.
        [](CPlectrelDlg &dialog) { dialog.close(); },
    };
    for (const auto &leave : ways) {
        CPlectrelDlg dialog;
        // The editor shows no close, minimise or maximise button hints, yet each way of leaving
        // must hide it and reject it without touching the file.
        EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        leave(dialog);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_EQ(ReadFile(path), kFiveChords);
    }
}

TEST_F(PlectrelDlgTest, AboutShowsTheNameAndVersion)
{
    WriteFile(path, kFiveChords);
    CPlectrelDlg dialog;
    QString caption;
    QStringList texts;
    // The zero-delay timer fires inside the About box's modal event loop, so it finds that box as
    // the active modal widget; pressing Return there closes it and lets click() return.
    QTimer::singleShot(0, [&] {
        QWidget *about = QApplication::activeModalWidget();
        ASSERT_TRUE(about);
        caption = about->windowTitle();
        for (const QLabel *label : about->findChildren<QLabel *>())
            texts += label->pixmap().isNull() ? label->text() : QStringLiteral("icon");
        QTest::keyClick(about, Qt::Key_Return);
    });
    qobject_cast<QPushButton *>(dialog.GetDlgItem(IDM_ABOUTBOX))->click();
    EXPECT_EQ(caption, "About Plectrel");
    EXPECT_EQ(texts, QStringList({"icon", "Plectrel, Version 1.0"}));
}

/*
 * Drives the chord edit dialog with Qt Test key clicks, button clicks and closing, then checks its
 * fields, its painted diagram and the hand-over globals g_editAdding, g_editLine and g_editName.
 * Each test sets g_editAdding before it builds a CEditDlg, and the title and starting fields
 * depend on that flag. The fixture first sets the line and name to sentinel text, so a test can
 * tell whether OK wrote them back. The diagram is checked in two ways: as a rendered image, by
 * pixel colour and dark-pixel counts in fixed boxes, or by counting the Paint events it receives.
 */
#include "editdlg.h"
#include "edithandover.h"
#include "plectrelids.h"
#include "plectreltestsupport.h"
#include "testsupport.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class EditDlgTest : public ::testing::Test {
protected:
    // These exact sentinel strings are what the cancel and refusal tests compare against, so they
    // must differ from any line or name that OK could compose.
    EditDlgTest()
    {
        g_editLine = QStringLiteral("untouched line");
        g_editName = QStringLiteral("untouched name");
    }

    // Types the three fields as a user would.
    static void Type(CEditDlg &dialog, const QString &name, const QString &baseFret, const QString &marks)
    {
        // Each field is cleared first so that dialog defaults or an earlier Type call do not mix
        // in; keyClicks sends real key events, so any filtering the field does on input applies,
        // which FieldsKeepTheirLimits relies on.
        for (const auto &[id, text] : {std::pair(IDC_CHORD_NAME, name), std::pair(IDC_BASE_FRET, baseFret), std::pair(IDC_FINGERING, marks)}) {
            Edit(dialog, id)->clear();
            QTest::keyClicks(Edit(dialog, id), text);
        }
    }

    // qobject_cast returns null when the control with that id is not a QPushButton.
    static QPushButton *Button(CEditDlg &dialog, int id) { return qobject_cast<QPushButton *>(dialog.GetDlgItem(id)); }
};

// Counts the paints of one control.
class PaintCounter : public QObject {
public:
    // As the control's event filter, the counter sees each event delivered to the control before
    // the control handles it.
    explicit PaintCounter(QWidget *control) { control->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The bool adds as 0 or 1, so only Paint events raise the count.
        paints += event->type() == QEvent::Paint;
        // Returning false passes every event on, so the control still paints as usual.
        return false;
    }
};

} // namespace

// The helper gets the diagram and a callback giving the x of each character in the fingering
// field, and every offset it returns must lie within kMarkTolerance either side.
TEST_F(EditDlgTest, FingeringMarksStandOverTheirStrings)
{
    // A fresh dialog per fingering keeps one case's layout from carrying into the next, and
    // SCOPED_TRACE names the fingering of a failing case.
    for (const QString marks : {"x32010", "000000", "133211"}) {
        SCOPED_TRACE(marks.toStdString());
        CEditDlg dialog;
        Type(dialog, "C", "1", marks);
        QLineEdit &fingering = *Edit(dialog, IDC_FINGERING);
        const QWidget &diagram = *dialog.GetDlgItem(IDC_EDIT_DIAGRAM);
        const std::vector<double> offsets =
            MarkOffsetsFromStrings(marks, diagram, [&](int i) { return EditCharacterX(fingering, i); });
        for (const double offset : offsets)
            EXPECT_LE(std::abs(offset), kMarkTolerance);
    }
}

TEST_F(EditDlgTest, AddNewStartsFromTheDefaultChord)
{
    g_editAdding = true;
    CEditDlg dialog;

    EXPECT_EQ(dialog.windowTitle(), "Add New chord");
    EXPECT_EQ(Edit(dialog, IDC_CHORD_NAME)->text(), "new");
    EXPECT_EQ(Edit(dialog, IDC_BASE_FRET)->text(), "1");
    EXPECT_EQ(Edit(dialog, IDC_FINGERING)->text(), "000000");

    // The empty grid: no dot, no number.
    const QImage diagram = ControlImage(dialog, IDC_EDIT_DIAGRAM);
    EXPECT_GT(DarkPixels(diagram, kDiagramBox), 0);
    EXPECT_EQ(DarkPixels(diagram, kBaseFretSquare), 0);
    // With the all-open fingering 000000, this point must stay white;
    // ModifyShowsTheLineAndGivesItBackUnchanged finds a dot near row 4 when a string is fretted.
    EXPECT_EQ(diagram.pixel(24, 4), qRgb(255, 255, 255));

    Button(dialog, IDOK)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // OK composes the line as [name],base fret,fingering, here from the unchanged defaults.
    EXPECT_EQ(g_editLine, "[new],1,000000");
    EXPECT_EQ(g_editName, "new");
}

TEST_F(EditDlgTest, ModifyShowsTheLineAndGivesItBackUnchanged)
{
    g_editAdding = false;
    // The trailing CR LF must reach neither the fingering field nor the line written back, as the
    // checks after OK show.
    g_editLine = QStringLiteral("[F],1,133211\r\n");
    CEditDlg dialog;

    EXPECT_EQ(dialog.windowTitle(), "Modify chord");
    EXPECT_EQ(Edit(dialog, IDC_CHORD_NAME)->text(), "F");
    EXPECT_EQ(Edit(dialog, IDC_BASE_FRET)->text(), "1");
    EXPECT_EQ(Edit(dialog, IDC_FINGERING)->text(), "133211");
    // Dots beside the string lines: the lowest string in row 1, the fifth in
    // row 3, the third in row 2.
    const QImage diagram = ControlImage(dialog, IDC_EDIT_DIAGRAM);
    EXPECT_EQ(qGray(diagram.pixel(12, 4)), 0);
    EXPECT_EQ(qGray(diagram.pixel(19, 20)), 0);
    EXPECT_EQ(qGray(diagram.pixel(33, 12)), 0);
    // The same column one row higher stays white, so the third string's dot is drawn only in its
    // own row.
    EXPECT_EQ(qGray(diagram.pixel(33, 4)), 255);

    Button(dialog, IDOK)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(g_editLine, "[F],1,133211");
    EXPECT_EQ(g_editName, "F");
}

TEST_F(EditDlgTest, FieldsKeepTheirLimits)
{
    g_editAdding = true;
    CEditDlg dialog;
    // The name keeps all 22 characters, the base fret keeps only its digits 1 and 2, and the
    // fingering stops at six marks, so the seventh is dropped.
    Type(dialog, "Cmaj7 with a long name", "a1b2c3", "x0221x9");

    EXPECT_EQ(Edit(dialog, IDC_CHORD_NAME)->text(), "Cmaj7 with a long name");
    EXPECT_EQ(Edit(dialog, IDC_BASE_FRET)->text(), "12");
    EXPECT_EQ(Edit(dialog, IDC_FINGERING)->text(), "x0221x");
}

TEST_F(EditDlgTest, LiveDiagramFollowsTheFields)
{
    struct Case {
        QString baseFret, marks;
        bool grid, number;
    };
    // grid means any dark pixel in kDiagramBox and number means any in kBaseFretSquare. The grid
    // appears only with six marks. The number appears only for a base fret above 1, so 1, 0 and
    // empty draw none, while 05 and 12 do.
    const Case cases[] = {
        {"1", "x02220", true, false},
        {"0", "x02220", true, false},
        {"", "x02220", true, false},
        {"05", "x02220", true, true},
        {"12", "x02220", true, true},
        {"5", "x0222", false, false},
        {"5", "", false, false},
    };
    g_editAdding = true;
    // One dialog serves every case, so each diagram must follow from the current fields alone and
    // not from what the previous case drew.
    CEditDlg dialog;
    for (const Case &c : cases) {
        SCOPED_TRACE((c.baseFret + " " + c.marks).toStdString());
        Type(dialog, "A", c.baseFret, c.marks);
        const QImage diagram = ControlImage(dialog, IDC_EDIT_DIAGRAM);
        EXPECT_EQ(DarkPixels(diagram, kDiagramBox) > 0, c.grid);
        EXPECT_EQ(DarkPixels(diagram, kBaseFretSquare) > 0, c.number);
    }
}

TEST_F(EditDlgTest, OnlyAFilledFingeringOrBaseFretRedrawsTheDiagram)
{
    g_editAdding = true;
    CEditDlg dialog;
    // Showing the dialog and waiting for exposure makes the diagram a visible widget that really
    // receives Paint events.
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The counter is attached after the first exposure, so its counts cover only the edits below.
    PaintCounter counter(dialog.GetDlgItem(IDC_EDIT_DIAGRAM));
    const auto paintsAfter = [&](int id, const QString &text) {
        counter.paints = 0;
        Edit(dialog, id)->setText(text);
        // processEvents delivers any queued repaint, so the count is complete when it is read.
        QCoreApplication::processEvents();
        return counter.paints;
    };

    // Five marks do not repaint, six do, and dropping back to five does not. Clearing the base
    // fret does not repaint, and a digit does.
    EXPECT_EQ(paintsAfter(IDC_FINGERING, "x0221"), 0);
    EXPECT_GT(paintsAfter(IDC_FINGERING, "x02210"), 0);
    EXPECT_EQ(paintsAfter(IDC_FINGERING, "x0221"), 0);
    EXPECT_EQ(paintsAfter(IDC_BASE_FRET, ""), 0);
    EXPECT_GT(paintsAfter(IDC_BASE_FRET, "7"), 0);
}

TEST_F(EditDlgTest, OkComposesTheLine)
{
    g_editAdding = true;
    CEditDlg dialog;
    // The empty name becomes new, the leading zero of 05 is dropped, and the three marks are
    // padded to six with 0.
    Type(dialog, "", "05", "x02");
    Button(dialog, IDOK)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(g_editLine, "[new],5,x02000");
    EXPECT_EQ(g_editName, "new");
}

TEST_F(EditDlgTest, RefusedMarksEndTheDialogLikeCancel)
{
    // Each fingering holds a character the dialog refuses: an upper-case X, a space, a 7 or a
    // dash. OK then ends the dialog as Rejected and leaves both globals at the fixture's
    // sentinels.
    for (const QString marks : {"X02220", "x 2220", "x02227", "x0222-"}) {
        SCOPED_TRACE(marks.toStdString());
        g_editAdding = true;
        CEditDlg dialog;
        Type(dialog, "A", "1", marks);
        Button(dialog, IDOK)->click();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_EQ(g_editLine, "untouched line");
        EXPECT_EQ(g_editName, "untouched name");
    }
}

TEST_F(EditDlgTest, CancelEscAndCloseWriteNothing)
{
    // Each way of leaving must reject, hide the dialog and leave the line untouched. The dialog is
    // shown first so that Esc and close act on a visible window.
    const std::function<void(CEditDlg &)> ways[] = {
        [](CEditDlg &dialog) { Button(dialog, IDCANCEL)->click(); },
        [](CEditDlg &dialog) { QTest::keyClick(Edit(dialog, IDC_CHORD_NAME), Qt::Key_Escape); },
        [](CEditDlg &dialog) { dialog.close(); },
    };
    for (const auto &leave : ways) {
        g_editAdding = true;
        CEditDlg dialog;
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        Type(dialog, "G7", "1", "320001");
        leave(dialog);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(g_editLine, "untouched line");
    }
}

TEST_F(EditDlgTest, EnterPressesOk)
{
    g_editAdding = true;
    CEditDlg dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    Type(dialog, "G7", "1", "320001");
    // Return pressed in the name field accepts the dialog and writes the composed line, just as
    // the OK button does.
    QTest::keyClick(Edit(dialog, IDC_CHORD_NAME), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(g_editLine, "[G7],1,320001");
}

/*
 * Exercises printing the sheet: a direct print to a PDF printer, checked through the word boxes
 * that the PDF text tool reports, the print job's name, the page range and options offered by the
 * print dialog, and the preview's page count. SetUp lays the empty view out once, Open writes
 * song.cho and opens it before laying the view out again, and TearDown clears the modal answerer
 * so that no test's lambda answers a dialog after the test ends.
 */
#include "cantoreldoc.h"
#include "cantorelview.h"
#include "modaldialogs.h"
#include "testsupport.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

class SheetPrintTest : public ::testing::Test {
protected:
    TemporaryHome home;
    CCantorelDoc document;
    CCantorelView view{&document};

    void SetUp() override { view.OnInitialUpdate(); }
    void TearDown() override { SetModalAnswerer({}); }

    void Open(const QByteArray &songText)
    {
        const QString path = home.path() + "/song.cho";
        WriteFile(path, songText);
        ASSERT_TRUE(document.OnOpenDocument(path));
        view.OnInitialUpdate();
    }
};

} // namespace

// Where pdftotext finds `word` on the page, in points from the top-left
// corner, top to bottom.
QList<QRectF> WordBoxes(const QString &pdfPath, const QString &word)
{
    // The -bbox output lists each word as an element with its box in points from the page's
    // top-left.
    const QString boxes = RunTool("pdftotext", {"-bbox", pdfPath, "-"});
    // The word is escaped, so characters such as '#' or '.' match literally; only elements whose
    // whole text is the word match.
    const QRegularExpression box(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">%1</word>")
                                     .arg(QRegularExpression::escape(word)));
    QList<QRectF> found;
    for (QRegularExpressionMatchIterator match = box.globalMatch(boxes); match.hasNext();) {
        const QRegularExpressionMatch next = match.next();
        found.append(QRectF(QPointF(next.captured(1).toDouble(), next.captured(2).toDouble()),
                            QPointF(next.captured(3).toDouble(), next.captured(4).toDouble())));
    }
    // Sorted by top edge, so the first box is the highest on the page; equal tops keep no set
    // order.
    std::sort(found.begin(), found.end(), [](const QRectF &a, const QRectF &b) { return a.top() < b.top(); });
    return found;
}

// The sheet is drawn as vectors where a screen capture used to stand: at
// the page's printable corner, one screen pixel of 96 per inch to 0.75 points.
TEST_F(SheetPrintTest, PrintsOnePageWithTheSheetAsTextAtItsOnScreenSize)
{
    Open("{t:Print me}\n[Am]Down by the [F]river\n");
    const QString pdfPath = home.path() + "/printed.pdf";
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath);

    ASSERT_TRUE(view.OnFilePrintDirect(printer));
    EXPECT_TRUE(RunTool("pdfinfo", {pdfPath}).contains(QRegularExpression("Pages: +1\n")));
    // The image listing prints two header lines only, so exactly two lines means the page holds no
    // pictures.
    EXPECT_EQ(RunTool("pdfimages", {"-list", pdfPath}).split('\n', Qt::SkipEmptyParts).size(), 2) << "no pictures";

    // The lyrics start at the song area's left edge, 48 pixels in; the title
    // hangs from its top, 48 pixels down; the first slot's name box begins
    // 194 pixels above the sheet's bottom. Text tops depend on the font's
    // ascent as each side reads it, so they get more room than left edges.
    constexpr qreal kPointsPerPixel = 72.0 / 96;
    // The printable corner in points, the origin that every sheet pixel is measured from.
    const QPointF corner = printer.pageLayout().paintRect(QPageLayout::Point).topLeft();
    const QList<QRectF> lyric = WordBoxes(pdfPath, "Down");
    const QList<QRectF> title = WordBoxes(pdfPath, "Print");
    const QList<QRectF> chordNames = WordBoxes(pdfPath, "Am");
    ASSERT_EQ(lyric.size(), 1);
    ASSERT_EQ(title.size(), 1);
    ASSERT_EQ(chordNames.size(), 2) << "above the lyrics and in the first slot";
    // 48 pixels are 36 points, with one pixel of tolerance.
    EXPECT_NEAR(lyric.first().left(), corner.x() + 48 * kPointsPerPixel, kPointsPerPixel);
    EXPECT_NEAR(title.first().top(), corner.y() + 48 * kPointsPerPixel, 3 * kPointsPerPixel);
    // 981 - 194 = 787 pixels, or 590.25 points below the corner; the lower of the two Am boxes is
    // the slot's.
    EXPECT_NEAR(chordNames.last().top(), corner.y() + (981 - 194) * kPointsPerPixel, 3 * kPointsPerPixel);
}

TEST_F(SheetPrintTest, ThePrintJobIsNamedAfterTheSongsTitleOrElseItsFile)
{
    const struct {
        QByteArray song;
        QString jobName;
    } cases[] = {
        {"{t: Print me }\n[Am]la\n", "Print me"},
        {"{subtitle: by us}\n{title:Print me}\n[Am]la\n", "Print me"},
        {"[Am]la\n", "song.cho"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.song.toStdString());
        Open(c.song);
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(home.path() + "/printed.pdf");
        ASSERT_TRUE(view.OnFilePrintDirect(printer));
        EXPECT_EQ(printer.docName(), c.jobName);
    }
}

TEST_F(SheetPrintTest, ThePrintDialogOffersPageOneAndTheSelection)
{
    Open("[Am]la\n");
    int minPage = 0;
    int maxPage = 0;
    bool selection = false;
    SetModalAnswerer([&](QDialog &dialog) {
        auto &printDialog = static_cast<QPrintDialog &>(dialog);
        minPage = printDialog.minPage();
        maxPage = printDialog.maxPage();
        selection = printDialog.testOption(QAbstractPrintDialog::PrintSelection);
        // Rejected, so nothing prints; only the settings the dialog was given are read.
        return int(QDialog::Rejected);
    });
    QPrinter printer;
    view.OnFilePrint(printer);
    EXPECT_EQ(minPage, 1);
    EXPECT_EQ(maxPage, 1);
    EXPECT_TRUE(selection);
}

TEST_F(SheetPrintTest, ThePreviewShowsOnePage)
{
    Open("[F]li [G]lo [C]lu\n");
    int previewPages = 0;
    SetModalAnswerer([&](QDialog &dialog) {
        auto *preview = dialog.findChild<QPrintPreviewWidget *>();
        // The preview is generated before pageCount is read, so the count reflects the pages
        // actually laid out.
        preview->updatePreview();
        previewPages = preview->pageCount();
        return int(QDialog::Rejected);
    });
    QPrinter printer;
    view.OnFilePrintPreview(printer);
    EXPECT_EQ(previewPages, 1);
}

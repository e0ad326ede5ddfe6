/*
 * Exercises the sheet export of a view: saving the laid-out sheet as an uncompressed 24-bit bitmap
 * beside the song, the later step that wraps the captured pixels into an A4 PDF, and the separate
 * vector PDF export. The fixture writes each song into a temporary home and opens it through the
 * document, so the bitmap and PDF names follow from the song's file name. Results are checked by
 * reading the written files back, by probing pixels of the decoded bitmap and by running external
 * PDF tools through RunTool. The PDF step is run either directly through WriteSheetPdf or by the
 * view's PdfTimer, whose interval SaveSheetBitmap restarts.
 */
#include "cantoreldoc.h"
#include "cantorelview.h"
#include "modaldialogs.h"
#include "testsupport.h"

#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
// The colour the probes expect for chord names; diagram dots are expected in kBlack on kWhite.
const QRgb kTeal = qRgb(0, 128, 128);
const QRgb kBlack = qRgb(0, 0, 0);

// Scans the area row by row, with right() and bottom() inclusive, and stops at the first matching
// pixel; for example, QRect(48, 48, 638, 16) covers x 48 to 685 and y 48 to 63, and an empty area
// returns false.
bool HasColour(const QImage &image, const QRect &area, QRgb colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == colour)
                return true;
    return false;
}

// The converse probe: the first non-white pixel ends the scan with false, and an empty area counts
// as all white.
bool IsAllWhite(const QImage &image, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != kWhite)
                return false;
    return true;
}

// A laid-out view showing a song opened as File Open does.
class SheetExportTest : public ::testing::Test {
protected:
    // Declared before document and view, so the temporary home is built first and torn down last;
    // files the view writes while it is destroyed still land in an existing folder.
    TemporaryHome home;
    CCantorelDoc document;
    // Needs document to be declared above it, because it is built with a pointer to it.
    CCantorelView view{&document};
    QString songPath;

    // The first call lays out the still unlaid view before the song exists; later calls skip that
    // step. A failed open records a fatal failure and returns from Open only, so callers should
    // not rely on the song being loaded after that.
    void Open(const QByteArray &songText, const QString &name = "song.cho")
    {
        if (view.m_bFirstLayout)
            view.OnInitialUpdate();
        songPath = home.path() + "/" + name;
        WriteFile(songPath, songText);
        ASSERT_TRUE(document.OnOpenDocument(songPath));
        view.OnInitialUpdate();
    }
};

} // namespace

// Every check below depends on the song filling the layout this way: a chord row on top, then 24
// plain lyric lines.
TEST_F(SheetExportTest, TheBitmapShowsTheSheetAsTheWindowDoes)
{
    // 25 lines: a song font 16 pixels high.
    Open("[Am]Down by the river\n" + QByteArray("la la\n").repeated(24));
    ASSERT_TRUE(view.SaveSheetBitmap());
    const QString bitmapPath = home.path() + "/song.bmp";
    const QByteArray bytes = ReadFile(bitmapPath);
    // 54 bytes is the 14-byte file header plus the 40-byte information header, so the offsets read
    // below lie inside the file.
    ASSERT_GE(bytes.size(), 54);
    EXPECT_EQ(bytes.mid(14, 4), QByteArray("\x28\0\0\0", 4)); // 40-byte information header
    EXPECT_EQ(bytes.mid(28, 2), QByteArray("\x18\0", 2));     // 24 bits per pixel
    EXPECT_EQ(bytes.mid(30, 4), QByteArray(4, '\0'));         // uncompressed

    const QImage sheet(bitmapPath, "BMP");
    // The bitmap has the sheet's full size, so the pixel coordinates below are the window's
    // coordinates.
    ASSERT_EQ(sheet.size(), QSize(734, 981));
    // The chord row at the top of the song area holds the teal chord name,
    // the lyric row below it none.
    EXPECT_TRUE(HasColour(sheet, QRect(48, 48, 638, 16), kTeal));
    EXPECT_FALSE(HasColour(sheet, QRect(48, 70, 638, 12), kTeal));
    // Slot 1 is [Am],1,002210: dots in row 2 on the third and fourth strings,
    // in row 1 on the fifth; the diagram stands at 48, 817.
    ASSERT_EQ(document.m_strChords[0], "[Am],1,002210");
    // Each offset is added to the diagram's corner; for example, QPoint(42, 4) probes pixel 90,
    // 821.
    for (const QPoint &dotCentre : {QPoint(28, 12), QPoint(35, 12), QPoint(42, 4)})
        EXPECT_EQ(sheet.pixel(QPoint(48, 817) + dotCentre), kBlack) << dotCentre.x();
    EXPECT_EQ(sheet.pixel(48 + 19, 817 + 12), kWhite); // the second string has no dot
    // Slots at and beyond the chord count stay white.
    ASSERT_EQ(document.m_nChords, 1);
    // Slots are laid out ten to a row, 64 pixels apart across and 80 down; for example, slot 13 is
    // probed at x 48 + 64 * 3 = 240, y 817 + 80 * 1 = 897, over an area 66 by 44.
    for (int slot = 1; slot < 20; ++slot)
        EXPECT_TRUE(IsAllWhite(sheet, QRect(48 + 64 * (slot % 10), 817 + 80 * (slot / 10), 66, 44))) << slot;
}

TEST_F(SheetExportTest, ThePdfHoldsTheBitmapOnAnA4PageWithTheSongTitle)
{
    // This title is 64 characters long, ending in " X"; with the 16 added below it makes 80.
    const QByteArray title = "The Lantern Road and the Long Way Home Across the Silver Water X";
    const QByteArray longTitle = title + "--sixteen more!!"; // 80 characters
    Open("{title:" + longTitle + "}\n[Am]Down by the [F]river\n");
    ASSERT_TRUE(view.SaveSheetBitmap());
    ASSERT_TRUE(view.WriteSheetPdf());

    const QString pdfPath = home.path() + "/song.pdf";
    const QByteArray pdf = ReadFile(pdfPath);
    // Seven objects, with the trailer's /Size one larger because a PDF cross-reference table also
    // counts the free entry for object 0.
    EXPECT_EQ(pdf.count(" 0 obj\r\n"), 7);
    EXPECT_TRUE(pdf.contains("/Size 8\r\n"));
    // The document info keeps only the first 63 characters, so the PDF title ends at "Water" and
    // the trailing "X" is dropped; every line ends in CR LF.
    EXPECT_TRUE(pdf.contains("  /Creator (Cantorel)\r\n  /Producer (Cantorel)\r\n  /Title (" + title.left(63)
                             + ")\r\n  /Author (Pellandor)\r\n  /Subject (" + title.left(63)
                             + ")\r\n  /CreationDate (D:Today)\r\n"));
    // The media box is A4 in points, and the image is placed by a single cm transform from the
    // page origin.
    EXPECT_TRUE(pdf.contains("/MediaBox [0 0 595.275574 841.889771]"));
    EXPECT_TRUE(pdf.contains("q 605.000000 0 0 850.000000 0.000000 0.000000 cm /Image6 Do Q"));

    RunTool("qpdf", {"--check", pdfPath}); // fails the test unless the check passes
    // The list output starts with two header lines, which mid(2) drops, leaving one line for each
    // embedded image.
    const QStringList images = RunTool("pdfimages", {"-list", pdfPath}).split('\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_EQ(images.size(), 1);
    // Fields 3 to 6 of a row are width, height, colour space and components: the bitmap's own size
    // as three-component RGB.
    EXPECT_EQ(images.first().simplified().section(' ', 3, 6), "734 981 rgb 3");
}

TEST_F(SheetExportTest, SongsInUtf8OrWindows1252KeepTheirLettersInThePdfTitle)
{
    // The same title and lyric as plain UTF-8, as UTF-8 behind a byte order mark, and as
    // Windows-1252; each must decode to the same document text.
    const QByteArray songs[] = {"{title:Caf\xc3\xa9 Cr\xc3\xa8me}\n[Am]Comin\xe2\x80\x99\n",
                                "\xef\xbb\xbf{title:Caf\xc3\xa9 Cr\xc3\xa8me}\n[Am]Comin\xe2\x80\x99\n",
                                "{title:Caf\xe9 Cr\xe8me}\n[Am]Comin\x92\n"};
    for (const QByteArray &song : songs) {
        SCOPED_TRACE(song.toStdString());
        Open(song);
        // Whatever the input encoding, the document holds the decoded text, and the last line ends
        // in CR LF.
        EXPECT_EQ(document.m_strSong, QStringLiteral("{title:Café Crème}\n[Am]Comin’\r\n"));
        ASSERT_TRUE(view.SaveSheetBitmap());
        ASSERT_TRUE(view.WriteSheetPdf());
        const QString info = RunTool("pdfinfo", {"-enc", "UTF-8", home.path() + "/song.pdf"});
        // The title keeps the three trailing blanks with which the document stores it.
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title: +Café Crème   \n")))) << info.toStdString();
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Subject: +Café Crème   \n")))) << info.toStdString();
    }

    // The title is cut to 63 bytes where no character is split: here before the é.
    const QByteArray title(62, 'a');
    // 62 letters plus a two-byte é make 64 bytes; a cut at 63 bytes would split the é, so the
    // title keeps only the 62 letters.
    Open("{title:" + title + "\xc3\xa9}\n[Am]la\n");
    ASSERT_TRUE(view.SaveSheetBitmap());
    ASSERT_TRUE(view.WriteSheetPdf());
    EXPECT_TRUE(ReadFile(home.path() + "/song.pdf").contains("  /Title (" + title + ")\r\n"));
}

TEST_F(SheetExportTest, ExportFilesReplaceOnlyTheTextAfterTheLastDot)
{
    // Only ".cho" is replaced, giving "Song.live.bmp" and "Song.live.pdf"; a cut at the first dot
    // would give "Song.bmp" instead.
    Open("[Am]la\n", "Song.live.cho");
    ASSERT_TRUE(view.SaveSheetBitmap());
    ASSERT_TRUE(view.WriteSheetPdf());
    EXPECT_TRUE(QFile::exists(home.path() + "/Song.live.bmp"));
    EXPECT_TRUE(QFile::exists(home.path() + "/Song.live.pdf"));
}

TEST_F(SheetExportTest, ASecondSaveRestartsTheWaitAndOnePdfFollows)
{
    Open("[Am]la\n");
    EXPECT_EQ(view.PdfTimer().interval(), 5000);
    // A shorter wait keeps the test quick; the spy counts each timeout, that is, each run of the
    // PDF step.
    view.PdfTimer().setInterval(1000);
    QSignalSpy pdfSteps(&view.PdfTimer(), &QTimer::timeout);

    view.SaveSheetBitmap();
    QTest::qWait(200);
    const int remainingBefore = view.PdfTimer().remainingTime();
    view.SaveSheetBitmap();
    // A second save restarts the full interval, so more time remains than 200 ms after the first
    // save.
    EXPECT_GT(view.PdfTimer().remainingTime(), remainingBefore);
    EXPECT_FALSE(QFile::exists(home.path() + "/song.pdf"));

    ASSERT_TRUE(pdfSteps.wait(5000));
    // The extra 100 ms gives a second timeout the chance to show up, so a count of one proves the
    // restart did not queue two PDF steps.
    QTest::qWait(100);
    EXPECT_EQ(pdfSteps.count(), 1);
    EXPECT_TRUE(ReadFile(home.path() + "/song.pdf").startsWith("%PDF-1.3"));
}

TEST_F(SheetExportTest, AWindowClosedWhileThePdfStepWaitsWritesThePdfAsItCloses)
{
    Open("[Am]la\n");
    {
        // A second view of the same document whose PDF step is still waiting when the view goes
        // out of scope at the closing brace.
        CCantorelView closing(&document);
        closing.OnInitialUpdate();
        ASSERT_TRUE(closing.SaveSheetBitmap());
        EXPECT_FALSE(QFile::exists(home.path() + "/song.pdf"));
    }
    EXPECT_TRUE(ReadFile(home.path() + "/song.pdf").startsWith("%PDF-1.3"));
}

TEST_F(SheetExportTest, ThePdfStepWritesTheSavedSheetEvenAfterAnotherSongWasOpened)
{
    Open("[Am]la\n", "first.cho");
    view.SaveSheetBitmap();
    Open("[F]li\n", "second.cho");
    // The PDF is named after the song whose bitmap was saved, not the one open now.
    view.WriteSheetPdf();
    EXPECT_TRUE(QFile::exists(home.path() + "/first.pdf"));
    EXPECT_FALSE(QFile::exists(home.path() + "/second.pdf"));
}

TEST_F(SheetExportTest, WithoutASongNothingIsWritten)
{
    view.OnInitialUpdate();
    QString errorMessage;
    EXPECT_FALSE(view.SaveSheetBitmap(&errorMessage));
    EXPECT_FALSE(errorMessage.isEmpty());
    EXPECT_FALSE(view.WriteSheetPdf());
    // Even with no song, and with both steps failing, the PDF timer is still running.
    EXPECT_TRUE(view.PdfTimer().isActive());
}

TEST_F(SheetExportTest, ThePdfShowsTheCapturedPixelsWhateverTheBitmapFileHoldsMeanwhile)
{
    Open("[Am]Down by the [F]river\n");
    ASSERT_TRUE(view.SaveSheetBitmap());
    // The bitmap as saved, read back before its file is overwritten with text that is not a
    // bitmap.
    const QImage captured(home.path() + "/song.bmp", "BMP");
    WriteFile(home.path() + "/song.bmp", "no longer a bitmap");
    ASSERT_TRUE(view.WriteSheetPdf());

    // Extracts the PDF's image as embedded-000.png, so it can be compared pixel for pixel with the
    // captured sheet.
    RunTool("pdfimages", {"-png", home.path() + "/song.pdf", home.path() + "/embedded"});
    const QImage embedded(home.path() + "/embedded-000.png");
    ASSERT_EQ(embedded.size(), captured.size());
    // Both are converted to RGB32 so that only the pixel values are compared, not the storage
    // formats.
    EXPECT_EQ(embedded.convertToFormat(QImage::Format_RGB32), captured.convertToFormat(QImage::Format_RGB32));
}

TEST_F(SheetExportTest, AFailedWriteKeepsTheEarlierFileAndLeavesNoTemporaryFile)
{
    Open("{t:First}\n[Am]la\n");
    ASSERT_TRUE(view.SaveSheetBitmap());
    ASSERT_TRUE(view.WriteSheetPdf());
    const QByteArray bitmap = ReadFile(home.path() + "/song.bmp");
    const QByteArray pdf = ReadFile(home.path() + "/song.pdf");
    // Every entry, hidden ones included, so that any temporary file left behind by a failed write
    // would show up as a difference.
    const QStringList files = QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    // Files of a megabyte at most stand for a full disk: both 2 MB files fail.
    Open("{t:Second}\n[C]lo\n");
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    const rlimit oneMegabyte{1024 * 1024, unlimited.rlim_max};
    // SIGXFSZ is ignored so that a write past the limit fails with "File too large" instead of
    // ending the test process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &oneMegabyte);
    QString bitmapError;
    QString pdfError;
    const bool bitmapSaved = view.SaveSheetBitmap(&bitmapError);
    const bool pdfSaved = view.WriteSheetPdf(&pdfError);
    // The limit and the handler are put back before any expectation, so test output and later
    // tests write without the cap.
    setrlimit(RLIMIT_FSIZE, &unlimited);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(bitmapSaved);
    EXPECT_EQ(bitmapError, home.path() + "/song.bmp: File too large");
    EXPECT_FALSE(pdfSaved);
    EXPECT_EQ(pdfError, home.path() + "/song.pdf: File too large");
    EXPECT_EQ(ReadFile(home.path() + "/song.bmp"), bitmap);
    EXPECT_EQ(ReadFile(home.path() + "/song.pdf"), pdf);
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), files);
}

// Export Vector PDF proposes NAME-sheet.pdf beside the song, so that it never
// meets the PDF of "Save to bmp and pdf files", and writes one page of text.
TEST_F(SheetExportTest, VectorPdfIsProposedBesideTheSongAndHoldsTheSheetAsText)
{
    Open("{t: Lantern Road }\n[Am]Down by the river\n" + QByteArray(23, '\n'), "ballad.live.cho");
    QStringList proposals;
    SetModalAnswerer([&](QDialog &dialog) {
        // Records the name the save dialog proposes and accepts it unchanged, so the file is
        // written at that proposed path.
        proposals = static_cast<QFileDialog &>(dialog).selectedFiles();
        return int(QDialog::Accepted);
    });
    view.OnExportVectorPdf();
    // Cleared before proposals goes out of scope, so no later dialog reaches the lambda's
    // reference.
    SetModalAnswerer({});

    // "ballad.live.cho" keeps everything before its last dot and gains "-sheet.pdf".
    const QString pdfPath = home.path() + "/ballad.live-sheet.pdf";
    EXPECT_EQ(proposals, QStringList{pdfPath});
    const QString info = RunTool("pdfinfo", {pdfPath});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages: +1\n"))) << info.toStdString();
    // The title " Lantern Road " appears in the PDF without its surrounding blanks.
    EXPECT_TRUE(info.contains(QRegularExpression("Title: +Lantern Road\n"))) << info.toStdString();
    const QString text = RunTool("pdftotext", {pdfPath, "-"});
    for (const char *words : {"Lantern Road", "Down by the river", "Am"})
        EXPECT_TRUE(text.contains(words)) << words;
}

TEST_F(SheetExportTest, VectorPdfShowsTheSongInTheKeyShown)
{
    Open("[Am]Down by the river\n" + QByteArray(23, '\n'));
    // One semitone up turns Am into A#m; the PDF must show only the transposed name.
    view.OnTransposeUp();
    const QString pdfPath = home.path() + "/up.pdf";
    ASSERT_TRUE(view.WriteVectorPdf(pdfPath));
    const QString text = RunTool("pdftotext", {pdfPath, "-"});
    EXPECT_TRUE(text.contains("A#m") && !text.contains("Am")) << text.toStdString();
}

TEST_F(SheetExportTest, VectorPdfThatCannotBeWrittenIsShownWithItsNameAndReason)
{
    Open("[Am]la\n");
    // A folder that does not exist, so the write fails after the dialog has been accepted.
    const QString pdfPath = home.path() + "/no such folder/song.pdf";
    QString message;
    SetModalAnswerer([&](QDialog &dialog) {
        // The file dialog comes first and gets the bad path; the next dialog, the error box, is
        // read for its text.
        if (auto *files = qobject_cast<QFileDialog *>(&dialog)) {
            files->selectFile(pdfPath);
            return int(QDialog::Accepted);
        }
        message = static_cast<QMessageBox &>(dialog).text();
        return int(QMessageBox::Ok);
    });
    view.OnExportVectorPdf();
    SetModalAnswerer({});
    EXPECT_TRUE(message.startsWith(pdfPath + ": ")) << message.toStdString();
    // Something must follow the path and ": ", namely the reason the write failed.
    EXPECT_GT(message.size(), pdfPath.size() + 2) << "a reason";
}

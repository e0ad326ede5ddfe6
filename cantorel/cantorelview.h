#pragma once

#include "chordcollection.h"
#include "rect.h"
#include "sheetpdf.h"

#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class Canvas;
class CCantorelDoc;
class CNameBox;
class COwnerDrawnStatic;
class QPainter;
class QPrintDialog;
class QPrinter;
class QTextBrowser;

// The song sheet: a white, page-like form with the song area above and twenty
// chord slots below, each a name box over a diagram. It lays its 41 controls out
// once, draws the song and the diagrams when they paint, drags the main window
// when the sheet is dragged, and carries the sheet's commands: Refresh, Larger,
// Smaller, the Key menu, Edit Chords, Help, printing, the export to BMP and PDF
// and the vector PDF.
class CCantorelView : public QWidget {
    Q_OBJECT

public:
    // The view's client area, which every capture, print and export shows.
    static constexpr int kWidth = 734;
    static constexpr int kHeight = 981;

    explicit CCantorelView(CCantorelDoc *document, QWidget *parent = nullptr);
    // A Save whose PDF step is still waiting gets its PDF now.
    ~CCantorelView() override;

    CCantorelDoc *GetDocument() const { return m_pDocument; }
    // Shows another document; the layout stays and its song area is handed over.
    void SetDocument(CCantorelDoc *document);

    // The control with `id` (1001 to 1020, 1031 to 1051), or none.
    QWidget *GetDlgItem(int id) const;

    // The first call lays the controls out; every call shows the document's
    // chord slots in the name boxes and the diagrams.
    void OnInitialUpdate();

    // Draws control `id` (the song area or a slot's diagram) on `canvas`.
    void OnDrawItem(int id, Canvas &canvas);

    // Draws the whole sheet as the window shows it, every control through the
    // canvas, onto `painter`, which maps the sheet's pixels onto paper: a
    // printer, a PDF page or a larger image.
    void DrawSheet(QPainter &painter);
    // The name of the sheet's print job: the song's title, or the file name
    // when the song has none.
    QString SheetTitle() const;

    // Commands of the sheet.
    void OnRefresh();
    void OnFontLarger();
    void OnFontSmaller();
    // The Key menu: the song shown a semitone higher or lower, or as written.
    void OnTransposeUp();
    void OnTransposeDown();
    void OnOriginalKey();
    void OnEditChords();
    void OnHelpFile();

    // Printing: the sheet drawn as it shows when the page is drawn. Direct
    // printing returns whether it printed.
    void OnFilePrint(QPrinter &printer);
    bool OnFilePrintDirect(QPrinter &printer);
    void OnFilePrintPreview(QPrinter &printer);
    void OnPreparePrinting(QPrintDialog &dialog);
    // Draws the sheet as the one page, at its on-screen physical size, at the
    // printer's resolution; the print job is named after the sheet.
    bool OnPrint(QPrinter &printer);

    // Export: the capture as a BMP beside the song, which starts (or restarts)
    // the timer of the PDF step; and the PDF step itself, which writes the PDF
    // of the sheet saved last. The window ignores the results; the command
    // line reports them.
    bool SaveSheetBitmap(QString *errorMessage = nullptr);
    bool WriteSheetPdf(QString *errorMessage = nullptr);

    // Export Vector PDF: asks where, proposing "NAME-sheet.pdf" beside the
    // song, and writes the sheet there as a one-page vector PDF; a failure is
    // shown with the file's name and the reason.
    void OnExportVectorPdf();
    // Writes the sheet as it shows now as a one-page vector PDF at `path`.
    bool WriteVectorPdf(const QString &path, QString *errorMessage = nullptr);

    // The timer between the two export steps; tests shorten its interval.
    QTimer &PdfTimer() { return m_pdfTimer; }

    bool m_bDragging = false;    // the sheet is being dragged with the left button
    QPoint m_ptDragStart;        // where the button went down, in view coordinates
    bool m_bFirstLayout = true;  // the controls are not laid out yet
    bool m_bHeightChosen = false; // Larger or Smaller set the height of the song shown

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void OnLButtonDown(QPoint point);
    void OnMouseMove(QPoint point);
    void OnLButtonUp();
    void LayOutControls();
    // Hands the song area to the document, which fits its song into it.
    void GiveSongArea();
    void FitSong();
    // Lays the song out again at the document's font height, without fitting.
    void LayOutSong();
    // Lays the song out at the height Larger or Smaller left, which then stands.
    void ShowAtChosenHeight();
    void ShowChordSlots();
    void FillNameBoxes();
    // Shows the song with `steps` added to its own transposition.
    void ShowTransposed(int steps);
    Rect SongAreaClientRect() const;
    // The view as it shows now, one image pixel per view pixel.
    QImage CaptureSheet();
    void OnPrepareDC(QPainter &painter, QPrinter &printer) const;

    CCantorelDoc *m_pDocument = nullptr;
    CNameBox *m_nameBoxes[kChordSlotCount] = {};
    COwnerDrawnStatic *m_diagrams[kChordSlotCount] = {};
    COwnerDrawnStatic *m_songArea = nullptr;
    QTimer m_pdfTimer;
    SheetPdfJob m_pendingPdf;
    QPointer<QTextBrowser> m_helpWindow;
};

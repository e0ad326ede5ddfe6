#include "viewcontrols.h"

#include "cantorelview.h"
#include "canvas.h"
#include "qpaintercanvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTextCursor>

#include <algorithm>

CNameBox::CNameBox(bool wraps, QWidget *parent)
    : QTextEdit(parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setFrameStyle(QFrame::NoFrame);
    setFocusPolicy(Qt::ClickFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(wraps ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    document()->setDocumentMargin(0);
    QTextOption centred(Qt::AlignHCenter);
    centred.setWrapMode(wraps ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    document()->setDefaultTextOption(centred);
}

void CNameBox::SetWindowText(const QString &text)
{
    setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// The cursor goes back to the start, where filling the box put it, so that
// the text shows as it did before the selection.
void CNameBox::ClearSelection()
{
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::Start);
    setTextCursor(cursor);
}

// A selection lasts only while the box has the focus.
void CNameBox::focusOutEvent(QFocusEvent *event)
{
    QTextEdit::focusOutEvent(event);
    ClearSelection();
}

namespace {

// The line without the spaces at its end. Where a line is broken, those
// spaces hang past the box's edge and take no part in centring it.
QString WithoutTrailingSpaces(const QString &line)
{
    qsizetype end = line.size();
    while (end > 0 && line[end - 1] == u' ')
        --end;
    return line.left(end);
}

// The pieces a box `width` pixels wide breaks `line` into: after the last
// space that lets the text before it fit, or, in a word wider than the box,
// after the last character that fits. Every piece but the last was broken.
QStringList WrappedLines(Canvas &canvas, QString line, int width)
{
    QStringList pieces;
    while (canvas.TextWidth(WithoutTrailingSpaces(line)) > width) {
        qsizetype fitting = 1;
        while (fitting < line.size() && canvas.TextWidth(line.left(fitting + 1)) <= width)
            ++fitting;
        const qsizetype space = line.lastIndexOf(u' ', fitting);
        const qsizetype cut = space > 0 ? space + 1 : fitting;
        pieces.append(WithoutTrailingSpaces(line.left(cut)));
        line = line.mid(cut);
    }
    pieces.append(line);
    return pieces;
}

} // namespace

// Each line is centred across the box; a line too wide for it, which only a
// box that does not wrap has, starts at its left edge and is cut at its right.
void CNameBox::Draw(Canvas &canvas) const
{
    canvas.FillSolidRect(Rect{0, 0, QTextEdit::width(), QTextEdit::height()}, palette().color(QPalette::Base));
    // The text's width as the box lays it out; the viewport has that width
    // only once the box has been shown or captured, and paper comes also from
    // views that never are.
    const int width = contentsRect().width();
    QStringList lines = toPlainText().split(u'\n');
    if (lineWrapMode() != QTextEdit::NoWrap) {
        QStringList wrapped;
        for (const QString &line : lines)
            wrapped += WrappedLines(canvas, line, width);
        lines = wrapped;
    }
    const int lineHeight = canvas.FontHeight();
    int y = 0;
    for (const QString &line : lines) {
        const int lineWidth = std::max(width, canvas.TextWidth(line));
        canvas.DrawCentredText(Rect{0, y, lineWidth, y + lineHeight}, line, TextClip::None);
        y += lineHeight;
    }
}

// The box keeps its clicks, so that they never start a drag of the sheet.
void CNameBox::mousePressEvent(QMouseEvent *event)
{
    QTextEdit::mousePressEvent(event);
    event->accept();
}

void CNameBox::mouseMoveEvent(QMouseEvent *event)
{
    QTextEdit::mouseMoveEvent(event);
    event->accept();
}

void CNameBox::mouseReleaseEvent(QMouseEvent *event)
{
    QTextEdit::mouseReleaseEvent(event);
    event->accept();
}

COwnerDrawnStatic::COwnerDrawnStatic(int id, CCantorelView *owner)
    : QWidget(owner)
    , m_id(id)
    , m_owner(owner)
{
}

void COwnerDrawnStatic::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QPainterCanvas canvas(painter);
    m_owner->OnDrawItem(m_id, canvas);
}

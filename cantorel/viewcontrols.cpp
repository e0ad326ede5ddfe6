#include "viewcontrols.h"

#include "cantorelview.h"
#include "canvas.h"
#include "qpaintercanvas.h"

#include <QMouseEvent>
#include <QPainter>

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

namespace {

// The line without the spaces at its end, which take no part in centring it.
QString WithoutTrailingSpaces(const QString &line)
{
    qsizetype end = line.size();
    while (end > 0 && line[end - 1] == u' ')
        --end;
    return line.left(end);
}

// The pieces a box `width` pixels wide breaks `line` into: after the last
// space that lets the text before it fit, or, in a word wider than the box,
// after the last character that fits.
QStringList WrappedLines(Canvas &canvas, QString line, int width)
{
    QStringList pieces;
    while (canvas.TextWidth(WithoutTrailingSpaces(line)) > width) {
        qsizetype fitting = 1;
        while (fitting < line.size() && canvas.TextWidth(line.left(fitting + 1)) <= width)
            ++fitting;
        const qsizetype space = line.lastIndexOf(u' ', fitting);
        const qsizetype cut = space > 0 ? space + 1 : fitting;
        pieces.append(line.left(cut));
        line = line.mid(cut);
    }
    pieces.append(line);
    return pieces;
}

} // namespace

// A box that does not wrap widens its text to the longest line and centres
// every line across that width, so that a line too long for it starts at its
// left edge and is cut at its right.
void CNameBox::Draw(Canvas &canvas) const
{
    QStringList lines;
    for (const QString &line : toPlainText().split(u'\n'))
        lines += line;
    int width = viewport()->width();
    if (lineWrapMode() == QTextEdit::NoWrap) {
        for (const QString &line : lines)
            width = std::max(width, canvas.TextWidth(line));
    } else {
        QStringList wrapped;
        for (const QString &line : lines)
            for (const QString &piece : WrappedLines(canvas, line, width))
                wrapped += WithoutTrailingSpaces(piece);
        lines = wrapped;
    }
    const int lineHeight = canvas.FontHeight();
    int y = 0;
    for (const QString &line : lines) {
        canvas.DrawCentredText(Rect{0, y, width, y + lineHeight}, line, TextClip::None);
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

// The sheet on paper: the window's own drawing of every control, through
// canvases that draw in the sheet's pixels at the paper's resolution.
#include "cantorelview.h"

#include "cantoreldoc.h"
#include "qpaintercanvas.h"
#include "resourceids.h"
#include "viewcontrols.h"

#include <QPainter>

void CCantorelView::DrawSheet(QPainter &painter)
{
    painter.save();
    painter.fillRect(rect(), Qt::white);
    // Each control gets a canvas of its own with its origin at its top-left
    // corner and clipped to it, as when it paints in the window.
    const auto drawControl = [&](const QWidget *control, const auto &draw) {
        painter.save();
        painter.translate(control->pos());
        painter.setClipRect(QRect(QPoint(0, 0), control->size()), Qt::IntersectClip);
        painter.setFont(control->font());
        QPainterCanvas canvas(painter, *this);
        draw(canvas);
        painter.restore();
    };
    // In the window's order, which neighbours that overlap show: the name
    // boxes, the diagrams, the song area.
    for (CNameBox *box : m_nameBoxes)
        drawControl(box, [box](Canvas &canvas) { box->Draw(canvas); });
    for (int slot = 0; slot < kChordSlotCount; ++slot)
        drawControl(m_diagrams[slot], [this, slot](Canvas &canvas) { OnDrawItem(IDC_DIAGRAM_FIRST + slot, canvas); });
    drawControl(m_songArea, [this](Canvas &canvas) { OnDrawItem(IDC_SONG_AREA, canvas); });
    painter.restore();
}

QString CCantorelView::SheetTitle() const
{
    const QString title = m_pDocument->SongTitle().trimmed();
    return title.isEmpty() ? m_pDocument->GetTitle() : title;
}

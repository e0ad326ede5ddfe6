/*
 * Builds a dialog from template coordinates: the constructor sets the dialog font and a fixed
 * size, and each Add function creates one Qt control and hands it to PlaceControl, which converts
 * its dialog-unit rectangle to pixels through m_units and records it under its id for GetDlgItem.
 * Tab stops become focus policies.
 */
#include "templatedialog.h"

#include "chorddiagram.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TemplateDialog::TemplateDialog(const QString &caption, const QSize &sizeInUnits, QWidget *parent)
    : QDialog(parent)
    , m_units(DialogFont())
{
    // The dialog uses the same font that m_units was measured from, so text fits the rectangles
    // given in dialog units.
    setFont(DialogFont());
    setWindowTitle(caption);
    setFixedSize(m_units.ToPixels(sizeInUnits));
}

QWidget *TemplateDialog::GetDlgItem(int id) const
{
    // QHash::value gives nullptr for an id that was never recorded, such as IDC_STATIC.
    return m_controls.value(id);
}

QPushButton *TemplateDialog::AddPushButton(int id, const QString &text, const QRect &units, TabStop tabStop)
{
    auto *button = AddControl(id, units, new QPushButton(text, this));
    // A button without a tab stop still takes the focus when clicked.
    button->setFocusPolicy(tabStop == TabStop::Yes ? Qt::StrongFocus : Qt::ClickFocus);
    return button;
}

QPushButton *TemplateDialog::AddDefaultPushButton(int id, const QString &text, const QRect &units)
{
    QPushButton *button = AddPushButton(id, text, units, TabStop::Yes);
    button->setDefault(true);
    return button;
}

QLabel *TemplateDialog::AddStaticText(int id, const QString &text, const QRect &units, Qt::Alignment alignment)
{
    auto *label = AddControl(id, units, new QLabel(text, this));
    // Static texts start at the top of their rectangle.
    label->setAlignment(alignment | Qt::AlignTop);
    return label;
}

QLineEdit *TemplateDialog::AddEdit(int id, const QRect &units, TabStop tabStop)
{
    auto *edit = AddControl(id, units, new QLineEdit(this));
    edit->setFocusPolicy(tabStop == TabStop::Yes ? Qt::StrongFocus : Qt::ClickFocus);
    return edit;
}

COwnerDrawnStatic *TemplateDialog::AddOwnerDrawn(int id, const QRect &units, COwnerDrawnStatic::DrawItem drawItem)
{
    return AddControl(id, units, new COwnerDrawnStatic(id, std::move(drawItem), this));
}

void TemplateDialog::PlaceControl(int id, const QRect &units, QWidget *control)
{
    control->setGeometry(m_units.ToPixels(units));
    // A later control under an id already recorded replaces the earlier one in the hash.
    if (id != IDC_STATIC)
        m_controls.insert(id, control);
}

void TemplateDialog::CentreOverStrings(QWidget *control, const QWidget &diagram)
{
    // As wide as the diagram, an even width so that centring loses no pixel.
    const int width = diagram.width() + diagram.width() % 2;
    const int centre = diagram.x() + DiagramStringsCentreX();
    control->setGeometry(centre - width / 2, control->y(), width, control->height());
}

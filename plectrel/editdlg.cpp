/*
 * Builds the chord entry dialog from fixed controls and fills it from the edit handover globals.
 * It rechecks and redraws as the fields change, and on OK writes the built line back to those
 * globals. Tests can replace the dialog through a stored runner.
 */
#include "editdlg.h"

#include "chordchecklabel.h"
#include "chorddiagram.h"
#include "chordline.h"
#include "edithandover.h"
#include "plectrelids.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

// With the digits-only validator, the base fret field holds 0 to 99 or nothing.
constexpr int kBaseFretLimit = 2;
// The diagram is drawn only once the fingering holds this many marks.
constexpr int kFingeringLimit = 6;

std::function<int(QWidget *)> &EditDialogRunner()
{
    // The runner is empty until a test sets it, so the real dialog runs by default.
    static std::function<int(QWidget *)> runner;
    return runner;
}

} // namespace

CEditDlg::CEditDlg(QWidget *parent)
    : TemplateDialog(QStringLiteral("Dialog"), QSize(227, 110), parent)
{
    QPushButton *ok = AddDefaultPushButton(IDOK, QStringLiteral("OK"), QRect(111, 84, 50, 14));
    QPushButton *cancel = AddPushButton(IDCANCEL, QStringLiteral("Cancel"), QRect(165, 84, 50, 14), TabStop::Yes);
    AddStaticText(IDC_STATIC, QStringLiteral("Diagram fret 1 represents fret #:"), QRect(17, 44, 112, 8), Qt::AlignLeft);
    m_baseFret = AddEdit(IDC_BASE_FRET, QRect(129, 42, 16, 14), TabStop::Yes);
    AddStaticText(IDC_STATIC, QStringLiteral("Chord name:"), QRect(83, 26, 42, 8), Qt::AlignLeft);
    m_chordName = AddEdit(IDC_CHORD_NAME, QRect(129, 22, 40, 14), TabStop::Yes);
    AddOwnerDrawn(IDC_EDIT_DIAGRAM, QRect(177, 36, 36, 20), [this](int id, Canvas &canvas) { OnDrawItem(id, canvas); });
    m_fingering = AddEdit(IDC_FINGERING, QRect(182, 20, 31, 14), TabStop::No);
    m_chordCheck = AddStaticText(IDC_EDIT_CHECK, QString(), QRect(17, 62, 196, 18), Qt::AlignLeft);
    m_chordCheck->setTextFormat(Qt::PlainText);
    m_chordCheck->setWordWrap(true);

    connect(ok, &QPushButton::clicked, this, &CEditDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // These are connected before the fields are filled, so filling them already asks for a
    // repaint.
    connect(m_baseFret, &QLineEdit::textChanged, this, &CEditDlg::OnChangeBaseFret);
    connect(m_fingering, &QLineEdit::textChanged, this, &CEditDlg::OnChangeFingering);

    OnInitDialog();
    // Checked once the fields are all filled, then as each changes.
    OnChangeFields();
    for (QLineEdit *field : {m_chordName, m_baseFret, m_fingering})
        connect(field, &QLineEdit::textChanged, this, &CEditDlg::OnChangeFields);
}

void CEditDlg::OnInitDialog()
{
    m_baseFret->setMaxLength(kBaseFretLimit);
    m_baseFret->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_baseFret));
    m_fingering->setMaxLength(kFingeringLimit);

    // The main dialog sets g_editAdding before each run; Modify also needs g_editLine to hold the
    // line it splits.
    if (g_editAdding) {
        setWindowTitle(QStringLiteral("Add New chord"));
        m_baseFret->setText(QStringLiteral("1"));
        m_chordName->setText(QStringLiteral("new"));
        m_fingering->setText(QStringLiteral("000000"));
        return;
    }
    setWindowTitle(QStringLiteral("Modify chord"));
    const ChordEntry fields = SplitChordLine(g_editLine);
    m_baseFret->setText(fields.baseFret);
    m_chordName->setText(fields.name);
    m_fingering->setText(fields.marks);
}

void CEditDlg::OnChangeBaseFret()
{
    // Emptying the field brings no repaint of its own, so the diagram keeps its last base fret
    // until a digit is typed.
    if (!m_baseFret->text().isEmpty())
        update();
}

void CEditDlg::OnChangeFields()
{
    const ChordEntry fields{m_chordName->text(), m_baseFret->text(), m_fingering->text()};
    const auto built = BuildChordLine(fields);
    // When the fields build a line, the check reads that stored form; otherwise the raw fields are
    // checked.
    ShowChordCheck(m_chordCheck, built ? CheckChordLine(built->line) : CheckChord(fields));
}

void CEditDlg::OnChangeFingering()
{
    // Repaints only at the six-mark limit, when the diagram can be drawn; removing a mark brings
    // no repaint of its own.
    if (m_fingering->text().size() >= kFingeringLimit)
        update();
}

// The live diagram, drawn from the fields as they stand once all six marks
// are there; with fewer, its area shows only the dialog's background.
void CEditDlg::OnDrawItem(int id, Canvas &canvas)
{
    const QString marks = m_fingering->text().left(kFingeringLimit);
    if (id != IDC_EDIT_DIAGRAM || marks.size() < kFingeringLimit)
        return;
    DrawChordDiagram(canvas, DiagramBaseFret(m_baseFret->text()), marks);
}

void CEditDlg::OnOK()
{
    const auto built = BuildChordLine({m_chordName->text(), m_baseFret->text(), m_fingering->text()});
    // Marks the library cannot hold end the dialog like Cancel, without a word.
    if (!built) {
        reject();
        return;
    }
    // The line is stored without its line end; the main dialog appends CR LF before inserting it.
    g_editLine = built->line;
    g_editName = built->listName;
    accept();
}

int RunEditDialog(QWidget *parent)
{
    // The runner is checked on each call, so setting or clearing it between runs takes effect at
    // once.
    if (EditDialogRunner())
        return EditDialogRunner()(parent);
    CEditDlg dialog(parent);
    // The dialog is modal and returns Rejected after Cancel, Esc, or marks that OnOK turns away.
    return dialog.exec();
}

void SetEditDialogRunner(std::function<int(QWidget *)> runner)
{
    EditDialogRunner() = std::move(runner);
}

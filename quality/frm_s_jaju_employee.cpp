/*
 * Lets the operator pick an inspector from a grid of employees and writes the chosen number and
 * name back onto the inspection sheet that opened the dialog. The constructor builds the grid, the
 * two buttons and the three text columns. showModal binds the employee query before running the
 * dialog, so the list is reloaded each time it is shown. Confirming copies the active row into the
 * sheet's labels and accepts; closing rejects and leaves those labels as they were.
 */
#include "quality/frm_s_jaju_employee.h"

#include "domain/quality/jajutestsql.h"
#include "quality/frm_s_jajutest.h"
#include "ui/common/clickablelabel.h"
#include "ui/common/clsspread.h"
#include "ui/common/modal.h"
#include "ui/common/spreadcelltype.h"
#include "ui/common/spreadview.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Builds a touch-sized button that never takes keyboard focus, named so it can be found by object
// name.
QPushButton* button(QWidget* parent, const char* name, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumHeight(60);
    return b;
}
} // namespace

frm_S_jaju_employee::frm_S_jaju_employee(frm_S_jajutest* sheet)
    : QDialog(sheet), ss(new SpreadView(this)),
      cmdSave(button(this, "cmdSave", QStringLiteral("확  인"))),
      Command14(button(this, "Command14", QStringLiteral("닫  기"))), m_sheet(sheet),
      m_ss(new clsSpread(this)) {
    setObjectName(QStringLiteral("frm_S_jaju_employee"));
    setWindowTitle(QStringLiteral("검사자 선택"));
    setModal(true);
    ss->setObjectName(QStringLiteral("ss"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdSave);
    buttons->addWidget(Command14);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ss, 1);
    layout->addLayout(buttons);
    resize(520, 640);
    m_ss->Spr(ss);
    m_ss->SetInit(0, 3, 40, 0, 16, true, true, false, QStringLiteral("1"), true);
    // The header text and id are the same string, which is why cmdSave_Click can read cells by the
    // captions 사번 and 작업자명.
    const auto column = [this](int col, const char* id, int width, bool hidden) {
        m_ss->SetColType(col, QString::fromUtf8(id), QString::fromUtf8(id), width, QString(),
                         SpreadCellType::Text, 60, 0, false, 2, 2, hidden, true, false, false);
    };
    // The idx column has zero width and is hidden, so only the number and the name are shown.
    column(1, "idx", 0, true);
    column(2, "사번", 18, false);
    column(3, "작업자명", 18, false);
    connect(cmdSave, &QPushButton::clicked, this, &frm_S_jaju_employee::cmdSave_Click);
    connect(Command14, &QPushButton::clicked, this, &QDialog::reject);
}

int frm_S_jaju_employee::showModal() {
    m_ss->SetbindRS(JajuTestSql::employees(), objectName());
    return runModal(*this);
}

void frm_S_jaju_employee::cmdSave_Click() {
    const int row = m_ss->ActiveRow();
    // With no active row or an empty list, the row is outside 1..MaxRows, so the labels stay
    // unchanged; the dialog still accepts.
    if (row >= 1 && row <= m_ss->MaxRows()) {
        m_sheet->lbl_employee->setText(m_ss->TextWithColID(QStringLiteral("작업자명"), row));
        m_sheet->lblemployee_no->setText(m_ss->TextWithColID(QStringLiteral("사번"), row));
    }
    accept();
}

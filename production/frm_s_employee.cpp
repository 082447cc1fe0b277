/*
 * A modal worker picker opened from the day report screen. It lists the workers that match the
 * name and number boxes in a three-column grid. On confirm it writes the selected worker's number
 * against the report's run, then copies the name and number back into the report's labels. The
 * constructor builds and lays out the widgets, wires the buttons, declares the grid and runs a
 * first query, so the list is filled before the dialog is shown. The report's process and run
 * labels are copied into hidden labels at construction, but the save reads the report's own run
 * label at save time.
 */
#include "production/frm_s_employee.h"

#include "core/moddb.h"
#include "domain/production/workereditsql.h"
#include "production/frm_s_dayreport.h"
#include "ui/common/clickablelabel.h"
#include "ui/common/clsspread.h"
#include "ui/common/frm_msg_001.h"
#include "ui/common/modal.h"
#include "ui/common/spreadcelltype.h"
#include "ui/common/spreadview.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frm_S_employee::frm_S_employee(frm_S_dayReport* report)
    : QDialog(report), txtemployee_name(new QLineEdit(this)), txtemployee_no(new QLineEdit(this)),
      cmd_query(new QPushButton(QStringLiteral("조회"), this)), ss(new SpreadView(this)),
      cmdSave(new QPushButton(QStringLiteral("확인"), this)),
      Command14(new QPushButton(QStringLiteral("닫기"), this)), lblProcess_code(new QLabel(this)),
      lblOp_seq_sub(new QLabel(this)), m_report(report), m_ss(new clsSpread(this)) {
    setObjectName(QStringLiteral("frm_S_employee"));
    setWindowTitle(QStringLiteral("작업자 선택"));
    setModal(true);
    txtemployee_name->setObjectName(QStringLiteral("txtemployee_name"));
    txtemployee_no->setObjectName(QStringLiteral("txtemployee_no"));
    cmd_query->setObjectName(QStringLiteral("cmd_query"));
    ss->setObjectName(QStringLiteral("ss"));
    // Whole-row, single selection, so one click marks exactly one worker row.
    ss->setSelectionBehavior(QAbstractItemView::SelectRows);
    ss->setSelectionMode(QAbstractItemView::SingleSelection);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    Command14->setObjectName(QStringLiteral("Command14"));
    lblProcess_code->setObjectName(QStringLiteral("lblProcess_code"));
    lblOp_seq_sub->setObjectName(QStringLiteral("lblOp_seq_sub"));
    // These labels only carry the report's values and are never shown.
    lblProcess_code->hide();
    lblOp_seq_sub->hide();
    layOut();
    connect(cmd_query, &QPushButton::clicked, this, [this] { cmd_query_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(Command14, &QPushButton::clicked, this, [this] { reject(); });
    // The columns are declared here, before the query at the end of the constructor binds rows
    // into them.
    declareGrid();
    // The report is dereferenced here and again on save, so it must be non-null and outlive the
    // dialog.
    lblProcess_code->setText(report->lblProcess_code->text());
    lblOp_seq_sub->setText(report->lblOp_seq_sub->text());
    // Both boxes are still empty at this point, so the list first shows whatever the worker query
    // returns for no filter.
    cmd_query_Click();
}

frm_S_employee::~frm_S_employee() = default;

int frm_S_employee::showModal() {
    return runModal(*this);
}

void frm_S_employee::layOut() {
    QFont big = font();
    // Set on the dialog, the bold 22 px font is inherited by each child that sets no font of its
    // own.
    big.setPixelSize(22);
    big.setBold(true);
    setFont(big);
    auto* search = new QGridLayout;
    search->addWidget(new QLabel(QStringLiteral("작 업 자"), this), 0, 0);
    search->addWidget(txtemployee_name, 0, 1);
    search->addWidget(new QLabel(QStringLiteral("사     번"), this), 1, 0);
    search->addWidget(txtemployee_no, 1, 1);
    // The query key spans both search rows in the third column.
    search->addWidget(cmd_query, 0, 2, 2, 1);
    cmd_query->setMinimumHeight(80);
    auto* keys = new QHBoxLayout;
    keys->addStretch(1);
    for (QPushButton* b : {cmdSave, Command14}) {
        b->setMinimumSize(140, 64);
        keys->addWidget(b);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    // Stretch factor 1 gives the grid all the extra height.
    layout->addWidget(ss, 1);
    layout->addLayout(keys);
    resize(620, 640);
}

void frm_S_employee::declareGrid() {
    m_ss->Spr(ss);
    m_ss->SetInit(0, 3, 45, 0, 18, true, true, false, QStringLiteral("1"), true);
    const struct {
        const char* id;
        int width;
        bool hidden;
    } columns[] = {{"idx", 0, true}, {"사번", 25, false}, {"작업자명", 25, false}};
    // Spread columns are numbered from 1, so column c takes entry c - 1 of the table.
    for (int c = 1; c <= 3; ++c) {
        const auto& k = columns[c - 1];
        m_ss->SetColType(c,
                         {.header = QString::fromUtf8(k.id), .width = k.width, .hidden = k.hidden});
    }
}

void frm_S_employee::cmd_query_Click() {
    // Each query replaces the grid's rows with the workers that match the current name and number
    // text.
    m_ss->SetbindRS(WorkerEditSql::workers(txtemployee_name->text(), txtemployee_no->text()),
                    objectName());
}

void frm_S_employee::cmdSave_Click() {
    // Rows are numbered from 1; any value outside 1..MaxRows counts as no selection.
    const int row = m_ss->ActiveRow();
    // Without a chosen worker there is nothing to write: the run keeps its worker.
    if (row < 1 || row > m_ss->MaxRows()) {
        reject();
        return;
    }
    // Cells are read by header id rather than position, so these strings must match the ids
    // declared in declareGrid.
    const QString name = m_ss->TextWithColID(QStringLiteral("작업자명"), row);
    const QString number = m_ss->TextWithColID(QStringLiteral("사번"), row);
    // The worker is written against the run held in the report's label at this moment.
    if (!gfEXEC_SQL(WorkerEditSql::setWorker(number, m_report->lblOp_seq_sub->text()),
                    windowTitle()))
        showWorkerMessage(QStringLiteral("저장 실패"), this);
    // Even after a failed write, which only shows the message, the report's labels still take the
    // chosen worker and the dialog closes accepted.
    m_report->lblEmployee_name->setText(name);
    m_report->lblemployee_no->setText(number);
    accept();
}

/*
 * Wires the report screen's five ending buttons to handlers that turn the screen's running job
 * into database statements, run them, and then clear the screen or hand over to the work order
 * list. Middle end and end both go through save. save lets Ending check the job and build the
 * batch, runs the statements through the shared gsSQLs list, and tells the journal to forget the
 * run only after they succeed. Material rows come from a callback, so setMaterialGrid can replace
 * the source grid; by default the rows are read from the screen's lot grid. After a middle end the
 * screen stays open with its fields emptied; after an end it closes and the list is shown.
 */
#include "production/dayreportending.h"

#include "core/modbas.h"
#include "core/moddb.h"
#include "core/modfn.h"
#include "core/platform/clock.h"
#include "domain/production/ending.h"
#include "domain/production/endingsql.h"
#include "production/dayreportjournal.h"
#include "production/frm_s_dayreport.h"
#include "production/frm_s_operation_sheet.h"
#include "ui/common/clickablelabel.h"
#include "ui/common/clsspread.h"
#include "ui/common/frm_msg_001.h"
#include "ui/common/frm_msg_004.h"
#include "ui/common/spreadview.h"
#include "workorders/frm_s_jakupjisi_list.h"

#include <QLabel>
#include <QPushButton>

namespace {
// The material grid's rows, top to bottom.
QList<Ending::MaterialCells> gridRows(const clsSpread* grid) {
    QList<Ending::MaterialCells> rows;
    // Grid rows are 1-based, and a null grid gives an empty list rather than failing.
    for (int r = 1; grid && r <= grid->MaxRows(); ++r)
        rows.append({grid->TextWithColID(QStringLiteral("제품코드"), r),
                     grid->ValueWithColID(QStringLiteral("투입수량"), r).toString(),
                     grid->TextWithColID(QStringLiteral("LOT NO"), r)});
    return rows;
}
} // namespace

DayReportEnding::DayReportEnding(frm_S_dayReport* report) : QObject(report), m_report(report) {
    setObjectName(QStringLiteral("DayReportEnding"));
    // Both lambdas call report->lotSpread() each time they run, so a grid built after this
    // constructor is still found.
    m_rows = [report] { return gridRows(report->lotSpread()); };
    m_clearGrid = [report] {
        if (clsSpread* grid = report->lotSpread())
            grid->SetMaxRows(0);
    };
    connect(report->btnMiddleEnd, &QPushButton::clicked, this,
            &DayReportEnding::btnMiddleEnd_Click);
    connect(report->btnEnd, &QPushButton::clicked, this, &DayReportEnding::btnEnd_Click);
    connect(report->btnForceEnd, &QPushButton::clicked, this, &DayReportEnding::btnForceEnd_Click);
    connect(report->btnJobCancel, &QPushButton::clicked, this,
            &DayReportEnding::btnJobCancel_Click);
    connect(report->btnJobSwitch, &QPushButton::clicked, this,
            &DayReportEnding::btnJobSwitch_Click);
}

void DayReportEnding::setMaterialGrid(MaterialRows rows, std::function<void()> clear) {
    m_rows = std::move(rows);
    m_clearGrid = std::move(clear);
}

void DayReportEnding::tell(const QString& text) {
    showWorkerMessage(text, m_report);
}

void DayReportEnding::btnMiddleEnd_Click() {
    save(true);
}

void DayReportEnding::btnEnd_Click() {
    save(false);
}

void DayReportEnding::save(bool middle) {
    frm_S_dayReport* r = m_report;
    const RunningJob job = r->job();
    // A check can speak and still let the save go on: its message is shown first. When goes is
    // false, the method returns before any statement is built.
    const Ending::Check check = Ending::check(job, middle);
    if (!check.message.isEmpty())
        tell(check.message);
    if (!check.goes)
        return;
    // Cleared first so that a refusal below leaves no statements from an earlier action in the
    // shared list.
    gsSQLs.clear();
    const Ending::Batch batch =
        Ending::batch(job, {.middle = middle,
                            .materials = m_rows ? m_rows() : QList<MaterialCells>(),
                            .user = gsUSER_ID,
                            .now = Clock::now()});
    if (!batch.refusal.isEmpty()) {
        tell(batch.refusal);
        return;
    }
    // The lot label takes the batch's lot before the statements run, so it keeps that value even
    // when the save fails.
    r->lblLotno->setText(batch.lot);
    gsSQLs = batch.statements;
    if (!gfEXEC_SQLS(gsSQLs, r->objectName())) {
        tell(QStringLiteral("저장 실패"));
        return;
    }
    // Saved: nothing the journal kept of the run may come back.
    r->journal()->forget(job.opSeqSub);
    tell(QStringLiteral("저장이 완료되었습니다."));
    r->setAutoInput(false);
    offerMoveSheet();
    if (middle)
        clearJob();
    else
        showListAndClose();
}

void DayReportEnding::offerMoveSheet() {
    const RunningJob job = m_report->job();
    // With no lot number there is no move sheet. The offer reads the job after the save, so it
    // uses the fields the screen still holds.
    if (job.lotNo.isEmpty())
        return;
    frm_S_operation_sheet::offer({.processName = job.wcName,
                                  .productName = job.productName,
                                  .carCode = job.carCode,
                                  .goodCount = job.goodQty,
                                  .employeeName = job.employeeName,
                                  .lotNo = job.lotNo,
                                  .productCode = job.productCode,
                                  .date = Clock::now().date()},
                                 m_report);
}

void DayReportEnding::clearJob() {
    frm_S_dayReport* r = m_report;
    for (QLabel* l : {r->lblJakupdate,
                      r->lbl_juya,
                      static_cast<QLabel*>(r->lblEmployee_name),
                      static_cast<QLabel*>(r->lblEdTime),
                      static_cast<QLabel*>(r->lblJakupsu),
                      r->lbl_jakupjisi_num,
                      r->lblOp_seq_sub,
                      r->lblWC_code,
                      r->lblWC_name,
                      r->lblProduct_code,
                      r->lblPumbun,
                      r->lblProduct_name,
                      r->lblCar_name,
                      r->lblStandard,
                      r->lblStDate,
                      static_cast<QLabel*>(r->lblStTime),
                      r->lblMin,
                      r->lblProgress,
                      r->lblemployee_no,
                      r->lblseq,
                      r->lblJakup_Cnt,
                      r->lblEquipment_code,
                      r->lblProduct_type_code,
                      r->lblProduct_Gubun,
                      r->lblLotno,
                      r->lblCar_code})
        l->clear();
    // These counts go back to "0" rather than empty, while every field above is emptied.
    for (QLabel* l : {r->lblJisi_Cnt, static_cast<QLabel*>(r->lblBad_Cnt),
                      static_cast<QLabel*>(r->lblOk_Cnt), r->lbl_okcnt2, r->lbl_badcnt2})
        l->setText(QStringLiteral("0"));
    if (m_clearGrid)
        m_clearGrid();
}

void DayReportEnding::showListAndClose() {
    frm_S_jakupjisi_list* list = frm_S_jakupjisi_list::showList();
    // btnFind_Click re-runs the list's search before this screen closes.
    list->btnFind_Click();
    m_report->close();
}

void DayReportEnding::btnForceEnd_Click() {
    frm_S_dayReport* r = m_report;
    const RunningJob job = r->job();
    // Without a seq there is no running job to end, and the fields are left as they are.
    if (job.seq.isEmpty())
        return;
    gsSQLs = EndingSql::forcedEnd(job.opSeqSub, job.seq);
    if (gfEXEC_SQLS(gsSQLs, r->objectName())) {
        r->journal()->forget(job.opSeqSub);
        tell(QStringLiteral("강제종료가 완료되었습니다."));
    }
    // The fields are cleared whether or not the forced end was stored. The journal keeps the run
    // only when the statements failed.
    clearJob();
}

void DayReportEnding::btnJobCancel_Click() {
    frm_S_dayReport* r = m_report;
    frm_MSG_004 ask(r);
    ask.Lb_msg->setText(QStringLiteral("진행중인 작업을 취소합니다"));
    ask.showModal();
    // Only the dialog's "Exit" answer confirms the cancel. Any other result leaves the job
    // running.
    if (ask.AA != QLatin1String("Exit"))
        return;
    const RunningJob job = r->job();
    gsSQLs = EndingSql::cancelJob(job.opSeqSub, job.orderNumber);
    // On failure the journal and the screen are left as they were, and the screen stays open.
    if (!gfEXEC_SQLS_COUNT(gsSQLs, r->objectName(), 1)) {
        tell(QStringLiteral("취소 실패"));
        return;
    }
    r->journal()->forget(job.opSeqSub);
    tell(QStringLiteral("작업취소가 완료되었습니다."));
    showListAndClose();
}

void DayReportEnding::btnJobSwitch_Click() {
    // Only the press process may switch jobs, and there it has nothing to do yet.
    if (m_report->job().wcCode != QStringLiteral("1000"))
        tell(QStringLiteral("작업전환은\n프레스작업만 가능합니다."));
}

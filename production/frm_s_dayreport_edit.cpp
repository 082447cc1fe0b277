// The report screen's touch fields: good quantity, worker, crew size, start and end time.
#include "production/frm_s_dayreport.h"

#include "core/moddb.h"
#include "domain/production/dayreportrules.h"
#include "domain/production/workereditsql.h"
#include "production/dayreportjournal.h"
#include "production/frm_s_employee.h"
#include "production/frm_s_endtime.h"
#include "production/frm_s_starttime.h"
#include "ui/common/clickablelabel.h"
#include "ui/common/frm_msg_001.h"
#include "ui/common/frmkey2.h"

#include <QPushButton>

namespace {
// The keypad's accepted text, "" when cancelled.
QString keypadText(QWidget* parent) {
    // Blocks until the keypad closes; KEYPAD_no is read only afterwards, so the result is whatever
    // text the keypad held when it closed.
    frmKey2 keypad(parent);
    keypad.showModal();
    return keypad.KEYPAD_no;
}

// Gives the time entry dialog the run's product, sub-sequence, work centre, work date and shift
// before it opens, so it works on the same run as this screen.
void copyContext(const RunningJob& job, TimeEntryDialog& entry) {
    entry.lblProduct_code->setText(job.productCode);
    entry.lblOp_seq_sub->setText(job.opSeqSub);
    entry.lblProcess_code->setText(job.wcCode);
    entry.lblJakupdate->setText(job.workDate);
    entry.lbl_juya->setText(job.juya);
}
} // namespace

void frm_S_dayReport::lblOk_Cnt_Click() {
    // Held for the whole handler, so its destructor runs on every return path, including the early
    // ones that change nothing.
    const JournalNote noted(m_journal);
    if (lblOp_seq_sub->text().isEmpty())
        return;
    const QString typed = keypadText(this);
    // The refresh and the switch to automatic input come before the empty check, so they run even
    // when the keypad was cancelled.
    Timer2_Timer();
    setAutoInput(true);
    if (typed.isEmpty())
        return;
    // setOkCnt also updates the progress. Production is then recomputed as good plus defects: 90
    // typed with 5 defects shows 95. Nothing after this runs if either field is not a number.
    setOkCnt(typed);
    const auto ok = DayReportRules::number(lblOk_Cnt->text());
    const auto bad = DayReportRules::number(lblBad_Cnt->text());
    if (!ok || !bad)
        return;
    lblJakup_Cnt->setText(QString::number(*ok + *bad));
    // These run only with both counts numeric, so the bottom query and the input sum see the new
    // production total. The disconnect handler runs last.
    lsBottomQuery();
    lsTuip_Sum();
    btnDisconnect_Click();
}

void frm_S_dayReport::lblEmployee_name_Click() {
    const JournalNote noted(m_journal);
    if (lblOp_seq_sub->text().isEmpty())
        return;
    frm_S_employee picker(this);
    picker.showModal();
}

void frm_S_dayReport::lblJakupsu_Click() {
    const JournalNote noted(m_journal);
    if (lblOp_seq_sub->text().isEmpty())
        return;
    const QString typed = keypadText(this);
    if (typed.isEmpty())
        return;
    // The crew size goes into the statement unquoted: anything but a whole number is refused.
    if (!WorkerEditSql::isCrewSize(typed)) {
        showWorkerMessage(QStringLiteral("작업 인원은 숫자로 입력하십시오."), this);
        return;
    }
    // The label shows the typed size before the save, and keeps it when the save fails; only the
    // message tells the worker.
    lblJakupsu->setText(typed);
    if (!gfEXEC_SQL(WorkerEditSql::setCrewSize(typed, lblOp_seq_sub->text()), caption()))
        showWorkerMessage(QStringLiteral("저장 실패"), this);
}

void frm_S_dayReport::lblStTime_Click() {
    const JournalNote noted(m_journal);
    if (lblOp_seq_sub->text().isEmpty())
        return;
    frm_S_starttime entry(this);
    copyContext(job(), entry);
    entry.showModal();
    // handedBack is empty when no time came back, and then the shown start time stays as it was.
    if (const auto time = entry.handedBack())
        lblStTime->setText(*time);
}

void frm_S_dayReport::lblEdTime_Click() {
    const JournalNote noted(m_journal);
    if (lblOp_seq_sub->text().isEmpty())
        return;
    frm_S_endtime entry(this);
    copyContext(job(), entry);
    entry.showModal();
    if (const auto time = entry.handedBack())
        lblEdTime->setText(*time);
}

void frm_S_dayReport::restoreUnsaved(const RunningJob& kept) {
    // The kept good quantity goes through setOkCnt so the progress is recomputed. Production
    // becomes kept good plus the defect count now on screen: 120 and 3 give 123. When either is
    // not a number, the kept production text is used.
    setOkCnt(kept.goodQty);
    const auto ok = DayReportRules::number(kept.goodQty);
    const auto bad = DayReportRules::number(lblBad_Cnt->text());
    lblJakup_Cnt->setText(ok && bad ? QString::number(*ok + *bad) : kept.productionQty);
    lblEmployee_name->setText(kept.employeeName);
    lblemployee_no->setText(kept.employeeNo);
    lblJakupsu->setText(kept.crewSize);
    lblStTime->setText(kept.startTime);
    lblEdTime->setText(kept.endTime);
    if (kept.autoInput)
        setAutoInput(true);
    else
        btnDisconnect_Click();
    setLotRows(kept.lotRows);
}

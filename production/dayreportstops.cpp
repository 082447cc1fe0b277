#include "production/dayreportstops.h"

#include "domain/production/dayreportrules.h"
#include "production/dayreportjournal.h"
#include "production/frm_s_badqty.h"
#include "production/frm_s_bigadong2.h"
#include "production/frm_s_dayreport.h"
#include "production/machinestop.h"
#include "ui/common/clickablelabel.h"
#include "ui/common/navigator.h"

#include <QLabel>
#include <QPushButton>

namespace {
MachineStop::Job machineJob(const RunningJob& job) {
    return {.runNo = job.opSeqSub, .orderDate = job.workDate, .equipmentCode = job.equipmentCode};
}
} // namespace

DayReportStops::DayReportStops(frm_S_dayReport* report) : QObject(report), m_report(report) {
    connect(report, &frm_S_dayReport::stopRequested, this, &DayReportStops::btnStop_Click);
    connect(report, &frm_S_dayReport::runRequested, this, &DayReportStops::btnRun_Click);
    connect(report, &frm_S_dayReport::bigadongRequested, this, &DayReportStops::btnBigadong_Click);
    connect(report, &frm_S_dayReport::badCntClicked, this, &DayReportStops::lblBad_Cnt_Click);
}

void DayReportStops::btnStop_Click() {
    // The downtime history follows the stop, with all processes and fresh rows.
    if (MachineStop::stop(machineJob(m_report->job()), {m_report->btnStop, m_report->btnRun},
                          m_report, m_report->objectName()))
        Navigation::openHistory(HistoryScreen::Downtime);
}

void DayReportStops::btnRun_Click() {
    MachineStop::restart(machineJob(m_report->job()), {m_report->btnStop, m_report->btnRun},
                         m_report, m_report->objectName());
}

void DayReportStops::btnBigadong_Click() {
    const RunningJob job = m_report->job();
    if (job.opSeqSub.isEmpty())
        return;
    frm_S_bigadong2 entry(m_report);
    entry.setJob(job);
    entry.showModal();
}

void DayReportStops::lblBad_Cnt_Click() {
    frm_S_dayReport* r = m_report;
    const JournalNote noted(r->journal());
    const RunningJob job = r->job();
    if (job.opSeqSub.isEmpty())
        return;
    // With automatic input the production quantity counts the pieces made, so the defects
    // entered are some of them. Without it the worker typed the good count: the defects are
    // pieces made besides.
    const bool counted = r->autoInput();
    frm_S_badqty entry(r);
    entry.setJob(job);
    if (entry.showModal() == QDialog::Accepted)
        r->lblBad_Cnt->setText(entry.lblBad_Cnt->text());
    // Follow-up, saved or not: production is good plus defects unless the pieces were
    // counted; the counter rule, now with automatic input, then sets the good count. The
    // lots below are assigned for the pieces made.
    r->Timer2_Timer();
    r->setAutoInput(true);
    const auto ok = DayReportRules::number(r->lblOk_Cnt->text());
    const auto bad = DayReportRules::number(r->lblBad_Cnt->text());
    if (!counted && ok && bad)
        r->lblJakup_Cnt->setText(QString::number(*ok + *bad));
    r->applyCounterRule();
    r->lsBottomQuery();
    r->lsTuip_Sum();
}

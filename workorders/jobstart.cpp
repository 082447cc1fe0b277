/*
 * Starts a waiting work order picked in the work order list. The selection is checked first, then
 * turned into a JobStart request and run against the database at location. On success the new
 * job's number goes back through opSeqSub. A refusal with its own message is shown to the worker;
 * any other failure shows a generic save-failure box.
 */
#include "workorders/workorderactions.h"

#include "core/modbas.h"
#include "core/moddb.h"
#include "domain/workorders/jobstart.h"
#include "domain/workorders/workordersql.h"
#include "ui/common/frm_msg_001.h"
#include "ui/common/messagebox.h"

namespace {

// The list's selection checks before a start, in their order; the first failing one
// tells the worker and refuses the start.
bool startAllowed(const ListSelection& s, const QString& location) {
    QString refusal;
    // The else-if chain keeps only the first failed check. Process, rows and state are checked
    // before the equipment. The busy test queries the database only when every earlier check has
    // passed. A busy value of "2" refuses the start unless the equipment runs several jobs at
    // once.
    if (!s.processSelected)
        refusal = QStringLiteral("공정을 먼저 선택하십시오.");
    else if (s.rowCount == 0)
        refusal = QStringLiteral("작업지시가 없습니다.");
    else if (s.state == QStringLiteral("진행중"))
        refusal = QStringLiteral("이미 진행중인 작업입니다.");
    else if (s.state == QStringLiteral("완료"))
        refusal = QStringLiteral("이미 완료된 작업입니다.");
    else if (!s.equipmentSelected)
        refusal = QStringLiteral("설비를 선택해주십시오.");
    else if (gfGET_VALUE(WorkOrderSql::equipmentBusy(s.equipmentCode), location).toString() ==
                 QLatin1String("2") &&
             !JobStart::runsSeveralJobs(s.equipmentCode))
        refusal = QStringLiteral("이미 가동중인 설비입니다.");
    // Without an active row there is no order to start (the run would have no order).
    else if (s.prodNo.isEmpty() || JobStart::day(s.jisiDate).isEmpty())
        refusal = QStringLiteral("작업지시를 먼저 선택하십시오.");
    // An empty refusal means every check passed.
    if (refusal.isEmpty())
        return true;
    showWorkerMessage(refusal, nullptr);
    return false;
}

// Copies the selected row's values into a request that starts from the waiting state. The crew
// size goes through JobStart::crewSize, and the user is taken from gsUSER_ID at call time.
JobStart::Request startRequest(const ListSelection& s) {
    JobStart::Request r;
    r.from = JobStart::From::Waiting;
    r.values.prodNo = s.prodNo;
    r.values.seq = s.seq;
    r.values.processCode = s.processCode;
    r.values.equipmentCode = s.equipmentCode;
    r.values.productCode = s.productCode;
    r.values.jisiQty = s.orderQty;
    r.values.jisiDate = s.jisiDate;
    r.values.employeeSu = JobStart::crewSize(s.employeeSu);
    r.values.employeeNo = s.employeeNo;
    r.values.userId = gsUSER_ID;
    return r;
}

} // namespace

namespace WorkOrderActions {

bool startJob(const ListSelection& s, const QString& location, QString* opSeqSub) {
    if (!startAllowed(s, location))
        return false;
    // The checks above must pass first, because JobStart::run saves without repeating them.
    const JobStart::Result r = JobStart::run(startRequest(s), location);
    if (r.outcome == JobStart::Outcome::Started) {
        if (opSeqSub)
            *opSeqSub = r.opSeqSub;
        return true;
    }
    // Outcomes without a worker-facing message fall through to the critical box.
    const QString refusal = JobStart::refusalMessage(r.outcome);
    if (!refusal.isEmpty())
        showWorkerMessage(refusal, nullptr);
    else
        MessageBox::critical(QStringLiteral("오류"), QStringLiteral("저장실패"));
    return false;
}

} // namespace WorkOrderActions

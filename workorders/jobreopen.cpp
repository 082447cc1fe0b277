/*
 * Resumes a job picked in the work order list. Orders in the not-completed and completed states
 * are refused with a worker message. Any other state looks up the running job by the order's seq
 * and returns true, whether or not a job number was found.
 */
#include "workorders/workorderactions.h"

#include "core/moddb.h"
#include "domain/workorders/workordersql.h"
#include "ui/common/frm_msg_001.h"

namespace WorkOrderActions {

bool reopenJob(const ListSelection& s, const QString& location, QString* opSeqSub) {
    if (s.state == QStringLiteral("미완료")) {
        showWorkerMessage(QStringLiteral("미완료인 품번은 작업시작을 눌러주세요."), nullptr);
        return false;
    }
    if (s.state == QStringLiteral("완료")) {
        showWorkerMessage(QStringLiteral("완료된 품번입니다."), nullptr);
        return false;
    }
    // The running job's number, read once to test it and again to take it.
    const QString statement = WorkOrderSql::runningJob(s.seq);
    QString job;
    if (!gfGET_VALUE(statement, location).toString().isEmpty())
        job = gfGET_VALUE(statement, location).toString();
    // opSeqSub may be null; when set, it gets an empty string if the query found no running job.
    if (opSeqSub)
        *opSeqSub = job;
    return true;
}

} // namespace WorkOrderActions

/*
 * Brings the report screen forward. When the opening has an order line, it loads the screen with
 * the opening's filter, equipment, line, mold and process and runs its query.
 */
#include "production/reportopening.h"

#include "domain/production/dayreportsql.h"
#include "production/frm_s_dayreport.h"
#include "ui/common/navigator.h"

#include <QLabel>

namespace ReportOpeningAction {

void open(const ReportOpening& o) {
    frm_S_dayReport* report = frm_S_dayReport::instance();
    report->show();
    report->raise();
    report->activateWindow();
    if (o.seq.isEmpty())
        return;
    report->lvSerchSQL = DayReportSql::processFilter(o.processCode);
    report->lvEquipment_code = o.equipmentCode;
    report->lblseq->setText(o.seq);
    report->lblMold_No->setText(o.moldNo);
    report->lblProcess_code->setText(o.processCode);
    // An empty run value leaves the screen's current run label in place.
    if (!o.opSeqSub.isEmpty())
        report->lblOp_seq_sub->setText(o.opSeqSub);
    // The query runs last, after every field it reads has been set.
    report->lsQuery();
}

} // namespace ReportOpeningAction

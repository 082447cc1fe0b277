/*
 * Opens the two quality windows for the report screen's running job. openCheckSheet copies the
 * job's fields into the struct that JajuTestOpening::open takes. openMould creates a frm_S_test,
 * loads it with seven of the job's values and brings it to the front.
 */
#include "quality/qualityopeners.h"

#include "domain/production/runningjob.h"
#include "quality/frm_s_test.h"
#include "quality/jajutestopening.h"

#include <QPointer>

namespace QualityOpeners {

void openCheckSheet(const RunningJob& r) {
    JajuTestOpening::open({
        .seq = r.seq,
        .productCode = r.productCode,
        .pumbun = r.pumbun,
        .carName = r.carName,
        .productName = r.productName,
        .standard = r.standard,
        .employeeName = r.employeeName,
        .employeeNo = r.employeeNo,
        .orderQty = r.orderQty,
        .goodQty = r.goodQty,
        .badQty = r.badQty,
        .juya = r.juya,
    });
}

void openMould(const RunningJob& r) {
    // One sheet at a time; a new opening replaces an open one.
    static QPointer<frm_S_test> sheet;
    if (sheet)
        sheet->close();
    // With WA_DeleteOnClose the closed window frees itself, and the QPointer then reads null, so
    // the next call skips the close.
    sheet = new frm_S_test(nullptr);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->Form_Load(
        {r.seq, r.productCode, r.productName, r.pumbun, r.date, r.carName, r.standard});
    sheet->show();
    sheet->raise();
    sheet->activateWindow();
}

} // namespace QualityOpeners

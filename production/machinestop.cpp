/*
 * Records a machine stop and restart for a running job. Each writes its downtime row, swaps which
 * of the stop and restart buttons is enabled, then writes the machine's real-time state. Failures
 * are reported by the database helpers or by a worker message.
 */
#include "production/machinestop.h"

#include "core/modbas.h"
#include "core/moddb.h"
#include "core/platform/clock.h"
#include "domain/production/downtimesql.h"
#include "ui/common/frm_msg_001.h"

#include <QPushButton>

namespace MachineStop {

namespace {
// The machine's state for the boards; "저장 실패" when it could not be written.
bool markMachine(const QString& equipmentCode, bool stopped, QWidget* screen,
                 const QString& location) {
    // The shared gsSQLs list is overwritten with this single statement before it runs.
    gsSQLs = {DowntimeSql::realTimeUpdate(equipmentCode, stopped)};
    if (gfEXEC_SQLS(gsSQLs, location))
        return true;
    showWorkerMessage(QStringLiteral("저장 실패"), screen);
    return false;
}
} // namespace

bool stop(const Job& job, Buttons buttons, QWidget* screen, const QString& location) {
    // With no run number nothing is written, the buttons stay as they are, and the result is
    // false.
    if (job.runNo.isEmpty())
        return false;
    DowntimeSql::Stop s;
    s.runNo = job.runNo;
    s.equipmentCode = job.equipmentCode;
    s.orderDate = job.orderDate;
    s.userId = gsUSER_ID;
    s.now = Clock::now();
    // A failed insert was reported by the helper; the buttons keep their state.
    if (gfEXEC_SQL(DowntimeSql::stopInsert(s), location)) {
        buttons.stop->setEnabled(false);
        buttons.restart->setEnabled(true);
        // Only this failed state write or an empty run returns false; a failed insert still falls
        // through to true.
        if (!markMachine(job.equipmentCode, true, screen, location))
            return false;
    }
    return true;
}

void restart(const Job& job, Buttons buttons, QWidget* screen, const QString& location) {
    const QString sql = DowntimeSql::restartUpdate(job.equipmentCode, job.runNo, Clock::now());
    // A failed restart update leaves the buttons and the machine state unchanged.
    if (!gfEXEC_SQL(sql, location))
        return;
    buttons.stop->setEnabled(true);
    buttons.restart->setEnabled(false);
    // The buttons are already swapped, and a failure here shows only its message.
    markMachine(job.equipmentCode, false, screen, location);
}

} // namespace MachineStop

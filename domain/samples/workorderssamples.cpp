// The sample statements of the workorders builders.
#include "domain/samples/samplestatements.h"

#include "domain/common/dailynumber.h"
#include "domain/workorders/jakupsql.h"
#include "domain/workorders/jobstart.h"
#include "domain/workorders/jobstartsql.h"
#include "domain/workorders/loginsql.h"
#include "domain/workorders/workorderlistsql.h"
#include "domain/workorders/workordersql.h"

#include <QDateTime>
#include <QStringList>

namespace {

// A job on the fixture's order line, numbered as the next job of the day.
QString jobStartInsert() {
    // Filled member by member. The order line is kSeq, and opSeq "20240305002" is the job number.
    JobStartValues v;
    v.prodNo = QStringLiteral("20240305001");
    v.seq = kSeq;
    v.opSeq = QStringLiteral("20240305002");
    // Derived from opSeq through JobStart::firstSubJob rather than written out, so the sample
    // follows whatever rule that function applies.
    v.opSeqSub = JobStart::firstSubJob(v.opSeq);
    v.processCode = QStringLiteral("0001");
    v.equipmentCode = QStringLiteral("EQ1");
    v.productCode = QStringLiteral("P1");
    v.jisiQty = QStringLiteral("100");
    // Same day as kToday, as text.
    v.jisiDate = QStringLiteral("2024-03-05");
    v.employeeSu = QStringLiteral("2");
    v.employeeNo = QStringLiteral("E01");
    v.userId = QStringLiteral("E01");
    // The start time is 10:00 on the sample day, matching the order insert.
    v.now = QDateTime(kToday, QTime(10, 0, 0));
    return JobStartSql::insert(v);
}

// The next work order of the day for the fixture's product on its equipment.
QString orderInsert() {
    // prodNo "20240305002" follows kProdNo "20240305001".
    JakupSql::NewOrder o;
    o.prodNo = QStringLiteral("20240305002");
    o.processCode = QStringLiteral("0001");
    o.equipmentCode = QStringLiteral("EQ1");
    o.productCode = QStringLiteral("P1");
    o.pumbun = QStringLiteral("PN1");
    // orderQty is an integer here, while the job start carries its quantity as text.
    o.orderQty = 100;
    o.userId = QStringLiteral("E01");
    o.now = QDateTime(kToday, QTime(10, 0, 0));
    return JakupSql::orderInsert(o);
}

} // namespace

// order_run_lookup and reopen_running_job build the same statement. create_order_insert and
// start_insert_run pass plain functions, which convert to std::function<QString()>.
QList<SampleStatement> workordersSamples() {
    return {
        {"cancel_order", [] { return WorkOrderSql::cancelOrder(kProdNo, kSeq); }},
        {"continue_read_order", [] { return JobStartSql::orderBySeq(kSeq); }},
        {"continue_update_order", [] { return JobStartSql::startOrderBySeq(kSeq); }},
        {"create_order_insert", orderInsert},
        {"create_order_number",
         [] { return JakupSql::orderNumber(QStringLiteral("20240305"), DailyNumber::Lock::Held); }},
        {"create_order_products",
         [] {
             // Built with an empty third argument and the sample date.
             return JakupSql::products(QStringLiteral("0001"), QStringLiteral("EQ1"), QString(),
                                       kToday);
         }},
        {"order_run_lookup", [] { return WorkOrderSql::runningJob(kSeq); }},
        {"reopen_running_job", [] { return WorkOrderSql::runningJob(kSeq); }},
        {"start_equipment_busy", [] { return WorkOrderSql::equipmentBusy(QStringLiteral("EQ1")); }},
        {"start_insert_run", jobStartInsert},
        {"start_number_run",
         [] {
             // Same day text and lock mode as the order number sample.
             return JobStartSql::jobNumber(QStringLiteral("20240305"), DailyNumber::Lock::Held);
         }},
        {"start_order_state", [] { return WorkOrderSql::orderState(kProdNo, kSeq); }},
        {"start_update_order", [] { return WorkOrderSql::startOrder(kProdNo, kSeq); }},
        {"worklist_equipment",
         [] { return WorkOrderListSql::equipmentButtons(kIp, QStringLiteral("0001")); }},
        {"worklist_equipment_check",
         [] {
             // Checks one row's equipment EQ1 on process "0001" for the sample terminal and day.
             return WorkOrderListSql::rowEquipment(
                 kIp, QStringLiteral("0001"), QStringLiteral("EQ1"), QStringLiteral("2024-03-05"));
         }},
        {"worklist_orders", [] { return WorkOrderListSql::orders(kToday, kIp, false, QString()); }},
        {"worklist_orders_filtered",
         [] {
             // worklist_orders passes false with an empty filter. This entry passes true with a
             // filter built for EQ1 on process "0001", covering both forms of the list query.
             return WorkOrderListSql::orders(
                 kToday, kIp, true,
                 WorkOrderListSql::equipmentFilter(QStringLiteral("EQ1"), QStringLiteral("0001")));
         }},
        {"worklist_process_buttons", [] { return WorkOrderListSql::processButtons(kIp); }},
        {"login_member",
         [] { return LoginSql::memberCheck(QStringLiteral("E01"), QStringLiteral("PW")); }},
    };
}

// The sample statements of the production builders.
#include "domain/samples/samplestatements.h"

#include "domain/production/boxlabelsql.h"
#include "domain/production/dayreportsql.h"
#include "domain/production/defectsql.h"
#include "domain/production/downtimesql.h"
#include "domain/production/endingsql.h"
#include "domain/production/lotsql.h"
#include "domain/production/ticketsql.h"
#include "domain/production/workereditsql.h"

#include <QDateTime>
#include <QStringList>

namespace {

// The sample day as text, the same date as kToday, for builders that take the day as a string.
const QString kDay = QStringLiteral("2024-03-05");
// 10:00 on the sample day. It serves as the "now" of the defect, downtime reason and stop samples.
const QDateTime kTen(kToday, QTime(10, 0, 0));

// A batch as one text, its statements one after the other.
QString batch(const QStringList& statements) {
    // cancelJob and forcedEnd return several statements. They become one sample, one statement per
    // line.
    return statements.join(QLatin1Char('\n'));
}

// The stock postings of an end of the fixture's running job of P1 (10 good pieces, one row of
// material M1 from lot L1, or of the given material and lot).
QStringList stockBatch(const char* productClass, const QString& material = QStringLiteral("M1"),
                       qint64 quantity = 3, const QString& lot = QStringLiteral("L1")) {
    // Members that are not named keep their default values. lineNo and runNo are both kSeq, and
    // only productClass, material, quantity and lot vary between callers.
    const EndingSql::Stock s{.product = QStringLiteral("P1"),
                             .lineNo = kSeq,
                             .runNo = kSeq,
                             .deltaGood = 10,
                             .processCode = QStringLiteral("0001"),
                             .machine = QStringLiteral("EQ1"),
                             .today = kDay,
                             .productClass = QString::fromUtf8(productClass),
                             .shift = QStringLiteral("주간"),
                             .user = QStringLiteral("E01"),
                             .nowHms = QStringLiteral("100000")};
    QStringList out;
    // lsStockSave appends its statements to out. Here there is a single material row {material,
    // quantity, lot}.
    EndingSql::lsStockSave(s, {{material, quantity, lot}}, &out);
    return out;
}

// The stock issue of a material at a middle end (the end batch runs its statements one by
// one): its balance builds on the material's latest row.
QString endStockIssue(const QString& material) {
    // Uses product class "반제품" and lot L2, and returns the first statement that contains "재공품소모".
    // The two end_stock_issue samples differ only in the material code.
    for (const QString& statement : stockBatch("반제품", material, 3, QStringLiteral("L2")))
        if (statement.contains(QStringLiteral("재공품소모")))
            return statement;
    // When no statement contains the text, the sample is an empty string.
    return QString();
}

// The line, run and mould shot updates of the fixture's job ended with 10 good, 1 defective.
QStringList resultBatch() {
    // A 30-minute run with 10 good and 1 defective piece and a crew of 2, on mould MD1.
    const EndingSql::Result r{.lineNo = kSeq,
                              .runNo = kSeq,
                              .product = QStringLiteral("P1"),
                              .good = 10,
                              .bad = 1,
                              .today = kDay,
                              .now = QStringLiteral("10:30"),
                              .nowHms = QStringLiteral("103000"),
                              .minutes = QStringLiteral("30"),
                              .crewSize = 2,
                              .worker = QStringLiteral("E01"),
                              .endState = QStringLiteral("3"),
                              .orderDate = kDay,
                              .startTime = QStringLiteral("10:00"),
                              .mould = QStringLiteral("MD1"),
                              .user = QStringLiteral("E01")};
    QStringList out;
    // The end_* samples take the appended statements by position, so the order lsResultSave writes
    // them in decides which sample is which.
    EndingSql::lsResultSave(r, &out);
    return out;
}

// Insert uses quantity 3 and update uses quantity 4, so the two samples show different values.
DefectSql::Defect defect(qint32 quantity) {
    return {.runNo = kSeq,
            .processCode = QStringLiteral("0001"),
            .productCode = QStringLiteral("P1"),
            .equipmentCode = QStringLiteral("EQ1"),
            .code = QStringLiteral("D1"),
            .quantity = quantity,
            .remark = QString(),
            .userId = QStringLiteral("E01"),
            .now = kTen};
}

// Insert uses 15 minutes and no remark; update uses 20 minutes and a remark.
DowntimeSql::Reason reason(qint32 minutes, const QString& remark) {
    return {.runNo = kSeq,
            .code = QStringLiteral("BG1"),
            .minutes = minutes,
            .crewSize = 2,
            .crewText = QStringLiteral("2"),
            .equipmentCode = QStringLiteral("EQ1"),
            .remark = remark,
            .userId = QStringLiteral("E01"),
            .now = kTen};
}

// One ticket half of the fixture's running job.
TicketValues ticket() {
    // The same values feed both insertLeft and updateRight.
    return {.processName = QStringLiteral("사출"),
            .carName = QStringLiteral("차1"),
            .carName3 = QStringLiteral("차1"),
            .qty = QStringLiteral("10"),
            .paletteEa = QStringLiteral("50"),
            .jakupDate = kDay,
            .productCode = QStringLiteral("P1"),
            .pumbun = QStringLiteral("PN1"),
            .productName = QStringLiteral("제품"),
            .lotNo = QStringLiteral("20240305/A"),
            .barcodeNumber = kSeq,
            .employeeName = QStringLiteral("김"),
            .bigo = QString(),
            .opSeqSub = kSeq};
}

} // namespace

// Entry names are in alphabetical order.
QList<SampleStatement> productionSamples() {
    // Several entries pick one statement from a stock or result batch with QStringList::value. If
    // the builder's statement order changes, those samples silently hold another statement, or an
    // empty string when the index is past the end. The goods receipt and store samples use class
    // "완제품" and the others "반제품", so batch content depends on the class.
    return {
        {"cancel_job", [] { return batch(EndingSql::cancelJob(kSeq, kSeq)); }},
        {"count_order_totals", [] { return DayReportSql::lineTotals(kSeq); }},
        {"crew_size_set", [] { return WorkerEditSql::setCrewSize(QStringLiteral("3"), kSeq); }},
        {"defect_codes",
         [] { return DefectSql::entryQuery(kSeq, QStringLiteral("0001"), QStringLiteral("P1")); }},
        {"defect_delete", [] { return DefectSql::defectDelete(kSeq, QStringLiteral("D1")); }},
        {"defect_insert", [] { return DefectSql::defectInsert(defect(3)); }},
        {"defect_run_total", [] { return DefectSql::runTotalUpdate(kSeq, 4); }},
        {"defect_update", [] { return DefectSql::defectUpdate(defect(4)); }},
        {"downtime_codes", [] { return DowntimeSql::entryQuery(kSeq, QStringLiteral("P1")); }},
        {"downtime_machine_stopped",
         [] { return DowntimeSql::realTimeUpdate(QStringLiteral("EQ1"), true); }},
        {"downtime_reason_delete",
         [] { return DowntimeSql::reasonDelete(kSeq, QStringLiteral("BG1")); }},
        {"downtime_reason_insert", [] { return DowntimeSql::reasonInsert(reason(15, QString())); }},
        {"downtime_reason_update",
         [] { return DowntimeSql::reasonUpdate(reason(20, QStringLiteral("비고"))); }},
        {"downtime_restart",
         [] {
             // The restart comes five minutes after kTen on the same line.
             return DowntimeSql::restartUpdate(QStringLiteral("EQ1"), kSeq,
                                               QDateTime(kToday, QTime(10, 5, 0)));
         }},
        {"downtime_stop",
         [] {
             // The stop takes a designated-initialized aggregate; its unnamed members keep their
             // defaults.
             return DowntimeSql::stopInsert({.runNo = kSeq,
                                             .equipmentCode = QStringLiteral("EQ1"),
                                             .orderDate = kDay,
                                             .userId = QStringLiteral("E01"),
                                             .now = kTen});
         }},
        {"end_balance_shift", [] { return stockBatch("반제품").value(1); }},
        {"end_goods_receipt", [] { return stockBatch("완제품").value(8); }},
        {"end_goods_store", [] { return stockBatch("완제품").value(10); }},
        {"end_lot_history", [] { return stockBatch("반제품").value(5); }},
        {"end_material_issue",
         [] { return stockBatch("반제품", QStringLiteral("M1"), 2).value(4); }},
        {"end_mould_shots", [] { return resultBatch().value(2); }},
        {"end_order_totals", [] { return resultBatch().value(0); }},
        {"end_run_lot", [] { return stockBatch("반제품").value(0); }},
        {"end_run_update", [] { return resultBatch().value(1); }},
        {"end_stock_issue", [] { return endStockIssue(QStringLiteral("M1")); }},
        {"end_stock_issue_first", [] { return endStockIssue(QStringLiteral("P2")); }},
        {"end_wip_receipt", [] { return stockBatch("반제품").value(2); }},
        {"forced_end", [] { return batch(EndingSql::forcedEnd(kSeq, kSeq)); }},
        {"label_product", [] { return BoxLabelSql::product(QStringLiteral("P1")); }},
        {"lot_auto", [] { return LotSql::firstLot(QStringLiteral("M1"), kDay); }},
        {"lot_barcode",
         [] { return LotSql::scannedLot(QStringLiteral("L1"), QStringLiteral("M1"), kDay); }},
        {"lot_first_in",
         [] { return LotSql::lotStart(QStringLiteral("M1"), QStringLiteral("L1")); }},
        {"lot_list", [] { return LotSql::lotList(QStringLiteral("M1"), kDay); }},
        {"lot_materials", [] { return LotSql::materials(QStringLiteral("P1"), kSeq); }},
        {"lot_older",
         [] {
             return LotSql::olderLot(kDay, QStringLiteral("M1"), QStringLiteral("2024-03-01"),
                                     QStringLiteral("5"));
         }},
        {"lot_row_cancel",
         [] {
             return LotSql::deleteLotHistory(QStringLiteral("M1"), QStringLiteral("P1"),
                                             QStringLiteral("L1"));
         }},
        {"lot_select_list", [] { return LotSql::selectLots(QStringLiteral("M1"), kDay); }},
        {"mould_interval",
         [] { return DayReportSql::mouldInterval(QStringLiteral("MD1"), QStringLiteral("P1")); }},
        {"mould_shots",
         [] {
             return DayReportSql::mouldShots(QStringLiteral("MD1"), QStringLiteral("P1"),
                                             QStringLiteral("2024-01-10"));
         }},
        {"print_pallet", [] { return TicketSql::palletQty(QStringLiteral("P1")); }},
        {"print_run_check", [] { return TicketSql::runQty(kSeq); }},
        {"print_run_lot", [] { return TicketSql::runLot(kSeq); }},
        {"print_ticket_left", [] { return TicketSql::insertLeft(ticket()); }},
        {"print_ticket_right", [] { return TicketSql::updateRight(ticket()); }},
        {"report_equipment", [] { return DayReportSql::equipButtons(kIp, kDay); }},
        {"report_running_job", [] { return DayReportSql::job(QStringLiteral("EQ1"), kSeq, kDay); }},
        {"report_title", [] { return DayReportSql::processName(QStringLiteral("EQ1")); }},
        {"ticket_buffer_clear", [] { return TicketSql::clear(); }},
        {"ticket_buffer_read", [] { return TicketSql::reportCommand(); }},
        {"worker_search",
         [] { return WorkerEditSql::workers(QStringLiteral("김"), QStringLiteral("E")); }},
        {"worker_set", [] { return WorkerEditSql::setWorker(QStringLiteral("E02"), kSeq); }},
    };
}

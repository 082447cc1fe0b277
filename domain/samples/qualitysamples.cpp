// The sample statements of the quality builders.
#include "domain/samples/samplestatements.h"

#include "domain/common/dailynumber.h"
#include "domain/quality/jajutestsql.h"
#include "domain/quality/moldtestsql.h"
#include "domain/quality/moldtestvalues.h"
#include "domain/trace/lottracesql.h"

#include <QHash>
#include <QStringList>

namespace {

// The sample day as text, the same date as kToday.
const QString kDay = QStringLiteral("2024-03-05");
// The fixture's sheet standard, product and day shift.
const QString kStandard = QStringLiteral("S1");
const QString kProduct = QStringLiteral("P1");
// The shift is passed as the text "1", not as a number.
const QString kDayShift = QStringLiteral("1");

// Every third value of the mould sheet 12.5, the others empty.
QHash<QString, QString> everyThirdValue() {
    // Only every third column gets a key. The rest are absent from the hash rather than present as
    // empty strings, and builders reading them through value() still see empty text.
    QHash<QString, QString> values;
    const QStringList& columns = MoldTestValues::columns();
    // With 44 columns this sets indices 0, 3, …, 42, which is 15 values starting cylinder1, mm1,
    // speed2. "12.5" passes MoldTestValues::numberText.
    for (qsizetype i = 0; i < columns.size(); i += 3)
        values.insert(columns[i], QStringLiteral("12.5"));
    return values;
}

} // namespace

// Mould sheet entries use kSeq and kDay. Quality sheet entries use the fixture's standard, product
// and day shift.
QList<SampleStatement> qualitySamples() {
    return {
        {"mould_sheet_exists", [] { return MoldTestSql::count(kSeq, kDay); }},
        {"mould_sheet_insert",
         [] { return MoldTestSql::insert(kSeq, kProduct, kDay, everyThirdValue()); }},
        {"mould_sheet_load", [] { return MoldTestSql::load(kSeq, kDay); }},
        {"mould_sheet_update",
         [] {
             // One column from each family, a time, a staged and a count column, so the update
             // covers all three name shapes.
             return MoldTestSql::update(kSeq, kDay,
                                        {{QStringLiteral("time_s_ju"), QStringLiteral("3")},
                                         {QStringLiteral("cylinder1"), QStringLiteral("12.5")},
                                         {QStringLiteral("cv_ju1"), QStringLiteral("7")}});
         }},
        // The program sends the two deletes as one batch.
        {"quality_sheet_delete",
         [] {
             // sheetDelete returns a list of statements, joined here with a blank line.
             return JajuTestSql::sheetDelete(kStandard, kProduct, kDayShift, kSeq)
                 .join(QStringLiteral("\n\n"));
         }},
        {"quality_sheet_exists", [] { return JajuTestSql::sheetCount(kProduct, kDayShift, kSeq); }},
        {"quality_sheet_grid",
         [] { return JajuTestSql::existingSheet(kProduct, kSeq, kDayShift); }},
        {"quality_sheet_number",
         [] { return JajuTestSql::sheetNumber(kToday, DailyNumber::Lock::Held); }},
        {"quality_sheet_picture", [] { return JajuTestSql::picturePath(kStandard); }},
        {"quality_sheet_standard", [] { return JajuTestSql::standardNumber(kProduct); }},
        // The lot trace and its balance check.
        {"trace_all_history", [] { return LotTraceSql::allHistory(); }},
        {"trace_consumed_in",
         [] { return LotTraceSql::consumedIn(QStringLiteral("M1"), QStringLiteral("L1")); }},
        {"trace_goods_receipts",
         [] { return LotTraceSql::goodsReceipts(kProduct, QStringLiteral("20240304/A")); }},
        {"trace_ledger_chunk", [] { return LotTraceSql::ledgerChunk(2, 3); }},
        {"trace_lot_movements",
         [] { return LotTraceSql::lotMovements(QStringLiteral("M1"), QStringLiteral("L1")); }},
        {"trace_lot_number_receipts",
         [] { return LotTraceSql::lotNumberReceipts(QStringLiteral("L1")); }},
        {"trace_made_from",
         [] { return LotTraceSql::madeFrom(kProduct, QStringLiteral("20240304/A")); }},
        {"trace_material_receipts",
         [] { return LotTraceSql::materialReceipts(QStringLiteral("M1"), QStringLiteral("L1")); }},
        {"trace_product", [] { return LotTraceSql::product(kProduct); }},
        {"trace_products_of_lot", [] { return LotTraceSql::productsOfLot(QStringLiteral("L1")); }},
        {"trace_run_history",
         [] {
             // Same two-value argument as trace_run_movements, so both samples are built on the
             // same selection.
             return LotTraceSql::runHistory({kSeq, QStringLiteral("Y1")});
         }},
        {"trace_run_movements",
         [] {
             return LotTraceSql::runMovements({kSeq, QStringLiteral("Y1")});
         }},
        {"trace_runs", [] { return LotTraceSql::runs({kSeq}); }},
        {"trace_shipments",
         [] { return LotTraceSql::shipments(kProduct, QStringLiteral("2024-03-01")); }},
    };
}

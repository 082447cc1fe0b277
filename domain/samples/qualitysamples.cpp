// The sample statements of the quality builders.
#include "domain/samples/samplestatements.h"

#include "domain/common/dailynumber.h"
#include "domain/quality/jajutestsql.h"
#include "domain/quality/moldtestsql.h"
#include "domain/quality/moldtestvalues.h"

#include <QHash>
#include <QStringList>

namespace {

const QString kDay = QStringLiteral("2024-03-05");
// The fixture's sheet standard, product and day shift.
const QString kStandard = QStringLiteral("S1");
const QString kProduct = QStringLiteral("P1");
const QString kDayShift = QStringLiteral("1");

// Every third value of the mould sheet 12.5, the others empty.
QHash<QString, QString> everyThirdValue() {
    QHash<QString, QString> values;
    const QStringList& columns = MoldTestValues::columns();
    for (qsizetype i = 0; i < columns.size(); i += 3)
        values.insert(columns[i], QStringLiteral("12.5"));
    return values;
}

} // namespace

QList<SampleStatement> qualitySamples() {
    return {
        {"mould_sheet_exists", [] { return MoldTestSql::count(kSeq, kDay); }},
        {"mould_sheet_insert",
         [] { return MoldTestSql::insert(kSeq, kProduct, kDay, everyThirdValue()); }},
        {"mould_sheet_load", [] { return MoldTestSql::load(kSeq, kDay); }},
        {"mould_sheet_update",
         [] {
             return MoldTestSql::update(kSeq, kDay,
                                        {{QStringLiteral("time_s_ju"), QStringLiteral("3")},
                                         {QStringLiteral("cylinder1"), QStringLiteral("12.5")},
                                         {QStringLiteral("cv_ju1"), QStringLiteral("7")}});
         }},
        // The program sends the two deletes as one batch.
        {"quality_sheet_delete",
         [] {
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
    };
}

// The corpus statements of the production builders.
#include "tests/core/tsql/corpusgen/corpusentries.h"

#include "production/dayreportsql.h"
#include "production/endingstatements.h"
#include "production/workereditsql.h"

#include <QDateTime>
#include <QStringList>

namespace {

// The stock issue of a material at a middle end of the fixture's running job of P1 (the
// end batch runs its statements one by one): its balance builds on the material's latest row.
QString endStockIssue(const QString& material) {
    // Fills a Stock for 10 good pieces of P1 on line and run kSeq at EQ1, with the fixture's date,
    // shift and user.
    EndingStatements::Stock s;
    s.product = QStringLiteral("P1");
    s.lineNo = kSeq;
    s.runNo = kSeq;
    s.deltaGood = 10;
    s.processCode = QStringLiteral("0001");
    s.machine = QStringLiteral("EQ1");
    s.today = QStringLiteral("2024-03-05");
    s.productClass = QStringLiteral("반제품");
    s.shift = QStringLiteral("주간");
    s.user = QStringLiteral("E01");
    s.nowHms = QStringLiteral("103000");
    QStringList batch;
    // One material at quantity 3 with L2; lsStockSave writes its statements into batch, and only
    // the one containing 재공품소모 is kept. An empty string comes back when none matches.
    EndingStatements::lsStockSave(s, {{material, 3, QStringLiteral("L2")}}, &batch);
    for (const QString& statement : batch)
        if (statement.contains(QStringLiteral("재공품소모")))
            return statement;
    return QString();
}

} // namespace

// end_stock_issue and end_stock_issue_first run the same helper on materials M1 and P2, so one
// builder is checked against two materials of the seed.
QList<CorpusEntry> productionEntries() {
    return {
        {"end_stock_issue", [] { return endStockIssue(QStringLiteral("M1")); }},
        {"end_stock_issue_first", [] { return endStockIssue(QStringLiteral("P2")); }},
        {"count_order_totals", [] { return DayReportSql::lineTotals(kSeq); }},
        {"crew_size_set", [] { return WorkerEditSql::setCrewSize(QStringLiteral("3"), kSeq); }},
        {"mould_interval",
         [] { return DayReportSql::mouldInterval(QStringLiteral("MD1"), QStringLiteral("P1")); }},
        {"mould_shots",
         [] {
             return DayReportSql::mouldShots(QStringLiteral("MD1"), QStringLiteral("P1"),
                                             QStringLiteral("2024-01-10"));
         }},
        {"report_equipment",
         [] { return DayReportSql::equipButtons(kIp, QStringLiteral("2024-03-05")); }},
        {"report_running_job",
         [] {
             // Dates are passed here as yyyy-MM-dd text for the same day as kToday.
             return DayReportSql::job(QStringLiteral("EQ1"), kSeq, QStringLiteral("2024-03-05"));
         }},
        {"report_title", [] { return DayReportSql::processName(QStringLiteral("EQ1")); }},
        {"worker_search",
         [] { return WorkerEditSql::workers(QStringLiteral("김"), QStringLiteral("E")); }},
        {"worker_set", [] { return WorkerEditSql::setWorker(QStringLiteral("E02"), kSeq); }},
    };
}

// The sample statements of the boards builders.
#include "domain/samples/samplestatements.h"

#include "domain/boards/boardsql.h"
#include "domain/boards/historysql.h"
#include "domain/boards/monthlyreportsql.h"
#include "domain/boards/qualityboardsql.h"

// Each build function runs only when called, so building this list executes no builder.
QList<SampleStatement> boardsSamples() {
    // injection is a local, so the lambdas that use it capture by value with [=]. kToday and kIp
    // are namespace-scope constants, so the [] lambdas can use them without any capture.
    const QString injection = QStringLiteral("0001");
    return {
        {"board_orders", [] { return BoardSql::suju(kToday); }},
        {"board_production", [] { return BoardSql::sangsan(kToday); }},
        {"history_defects",
         [=] {
             // The filter is built for the defects list, and history_downtime builds its own for
             // the downtime list, both on process "0001".
             return HistorySql::defects(
                 kToday, kIp, HistorySql::processFilter(HistorySql::List::Defects, injection));
         }},
        {"history_downtime",
         [=] {
             return HistorySql::downtime(
                 kToday, kIp, HistorySql::processFilter(HistorySql::List::Downtime, injection));
         }},
        {"history_processes",
         [] { return HistorySql::processButtons(HistorySql::List::Defects, kIp, kToday); }},
        {"monthly_operating_rate",
         [=] { return MonthlyReportSql::operatingRate(kToday, injection); }},
        {"monthly_report",
         [] {
             return MonthlyReportSql::statement(
                 kToday, MonthlyReportSql::processCode(QStringLiteral("사출")));
         }},
        {"picture_board", [] { return QualityBoardSql::runningPart(kIp); }},
        {"quality_chart", [] { return QualityBoardSql::monthDefects(kToday); }},
        {"quality_list", [] { return QualityBoardSql::productionList(); }},
    };
}

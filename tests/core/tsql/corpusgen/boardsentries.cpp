// The corpus statements of the boards builders.
#include "tests/core/tsql/corpusgen/corpusentries.h"

#include "boards/boardstatements.h"
#include "boards/monthlyreportsql.h"

// Each entry pairs a corpus file name with a builder call on the fixture's day, kToday;
// monthly_report passes what processCode returns for the text 사출.
QList<CorpusEntry> boardsEntries() {
    return {
        {"board_orders", [] { return BoardStatements::suju(kToday); }},
        {"board_production", [] { return BoardStatements::sangsan(kToday); }},
        {"monthly_report",
         [] {
             return MonthlyReportSql::statement(
                 kToday, MonthlyReportSql::processCode(QStringLiteral("사출")));
         }},
    };
}

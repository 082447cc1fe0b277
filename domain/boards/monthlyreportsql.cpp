/*
 * Builds the monthly report: a plan row followed by seven rows, joined with Union All, each of
 * which pivots a daily measure over the month's dates into columns day_1 to day_N. Month, filled
 * by monthOf, carries the bounds, day count and plan key that every builder reads. PivotRow holds
 * only the lines that differ between the pivoted rows, and pivotRow lays the shared frame around
 * them. operatingRate and runMinutes are separate one-value statements over the same month and
 * process.
 */
#include "domain/boards/monthlyreportsql.h"

#include "core/sqltext.h"

#include <QList>

namespace {

// One pivoted row (2 .. 8): the lines that differ between them.
struct PivotRow {
    const char* number;
    const char* name;
    QList<const char*> values; // the inner SELECT's value line(s)
    const char* dateLine;
    const char* fromLine;
    // When true, pivotRow inserts the month's downtime per production entry (BIGA) after fromLine;
    // only the operating-rate row sets it.
    bool downtimeJoin;
    const char* groupBy;
    const char* innerAlias;
    const char* pivotKeyword;
    // Opens the IN list with [1]. pivotRow appends every date of the month with a trailing comma,
    // and pivotAlias closes the list with [2].
    const char* pivotLine;
    const char* pivotAlias;
};

// The prefix must already end with the opening quote; the range then reads first, "' and '", last.
QString between(const char* prefix, const MonthlyReportSql::Month& m) {
    return SqlText::quote(prefix, m.first, "' and '") + SqlText::quote("", m.last);
}

// Rows whose inner query aliases the table as P_SM group by the qualified column (kRunGroup); the
// others group by the bare one.
const char* const kDayGroup = "    GROUP BY Jakup_Date";
const char* const kRunGroup = "    GROUP BY P_SM.Jakup_Date";
// First line shared by the two ratio rows: it gives 0 instead of dividing by a zero work quantity.
const char* const kZeroCase = "        CASE WHEN SUM(ISNULL(qty,0) + ISNULL(bad_qty,0)) = 0 then 0";

// The list order is the order of the unioned rows after the plan row, numbered "2" to "8".
QList<PivotRow> pivotRows() {
    return {
        {"2",
         "생산수량",
         {"        SUM(ISNULL(qty,0) + ISNULL(bad_qty,0)) as [Sangsan_qty],"},
         "        Jakup_Date As Jakup_Date",
         "    FROM P_SangSan_Master",
         false,
         kDayGroup,
         "    ) SANGSAN_QTY",
         "PIVOT",
         "(SUM(SANGSAN_QTY) FOR jakup_date IN([1],",
         "[2])) AS SANGSAN_QTY_pivot"},
        {"3",
         "양품수량",
         {"        SUM(ISNULL(QTY,0))    as [QTY],"},
         "        Jakup_Date as [JAKUP_DATE]",
         "    FROM P_SANGSAN_MASTER",
         false,
         kDayGroup,
         "    ) QTY",
         "Pivot",
         "(SUM(QTY) FOR jakup_date IN([1],",
         "[2])) AS QTY_pivot"},
        {"4",
         "불량수량",
         {"        SUM(ISNULL(BAD_QTY,0))    as  [bad_qty],"},
         "        Jakup_Date As Jakup_Date",
         "    From P_SangSan_Master",
         false,
         kDayGroup,
         "    ) BAD_QTY",
         "Pivot",
         "(SUM(BAD_QTY) FOR jakup_date IN([1],",
         "[2])) AS BAD_QTY_pivot"},
        {"5",
         "가동율",
         {"        CASE WHEN SUM(ISNULL(P_SM.Min,0)) = 0 then 0",
          "        ELSE (SUM(ISNULL(P_SM.Min,0)) - SUM(ISNULL(BIGA.biga_time,0))) / "
          "CONVERT(float,SUM(ISNULL(P_SM.Min,0))) * 100 end as [가동율],"},
         "        P_SM.Jakup_Date as Jakup_date",
         "    FROM P_SangSan_Master P_SM",
         true,
         kRunGroup,
         "    ) GADONG",
         "Pivot",
         "(SUM(가동율) FOR jakup_date IN([1],",
         "[2])) AS GADONG_pivot"},
        {"6",
         "불량율",
         {kZeroCase, "        ELSE SUM(ISNULL(bad_qty,0)) / CONVERT(float,SUM(ISNULL(qty,0) + "
                     "ISNULL(bad_qty,0))) * 100 END as [불량율],"},
         "        P_SM.Jakup_Date as Jakup_date",
         "    FROM P_SangSan_Master P_SM",
         false,
         kRunGroup,
         "    ) SANGSAN_BAD",
         "Pivot",
         "(SUM(불량율) FOR jakup_date IN([1],",
         "[2])) AS SANGSAN_BAD_pivot"},
        {"7",
         "작업효율",
         {kZeroCase, "        ELSE SUM(ISNULL(qty,0)) / CONVERT(float,SUM(ISNULL(qty,0) + "
                     "ISNULL(bad_qty,0))) * 100 END as [작업효율],"},
         "        P_SM.Jakup_Date as Jakup_date",
         "    FROM P_SangSan_Master P_SM",
         false,
         kRunGroup,
         "    ) SANGSAN_GOOD",
         "Pivot",
         "(SUM(작업효율) FOR jakup_date IN([1],",
         "[2])) AS SANGSAN_GOOD_pivot"},
        {"8",
         "투입인원",
         {"        SUM(ISNULL(employee_su,0))    as  [employee_su],"},
         "        Jakup_Date As Jakup_Date",
         "    FROM P_SangSan_Master",
         false,
         kDayGroup,
         "    ) BAD_QTY",
         "Pivot",
         "(SUM(employee_su) FOR jakup_date IN([1],",
         "[2])) AS EMPLOYEE_SU_pivot"},
    };
}

// Row 1 sums each plan day column for the month key, limited to products listed for the process in
// B_EQUIPMENT_TIME. distinct stops a product listed several times from multiplying the sums.
void planRow(SqlText& s, const MonthlyReportSql::Month& m, const QString& code) {
    s.lines({"SELECT", "    '1' as [순번]", "   ,'생산계획량' as [구분]"});
    for (int d = 1; d <= m.days; ++d)
        s.line(QStringLiteral("    ,ISNULL(SUM(ISNULL(day_%1,0)),0) as [day_%1]").arg(d));
    s.lines({"    ,'0' as [합계]", "FROM S_PRODUCTIONPLAN_MONTH S_PD", "JOIN(", "    SELECT",
             "        distinct product_code as product_code", "    From B_EQUIPMENT_TIME"})
        .quoted("    WHERE process_code = '", code)
        .line("    ) A on A.product_code = S_PD.product_code")
        .quoted("WHERE S_PD.productionplan_month = '", m.key);
}

// Sums downtime minutes per production entry over the whole month. The left join keeps entries
// that have no downtime.
void downtimeJoin(SqlText& s, const MonthlyReportSql::Month& m) {
    s.lines({"    LEFT JOIN (", "            SELECT", "                OP_SEQ_SUB as op_seq_sub,",
             "                SUM(ISNULL(Min,0)) As biga_time", "            FROM P_BIGADONG"})
        .line(between("            WHERE Biga_Date between '", m))
        .lines({"            GROUP BY OP_SEQ_SUB",
                "            )BIGA on BIGA.op_seq_sub = P_SM.OP_SEQ_SUB"});
}

// For each day d, the outer select reads the pivot column named by that day's date and renames it
// day_d, with 0 for days without entries. The inner select groups the measure by work date within
// the month and process.
void pivotRow(SqlText& s, const PivotRow& r, const MonthlyReportSql::Month& m,
              const QString& code) {
    s.line("SELECT")
        .line(QStringLiteral("    '%1' as [순번]").arg(QString::fromUtf8(r.number)))
        .line(QStringLiteral("   ,'%1' as [구분]").arg(QString::fromUtf8(r.name)));
    for (int d = 1; d <= m.days; ++d)
        s.line(SqlText::quote("    ,ISNULL([", m.day(d), "],0)  as day_") + QString::number(d));
    s.lines({"    ,'0' as [합계]", "FROM", "    (SELECT"});
    for (const char* v : r.values)
        s.line(v);
    s.lines({r.dateLine, r.fromLine});
    if (r.downtimeJoin)
        downtimeJoin(s, m);
    s.line(between("    WHERE Jakup_Date between '", m))
        .quoted("    AND process_code = '", code)
        .lines({r.groupBy, r.innerAlias, r.pivotKeyword, r.pivotLine});
    // A 28-day month, for example, adds 28 date lines between pivotLine's [1] and pivotAlias's
    // [2].
    for (int d = 1; d <= m.days; ++d)
        s.quoted("[", m.day(d), "],");
    s.line(r.pivotAlias);
}

} // namespace

namespace MonthlyReportSql {

// Day d is counted from 1, so d = 1 gives firstDay; the callers shown loop d over 1 to days.
QString Month::day(int d) const {
    return firstDay.addDays(d - 1).toString(QStringLiteral("yyyy-MM-dd"));
}

Month monthOf(QDate anyDay) {
    Month m;
    m.firstDay = QDate(anyDay.year(), anyDay.month(), 1);
    m.lastDay = m.firstDay.addMonths(1).addDays(-1);
    // The last day's number is the month's length, for example 29 in a leap February, and it sets
    // how many day columns every row has.
    m.days = m.lastDay.day();
    m.first = m.firstDay.toString(QStringLiteral("yyyy-MM-dd"));
    m.last = m.lastDay.toString(QStringLiteral("yyyy-MM-dd"));
    m.key = m.firstDay.toString(QStringLiteral("yyyy-MM"));
    return m;
}

// Only the item "사출" maps to "0001"; every other item, the empty one included, gets "0002".
QString processCode(const QString& processItem) {
    return processItem == QStringLiteral("사출") ? QStringLiteral("0001") : QStringLiteral("0002");
}

// The plan row comes first, and Union All precedes each pivoted row, giving eight rows with the
// same columns.
QString statement(QDate anyDay, const QString& processCode) {
    const Month m = monthOf(anyDay);
    SqlText s;
    planRow(s, m, processCode);
    for (const PivotRow& r : pivotRows()) {
        s.line("Union All");
        pivotRow(s, r, m, processCode);
    }
    return s.text();
}

// One value for the month: run minutes less their downtime minutes, as a percentage of the run
// minutes, or 0 when the run minutes sum to 0.
QString operatingRate(QDate anyDay, const QString& processCode) {
    const Month m = monthOf(anyDay);
    return SqlText()
        .lines({"SELECT", "    CASE WHEN SUM(P_SM.Min) = 0 then 0",
                "    ELSE (SUM(P_SM.Min) - SUM(BIGA.biga_time)) / "
                "CONVERT(float,SUM(P_SM.Min)) * 100 end as [가동율]",
                "FROM P_SangSan_Master P_SM", "LEFT JOIN (", "    SELECT",
                "        OP_SEQ_SUB as op_seq_sub,", "        SUM(Min) As biga_time",
                "    From P_BIGADONG"})
        .line(between("    WHERE Biga_Date between '", m))
        .lines({"    GROUP BY OP_SEQ_SUB", "        )BIGA on BIGA.op_seq_sub = P_SM.OP_SEQ_SUB"})
        .line(between("WHERE Jakup_Date between '", m))
        .quoted("AND P_SM.process_code = '", processCode)
        .text();
}

// Total run minutes of the process over the month, or 0 when there are no entries.
QString runMinutes(QDate anyDay, const QString& processCode) {
    const Month m = monthOf(anyDay);
    return SqlText()
        .line("SELECT ISNULL(SUM(Min),0) FROM P_SangSan_Master")
        .line(between("WHERE Jakup_Date between '", m))
        .quoted("AND process_code = '", processCode)
        .text();
}

} // namespace MonthlyReportSql

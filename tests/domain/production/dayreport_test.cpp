// The report screen's rules without the screen: its statements line by line, the elapsed
// minutes and progress, the time entry's key tables and accept checks, the worker edits.
#include "domain/production/dayreportrules.h"
#include "domain/production/dayreportsql.h"
#include "domain/production/timeentry.h"
#include "domain/production/workereditsql.h"
#include "tests/support/qtprinters.h"

#include <QDateTime>
#include <QStringList>

#include <gtest/gtest.h>

namespace {
// Splits a statement at its newlines. Most statements start with a newline, so the first element
// is an empty string, which is why most expected lists open with QString().
QStringList lines(const QString& sql) {
    return sql.split(QLatin1Char('\n'));
}

// Feeds the digits one by one to TimeEntry::typed, starting from an empty display, the way key
// presses build it. digitValue turns each character into its digit 0 to 9.
QString typeDigits(const QString& digits) {
    QString display;
    for (const QChar c : digits)
        display = TimeEntry::typed(display, c.digitValue());
    return display;
}
} // namespace

// Pins the job statement's whole text. The equipment code E'1 comes back as 'E''1', its quote
// doubled so it stays inside the SQL string literal. The run number becomes the op_seq_sub filter.
// Top 1 with Order by P_SAN.idx desc keeps only the matching row with the highest idx.
TEST(DayReportSqlTest, JobStatementLineByLine) {
    const QStringList expected = {
        QString(),
        QStringLiteral("SELECT"),
        QStringLiteral("    Top 1"),
        QStringLiteral("    B_JAK.seq  AS [작업지시번호],"),
        QStringLiteral("     B_JAK.jisi_date  AS [지시일자],"),
        QStringLiteral("    P_SAN.op_seq_sub  AS [생산실적번호],"),
        QStringLiteral("    case when B_JAK.juya_gubun is not null and B_JAK.juya_gubun='1' then "
                       "'주간'"),
        QStringLiteral("        when B_JAK.juya_gubun is not null and B_JAK.juya_gubun='0' then "
                       "'야간'"),
        QStringLiteral("        when B_JAK.juya_gubun is  null then '주간' end  as [주야구분],"),
        QStringLiteral("    B_PR.process_code As [공정코드],"),
        QStringLiteral("    B_PR.process_name As [공정명],"),
        QStringLiteral("    P_SAN.equipment_code AS [설비코드],"),
        QStringLiteral("    B_JAK.PRODUCT_CODE as [제품코드],"),
        QStringLiteral("    B_C.car_code As [차종코드],"),
        QStringLiteral("    B_C.car_name As [차종명],"),
        QStringLiteral("    B_PM.PUMBUN as [품번],"),
        QStringLiteral("    B_PM.EONO as [Rev.No],"),
        QStringLiteral("    B_PM.PRODUCT_NAME as [품명],"),
        QStringLiteral("    B_PM.standard as [규격],"),
        QStringLiteral("    CASE WHEN B_JAK.ORDER_QTY - B_JAK.Qty >= 0 then B_JAK.ORDER_QTY - "
                       "B_JAK.Qty - B_JAK.bad_Qty else '0' end  as [지시수량],"),
        QStringLiteral("    ISNULL(P_SAN.QTY,0) as [양품수량],"),
        QStringLiteral("    ISNULL(P_SAN.bad_qty,0) as [불량수량],"),
        QStringLiteral("    P_SAN.EMPLOYEE_Su as [작업인원],"),
        QStringLiteral("    ISNULL(B_EM.employee_name,'') as [작업자],"),
        QStringLiteral("    P_SAN.EMPLOYEE_No AS [작업자사번],"),
        QStringLiteral("    P_SAN.sdate AS [시작일자],"),
        QStringLiteral("    P_SAN.stime AS [시작시간],"),
        QStringLiteral("    P_SAN.Edate AS [종료일자],"),
        QStringLiteral("    P_SAN.Etime AS [종료시간],"),
        QStringLiteral("    ISNULL(B_EMP1.employee_Name,'') as [작업자1],"),
        QStringLiteral("    '' as [작업자2],"),
        QStringLiteral("    '' as [작업자3],"),
        QStringLiteral("    B_PM.type as [제품구분],"),
        QStringLiteral("    B_PM.product_type_code as [제품유형코드],"),
        QStringLiteral("    P_SAN.employee_no as [작업자사번]"),
        QStringLiteral("FROM B_JAKUPJISI_MASTER B_JAK"),
        QStringLiteral("JOIN P_SangSan_Master P_SAN ON B_JAK.seq = P_SAN.Seq"),
        QStringLiteral("LEFT JOIN B_PRODUCT_MASTER B_PM On B_JAK.product_code = B_PM.product_code"),
        QStringLiteral("Join B_CAR B_C On B_PM.car_code = B_C.car_code"),
        QStringLiteral("left Join B_EMPLOYEE B_EM On B_EM.EMPLOYEE_NO = P_SAN.EMPLOYEE_NO"),
        QStringLiteral("left Join B_PROCESS B_PR On B_JAK.process_code = B_PR.process_code"),
        QStringLiteral("left join b_equipment b_eq on b_eq.equipment_code = b_jak.equipment_code"),
        QStringLiteral("LEFT JOIN B_EMPLOYEE B_EMP1 on B_EMP1.employee_no = P_SAN.employee_no"),
        QStringLiteral("WHERE 1=1 -- AND B_JAK.jisi_date = '2024-03-05'"),
        QStringLiteral("AND B_JAK.END_YN = '2'"),
        QStringLiteral("AND P_SAN.equipment_code = 'E''1'"),
        QStringLiteral("AND P_SAN.op_seq_sub = '20240305001001'"),
        QStringLiteral("Order by P_SAN.idx desc"),
    };
    EXPECT_EQ(lines(DayReportSql::job(QStringLiteral("E'1"), QStringLiteral("20240305001001"),
                                      QStringLiteral("2024-03-05"))),
              expected);
}

TEST(DayReportSqlTest, SmallStatementsLineByLine) {
    // Each case pairs a generated statement with its expected lines, so a single loop checks them
    // all.
    const struct {
        QString sql;
        QStringList expected;
    } cases[] = {
        {DayReportSql::equipButtons(QStringLiteral("10.0.0.5"), QStringLiteral("2024-03-05")),
         {QString(),
          QStringLiteral("select distinct B_JAK.equipment_code as equipment_code, "
                         "B_eq.equipment_name as equipment_name"),
          QStringLiteral("from B_JAKUPJISI_MASTER B_JAK"),
          QStringLiteral("JOiN B_EQUIPMENT B_eq ON b_eq.equipment_code = B_JAK.equipment_code "),
          QStringLiteral("where b_eq.ipaddress = '10.0.0.5'"),
          QStringLiteral(" and ((B_JAK.jisi_date <> '2024-03-05' AND B_JAK.end_yn = '2') OR "
                         "B_JAK.jisi_date = '2024-03-05' AND B_JAK.end_yn = '2')"),
          QStringLiteral("Order by b_eq.equipment_name")}},
        // The process filter the report opens with, quotes doubled.
        {DayReportSql::processFilter(QStringLiteral("P'1")),
         {QStringLiteral("AND B_PR.process_code = 'P''1'")}},
        {DayReportSql::processName(QStringLiteral("E1")),
         {QString(), QStringLiteral("SELECT B_PR.process_name"),
          QStringLiteral("FROM B_EQUIPMENT_time B_EQ"),
          QStringLiteral("JOIN B_PROCESS B_PR ON B_PR.process_code = B_EQ.process_code"),
          QStringLiteral("WHERE B_EQ.equipment_code = 'E1'")}},
        {DayReportSql::lineTotals(QStringLiteral("S1")),
         {QString(),
          QStringLiteral("SELECT ISNULL(sum(isnull(qty,0)),0) as qty, "
                         "ISNULL(sum(isnull(bad_qty,0)),0) as bad_qty"),
          QStringLiteral("FROM P_sangsan_master P_SM"), QStringLiteral("WHERE seq = 'S1'")}},
        {DayReportSql::mouldInterval(QStringLiteral("M1"), QStringLiteral("A")),
         {QString(), QStringLiteral("SELECT"), QStringLiteral("    B_M.mold_no as [금형번호],"),
          QStringLiteral("    B_MT.Test_Su as [점검타수],"),
          QStringLiteral("    ISNULL(B_MR.repair_date,'') as [수리날짜]"),
          QStringLiteral("FROM B_METALLIC B_M"),
          QStringLiteral(
              "JOIN B_METALLIC_TYPE B_MT on B_MT.Metallic_Type_Code = B_M.Metallic_Type_Code"),
          QStringLiteral("JOIN("), QStringLiteral("    SELECT"),
          QStringLiteral("        mold_no as mold_no,"),
          QStringLiteral("        MAX(repair_date) As repair_date"),
          QStringLiteral("    From B_METALLIC_REPAIR"), QStringLiteral("    WHERE mold_no = 'M1'"),
          QStringLiteral("    AND product_code = 'A'"), QStringLiteral("    GROUP BY mold_no"),
          QStringLiteral(")B_MR on B_M.mold_no = B_MR.mold_no")}},
        {DayReportSql::mouldShots(QStringLiteral("M1"), QStringLiteral("A"),
                                  QStringLiteral("2013-05-10")),
         {QString(), QStringLiteral("SELECT"), QStringLiteral("    mold_no as [금형번호],"),
          QStringLiteral("    SUM(ISNULL(Qty,0)) as [누적타수]"),
          QStringLiteral("FROM B_METALLIC_COUNT"), QStringLiteral("WHERE mold_no = 'M1'"),
          QStringLiteral("AND product_code = 'A'"),
          QStringLiteral("AND jakup_date > '2013-05-10' "), QStringLiteral("GROUP BY mold_no")}},
        {DayReportSql::mouldShots(QStringLiteral("M1"), QStringLiteral("A"), QString()),
         {QString(), QStringLiteral("SELECT"), QStringLiteral("    mold_no as [금형번호],"),
          QStringLiteral("    SUM(ISNULL(Qty,0)) as [누적타수]"),
          QStringLiteral("FROM B_METALLIC_COUNT"), QStringLiteral("WHERE mold_no = 'M1'"),
          QStringLiteral("AND product_code = 'A'"), QStringLiteral("GROUP BY mold_no")}},
    };
    // processFilter alone has no leading newline, so its list has no empty first element. The two
    // mouldShots cases show that an empty date drops the jakup_date condition, so shots are summed
    // over every count row of that mould and product.
    for (const auto& c : cases)
        EXPECT_EQ(lines(c.sql), c.expected);
}

// Counts whole-minute boundaries crossed, not elapsed seconds divided by sixty. 08:00:59 to
// 08:01:00 is one second yet gives 1, while 08:00:00 to 08:00:59 gives 0. 08:00 to 17:30 is 9 h 30
// min, so 570. 23:50 to 00:20 on the next day gives 30 because the date is part of the value. A
// reversed pair gives -60 rather than being clamped to zero.
TEST(DayReportRulesTest, MinutesAreMinuteBoundariesCrossed) {
    // All times fall in March 2024, so a case crosses midnight just by changing the day.
    const auto at = [](int day, int h, int m, int s) {
        return QDateTime(QDate(2024, 3, day), QTime(h, m, s));
    };
    const struct {
        QDateTime from, to;
        qint64 minutes;
    } cases[] = {
        {at(5, 8, 0, 0), at(5, 17, 30, 0), 570}, {at(5, 8, 0, 59), at(5, 8, 1, 0), 1},
        {at(5, 8, 0, 0), at(5, 8, 0, 59), 0},    {at(5, 23, 50, 0), at(6, 0, 20, 0), 30},
        {at(5, 9, 0, 0), at(5, 8, 0, 0), -60},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DayReportRules::minutesBetween(c.from, c.to), c.minutes)
            << c.from.toString().toStdString();
}

// progress is good over remaining as a whole percent. 7 of 35 is 20%. 34 of 35 is 97.14, shown as
// 97%. 70 of 35 is 200%, so the value is not capped. A zero or empty remaining, or an empty good,
// gives 0% instead of dividing. A negative good passes through: -1 of 3 gives -33%.
TEST(DayReportRulesTest, ProgressAndNumbers) {
    const struct {
        const char* remaining;
        const char* good;
        const char* progress;
    } cases[] = {{"0", "50", "0%"},   {"", "50", "0%"},     {"35", "", "0%"},   {"35", "7", "20%"},
                 {"35", "34", "97%"}, {"35", "70", "200%"}, {"3", "-1", "-33%"}};
    for (const auto& c : cases)
        EXPECT_EQ(
            DayReportRules::progress(QString::fromLatin1(c.remaining), QString::fromLatin1(c.good)),
            QString::fromLatin1(c.progress))
            << c.remaining << " " << c.good;
    // Quantities far beyond 16 bits and beyond 32 bits stay exact.
    EXPECT_EQ(DayReportRules::number(QStringLiteral("5000000000")), 5000000000LL);
    // A decimal is cut toward zero, so 12.9 gives 12, not 13.
    EXPECT_EQ(DayReportRules::number(QStringLiteral("12.9")), 12);
    // Trailing letters make the whole text unusable; the leading digits are not read on their own.
    EXPECT_FALSE(DayReportRules::number(QStringLiteral("12a")));
}

// The third digit brings in the colon, so 083 shows 08:3. Digits after the fourth are dropped, so
// 08301 stays 08:30. Hours and minutes are not range-checked while typing: 25:00 and 12:65 are
// kept, and check judges them later.
TEST(TimeEntryTest, DigitAndBackspaceTables) {
    const struct {
        const char* digits;
        const char* display;
    } typing[] = {{"", ""},          {"0", "0"},         {"08", "08"},      {"083", "08:3"},
                  {"0830", "08:30"}, {"08301", "08:30"}, {"2500", "25:00"}, {"1265", "12:65"}};
    for (const auto& t : typing)
        EXPECT_EQ(typeDigits(QString::fromLatin1(t.digits)), QString::fromLatin1(t.display))
            << t.digits;
    // Backspace removes one character, and the colon counts as one: 12: becomes 12, and 12:3
    // becomes 12:. Empty stays empty. A display longer than the five-character form, such as
    // 12:345, comes back unchanged.
    const struct {
        const char* before;
        const char* after;
    } back[] = {{"", ""},        {"1", ""},         {"12", "1"},         {"12:", "12"},
                {"12:3", "12:"}, {"12:34", "12:3"}, {"12:345", "12:345"}};
    for (const auto& b : back)
        EXPECT_EQ(TimeEntry::backspaced(QString::fromLatin1(b.before)),
                  QString::fromLatin1(b.after))
            << b.before;
}

// Accepted needs a complete time in range. At the limits, 24:00 and 12:60 are Wrong while 23:59 is
// accepted. An empty display, or one missing its minute digits, is Incomplete. 25: is Incomplete
// rather than Wrong, so completeness is judged before the hour's range.
TEST(TimeEntryTest, AcceptChecks) {
    using C = TimeEntry::Check;
    const struct {
        const char* display;
        C check;
    } cases[] = {{"08:30", C::Accepted}, {"23:59", C::Accepted},  {"1", C::Accepted},
                 {"9", C::Wrong},        {"25:00", C::Wrong},     {"24:00", C::Wrong},
                 {"12:65", C::Wrong},    {"12:60", C::Wrong},     {"", C::Incomplete},
                 {"12:", C::Incomplete}, {"12:3", C::Incomplete}, {"25:", C::Incomplete}};
    for (const auto& c : cases)
        EXPECT_EQ(TimeEntry::check(QString::fromLatin1(c.display)), c.check) << c.display;
}

// With both search texts empty, only the where 1=1 line remains. Each non-empty text adds its own
// like '%...%' condition, and the name's quote is doubled as O''K.
TEST(WorkerEditSqlTest, SearchConditionsAndQuotes) {
    EXPECT_EQ(WorkerEditSql::workers(QString(), QString()),
              QStringLiteral("\nSELECT B_EMP.idx,employee_no, employee_Name"
                             "\nFrom B_EMPLOYEE B_EMP\nwhere 1=1\nORDER BY employee_Name"));
    EXPECT_EQ(WorkerEditSql::workers(QStringLiteral("O'K"), QStringLiteral("W")),
              QStringLiteral("\nSELECT B_EMP.idx,employee_no, employee_Name"
                             "\nFrom B_EMPLOYEE B_EMP\nwhere 1=1"
                             "\n    and  B_EMP.employee_name like '%O''K%'"
                             "\n   and B_EMP.employee_no like '%W%'\nORDER BY employee_Name"));
    // The crew size goes into SET exactly as passed and without quotes. The run number is quoted,
    // with its quote doubled.
    EXPECT_EQ(WorkerEditSql::setCrewSize(QStringLiteral("4"), QStringLiteral("R'1")),
              QStringLiteral("\nUPDATE P_SangSan_Master\nSET employee_su = 4"
                             "\nWHERE op_seq_sub = 'R''1'"));
    // An optionally signed whole number passes, including 0 and -1.
    for (const char* good : {"0", "4", "12", "+3", "-1"})
        EXPECT_TRUE(WorkerEditSql::isCrewSize(QString::fromLatin1(good))) << good;
    // Refused: empty text, a decimal, exponent form, a leading space, letters, and a number
    // followed by more statement text. Each of these would otherwise stand unquoted in
    // setCrewSize's SET clause.
    for (const char* bad : {"", "4.5", "4; DELETE P_SangSan_Master", "1e3", " 4", "abc"})
        EXPECT_FALSE(WorkerEditSql::isCrewSize(QString::fromLatin1(bad))) << bad;
}

// The work order statements line by line (list, actions, job start, creation, login) and
// the quantity and equipment rules.
#include "domain/common/dailynumber.h"
#include "domain/workorders/jakupsql.h"
#include "domain/workorders/jobstart.h"
#include "domain/workorders/jobstartsql.h"
#include "domain/workorders/loginsql.h"
#include "domain/workorders/orderentry.h"
#include "domain/workorders/workorderlistsql.h"
#include "domain/workorders/workordersql.h"
#include "tests/support/qtprinters.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {
// Builds the expected statement text by putting a line feed before each line, so the result starts
// with a line feed and has none at the end: lines({"a", "b"}) gives "\na\nb", the shape every
// statement below is compared against.
QString lines(std::initializer_list<const char*> l) {
    QString s;
    for (const char* line : l)
        s += QLatin1Char('\n') + QString::fromUtf8(line);
    return s;
}
} // namespace

// Each statement quotes its values and doubles a single quote inside them, so "R'1" is sent as
// 'R''1'.
TEST(WorkOrderSql, ListActionsLineByLineWithQuotesDoubled) {
    using namespace WorkOrderSql;
    // Only s holds a quote, so the Seq clause is where the doubling shows, while the Prod_no
    // clause shows a value passed through unchanged.
    const QString p = QStringLiteral("20240305001"), s = QStringLiteral("2024'05001001");
    // The busy check looks for orders on the equipment whose end_yn is '2', the same value
    // startOrder writes.
    EXPECT_EQ(equipmentBusy(QStringLiteral("R'1")),
              lines({"Select end_yn", "From B_JAKUPJISI_MASTER", "Where equipment_code = 'R''1'",
                     "AND end_yn = '2'"}));
    EXPECT_EQ(startOrder(p, s),
              lines({"UPDATE B_JAKUPJISI_MASTER ", "SET", "    end_yn = '2'",
                     "Where Prod_no = '20240305001'", "And Seq = '2024''05001001'"}));
    // The cancel removes a row only when both the production number and the seq match.
    EXPECT_EQ(cancelOrder(p, s),
              lines({" DELETE  FROM B_JAKUPJISI_MASTER", "  WHERE PROD_NO = '20240305001'",
                     "    AND     SEQ = '2024''05001001'"}));
    EXPECT_EQ(runningJob(s),
              lines({"select op_seq_Sub from p_sangsan_master", "where seq = '2024''05001001'"}));
}

// Only the nine listed codes run several jobs at once; the match is exact, as the second loop
// shows.
TEST(JobStart, SeveralJobsOnlyOnTheListedEquipment) {
    for (const char* code :
         {"R005", "R006", "R008", "R009", "R017", "R018", "R019", "R020", "R021"})
        EXPECT_TRUE(JobStart::runsSeveralJobs(QString::fromLatin1(code))) << code;
    // Neighbouring codes, a lower-case code, a code with a trailing blank, the empty code and an
    // unrelated code are all refused, so the check neither folds case nor trims.
    for (const char* code : {"R007", "R010", "r017", "R017 ", "", "EQ1"})
        EXPECT_FALSE(JobStart::runsSeveralJobs(QString::fromLatin1(code))) << code;
}

// Each numbering statement has a locked variant that differs from the plain one only by the
// UPDLOCK, HOLDLOCK hint after its table name.
TEST(NumberingStatements, TheLockedReadDiffersOnlyByTheHintOnItsTable) {
    // Called without a lock argument, the job number is read without a hint.
    const QString job = JobStartSql::jobNumber(QStringLiteral("20240305"));
    const QString order = JakupSql::orderNumber(QStringLiteral("20240305"));
    // The next order number keeps the day's prefix and adds one to the last three digits, padded
    // back to three: a highest number of 20240305007 gives "20240305" + Right('000' + 8, 3) =
    // 20240305008. With no order that day the expression is NULL and the fixed 20240305001 is
    // used.
    EXPECT_EQ(order,
              lines({" select  CASE wHEN left(MAX(prod_no),8) + Right('000' + Cast(right(Max("
                     "prod_no),3) + 1 as varchar(10)),3)",
                     "   IS NULL THEN '20240305001' ELSE left(MAX(prod_no),8) + Right('000' + "
                     "Cast(right(Max(prod_no),3) + 1 as varchar(10)),3) END",
                     " From B_JAKUPJISI_MASTER", " Where PROD_NO like '20240305%'"}));
    // The expected locked texts are made by splicing the hint into copies, matching the table name
    // with the line feeds around it so that it must stand alone on its line.
    QString lockedJob = job, lockedOrder = order;
    lockedJob.replace(QStringLiteral("\n    P_SANGSAN_MASTER\n"),
                      QStringLiteral("\n    P_SANGSAN_MASTER WITH (UPDLOCK, HOLDLOCK)\n"));
    lockedOrder.replace(QStringLiteral("\n From B_JAKUPJISI_MASTER\n"),
                        QStringLiteral("\n From B_JAKUPJISI_MASTER WITH (UPDLOCK, HOLDLOCK)\n"));
    // These guards make sure the splice really matched; without them an unmatched replace would
    // leave the copy equal to the plain text, and the comparison below would test nothing about
    // the hint.
    ASSERT_NE(lockedJob, job);
    ASSERT_NE(lockedOrder, order);
    EXPECT_EQ(JobStartSql::jobNumber(QStringLiteral("20240305"), DailyNumber::Lock::Held),
              lockedJob);
    EXPECT_EQ(JakupSql::orderNumber(QStringLiteral("20240305"), DailyNumber::Lock::Held),
              lockedOrder);
}

// The product list for a day shows the plan left for that day: the plan minus what was already
// produced that day, never below zero.
TEST(JakupSql, ProductsOfTodayLineByLine) {
    // The plan column is day_<day of month> of the month's plan row, and production is summed per
    // product over P_SangSan_Master rows dated that day. Both joins are left joins, so a product
    // with neither still appears with 0.
    const QString full =
        lines({"SELECT",
               "    B_CAR.car_code as car_code,",
               "    B_CAR.car_name as car_name,",
               "    B_PM.product_code as product_code,",
               "    B_PM.pumbun as pumbun,",
               "    B_PM.product_name as product_name,",
               "    CASE WHEN ISNULL(S_PT.jisi_su,0) - ISNULL(P_SM.qty,0)> 0 THEN "
               "ISNULL(S_PT.jisi_su,0) - ISNULL(P_SM.qty,0)",
               "    ELSE 0 END as jisi_su",
               "    FROM B_EQUIPMENT_TIME B_ET",
               "    JOIN B_PRODUCT_MASTER B_PM on B_PM.product_code = B_ET.product_code",
               "    JOIN B_CAR B_CAR on B_PM.car_code = B_CAR.car_code",
               "    LEFT JOIN(",
               "        SELECT",
               "            product_code as product_code,",
               "            ISNULL(day_5,0) As jisi_su",
               "        FROM S_PRODUCTIONPLAN_TOTAL",
               "        WHERE productionplan_month = '2024-03'",
               "    )S_PT on S_PT.product_code = B_PM.product_code",
               "    LEFT JOIN(",
               "        SELECT",
               "            Product_Code as product_code,",
               "            SUM(IsNull(qty, 0)) As qty",
               "        From P_SangSan_Master",
               "        WHERE Jakup_Date = '2024-03-05'",
               "        GROUP BY Product_Code",
               "    )P_SM on P_SM.product_code = B_PM.product_code",
               "    WHERE B_ET.process_code = 'P''10'",
               "    AND B_ET.equipment_code = 'EQ1'"});
    // An empty part number filter adds no line.
    EXPECT_EQ(JakupSql::products(QStringLiteral("P'10"), QStringLiteral("EQ1"), QString(),
                                 QDate(2024, 3, 5)),
              full);
    // A non-empty filter adds one LIKE line with % on both sides and the quote doubled.
    EXPECT_EQ(JakupSql::products(QStringLiteral("P'10"), QStringLiteral("EQ1"),
                                 QStringLiteral("A'B"), QDate(2024, 3, 5)),
              full + QStringLiteral("\n    AND B_PM.pumbun LIKE '%A''B%'"));
    // Pairs a date with the plan column its day of month selects.
    struct Day {
        QDate date;
        const char* column;
    };
    // Day 1, day 12 in December and day 31 show that the column number is not zero-padded, while
    // the month still is (2024-12, 2024-01).
    for (const Day& d :
         {Day{QDate(2024, 1, 1), "ISNULL(day_1,0)"}, Day{QDate(2024, 12, 12), "ISNULL(day_12,0)"},
          Day{QDate(2024, 1, 31), "ISNULL(day_31,0)"}}) {
        // Empty codes still build a statement; only the date-dependent parts are checked here.
        const QString s = JakupSql::products(QString(), QString(), QString(), d.date);
        EXPECT_TRUE(s.contains(QLatin1String(d.column))) << d.column;
        EXPECT_TRUE(s.contains(QStringLiteral("productionplan_month = '") +
                               d.date.toString(QStringLiteral("yyyy-MM")) + QLatin1Char('\'')));
    }
}

// The order insert writes 23 columns from one NewOrder, most of them fixed values.
TEST(JakupSql, OrderInsertLineByLine) {
    JakupSql::NewOrder o;
    o.prodNo = QStringLiteral("20240305002");
    o.processCode = QStringLiteral("P10");
    o.equipmentCode = QStringLiteral("EQ1");
    o.productCode = QStringLiteral("A-100");
    o.pumbun = QStringLiteral("PN'A");
    o.orderQty = 60;
    o.userId = QStringLiteral("E'07");
    // From this moment the insert takes jisi_date and last_date as 2024-03-05 and last_time as
    // 070809 (hhmmss).
    o.now = QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9));
    // The seq is built in SQL as prod_no + '001', and the product code fills both cproduct_code
    // and product_code. Numbers such as order_qty are sent as quoted text, and the user id's quote
    // is doubled.
    EXPECT_EQ(JakupSql::orderInsert(o), lines({"Insert into B_JAKUPJISI_MASTER",
                                               " ( ",
                                               "   prod_no,",
                                               "   seq,",
                                               "   process_code,",
                                               "   jisi_date,",
                                               "   equipment_code,",
                                               "   cproduct_code,",
                                               "   product_code,",
                                               "   pumbun,",
                                               "   palette_code,",
                                               "   Plan_Qty,",
                                               "   order_qty,",
                                               "   end_yn,",
                                               "   employee_Su,",
                                               "   employee,",
                                               "   employee_No,",
                                               "   Bom_Code,",
                                               "   Juya_Gubun,",
                                               "   jisi_time,",
                                               "   sunbun,",
                                               "   last_date,",
                                               "   last_time,",
                                               "   user_id)",
                                               "Values",
                                               "(",
                                               "    '20240305002',",
                                               "    '20240305002'+'001',",
                                               "    'P10',",
                                               "    '2024-03-05',",
                                               "    'EQ1',",
                                               "    'A-100',",
                                               "    'A-100',",
                                               "    'PN''A',",
                                               "    '',",
                                               "    '0',",
                                               "    '60',",
                                               "    '1',",
                                               "    '1',",
                                               "    '',",
                                               "    '',",
                                               "    '',",
                                               "    '1',",
                                               "    '',",
                                               "    '1',",
                                               "    '2024-03-05',",
                                               "    '070809',",
                                               "    'E''07'",
                                               ")"}));
}

// The order quantity is taken from the remaining plan, and it is never below 1.
TEST(OrderEntry, OrderQuantityFromTheRemainingPlan) {
    struct Case {
        QVariant remaining;
        std::optional<qint32> qty;
    };
    // Whole positive values are kept. Zero, negative, empty-string and null values give 1, and 0.4
    // rounds to 0 and is then raised to 1. Halves go to the even neighbour (2.5 to 2, 3.5 to 4).
    // The largest qint32 is kept, and 3e9, beyond qint32, gives no quantity at all.
    const Case cases[] = {
        {60, 60},
        {0, 1},
        {-5, 1},
        {QString(), 1},
        {QVariant(), 1},
        {2.5, 2},
        {3.5, 4},
        {0.4, 1},
        {2147483647.0, 2147483647},
        {3e9, std::nullopt},
    };
    // On failure the remaining value is printed, to show which case failed.
    for (const Case& c : cases)
        EXPECT_EQ(OrderEntry::quantity(c.remaining), c.qty) << c.remaining.toString().toStdString();
}

// The button statements share one FROM part and differ in their columns and WHERE lines.
TEST(WorkOrderListSql, ButtonStatementsAsSent) {
    // The shared source is the distinct equipment-process pairs of B_EQUIPMENT_TIME, joined to
    // their equipment and process rows.
    const QString source = QStringLiteral("\nFROM(\nSELECT distinct\n    equipment_code as "
                                          "equipment_code,\n    process_code As process_code\nFrom "
                                          "B_EQUIPMENT_TIME\n) B_ET\nJOIN B_EQUIPMENT B_E ON "
                                          "B_E.equipment_code = B_ET.equipment_code\nJOIN "
                                          "B_PROCESS B_PRO ON B_PRO.process_code = "
                                          "B_ET.process_code");
    // Process buttons are limited to the terminal's IP address and grouped so that each process
    // appears once.
    EXPECT_EQ(WorkOrderListSql::processButtons(QStringLiteral("10.0.0.5")),
              QStringLiteral("\nSELECT\n    B_ET.process_code as process_code,\n    "
                             "B_PRO.process_name as process_name") +
                  source +
                  QStringLiteral("\nWHERE B_E.ipaddress = '10.0.0.5'\nGROUP BY B_ET.process_code, "
                                 "B_PRO.process_name"));
    // Equipment buttons use the same source with Korean column aliases and add the chosen process,
    // with its quote doubled.
    EXPECT_EQ(WorkOrderListSql::equipmentButtons(QStringLiteral("10.0.0.5"), QStringLiteral("O'1")),
              QStringLiteral("\nSELECT\n    B_ET.equipment_code as 설비코드,\n    "
                             "B_E.equipment_name as 설비명") +
                  source +
                  QStringLiteral("\nWHERE B_E.ipaddress = '10.0.0.5'\nand B_PRO.process_code = "
                                 "'O''1'"));
    // The equipment of a list row is read from the work orders rather than the equipment time
    // table, filtered by IP address, process, equipment and the date as given text. Only E'1 holds
    // a quote here.
    EXPECT_EQ(WorkOrderListSql::rowEquipment(QStringLiteral("10.0.0.5"), QStringLiteral("P1"),
                                             QStringLiteral("E'1"), QStringLiteral("2024-03-05")),
              QStringLiteral("\nSELECT DISTINCT ISNULL(B_EQ.equipment_code,'') AS [설비코드], "
                             "B_EQ.equipment_name AS [설비명]\nFROM B_PROCESS B_PR\nJOIN "
                             "b_jakupjisi_master b_ET ON B_PR.process_code = b_ET.process_code\n"
                             "JOIN B_EQUIPMENT B_EQ ON b_ET.equipment_code = B_EQ.equipment_code\n"
                             "WHERE 1=1\nAND B_EQ.ipaddress = '10.0.0.5'\nAND b_ET.process_code = "
                             "'P1'\nand B_EQ.equipment_code = 'E''1'\nand jisi_date = "
                             "'2024-03-05'"));
}

// The list statement has an unfiltered and a filtered variant. The filtered one reads the crew
// count straight from the order and appends the equipment filter.
TEST(WorkOrderListSql, ListVariantsDifferInTheCrewColumnAndTheFilter) {
    // 1 March 2024 makes the day before 29 February, a leap day.
    const QDate today(2024, 3, 1);
    const QString ip = QStringLiteral("10.0.0.5");
    // The equipment filter is two lines, for the equipment and the process of the order, each
    // value quoted.
    const QString filter =
        WorkOrderListSql::equipmentFilter(QStringLiteral("E1"), QStringLiteral("P'1"));
    EXPECT_EQ(filter,
              QStringLiteral("\nAND B_JAK.equipment_code = 'E1'\nAND B_JAK.process_code = 'P''1'"));
    EXPECT_EQ(WorkOrderListSql::processFilter(QStringLiteral("P1")),
              QStringLiteral("\nAND B_PR.process_code = 'P1'"));
    // The unfiltered variant, split into lines for positional comparison.
    const QStringList all =
        WorkOrderListSql::orders(today, ip, false, QString()).split(QLatin1Char('\n'));
    const QStringList filtered =
        WorkOrderListSql::orders(today, ip, true, filter).split(QLatin1Char('\n'));
    // The filtered variant: one crew line instead of two, the filter's two lines at the end.
    ASSERT_EQ(filtered.size(), all.size() + 1);
    // The list keeps orders dated today or the day before, and orders of any other date that are
    // still at end_yn '2'. It also limits them to this terminal's IP address and leaves out orders
    // with a zero quantity.
    const QString conditions = QStringLiteral(
        "WHERE ((B_JAK.jisi_date <> '2024-03-01' AND B_JAK.end_yn = '2') OR B_JAK.jisi_date = "
        "'2024-03-01' or B_JAK.jisi_date = '2024-02-29')\nand  B_E.ipaddress = '10.0.0.5'\nand "
        "b_jak.order_qty <> '0'");
    // The unfiltered text ends in these conditions followed directly by the ORDER BY line.
    EXPECT_TRUE(
        all.join(QLatin1Char('\n'))
            .endsWith(conditions + QStringLiteral("\n ORDER BY [작업지시번호],[지시번호]")));
    // The filtered text puts its filter between the conditions and the ORDER BY line.
    EXPECT_TRUE(filtered.join(QLatin1Char('\n'))
                    .endsWith(conditions + filter +
                              QStringLiteral("\n ORDER BY [작업지시번호],[지시번호]")));
    // The unfiltered crew column is a two-line CASE that prefers the production row's crew count;
    // its first line is found by exact text.
    const int crew =
        int(all.indexOf(QStringLiteral("    CASE WHEN P_SM.employee_su IS NOT NULL THEN "
                                       "P_SM.employee_su")));
    // indexOf gives -1 when the line is absent, and index 0 is the empty line before the first
    // line feed, so a real match is above 0.
    ASSERT_GT(crew, 0);
    EXPECT_EQ(all[crew + 1], QStringLiteral("ELSE B_JAK.employee_su END as [작업인원],"));
    // The filtered variant has a single crew line at the same position, which shifts every later
    // line up by one.
    EXPECT_EQ(filtered[crew], QStringLiteral("    B_JAK.EMPLOYEE_Su as [작업인원],"));
    // The lines before the crew column are the same in both variants.
    EXPECT_EQ(all.mid(0, crew), filtered.mid(0, crew));
    // After the crew column the lines match with a one-line offset. The count all.size() - crew -
    // 6 stops before the last four lines of the unfiltered text (three condition lines and the
    // ORDER BY line), which the endsWith checks already cover.
    EXPECT_EQ(all.mid(crew + 2, all.size() - crew - 6),
              filtered.mid(crew + 1, all.size() - crew - 6));
    // Every line starts with a line feed, so splitting yields an empty first entry.
    EXPECT_TRUE(all.first().isEmpty()); // a line feed before every line
}

TEST(JobStartSql, TextLineByLine) {
    // The order read by seq returns the values the job start needs, with the seq's quote doubled.
    EXPECT_EQ(JobStartSql::orderBySeq(QStringLiteral("S'1")),
              QStringLiteral("\nselect\n    prod_no,\n    process_code,\n    product_code,\n    "
                             "order_qty ,\n    jisi_date,"
                             "\n    employee_No,\n    employee_su,\n    equipment_code\nFrom "
                             "B_JAKUPJISI_MASTER\nwhere seq = 'S''1'"));
    // Starting by seq sets end_yn to '2' using the seq alone, without the production number.
    EXPECT_EQ(
        JobStartSql::startOrderBySeq(QStringLiteral("S1")),
        QStringLiteral("\nupdate B_JAKUPJISI_MASTER set\n    end_yn = '2'\nwhere seq = 'S1'"));
    // The job number follows the same rule as the order number, but here the fallback is built in
    // SQL as the date + '001': a highest OP_SEQ of 20240305009 gives "20240305" + "010".
    EXPECT_EQ(JobStartSql::jobNumber(QStringLiteral("20240305")),
              QStringLiteral("\nSELECT \n    CASE WHEN MAX(OP_SEQ) IS NULL THEN '20240305'+'001' "
                             "ELSE  LEFT(max(OP_SEQ),8) + "
                             "RIGHT('000' + CAST(RIGHT(MAX(OP_SEQ),3) + 1 AS VARCHAR(12)),3) "
                             "END\nFrom\n    P_SANGSAN_MASTER"
                             "\nWHERE\n    OP_SEQ like '20240305%'"));
    // Only the production number, the user and the time are set; the other values stay at their
    // defaults.
    JobStartValues v;
    v.prodNo = QStringLiteral("P'1");
    v.userId = QStringLiteral("E07");
    v.now = QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9));
    const QStringList lines = JobStartSql::insert(v).split(QLatin1Char('\n'));
    // 48 lines: the empty line before the first line feed, the INSERT and "(" lines, 22 column
    // lines, " Values " and 22 value lines.
    ASSERT_EQ(lines.size(), 1 + 2 + 22 + 1 + 22);
    EXPECT_EQ(lines[1], QStringLiteral("Insert Into  P_SANGSAN_MASTER"));
    EXPECT_EQ(lines[2], QStringLiteral("("));
    EXPECT_EQ(lines[3], QStringLiteral("    Prod_no,"));
    EXPECT_EQ(lines[24], QStringLiteral("    User_id )"));
    EXPECT_EQ(lines[25], QStringLiteral(" Values "));
    EXPECT_EQ(lines[26], QStringLiteral("    ('P''1',"));
    // The thirteenth value is the time as hh:mm.
    EXPECT_EQ(lines[26 + 12], QStringLiteral("    '07:08',"));
    // The twenty-first value is the time again, as hhmmss.
    EXPECT_EQ(lines[26 + 20], QStringLiteral("    '070809',"));
    // The last value, the user id, closes the value list.
    EXPECT_EQ(lines[47], QStringLiteral("    'E07')"));
}

// The login check ends each line in CR LF, puts each value on its own line and doubles a quote
// exactly once.
TEST(LoginSql, MemberCheckQuotesBothValuesOnce) {
    EXPECT_EQ(LoginSql::memberCheck(QStringLiteral("O'NEIL"), QStringLiteral("A'B")),
              QStringLiteral("SELECT EMP.idx, emp.emp_power,emp.employee_name \r\n"
                             "FROM B_EMPLOYEE EMP\r\n"
                             "WHERE employee_no = \r\n"
                             "'O''NEIL'\r\n"
                             "AND pwd = \r\n"
                             "'A''B'\r\n"));
}

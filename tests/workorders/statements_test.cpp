// The actions' and work order creation's statements line by line, the numbering checks
// and the quantity rule.
#include "domain/common/dailynumber.h"
#include "tests/support/qtprinters.h"
#include "ui/common/jobstartsql.h"
#include "workorders/jakupstatements.h"
#include "workorders/workorderstatements.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {
// Each line is preceded by a newline, so the result starts with '\n' just as the statements under
// test do. An empty list gives an empty string.
QString lines(std::initializer_list<const char*> l) {
    QString s;
    for (const char* line : l)
        s += QLatin1Char('\n') + QString::fromUtf8(line);
    return s;
}
} // namespace

TEST(WorkOrderStatements, ListActionsLineByLineWithQuotesDoubled) {
    using namespace WorkOrderStatements;
    // The seq value holds an apostrophe, so every statement below that quotes seq must show it
    // doubled ('2024''05001001'). The prod_no value shows that a plain value is quoted unchanged.
    const QString p = QStringLiteral("20240305001"), s = QStringLiteral("2024'05001001");
    // 'R'1' becomes 'R''1'. The query reads end_yn = '2' rows for that equipment, the same value
    // startOrder writes below.
    EXPECT_EQ(equipmentBusy(QStringLiteral("R'1")),
              lines({"Select end_yn", "From B_JAKUPJISI_MASTER", "Where equipment_code = 'R''1'",
                     "AND end_yn = '2'"}));
    // The trailing space after the table name and the indentation are part of the expected text,
    // because the comparison is exact.
    EXPECT_EQ(startOrder(p, s),
              lines({"UPDATE B_JAKUPJISI_MASTER ", "SET", "    end_yn = '2'",
                     "Where Prod_no = '20240305001'", "And Seq = '2024''05001001'"}));
    // The delete matches both PROD_NO and SEQ, so only the one order row is removed.
    EXPECT_EQ(cancelOrder(p, s),
              lines({" DELETE  FROM B_JAKUPJISI_MASTER", "  WHERE PROD_NO = '20240305001'",
                     "    AND     SEQ = '2024''05001001'"}));
    // runningJob looks up the job by seq alone.
    EXPECT_EQ(runningJob(s),
              lines({"select op_seq_Sub from p_sangsan_master", "where seq = '2024''05001001'"}));
}

// Matching is exact: R007 and R010 fall between listed codes and are still refused. A lower-case
// code, a trailing space and an empty code are refused too.
TEST(WorkOrderStatements, SeveralJobsOnlyOnTheListedEquipment) {
    for (const char* code :
         {"R005", "R006", "R008", "R009", "R017", "R018", "R019", "R020", "R021"})
        EXPECT_TRUE(WorkOrderStatements::runsSeveralJobs(QString::fromLatin1(code))) << code;
    for (const char* code : {"R007", "R010", "r017", "R017 ", "", "EQ1"})
        EXPECT_FALSE(WorkOrderStatements::runsSeveralJobs(QString::fromLatin1(code))) << code;
}

TEST(NumberingStatements, TheLockedReadDiffersOnlyByTheHintOnItsTable) {
    const QString job = jobNumberStatement(QStringLiteral("20240305"));
    const QString order = JakupStatements::orderNumber(QStringLiteral("20240305"));
    // The next number takes the day's highest prod_no and adds one to its last three digits,
    // padded to three. For example, a maximum of 20240305007 gives '20240305' + Right('0008',3) =
    // 20240305008. With no row for the day, MAX is NULL, the whole expression is NULL, and the
    // CASE gives 20240305001. A maximum ending in 999 gives Right('0001000',3) = '000', which
    // DailyNumber::check reports as Exhausted.
    EXPECT_EQ(order,
              lines({" select  CASE wHEN left(MAX(prod_no),8) + Right('000' + Cast(right(Max("
                     "prod_no),3) + 1 as varchar(10)),3)",
                     "   IS NULL THEN '20240305001' ELSE left(MAX(prod_no),8) + Right('000' + "
                     "Cast(right(Max(prod_no),3) + 1 as varchar(10)),3) END",
                     " From B_JAKUPJISI_MASTER", " Where PROD_NO like '20240305%'"}));
    // The hint is inserted right after the table name. The surrounding newlines in the search text
    // make it match only the whole FROM line.
    QString lockedJob = job, lockedOrder = order;
    lockedJob.replace(QStringLiteral("\n    P_SANGSAN_MASTER\n"),
                      QStringLiteral("\n    P_SANGSAN_MASTER WITH (UPDLOCK, HOLDLOCK)\n"));
    lockedOrder.replace(QStringLiteral("\n From B_JAKUPJISI_MASTER\n"),
                        QStringLiteral("\n From B_JAKUPJISI_MASTER WITH (UPDLOCK, HOLDLOCK)\n"));
    // These checks prove that each replace found its target; otherwise the equalities below would
    // compare unlocked text with itself and pass.
    ASSERT_NE(lockedJob, job);
    ASSERT_NE(lockedOrder, order);
    EXPECT_EQ(jobNumberStatement(QStringLiteral("20240305"), DailyNumber::Lock::Held), lockedJob);
    EXPECT_EQ(JakupStatements::orderNumber(QStringLiteral("20240305"), DailyNumber::Lock::Held),
              lockedOrder);
}

TEST(NumberingStatements, DayNumbersCheck) {
    using DailyNumber::Check;
    struct Case {
        const char* number;
        Check check;
    };
    // Only a number of the given day, eleven digits long, with suffix 001 to 999, is Usable. The
    // suffix 000, which the numbering statement produces after 999, is Exhausted. Another day, ten
    // or twelve characters, an empty string or a non-digit is Invalid.
    for (const Case& c :
         {Case{"20240305001", Check::Usable}, Case{"20240305999", Check::Usable},
          Case{"20240305000", Check::Exhausted}, Case{"20240306001", Check::Invalid},
          Case{"2024030501", Check::Invalid}, Case{"", Check::Invalid},
          Case{"2024030500A", Check::Invalid}, Case{"202403051000", Check::Invalid}})
        EXPECT_EQ(DailyNumber::check(QString::fromLatin1(c.number), QStringLiteral("20240305")),
                  c.check)
            << c.number;
}

TEST(JakupStatements, ProductsOfTodayLineByLine) {
    // The remaining quantity is the plan for the day minus what the day's jobs produced, floored
    // at 0. For example, a plan of 50 and a production of 60 give 0, not -10.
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
    // An empty pumbun adds no filter line. The process code's apostrophe is doubled.
    EXPECT_EQ(JakupStatements::products(QStringLiteral("P'10"), QStringLiteral("EQ1"), QString(),
                                        QDate(2024, 3, 5)),
              full);
    // A non-empty pumbun adds a LIKE line with % on both sides and the quote doubled, after the
    // whole statement.
    EXPECT_EQ(JakupStatements::products(QStringLiteral("P'10"), QStringLiteral("EQ1"),
                                        QStringLiteral("A'B"), QDate(2024, 3, 5)),
              full + QStringLiteral("\n    AND B_PM.pumbun LIKE '%A''B%'"));
    struct Day {
        QDate date;
        const char* column;
    };
    // The day column follows the day of the month without padding (day_1, day_31). 12 December
    // checks that the day, not the month, picks the column.
    for (const Day& d :
         {Day{QDate(2024, 1, 1), "ISNULL(day_1,0)"}, Day{QDate(2024, 12, 12), "ISNULL(day_12,0)"},
          Day{QDate(2024, 1, 31), "ISNULL(day_31,0)"}}) {
        // Empty process, equipment and pumbun still give a statement. Only the date-dependent
        // parts are checked here.
        const QString s = JakupStatements::products(QString(), QString(), QString(), d.date);
        EXPECT_TRUE(s.contains(QLatin1String(d.column))) << d.column;
        EXPECT_TRUE(s.contains(QStringLiteral("productionplan_month = '") +
                               d.date.toString(QStringLiteral("yyyy-MM")) + QLatin1Char('\'')));
    }
}

TEST(JakupStatements, OrderInsertLineByLine) {
    JakupStatements::NewOrder o;
    o.prodNo = QStringLiteral("20240305002");
    o.processCode = QStringLiteral("P10");
    o.equipmentCode = QStringLiteral("EQ1");
    o.productCode = QStringLiteral("A-100");
    o.pumbun = QStringLiteral("PN'A");
    o.orderQty = 60;
    o.userId = QStringLiteral("E'07");
    o.now = QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9));
    // seq is built in SQL by concatenating '001' to prod_no. product_code fills both cproduct_code
    // and product_code. The date is written yyyy-MM-dd and 07:08:09 becomes '070809'. Quantities
    // go in as quoted text, and apostrophes in pumbun and userId are doubled.
    EXPECT_EQ(JakupStatements::orderInsert(o), lines({"Insert into B_JAKUPJISI_MASTER",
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

TEST(JakupStatements, OrderQuantityFromTheRemainingPlan) {
    struct Case {
        QVariant remaining;
        std::optional<qint32> qty;
    };
    // A positive amount passes through. Zero, a negative amount, an empty string and a null
    // variant give 1. Fractions round to the nearest integer with ties to the even one (2.5 → 2,
    // 3.5 → 4), and 0.4 rounds to 0 and is then raised to 1. 2147483647 still fits a qint32, while
    // 3e9 does not, and gives no quantity.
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
    // The remaining value is printed as text so that a failing case names its input.
    for (const Case& c : cases)
        EXPECT_EQ(JakupStatements::orderQuantity(c.remaining), c.qty)
            << c.remaining.toString().toStdString();
}

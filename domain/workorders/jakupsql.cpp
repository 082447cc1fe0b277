/*
 * Builds the SQL text of work order creation on the terminal: the product list of one process and
 * equipment with today's remaining plan, the next order number of a day, and the insert of a new
 * order line. Each function appends lines to a SqlText and passes caller values through its quoted
 * and values helpers. orderInsert writes the number that orderNumber yields, carried in
 * NewOrder::prodNo.
 */
#include "domain/workorders/jakupsql.h"

#include "core/sqltext.h"

namespace JakupSql {

namespace {
// The next number of the day: one above the highest prod_no starting with it.
const char* const kNextOrderNumber =
    "left(MAX(prod_no),8) + Right('000' + Cast(right(Max(prod_no),3) + 1 as varchar(10)),3)";
} // namespace

// Left-joins today's plan per product and today's summed P_SangSan_Master qty onto the products of
// the equipment time table, so a product with no plan or no output counts 0 there; plan 500 with
// output 120 gives 380, and plan 500 with output 520 gives 0.
QString products(const QString& processCode, const QString& equipmentCode, const QString& pumbun,
                 const QDate& today) {
    SqlText s;
    s.lines({"SELECT", "    B_CAR.car_code as car_code,", "    B_CAR.car_name as car_name,",
             "    B_PM.product_code as product_code,", "    B_PM.pumbun as pumbun,",
             "    B_PM.product_name as product_name,",
             "    CASE WHEN ISNULL(S_PT.jisi_su,0) - ISNULL(P_SM.qty,0)> 0 THEN "
             "ISNULL(S_PT.jisi_su,0) - ISNULL(P_SM.qty,0)",
             "    ELSE 0 END as jisi_su", "    FROM B_EQUIPMENT_TIME B_ET",
             "    JOIN B_PRODUCT_MASTER B_PM on B_PM.product_code = B_ET.product_code",
             "    JOIN B_CAR B_CAR on B_PM.car_code = B_CAR.car_code", "    LEFT JOIN(",
             "        SELECT", "            product_code as product_code,"});
    // The day number comes from the clock: always 1..31, spliced as the column name.
    s.line(QStringLiteral("            ISNULL(day_") + QString::number(today.day()) +
           QStringLiteral(",0) As jisi_su"));
    // The plan is looked up by today's month (yyyy-MM) and the output by today's full date
    // (yyyy-MM-dd), both taken from the same today, so the two always refer to one day.
    s.line("        FROM S_PRODUCTIONPLAN_TOTAL")
        .quoted("        WHERE productionplan_month = '", today.toString(QStringLiteral("yyyy-MM")))
        .lines({"    )S_PT on S_PT.product_code = B_PM.product_code", "    LEFT JOIN(",
                "        SELECT", "            Product_Code as product_code,",
                "            SUM(IsNull(qty, 0)) As qty", "        From P_SangSan_Master"})
        .quoted("        WHERE Jakup_Date = '", today.toString(QStringLiteral("yyyy-MM-dd")))
        .lines(
            {"        GROUP BY Product_Code", "    )P_SM on P_SM.product_code = B_PM.product_code"})
        .quoted("    WHERE B_ET.process_code = '", processCode)
        .quoted("    AND B_ET.equipment_code = '", equipmentCode);
    // An empty pumbun adds no condition and lists every product of the equipment; otherwise the
    // LIKE matches the text anywhere in the part number.
    if (!pumbun.isEmpty())
        s.quoted("    AND B_PM.pumbun LIKE '%", pumbun, "%'");
    return s.text();
}

// With no prod_no of the day, the CASE gives the day plus "001"; otherwise it keeps the first 8
// characters of the highest and adds one to its last three, padded back to three digits, so day +
// "041" gives day + "042". After day + "999", the sum 1000 is cut to its right three, "000".
QString orderNumber(const QString& yyyymmdd, DailyNumber::Lock lock) {
    // The same expression text is spliced twice: once in the null test and once in the ELSE
    // branch.
    const QString next = QString::fromLatin1(kNextOrderNumber);
    // lockHint(lock) follows the table name, so the hint applies to this read of
    // B_JAKUPJISI_MASTER.
    return SqlText()
        .line(QStringLiteral(" select  CASE wHEN ") + next)
        .line(SqlText::quote("   IS NULL THEN '", yyyymmdd, "001' ELSE ") + next +
              QStringLiteral(" END"))
        .line(QStringLiteral(" From B_JAKUPJISI_MASTER") + DailyNumber::lockHint(lock))
        .quoted(" Where PROD_NO like '", yyyymmdd, "%'")
        .text();
}

// The 22 values follow the column list in order: prod_no, seq, process_code, then jisi_date from
// today, the product code in both cproduct_code and product_code, Plan_Qty 0, end_yn '1',
// employee_Su, Juya_Gubun and sunbun '1', and empty palette, employee, employee_No, Bom_Code and
// jisi_time.
QString orderInsert(const NewOrder& o) {
    // The yyyy-MM-dd date of o.now fills both jisi_date and last_date, and its HHmmss time fills
    // last_time.
    const QString today = o.now.toString(QStringLiteral("yyyy-MM-dd"));
    return SqlText()
        .lines({"Insert into B_JAKUPJISI_MASTER",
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
                "("})
        .values({o.prodNo}, false)
        // seq is written as '<prod_no>'+'001'.
        .quoted("    '", o.prodNo, "'+'001',")
        .values({o.processCode, today, o.equipmentCode, o.productCode, o.productCode, o.pumbun,
                 QString(), QStringLiteral("0"), QString::number(o.orderQty), QStringLiteral("1"),
                 QStringLiteral("1"), QString(), QString(), QString(), QStringLiteral("1"),
                 QString(), QStringLiteral("1"), today, o.now.toString(QStringLiteral("HHmmss"))},
                false)
        .quoted("    '", o.userId, "'")
        .line(")")
        .text();
}

} // namespace JakupSql

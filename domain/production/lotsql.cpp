/*
 * Builds the SQL Server statements for material lots by appending lines to a SqlText in sequence,
 * so the order of the calls is the order of the text. The helpers in the anonymous namespace hold
 * the pieces several statements share: material columns and joins, the grouped per-lot stock
 * lines, and the opening of a lot-totals subquery. lotStock and lotTotals start and stop
 * mid-statement, so each caller must write what comes before them and close what follows.
 */
#include "domain/production/lotsql.h"

#include "core/sqltext.h"

namespace LotSql {

namespace {
// The columns both branches of materials() start with; the caller appends the four lot and unit
// columns after them, so both branches give the same column list.
void materialColumns(SqlText& s) {
    s.lines({"SELECT distinct B_PM.product_code", "        ,B_C.car_name", "        ,B_PM.type",
             "        ,B_PM.pumbun", "        ,B_PM.eono", "        ,B_PM.product_name",
             "        ,B_BOM2.usage"});
}

// From the product's bill to its child materials: B_BOM2 rows whose high_bom_code is the product
// bill's bom_code.
void materialJoins(SqlText& s) {
    s.lines({"FROM B_BOM B_BOM", "JOIN B_BOM B_BOM2 ON B_BOM.bom_code = B_BOM2.high_bom_code",
             "JOIN B_PRODUCT_MASTER B_PM On B_BOM2.product_code = B_PM.product_code",
             "JOIN B_CAR B_C On B_PM.car_code = B_C.car_code"});
}

// The grouped lot stock lines both lot lists share, from "[재고]," to "Having".
void lotStock(SqlText& s, const QString& materialCode, const QString& today) {
    // Stock per lot is received minus issued, counting only movements up to today. gubun is '1'
    // for lot numbers holding the advance-stock text and '2' otherwise, so ordering by gubun puts
    // advance stock first. Having keeps only lots whose stock is above zero. The caller must open
    // the SELECT with the lot_no column before this and add the ordering after.
    s.lines({"                    IsNull(Sum(S_PS.ipgo_su), 0) - IsNull(Sum(S_PS.culgo_su), 0) "
             "as [재고],",
             "                    MIN(S_PS.reg_date) As reg_date,",
             "                    MIN(S_PS.idx) As idx,",
             "                    CASE WHEN S_PS.lot_no LIKE '%선진행재고%' THEN '1'",
             "                    ELSE '2' END AS gubun", "            From S_PRODUCT_STORE S_PS"})
        .quoted("            WHERE S_PS.product_code = '", materialCode)
        .quoted("            AND S_PS.reg_date <= '", today)
        .lines({"            GROUP BY S_PS.lot_no",
                "            Having IsNull(Sum(S_PS.ipgo_su), 0) - IsNull(Sum(S_PS.culgo_su), 0) "
                "> 0"});
}

// The lot totals up to today, grouped by material and lot (the received and issued sums
// with the given lines).
void lotTotals(SqlText& s, std::initializer_list<const char*> sums, const QString& today) {
    // Opens a left-joined subquery of per-material and per-lot sums up to today. The caller has to
    // append its Group By and ON clause to close it.
    s.line("left join   (Select S_PS.product_code As product_code,    --(입출고량")
        .lines(sums)
        .line("        From S_PRODUCT_STORE S_PS")
        .quoted("        Where reg_date <= '", today);
}
} // namespace

// When ##TEMP_REAL_LOT does not exist, the lot columns are the constants '0' and the input is '0'.
// Otherwise the run's lots are joined by material and op_seq_sub: the stock is '0' where no lot
// matched, and the input is left empty.
QString materials(const QString& productCode, const QString& opSeqSub) {
    SqlText s;
    s.lines({"IF OBJECT_ID(N'TEMPDB..##TEMP_REAL_LOT', N'U') IS NULL", "BEGIN"});
    materialColumns(s);
    s.lines({"        ,'0' AS [LOT NO]", "        ,'0' AS [LOT 재고]", "        ,'0' AS [투입수량]",
             "        ,B_PM.unit_code AS [단위]"});
    materialJoins(s);
    s.quoted("WHERE B_BOM.product_code = '", productCode).lines({"END", "ELSE", "BEGIN"});
    materialColumns(s);
    s.lines({"        ,TRT.lot_no AS [LOT NO]", "        ,ISNULL(TRT.lot_su,'0')  AS [LOT 재고]",
             "        ,'' AS [투입수량]", "        ,B_PM.unit_code AS [단위]"});
    materialJoins(s);
    return s
        .quoted("LEFT JOIN ##TEMP_REAL_LOT TRT On B_PM.product_code = TRT.product_code AND "
                "TRT.op_seq_sub = '",
                opSeqSub)
        .quoted("WHERE B_BOM.product_code = '", productCode)
        .line("END")
        .text();
}

// ISNULL turns a missing lot number into 0, so stock kept without a lot shows as lot "0". TOP 1
// after ordering by gubun and lot number picks the first advance lot, or else the lowest lot
// number.
QString firstLot(const QString& materialCode, const QString& today) {
    SqlText s;
    s.lines({"SELECT  TOP 1 AA.lot_no,", "        AA.재고", "FROM (",
             "            SELECT  ISNULL(S_PS.lot_no,0) as lot_no ,"});
    lotStock(s, materialCode, today);
    return s.lines({") AA", "ORDER BY AA.gubun,AA.lot_no"}).text();
}

// The same grouped stock lines without the wrapping subquery, so ORDER BY can use the gubun alias
// and the lot column directly.
QString lotList(const QString& materialCode, const QString& today) {
    SqlText s;
    s.line("            SELECT  S_PS.lot_no,");
    lotStock(s, materialCode, today);
    return s.line("            ORDER BY gubun, S_PS.lot_no").text();
}

// Deletes every history row that matches all three values, not just one.
QString deleteLotHistory(const QString& materialCode, const QString& productCode,
                         const QString& lotNo) {
    return SqlText()
        .line("delete PANLE_S_LOT_HISTORY")
        .quoted("where H_product_code = '", materialCode)
        .quoted("and S_product_code ='", productCode)
        .quoted("and lot_no = '", lotNo)
        .text();
}

// Lots are sorted by their first two characters, then by ISNUMERIC on the third, which is 1 or 0.
// Only lots with positive stock and a lot number are kept.
QString selectLots(const QString& materialCode, const QString& today) {
    SqlText s;
    s.lines({"SELECT", "     A.lot_no      AS [LOT NO],",
             "     Isnull(a.ipgo_su,0) - Isnull(a.culgo_su,0) As [재고],",
             "     B_MA.product_code as [제품코드],", "     LEFT(A.lot_no,2) as [LOT구분1],",
             "     ISNUMERIC(SUBSTRING(A.lot_no, 3, 1)) As [LOT구분2]",
             "FROM B_PRODUCT_MASTER B_MA", "JOIN B_CAR B_CAR ON B_CAR.car_code = B_MA.car_code"});
    lotTotals(s,
              {"           cast(Sum(IsNull(S_PS.ipgo_su, 0)) as Numeric(10,2))   As ipgo_su,",
               "            cast(Sum(IsNull(S_PS.culgo_su, 0)) as Numeric(10,2)) As culgo_su,",
               "            lot_no                        As lot_no,",
               "            MAX(reg_date)  As reg_date"},
              today);
    return s
        .lines({"        Group By S_PS.product_code, lot_no) A on A.product_code = "
                "B_MA.product_code",
                "left join M_MATERIAL_IPHA m_mi on m_mi.product_code = B_MA.product_code and "
                "m_mi.lot_no = a.lot_no        ",
                "Where 1 = 1 And use_yn = 1"})
        .quoted("AND B_MA.product_code = '", materialCode)
        .quoted("AND A.reg_date <= '", today, "' AND A.lot_no IS NOT NULL")
        .lines({"AND (Isnull(a.ipgo_su,0) - Isnull(a.culgo_su,0)) > 0", "",
                "Order By [LOT구분1],[LOT구분2]"})
        .text();
}

// Returns the received and issued totals up to today for the one lot of the material. The filter
// keeps a lot whose totals differ, in either direction.
QString scannedLot(const QString& lotNo, const QString& materialCode, const QString& today) {
    SqlText s;
    s.lines({"        Select", "    Isnull(a.ipgo_su,0)  as [입고수량],",
             "    B_PM.product_code As [자재코드],", "    a.lot_no                As lot_no,",
             "    Isnull(a.culgo_su,0) as [출고수량]", "From B_PRODUCT_MASTER B_PM",
             "Join B_CAR B_C On B_PM.car_code = B_C.car_code",
             "Join B_ABC B_ABC On B_ABC.abc = B_PM.abc  --And B_ABC.abc_gubun = '자재'"});
    lotTotals(s,
              {"            Sum(isnull(S_PS.ipgo_su,0))   As ipgo_su,",
               "            Sum(isnull(S_PS.culgo_su, 0)) As culgo_su,",
               "            lot_no                        As lot_no"},
              today);
    return s
        .line("        Group By S_PS.product_code, lot_no) A on A.product_code = "
              "B_PM.product_code")
        .quoted("where A.product_code = '", materialCode)
        .quoted("  and A.lot_no = '", lotNo)
        .lines({"  and ((Isnull(a.ipgo_su,0) - Isnull(a.culgo_su,0)  = 0 and  a.lot_no is  null ) "
                "or  Isnull(a.ipgo_su,0) - Isnull(a.culgo_su,0)  <> 0 )",
                "order by a.lot_no"})
        .text();
}

// Both conditions go on one line: the third argument of the first quote adds the "and" that joins
// them.
QString lotStart(const QString& materialCode, const QString& lotNo) {
    return SqlText()
        .lines({"SELECT  MIN(reg_date) as [LOT생성날짜],", "        MIN(IDX) As IDX",
                "From S_PRODUCT_STORE"})
        .line(SqlText::quote("where product_code = '", materialCode, "' and ") +
              SqlText::quote("lot_no = '", lotNo))
        .text();
}

// Finds lots of the material up to the order date with positive stock, or zero stock and no lot
// number, whose first date is no later than firstDate and whose first idx is below firstIdx. They
// are ordered oldest first, so TOP 1 is the oldest such lot. No row means no older lot.
QString olderLot(const QString& orderDate, const QString& materialCode, const QString& firstDate,
                 const QString& firstIdx) {
    return SqlText()
        .lines({"SELECT  TOP 1 lot_no As lot_no", "From S_PRODUCT_STORE S_PS"})
        .line(SqlText::quote("Where reg_date <= '", orderDate, "' and ") +
              SqlText::quote("product_code = '", materialCode))
        .lines({"Group By S_PS.product_code, lot_no",
                "Having (cast(Sum(IsNull(S_PS.ipgo_su, 0)) as Numeric(10,2)) - "
                "cast(Sum(IsNull(S_PS.culgo_su, 0)) as Numeric(10,2)) = 0 And lot_no Is Null) Or "
                "(cast(Sum(IsNull(S_PS.ipgo_su, 0)) as Numeric(10,2)) - "
                "cast(Sum(IsNull(S_PS.culgo_su, 0)) as Numeric(10,2)) > 0)"})
        .line(SqlText::quote("AND MIN(reg_date) <= '", firstDate, "' and ") +
              SqlText::quote("MIN(idx) < '", firstIdx))
        .line("ORDER BY MIN(reg_date), MIN(idx)")
        .text();
}

} // namespace LotSql

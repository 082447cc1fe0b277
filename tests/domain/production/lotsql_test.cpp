// The lot statements of the material grid and the lot selection, line by line.
#include "domain/production/lotsql.h"
#include "tests/support/qtprinters.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <initializer_list>

namespace {
// The statements tested here begin with a line feed, so the first element is empty, which is why
// each expected list opens with an empty string.
QStringList lines(const QString& s) {
    return s.split(QLatin1Char('\n'));
}

// Converts UTF-8 literals, needed because several column aliases are Korean text.
QStringList utf8List(std::initializer_list<const char*> l) {
    QStringList out;
    for (const char* s : l)
        out << QString::fromUtf8(s);
    return out;
}
} // namespace

// The temporary-table check yields two branches. Without ##TEMP_REAL_LOT every material row
// carries placeholder '0' lot columns. With it, lot number and stock come from a LEFT JOIN on
// product code and run R1, and ISNULL turns a missing stock into '0'. The product code A'1 is
// written as 'A''1' in both WHERE lines.
TEST(LotStatements, MaterialsHasBothBranchesOfTheTemporaryTableCheck) {
    const QStringList l = lines(LotSql::materials(QStringLiteral("A'1"), QStringLiteral("R1")));
    // Select columns and joins are identical in both branches; only the lot columns and the extra
    // join differ.
    const QStringList columns =
        utf8List({"SELECT distinct B_PM.product_code", "        ,B_C.car_name",
                  "        ,B_PM.type", "        ,B_PM.pumbun", "        ,B_PM.eono",
                  "        ,B_PM.product_name", "        ,B_BOM2.usage"});
    const QStringList joins =
        utf8List({"FROM B_BOM B_BOM", "JOIN B_BOM B_BOM2 ON B_BOM.bom_code = B_BOM2.high_bom_code",
                  "JOIN B_PRODUCT_MASTER B_PM On B_BOM2.product_code = "
                  "B_PM.product_code",
                  "JOIN B_CAR B_C On B_PM.car_code = B_C.car_code"});
    QStringList expected =
        utf8List({"", "IF OBJECT_ID(N'TEMPDB..##TEMP_REAL_LOT', N'U') IS NULL", "BEGIN"});
    expected << columns
             << utf8List({"        ,'0' AS [LOT NO]", "        ,'0' AS [LOT 재고]",
                          "        ,'0' AS [투입수량]", "        ,B_PM.unit_code AS [단위]"})
             << joins << QStringLiteral("WHERE B_BOM.product_code = 'A''1'")
             << utf8List({"END", "ELSE", "BEGIN"}) << columns
             << utf8List({"        ,TRT.lot_no AS [LOT NO]",
                          "        ,ISNULL(TRT.lot_su,'0')  AS [LOT 재고]",
                          "        ,'' AS [투입수량]", "        ,B_PM.unit_code AS [단위]"})
             << joins
             << QStringLiteral("LEFT JOIN ##TEMP_REAL_LOT TRT On B_PM.product_code = "
                               "TRT.product_code AND TRT.op_seq_sub = 'R1'")
             << QStringLiteral("WHERE B_BOM.product_code = 'A''1'") << QStringLiteral("END");
    EXPECT_EQ(l, expected);
}

// firstLot and lotList share the stock subquery. Stock is received minus issued per lot up to the
// given date, and HAVING keeps only positive balances. gubun 1 marks lot numbers containing the
// advance marker, so those lots sort before gubun 2.
TEST(LotStatements, LotListsShareTheStockLines) {
    const QStringList stock = utf8List(
        {"                    IsNull(Sum(S_PS.ipgo_su), 0) - IsNull(Sum(S_PS.culgo_su), 0) as "
         "[재고],",
         "                    MIN(S_PS.reg_date) As reg_date,",
         "                    MIN(S_PS.idx) As idx,",
         "                    CASE WHEN S_PS.lot_no LIKE '%선진행재고%' THEN '1'",
         "                    ELSE '2' END AS gubun", "            From S_PRODUCT_STORE S_PS",
         "            WHERE S_PS.product_code = 'M1'",
         "            AND S_PS.reg_date <= '2024-03-05'", "            GROUP BY S_PS.lot_no",
         "            Having IsNull(Sum(S_PS.ipgo_su), 0) - IsNull(Sum(S_PS.culgo_su), 0) > 0"});
    // firstLot wraps the subquery and keeps only its TOP 1 row, the first lot in gubun then lot
    // number order.
    QStringList first = utf8List({"", "SELECT  TOP 1 AA.lot_no,", "        AA.재고", "FROM (",
                                  "            SELECT  ISNULL(S_PS.lot_no,0) as lot_no ,"});
    first << stock << utf8List({") AA", "ORDER BY AA.gubun,AA.lot_no"});
    EXPECT_EQ(lines(LotSql::firstLot(QStringLiteral("M1"), QStringLiteral("2024-03-05"))), first);
    // lotList sorts the same rows itself instead of wrapping them.
    QStringList list = utf8List({"", "            SELECT  S_PS.lot_no,"});
    list << stock << QStringLiteral("            ORDER BY gubun, S_PS.lot_no");
    EXPECT_EQ(lines(LotSql::lotList(QStringLiteral("M1"), QStringLiteral("2024-03-05"))), list);
    // deleteLotHistory doubles the quote of L'1, escaping values the same way as the other
    // statements.
    EXPECT_EQ(lines(LotSql::deleteLotHistory(QStringLiteral("M1"), QStringLiteral("A"),
                                             QStringLiteral("L'1"))),
              (utf8List({"", "delete PANLE_S_LOT_HISTORY", "where H_product_code = 'M1'",
                         "and S_product_code ='A'", "and lot_no = 'L''1'"})));
}

// lotStart gives the earliest registration date and idx of one lot; olderLot compares registration
// dates and idx against such a start and orders oldest first.
TEST(LotSelectStatements, FirstInFirstOutStatements) {
    EXPECT_EQ(LotSql::lotStart(QStringLiteral("M1"), QStringLiteral("B")),
              QStringLiteral("\nSELECT  MIN(reg_date) as [LOT생성날짜],\n        MIN(IDX) As IDX\n"
                             "From S_PRODUCT_STORE\nwhere product_code = 'M1' and lot_no = 'B'"));
    // QStringList::value returns an empty string past the end, so a shorter statement fails these
    // comparisons instead of reading out of range.
    const QStringList older = LotSql::olderLot(QStringLiteral("2024-03-05"), QStringLiteral("M1"),
                                               QStringLiteral("2024-03-01"), QStringLiteral("7"))
                                  .split(QLatin1Char('\n'));
    EXPECT_EQ(older.value(3), QStringLiteral("Where reg_date <= '2024-03-05' and product_code = "
                                             "'M1'"));
    // The idx bound is compared as the quoted text '7', as it was passed in.
    EXPECT_EQ(older.value(6), QStringLiteral("AND MIN(reg_date) <= '2024-03-01' and MIN(idx) < "
                                             "'7'"));
    EXPECT_EQ(older.value(7), QStringLiteral("ORDER BY MIN(reg_date), MIN(idx)"));
}

// The statements of a middle end and an end, compared with their text line by line, and the
// order of the whole batch for a semi-finished and a finished product.
#include "domain/production/endingsql.h"

#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

namespace {
using namespace EndingSql;

// Rebuilds a statement's text from its lines by putting a newline before each one, since every
// generated statement starts with a newline.
QString lines(std::initializer_list<const char*> l) {
    QString s;
    for (const char* x : l)
        s += QLatin1Char('\n') + QString::fromUtf8(x);
    return s;
}

// Here runNo equals lineNo, and processCode is empty, which the lot history writes as 'Empty'.
Stock stock(const QString& productClass) {
    return {.product = QStringLiteral("P1"),
            .lineNo = QStringLiteral("20240305001001"),
            .runNo = QStringLiteral("20240305001001"),
            .deltaGood = 100,
            .processCode = QString(),
            .machine = QStringLiteral("E1"),
            .today = QStringLiteral("2024-03-05"),
            .productClass = productClass,
            .shift = QStringLiteral("야간"),
            .user = QStringLiteral("U1"),
            .nowHms = QStringLiteral("103015")};
}

// Takes each statement's first line. It uses section index 1 because index 0 is the empty text
// before the leading newline.
QStringList firstLines(const QStringList& batch) {
    QStringList out;
    for (const QString& st : batch)
        out << st.section(QLatin1Char('\n'), 1, 1);
    return out;
}
} // namespace

// A semi-finished product with one material yields six statements in this order: the run's lot
// update, the receipt's update and insert, the material issue's update and insert, and the lot
// history row. The night shift gives lot B.
TEST(EndingStatements, ReceiptAndIssueWithTheirBalanceBlocks) {
    QStringList batch;
    lsStockSave(stock(QStringLiteral("반제품")), {{QStringLiteral("M'1"), 0, QStringLiteral("0")}},
                &batch);
    ASSERT_EQ(batch.size(), 6);
    EXPECT_EQ(batch[0],
              lines({"UPDATE P_SM", "SET", "    lot_no ='20240305/B'", "FROM P_SANGSAN_MASTER P_SM",
                     "WHERE", "    P_SM.Op_seq_sub='20240305001001'"}));
    // Rows dated after today hold balances that do not include this receipt, so they are raised by
    // the delta, 100, next to the new row.
    EXPECT_EQ(batch[1], lines({" Update S_PRODUCT_STORE", " Set Jego_Su = Jego_Su + 100",
                               " WHERE product_code = 'P1' And reg_date > '2024-03-05'"}));
    // The balance block finds the product's latest reg_date on or before today, then the highest
    // idx on that date, and joins that row as C. UPDLOCK with HOLDLOCK keeps other transactions
    // from changing those rows until this one ends.
    const char* const block[] = {
        "From (  Select PRODUCT_CODE,",
        "   Max(reg_date) As reg_date",
        " From S_PRODUCT_STORE WITH (UPDLOCK, HOLDLOCK)",
        "  Where reg_date <='2024-03-05'",
        "   And PRODUCT_CODE = '%1'",
        " Group by PRODUCT_CODE) A",
        " Join ( Select PRODUCT_CODE,reg_date,",
        "  Max(idx) As idx",
        "  From S_PRODUCT_STORE WITH (UPDLOCK, HOLDLOCK)",
        "  Where reg_date <= '2024-03-05'",
        "   And PRODUCT_CODE = '%1'",
        "  Group by PRODUCT_CODE,reg_date) B On A.PRODUCT_CODE = B.PRODUCT_CODE And A.reg_date = "
        "B.reg_date",
        "Join S_PRODUCT_STORE C WITH (UPDLOCK, HOLDLOCK) On B.idx = C.idx"};
    QString blockText;
    for (const char* l : block)
        blockText += QLatin1Char('\n') + QString::fromUtf8(l);
    // The new balance is C's balance plus the delta, or the delta alone when no earlier row
    // exists. The RIGHT JOIN to the product master still yields one row in that case. IPGO_NO is
    // 20240305001, the first eleven characters of the line number.
    EXPECT_EQ(batch[2],
              lines({"  INSERT INTO  S_PRODUCT_STORE",
                     "(",
                     "    IPGO_NO,",
                     "    IPGO_NO_SUB,",
                     "    PRODUCT_CODE,",
                     "    IPGO_SU,",
                     "    CULGO_TYPE,",
                     "    lot_no,",
                     "    JEGO_SU,",
                     "    REG_DATE,",
                     "    last_date,",
                     "    last_time,",
                     "    user_id",
                     "    )",
                     " SELECT ",
                     " '20240305001',",
                     " '20240305001001',",
                     " 'P1',",
                     "  100,",
                     " '재공품추가',",
                     " '20240305/B',",
                     "     isnull(C.jego_su +100, 100), ",
                     "    '2024-03-05',",
                     "    substring(convert(varchar, getdate(), 121),1,10),",
                     "    replace(convert(varchar, getdate(), 108),':',''),",
                     "    'U1'"}) +
                  blockText.arg(QStringLiteral("P1")) +
                  lines({"RIGHT jOIN B_PRODUCT_MASTER AA  ON A.PRODUCT_CODE = AA.PRODUCT_CODE",
                         " WHERE AA.PRODUCT_CODE = 'P1'"}));
    // A material with quantity 0 and lot '0' still gets its issue, and its code appears as M''1
    // everywhere.
    EXPECT_EQ(batch[3], lines({" Update S_PRODUCT_STORE", " Set Jego_Su = Jego_Su - 0",
                               " WHERE product_code = 'M''1'  And reg_date > '2024-03-05'"}));
    // The issue ends with RIGHT JOIN where the receipt has RIGHT jOIN. The comparison is exact, so
    // the letter case matters here.
    EXPECT_EQ(batch[4],
              lines({"  INSERT INTO  S_PRODUCT_STORE",
                     "(",
                     "    CULGO_NO,",
                     "    CULGO_NO_SUB,",
                     "    PRODUCT_CODE,",
                     "    CULGO_SU,",
                     "    CULGO_TYPE,",
                     "    lot_no,",
                     "    JEGO_SU,",
                     "    REG_DATE,",
                     "    last_date,",
                     "    last_time,",
                     "    user_id",
                     "    )",
                     " SELECT ",
                     " '20240305001',",
                     " '20240305001001',",
                     " 'M''1',",
                     "  0,",
                     " '재공품소모',",
                     " '0',",
                     "     isnull(C.jego_su-0, - 0), ",
                     "    '2024-03-05',",
                     "    substring(convert(varchar, getdate(), 121),1,10),",
                     "    replace(convert(varchar, getdate(), 108),':',''),",
                     "    'U1'"}) +
                  blockText.arg(QStringLiteral("M''1")) +
                  lines({"RIGHT JOIN B_PRODUCT_MASTER AA  ON A.PRODUCT_CODE = AA.PRODUCT_CODE",
                         " WHERE AA.PRODUCT_CODE = 'M''1'"}));
    // Links the received product and its lot to the consumed material and its lot. The empty
    // process code is written as 'Empty'.
    EXPECT_EQ(batch[5], lines({"INSERT INTO S_LOT_HISTORY",
                               "(ipgo_no_sub",
                               ",ipgo_product_code",
                               ",culgo_no_sub",
                               ",culgo_product_code",
                               ",lot_no",
                               ",culgo_lot_no",
                               ",process_code",
                               ",equipment_code",
                               ",reg_date)",
                               "Values",
                               "('20240305001001'",
                               ",'P1'",
                               ",''",
                               ",'M''1'",
                               ",'20240305/B'",
                               ",'0'",
                               ",'Empty'",
                               ",'E1'",
                               ",'2024-03-05')"}));
}

// A finished product gets everything a semi-finished one does: the lot update, the receipt, and
// each material's issue and history. It is then also issued from S_PRODUCT_STORE, recorded in
// P_PRODUCT_IPGO, and received into P_PRODUCT_STORE. That makes fourteen statements for two
// materials. The day shift gives lot A.
TEST(EndingStatements, FinishedProductMovesIntoFinishedGoods) {
    Stock s = stock(QStringLiteral("완제품"));
    s.shift = QStringLiteral("주간");
    s.deltaGood = -5;
    QStringList batch;
    lsStockSave(s,
                {{QStringLiteral("M1"), 30, QStringLiteral("L1")},
                 {QStringLiteral("M2"), 7, QStringLiteral("L2")}},
                &batch);
    EXPECT_EQ(firstLines(batch),
              QStringList({QStringLiteral("UPDATE P_SM"), QStringLiteral(" Update S_PRODUCT_STORE"),
                           QStringLiteral("  INSERT INTO  S_PRODUCT_STORE"),
                           QStringLiteral(" Update S_PRODUCT_STORE"),
                           QStringLiteral("  INSERT INTO  S_PRODUCT_STORE"),
                           QStringLiteral("INSERT INTO S_LOT_HISTORY"),
                           QStringLiteral(" Update S_PRODUCT_STORE"),
                           QStringLiteral("  INSERT INTO  S_PRODUCT_STORE"),
                           QStringLiteral("INSERT INTO S_LOT_HISTORY"),
                           QStringLiteral(" Update S_PRODUCT_STORE"),
                           QStringLiteral("  INSERT INTO  S_PRODUCT_STORE"),
                           QStringLiteral("Insert into P_PRODUCT_IPGO"),
                           QStringLiteral(" Update P_PRODUCT_STORE"),
                           QStringLiteral("  INSERT INTO  P_PRODUCT_STORE")}));
    // A negative delta is written as it stands, giving - -5 here and -(-5) in the balance, which
    // SQL reads as subtracting a negative.
    EXPECT_TRUE(batch[9].contains(QStringLiteral("\n Set Jego_Su = Jego_Su - -5\n")));
    EXPECT_TRUE(batch[10].contains(QStringLiteral("\n    culgo_su,\n")));
    EXPECT_TRUE(batch[10].contains(QStringLiteral(
        "\n '제품투입',\n    '20240305/A',\n     isnull(C.jego_su -(-5), - -5), \n")));
    // After the Values keyword, the recorded row carries the line number, the date, the product,
    // lot A, and the delta -5 as its quantity.
    EXPECT_EQ(batch[11].section(QStringLiteral("Values"), 1),
              lines({"    ('20240305001',", "    '20240305001001',", "    '2024-03-05',",
                     "    'P1',", "    '20240305/A',", "    '20240305001001',", "     -5,",
                     "     0,", "     0,", "     0,", "    '',", "    'U1',", "    '2024-03-05',",
                     "    '103015',", "    'U1')"}));
    // The finished-goods store moves by plus the delta, the reverse of the issue in the statement
    // before it.
    EXPECT_TRUE(
        batch[12].endsWith(QStringLiteral("\n Set Jego_Su = Jego_Su + -5\n WHERE "
                                          "product_code = 'P1' And reg_date > '2024-03-05'")));
    // The finished-goods receipt reads its balance block from P_PRODUCT_STORE, not
    // S_PRODUCT_STORE.
    EXPECT_TRUE(batch[13].contains(QStringLiteral("\n '제품입고',\n    '20240305/A',\n")));
    EXPECT_TRUE(
        batch[13].contains(QStringLiteral("\n From P_PRODUCT_STORE WITH (UPDLOCK, HOLDLOCK)\n")));
    EXPECT_TRUE(batch[13].contains(QStringLiteral("\nRIGHT jOIN B_PRODUCT_MASTER AA")));
}

// The result save first updates the order row in B_JAKUPJISI_MASTER, matched by Seq, with the
// totals and end state. It then updates the run row in P_SANGSAN_MASTER, matched by Op_seq_sub.
// EDATE and ETIME come from today and now, SDATE and STIME from orderDate and startTime, and the
// crew size is written quoted.
TEST(EndingStatements, LineRunAndMouldShots) {
    Result r{.lineNo = QStringLiteral("S1"),
             .runNo = QStringLiteral("R1"),
             .product = QStringLiteral("P1"),
             .good = 150,
             .bad = 3,
             .today = QStringLiteral("2024-03-05"),
             .now = QStringLiteral("10:30"),
             .nowHms = QStringLiteral("103015"),
             .minutes = QStringLiteral("150"),
             .crewSize = 2,
             .worker = QStringLiteral("W1"),
             .endState = QStringLiteral("3"),
             .orderDate = QStringLiteral("2024-03-04"),
             .startTime = QStringLiteral("08:00"),
             .mould = QString(),
             .user = QStringLiteral("U1")};
    QStringList batch;
    lsResultSave(r, &batch);
    ASSERT_EQ(batch.size(), 2) << "no mould, no shots";
    EXPECT_EQ(batch[0],
              lines({"UPDATE P_SM ", "SET", "    Qty = 150,", "    Bad_Qty = 3,",
                     "    end_yn = '3'", "FROM B_JAKUPJISI_MASTER P_SM", "Where P_SM.Seq = 'S1'"}));
    EXPECT_EQ(
        batch[1],
        lines({"UPDATE P_SM", "SET", "    Qty=150,", "    Bad_Qty=3,", "    EDATE='2024-03-05',",
               "    ETIME='10:30',", "    SDATE='2024-03-04',", "    STIME='08:00',",
               "    MIN='150',", "    EMPLOYEE_SU ='2',", "    employee_no ='W1',",
               "    Last_date='2024-03-05',", "    Last_time='103015',", "    User_id='U1'",
               "FROM P_SANGSAN_MASTER P_SM", "WHERE", "    P_SM.Op_seq_sub='R1'"}));
    // A mould number adds a third statement that records shots. Its quantity is written as good
    // plus bad, 150 + 3, so defective pieces count as shots too.
    r.mould = QStringLiteral("M'7");
    batch.clear();
    lsResultSave(r, &batch);
    ASSERT_EQ(batch.size(), 3);
    EXPECT_EQ(batch[2],
              lines({"Insert Into  B_METALLIC_COUNT", "(", "    Op_Seq_sub,", "    mold_no,",
                     "    Product_Code,", "    Qty,", "    jakup_Date,", "    Last_date,",
                     "    Last_time,", "    User_id )", " Values ", "    ('R1',", "    'M''7',",
                     "    'P1',", "    150 + 3 ,", "    '2024-03-05',", "    '2024-03-05',",
                     "    '103015',", "    'U1')"}));
}

// The lot is the line's first eight characters followed by /A for the day shift. Any other shift,
// including an empty one, gives /B.
TEST(EndingStatements, LotNumberFromTheLineAndShift) {
    const struct {
        const char* line;
        const char* shift;
        const char* lot;
    } cases[] = {{"20240305001", "주간", "20240305/A"},
                 {"20240305001", "야간", "20240305/B"},
                 {"20240305001", "", "20240305/B"}};
    for (const auto& c : cases)
        EXPECT_EQ(lotNumber(QString::fromUtf8(c.line), QString::fromUtf8(c.shift)),
                  QString::fromUtf8(c.lot))
            << c.shift;
}

/*
 * Builds the SQL text of leaving a running job. For each stock movement, lsStockSave first pushes
 * the product's later-dated balances by the same amount. It then inserts a ledger row whose
 * balance is read, under update locks, from the product's latest row on or before today. Materials
 * are issued the same way and linked to the output lot. A finished product is moved on into
 * P_PRODUCT_STORE with a goods receipt. lsResultSave then updates the work order line and the run
 * and records mould shots; forcedEnd and cancelJob return short standalone pairs.
 */
#include "domain/production/endingsql.h"

#include "core/sqltext.h"

namespace EndingSql {

namespace {
// The ledger every end posts to; kGoods is posted only for a finished product.
const char* const kStock = "S_PRODUCT_STORE";
const char* const kGoods = "P_PRODUCT_STORE";
// The two joins differ only in letter case. Ending balanceBlock with this right join to the
// product master lets its WHERE on AA.PRODUCT_CODE keep one row for a product with no ledger row
// yet.
const char* const kJoinProduct =
    "RIGHT jOIN B_PRODUCT_MASTER AA  ON A.PRODUCT_CODE = AA.PRODUCT_CODE";
const char* const kJoinMaterial =
    "RIGHT JOIN B_PRODUCT_MASTER AA  ON A.PRODUCT_CODE = AA.PRODUCT_CODE";

QString n(qint64 v) {
    return QString::number(v);
}

// A negative amount right after a minus sign goes in parentheses: "--" would begin a comment
// and cut the rest of the line off.
QString afterMinus(qint64 v) {
    return v < 0 ? QLatin1Char('(') + n(v) + QLatin1Char(')') : n(v);
}

// Rows of the product dated after today move by the same amount as the new movement.
// `gap` is the space the text has before "And".
QString laterRows(const char* table, const char* sign, qint64 qty, const QString& product,
                  const QString& today, const char* gap) {
    // Example: a receipt of 20 adds 20 to Jego_Su on every row of the product dated after today,
    // keeping later running balances in step with the row inserted for today. Rows dated today are
    // not changed; the balance block only reads them. With sign "- " and a negative amount the
    // text is "- -20", the space keeping it from starting a comment.
    return SqlText()
        .line(QStringLiteral(" Update ") + QString::fromLatin1(table))
        .line(QStringLiteral(" Set Jego_Su = Jego_Su ") + QString::fromLatin1(sign) + n(qty))
        .line(SqlText::quote(" WHERE product_code = '", product) + QString::fromLatin1(gap) +
              SqlText::quote("And reg_date > '", today))
        .text();
}

// Receipt adds the quantity to the balance. Issue and LowerIssue subtract it, and differ only in
// column-name case and in how the amount is written.
enum class Kind { Receipt, Issue, LowerIssue };

// A movement's insert up to its SELECT: the table and its column list.
void movementHead(SqlText& q, const char* table, Kind kind) {
    // Only the four number and quantity column names depend on the kind; the rest of the list is
    // shared.
    q.line(QStringLiteral("  INSERT INTO  ") + QString::fromLatin1(table)).line("(");
    switch (kind) {
    case Kind::Receipt:
        q.lines({"    IPGO_NO,", "    IPGO_NO_SUB,", "    PRODUCT_CODE,", "    IPGO_SU,"});
        break;
    case Kind::LowerIssue:
        q.lines({"    culgo_no,", "    culgo_no_sub,", "    PRODUCT_CODE,", "    culgo_su,"});
        break;
    case Kind::Issue:
        q.lines({"    CULGO_NO,", "    CULGO_NO_SUB,", "    PRODUCT_CODE,", "    CULGO_SU,"});
        break;
    }
    // The list ends in SELECT, so movement's values form a select list over balanceBlock's FROM
    // rather than a VALUES clause.
    q.lines({"    CULGO_TYPE,", "    lot_no,", "    JEGO_SU,", "    REG_DATE,", "    last_date,",
             "    last_time,", "    user_id", "    )", " SELECT "});
}

// label goes to CULGO_TYPE, lotPrefix is the text written before the lot, and joinLine closes the
// balance block.
struct Movement {
    const char* table;
    Kind kind;
    QString product;
    qint64 qty;
    const char* label;
    const char* lotPrefix;
    QString lot;
    const char* joinLine;
};

// Example: a receipt of 20 over a latest balance of 100 writes JEGO_SU 120. With no ledger row,
// C.jego_su is null and isnull gives 20 for a receipt or -20 for an issue. The number column takes
// the run number's first 11 characters and the _SUB column the whole run number.
QString movement(const Stock& s, const Movement& m) {
    SqlText q;
    movementHead(q, m.table, m.kind);
    q.quoted(" '", s.runNo.left(11), "',")
        .quoted(" '", s.runNo, "',")
        .quoted(" '", m.product, "',")
        .line(QStringLiteral("  ") + n(m.qty) + QLatin1Char(','))
        .line(QStringLiteral(" '") + QString::fromUtf8(m.label) + QStringLiteral("',"))
        .quoted(m.lotPrefix, m.lot, "',");
    switch (m.kind) {
    case Kind::Receipt:
        q.line(QStringLiteral("     isnull(C.jego_su +") + n(m.qty) + QStringLiteral(", ") +
               n(m.qty) + QStringLiteral("), "));
        break;
    // The parentheses let a negative delta write "- (-20)" rather than "--20". Issue takes
    // material quantities, which arrive whole and not negative.
    case Kind::LowerIssue:
        q.line(QStringLiteral("     isnull(C.jego_su -") + afterMinus(m.qty) +
               QStringLiteral(", - ") + n(m.qty) + QStringLiteral("), "));
        break;
    case Kind::Issue:
        q.line(QStringLiteral("     isnull(C.jego_su-") + n(m.qty) + QStringLiteral(", - ") +
               n(m.qty) + QStringLiteral("), "));
        break;
    }
    // REG_DATE is the client's date. last_date and last_time come from the server clock: the first
    // ten characters of style 121, and style 108 with its colons removed.
    q.quoted("    '", s.today, "',")
        .lines({"    substring(convert(varchar, getdate(), 121),1,10),",
                "    replace(convert(varchar, getdate(), 108),':',''),"})
        .quoted("    '", s.user)
        .append(balanceBlock(QString::fromLatin1(m.table), m.product, s.today, m.joinLine));
    return q.text();
}

// Stamps the output lot on the run in P_SANGSAN_MASTER; it is the batch's first statement.
QString runLot(const QString& lot, const QString& runNo) {
    return SqlText()
        .lines({"UPDATE P_SM", "SET"})
        .quoted("    lot_no ='", lot)
        .lines({"FROM P_SANGSAN_MASTER P_SM", "WHERE"})
        .quoted("    P_SM.Op_seq_sub='", runNo)
        .text();
}

// One row per material. The run and product fill the receipt side and culgo_no_sub is empty; the
// material and its source lot fill the issue side beside the output lot. An empty process code is
// written as "Empty".
QString lotHistory(const Stock& s, const QString& lot, const Material& m) {
    return SqlText()
        .lines({"INSERT INTO S_LOT_HISTORY", "(ipgo_no_sub", ",ipgo_product_code", ",culgo_no_sub",
                ",culgo_product_code", ",lot_no", ",culgo_lot_no", ",process_code",
                ",equipment_code", ",reg_date)", "Values"})
        .quoted("('", s.runNo)
        .quoted(",'", s.product)
        .line(",''")
        .quoted(",'", m.code)
        .quoted(",'", lot)
        .quoted(",'", m.lot)
        .quoted(",'", s.processCode.isEmpty() ? QStringLiteral("Empty") : s.processCode)
        .quoted(",'", s.machine)
        .quoted(",'", s.today, "')")
        .text();
}

// ipgo_no is the run number's first 11 characters, and ipgo_no_sub and operation_no_sub both take
// the whole run number. ipgo_su is the good-quantity delta. Palette count, price and amount are 0,
// the note is empty, and employee_no takes the user id.
QString goodsReceipt(const Stock& s, const QString& lot) {
    return SqlText()
        .lines({"Insert into P_PRODUCT_IPGO", "    (ipgo_no,", "    ipgo_no_sub,", "    ipgo_date,",
                "    product_code,", "    lot_no,", "    operation_no_sub,", "    ipgo_su,",
                "    palette_su,", "    ipgo_price,", "    ipgo_price_sum,", "    bigo,",
                "    employee_no,", "    last_date,", "    last_time,", "    user_id)", "Values"})
        .quoted("    ('", s.runNo.left(11), "',")
        .values({s.runNo, s.today, s.product, lot, s.runNo}, false)
        .line(QStringLiteral("     ") + n(s.deltaGood) + QLatin1Char(','))
        .lines({"     0,", "     0,", "     0,", "    '',"})
        .values({s.user, s.today, s.nowHms, s.user})
        .text();
}
} // namespace

// Example: line number "ABCDEFGH123" on any shift other than "주간" gives "ABCDEFGH/B"; a line
// number shorter than 8 characters is used whole.
QString lotNumber(const QString& lineNo, const QString& shift) {
    return lineNo.left(8) + QLatin1Char('/') +
           QLatin1Char(shift == QStringLiteral("주간") ? 'A' : 'B');
}

// Derived table A takes the product's latest reg_date on or before today, B the highest idx on
// that date, and C is the ledger row with that idx, whose jego_su the movement builds on. The
// right join in joinLine then keeps the product master row when nothing matches, leaving C's
// columns null.
QString balanceBlock(const QString& table, const QString& product, const QString& today,
                     const char* joinLine) {
    // The reads are limited to the product's rows, so that the locks taken cover those rows
    // alone rather than the whole ledger.
    const QString locked = table + QStringLiteral(" WITH (UPDLOCK, HOLDLOCK)");
    return SqlText()
        .lines({"From (  Select PRODUCT_CODE,", "   Max(reg_date) As reg_date"})
        .line(QStringLiteral(" From ") + locked)
        .quoted("  Where reg_date <='", today)
        .quoted("   And PRODUCT_CODE = '", product)
        .lines({" Group by PRODUCT_CODE) A", " Join ( Select PRODUCT_CODE,reg_date,",
                "  Max(idx) As idx"})
        .line(QStringLiteral("  From ") + locked)
        .quoted("  Where reg_date <= '", today)
        .quoted("   And PRODUCT_CODE = '", product)
        .line("  Group by PRODUCT_CODE,reg_date) B On A.PRODUCT_CODE = B.PRODUCT_CODE And "
              "A.reg_date = B.reg_date")
        .line(QStringLiteral("Join ") + table +
              QStringLiteral(" C WITH (UPDLOCK, HOLDLOCK) On B.idx = C.idx"))
        .line(joinLine)
        .quoted(" WHERE AA.PRODUCT_CODE = '", product)
        .text();
}

// The lot goes on the run first. The output's later rows are then shifted and its receipt
// inserted, followed by each material's shift, issue and lot-history row, all on S_PRODUCT_STORE.
// Each later-rows update runs before its movement insert, so the shifted rows exclude the row
// being added.
void lsStockSave(const Stock& s, const QList<Material>& materials, QStringList* batch) {
    const QString lot = lotNumber(s.lineNo, s.shift);
    *batch << runLot(lot, s.runNo);
    *batch << laterRows(kStock, "+ ", s.deltaGood, s.product, s.today, " ");
    *batch << movement(s, {.table = kStock,
                           .kind = Kind::Receipt,
                           .product = s.product,
                           .qty = s.deltaGood,
                           .label = "재공품추가",
                           .lotPrefix = " '",
                           .lot = lot,
                           .joinLine = kJoinProduct});
    // Materials follow grid order; an empty list leaves only the output's receipt.
    for (const Material& m : materials) {
        *batch << laterRows(kStock, "- ", m.quantity, m.code, s.today, "  ");
        *batch << movement(s, {.table = kStock,
                               .kind = Kind::Issue,
                               .product = m.code,
                               .qty = m.quantity,
                               .label = "재공품소모",
                               .lotPrefix = " '",
                               .lot = m.lot,
                               .joinLine = kJoinMaterial});
        *batch << lotHistory(s, lot, m);
    }
    // Only a finished product continues: the same delta leaves S_PRODUCT_STORE, is recorded in
    // P_PRODUCT_IPGO, and is received into P_PRODUCT_STORE.
    if (s.productClass != QStringLiteral("완제품"))
        return;
    *batch << laterRows(kStock, "- ", s.deltaGood, s.product, s.today, " ");
    *batch << movement(s, {.table = kStock,
                           .kind = Kind::LowerIssue,
                           .product = s.product,
                           .qty = s.deltaGood,
                           .label = "제품투입",
                           .lotPrefix = "    '",
                           .lot = lot,
                           .joinLine = kJoinProduct});
    *batch << goodsReceipt(s, lot);
    *batch << laterRows(kGoods, "+ ", s.deltaGood, s.product, s.today, " ");
    *batch << movement(s, {.table = kGoods,
                           .kind = Kind::Receipt,
                           .product = s.product,
                           .qty = s.deltaGood,
                           .label = "제품입고",
                           .lotPrefix = "    '",
                           .lot = lot,
                           .joinLine = kJoinProduct});
}

// The work order line (B_JAKUPJISI_MASTER by Seq) and the run (P_SANGSAN_MASTER by Op_seq_sub)
// both get the cumulative good and bad counts. Only the line gets the end state. Only the run gets
// end and start times, minutes, crew and worker, with SDATE and STIME rewritten from the order
// date and start time.
void lsResultSave(const Result& r, QStringList* batch) {
    *batch << SqlText()
                  .lines({"UPDATE P_SM ", "SET"})
                  .line(QStringLiteral("    Qty = ") + n(r.good) + QLatin1Char(','))
                  .line(QStringLiteral("    Bad_Qty = ") + n(r.bad) + QLatin1Char(','))
                  .quoted("    end_yn = '", r.endState)
                  .line("FROM B_JAKUPJISI_MASTER P_SM")
                  .quoted("Where P_SM.Seq = '", r.lineNo)
                  .text();

    *batch << SqlText()
                  .lines({"UPDATE P_SM", "SET"})
                  .line(QStringLiteral("    Qty=") + n(r.good) + QLatin1Char(','))
                  .line(QStringLiteral("    Bad_Qty=") + n(r.bad) + QLatin1Char(','))
                  .quoted("    EDATE='", r.today, "',")
                  .quoted("    ETIME='", r.now, "',")
                  .quoted("    SDATE='", r.orderDate, "',")
                  .quoted("    STIME='", r.startTime, "',")
                  .quoted("    MIN='", r.minutes, "',")
                  .quoted("    EMPLOYEE_SU ='", n(r.crewSize), "',")
                  .quoted("    employee_no ='", r.worker, "',")
                  .quoted("    Last_date='", r.today, "',")
                  .quoted("    Last_time='", r.nowHms, "',")
                  .quoted("    User_id='", r.user)
                  .lines({"FROM P_SANGSAN_MASTER P_SM", "WHERE"})
                  .quoted("    P_SM.Op_seq_sub='", r.runNo)
                  .text();

    // With no mould number no shot row is written. Otherwise Qty is written as the expression good
    // + bad for the server to add, e.g. "120 + 3" stores 123.
    if (r.mould.isEmpty())
        return;
    *batch << SqlText()
                  .lines({"Insert Into  B_METALLIC_COUNT", "(", "    Op_Seq_sub,", "    mold_no,",
                          "    Product_Code,", "    Qty,", "    jakup_Date,", "    Last_date,",
                          "    Last_time,", "    User_id )", " Values "})
                  .quoted("    ('", r.runNo, "',")
                  .values({r.mould, r.product}, false)
                  .line(QStringLiteral("    ") + n(r.good) + QStringLiteral(" + ") + n(r.bad) +
                        QStringLiteral(" ,"))
                  .values({r.today, r.today, r.nowHms, r.user})
                  .text();
}

// The run's record is deleted before the line is set to state 3; both come back as separate
// statements for the caller to run.
QStringList forcedEnd(const QString& runNo, const QString& lineNo) {
    return {
        SqlText().line("delete p_sangsan_master").quoted("where op_seq_sub = '", runNo).joined(),
        SqlText()
            .lines({"update b_jakupjisi_master", "set", "end_yn = '3'"})
            .quoted("where seq = '", lineNo)
            .joined()};
}

// Same shape as forcedEnd, but the line returns to state 1.
QStringList cancelJob(const QString& runNo, const QString& lineNo) {
    return {SqlText()
                .line(" DELETE  FROM P_SangSan_Master")
                .quoted("  WHERE OP_SEQ_SUB = '", runNo)
                .joined(),
            SqlText()
                .lines({"Update B_JAKUPJISI_MASTER", "set end_yn = '1'"})
                .quoted("WHERE seq = '", lineNo)
                .joined()};
}

} // namespace EndingSql

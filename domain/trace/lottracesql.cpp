/*
 * Builds the SQL text for the lot trace and balance check with the SqlText builder: text values go
 * in through quoted() or inList, and numbers through QString::number. All ledger queries share one
 * column list, so ledgerRow reads any of them positionally. All genealogy queries share the five
 * columns that historyRow reads.
 */
#include "domain/trace/lottracesql.h"

#include "core/sqltext.h"

namespace LotTraceSql {

namespace {

// The ledger column list is split in two so ledgerChunk can put TOP n before the columns and reuse
// the second half; together the halves give the order ledgerRow expects.
const char* const kLedgerColumns = "SELECT idx, product_code, lot_no, ipgo_no_sub, culgo_no_sub,";
const char* const kLedgerColumns2 = "       ipgo_su, culgo_su, culgo_type";

// 'a','b','c' with every value through gfSQL_STR.
QString inList(const QStringList& values) {
    // Callers must pass at least one value, as an empty list yields "IN ()"; loadRuns only builds
    // non-empty batches.
    QStringList quoted;
    for (const QString& v : values)
        quoted << SqlText::quote("'", v);
    return quoted.join(QLatin1Char(','));
}

SqlText ledgerHead() {
    return SqlText().lines({kLedgerColumns, kLedgerColumns2, "  FROM S_PRODUCT_STORE"});
}

} // namespace

// UNION drops duplicates, so a product with both a work-in-process and a material receipt of the
// lot appears once; store rows count only when they carry a receipt quantity.
QString productsOfLot(const QString& lot) {
    return SqlText()
        .lines({"SELECT product_code FROM S_PRODUCT_STORE"})
        .quoted(" WHERE lot_no = '", lot)
        .line("   AND ipgo_su IS NOT NULL")
        .line("UNION")
        .line("SELECT product_code FROM M_MATERIAL_IPHA")
        .quoted(" WHERE lot_no = '", lot)
        .line("ORDER BY product_code")
        .text();
}

// Matching either column means one value can return two rows (one product's code, another's part
// number), so callers check which column matched.
QString product(const QString& code) {
    return SqlText()
        .line("SELECT product_code, pumbun, product_name FROM B_PRODUCT_MASTER")
        .quoted(" WHERE product_code = '", code)
        .quoted("    OR pumbun = '", code)
        .text();
}

QString lotMovements(const QString& product, const QString& lot) {
    return ledgerHead()
        .quoted(" WHERE product_code = '", product)
        .quoted("   AND lot_no = '", lot)
        .line(" ORDER BY idx")
        .text();
}

// A run's movement is either a receipt or an issue posted under it, so the same quoted list fills
// both IN clauses.
QString runMovements(const QStringList& runs) {
    const QString list = inList(runs);
    return ledgerHead()
        .line(QStringLiteral(" WHERE ipgo_no_sub IN (") + list + QLatin1Char(')'))
        .line(QStringLiteral("    OR culgo_no_sub IN (") + list + QLatin1Char(')'))
        .line(" ORDER BY idx")
        .text();
}

QString lotNumberReceipts(const QString& lot) {
    return ledgerHead()
        .quoted(" WHERE lot_no = '", lot)
        .line("   AND ipgo_su IS NOT NULL")
        .line(" ORDER BY idx")
        .text();
}

// The caller starts at -1, and ORDER BY idx is what makes the last row's idx the right starting
// key for the next chunk.
QString ledgerChunk(qint64 afterIdx, int rows) {
    return SqlText()
        .line(QStringLiteral("SELECT TOP ") + QString::number(rows) +
              QStringLiteral(" idx, product_code, lot_no, ipgo_no_sub, culgo_no_sub,"))
        .lines({kLedgerColumns2, "  FROM S_PRODUCT_STORE"})
        .line(QStringLiteral(" WHERE idx > ") + QString::number(afterIdx))
        .line(" ORDER BY idx")
        .text();
}

// Matches the lot on the receipt side of the genealogy, giving the runs that made it and the lots
// they consumed.
QString madeFrom(const QString& product, const QString& lot) {
    return SqlText()
        .lines({"SELECT ipgo_no_sub, ipgo_product_code, lot_no, culgo_product_code, culgo_lot_no",
                "  FROM S_LOT_HISTORY"})
        .quoted(" WHERE ipgo_product_code = '", product)
        .quoted("   AND lot_no = '", lot)
        .line(" ORDER BY ipgo_no_sub, culgo_product_code, culgo_lot_no")
        .text();
}

// Matches the lot on the consumed side, giving the runs that used it and the lots they made.
QString consumedIn(const QString& product, const QString& lot) {
    return SqlText()
        .lines({"SELECT ipgo_no_sub, ipgo_product_code, lot_no, culgo_product_code, culgo_lot_no",
                "  FROM S_LOT_HISTORY"})
        .quoted(" WHERE culgo_product_code = '", product)
        .quoted("   AND culgo_lot_no = '", lot)
        .line(" ORDER BY ipgo_no_sub, ipgo_product_code, lot_no")
        .text();
}

// Only the receipt-run column is matched, so these are the rows the runs wrote for their outputs.
QString runHistory(const QStringList& runs) {
    return SqlText()
        .lines({"SELECT ipgo_no_sub, ipgo_product_code, lot_no, culgo_product_code, culgo_lot_no",
                "  FROM S_LOT_HISTORY"})
        .line(QStringLiteral(" WHERE ipgo_no_sub IN (") + inList(runs) + QLatin1Char(')'))
        .text();
}

QString allHistory() {
    return SqlText()
        .lines({"SELECT ipgo_no_sub, ipgo_product_code, lot_no, culgo_product_code, culgo_lot_no",
                "  FROM S_LOT_HISTORY"})
        .text();
}

// Left joins keep a run whose work order, machine, process or worker has no matching row, with
// those columns null.
QString runs(const QStringList& runs) {
    return SqlText()
        .lines({"SELECT S.op_seq_sub, S.jakup_date, J.juya_gubun, S.equipment_code,",
                "       E.equipment_name, S.process_code, P.process_name, S.employee_no,",
                "       W.employee_name", "  FROM P_SANGSAN_MASTER S",
                "  LEFT JOIN B_JAKUPJISI_MASTER J ON J.prod_no = S.prod_no AND J.seq = S.seq",
                "  LEFT JOIN B_EQUIPMENT E ON E.equipment_code = S.equipment_code",
                "  LEFT JOIN B_PROCESS P ON P.process_code = S.process_code",
                "  LEFT JOIN B_EMPLOYEE W ON W.employee_no = S.employee_no"})
        .line(QStringLiteral(" WHERE S.op_seq_sub IN (") + inList(runs) + QLatin1Char(')'))
        .text();
}

QString materialReceipts(const QString& product, const QString& lot) {
    return SqlText()
        .line("SELECT ipha_no, ipha_date, ipha_su FROM M_MATERIAL_IPHA")
        .quoted(" WHERE product_code = '", product)
        .quoted("   AND lot_no = '", lot)
        .line(" ORDER BY ipha_date, ipha_no")
        .text();
}

QString goodsReceipts(const QString& product, const QString& lot) {
    return SqlText()
        .line("SELECT ipgo_no_sub, ipgo_date, ipgo_su FROM P_PRODUCT_IPGO")
        .quoted(" WHERE product_code = '", product)
        .quoted("   AND lot_no = '", lot)
        .line(" ORDER BY ipgo_date, ipgo_no_sub")
        .text();
}

// No lot is filtered here, only product and date, which is why the output marks these shipments as
// possible.
QString shipments(const QString& product, const QString& fromDate) {
    return SqlText()
        .line("SELECT culha_no, culha_date, culha_su FROM P_PRODUCT_CULHA")
        .quoted(" WHERE product_code = '", product)
        .quoted("   AND culha_date >= '", fromDate)
        .line(" ORDER BY culha_date, culha_no")
        .text();
}

} // namespace LotTraceSql

/*
 * Builds the SQL text for the work order list's row actions. Each function returns one statement
 * on B_JAKUPJISI_MASTER or p_sangsan_master, keyed by the given codes. Each value goes in through
 * SqlText::quoted, after clause text that ends in an opening quote.
 */
#include "domain/workorders/workordersql.h"

#include "core/sqltext.h"

namespace WorkOrderSql {

// Selects rows whose end_yn is '2', the value startOrder writes, so any row returned means the
// equipment already has a running order.
QString equipmentBusy(const QString& equipmentCode) {
    return SqlText()
        .lines({"Select end_yn", "From B_JAKUPJISI_MASTER"})
        .quoted("Where equipment_code = '", equipmentCode)
        .line("AND end_yn = '2'")
        .text();
}

QString orderState(const QString& prodNo, const QString& seq) {
    return SqlText()
        .lines({"SELECT end_yn", "FROM B_JAKUPJISI_MASTER"})
        .quoted("WHERE Prod_no = '", prodNo)
        .quoted("AND Seq = '", seq)
        .text();
}

QString startOrder(const QString& prodNo, const QString& seq) {
    return SqlText()
        .lines({"UPDATE B_JAKUPJISI_MASTER ", "SET", "    end_yn = '2'"})
        .quoted("Where Prod_no = '", prodNo)
        .quoted("And Seq = '", seq)
        .text();
}

// Removes the row for the Prod_no and Seq pair outright rather than marking it with an end_yn
// value.
QString cancelOrder(const QString& prodNo, const QString& seq) {
    return SqlText()
        .line(" DELETE  FROM B_JAKUPJISI_MASTER")
        .quoted("  WHERE PROD_NO = '", prodNo)
        .quoted("    AND     SEQ = '", seq)
        .text();
}

QString runningJob(const QString& seq) {
    return SqlText()
        .line("select op_seq_Sub from p_sangsan_master")
        .quoted("where seq = '", seq)
        .text();
}

} // namespace WorkOrderSql

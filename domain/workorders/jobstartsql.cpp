/*
 * Builds the job start statements on P_SANGSAN_MASTER and B_JAKUPJISI_MASTER: the day's next
 * OP_SEQ, the insert of a job's result row, and the read and running mark of an order line by its
 * seq. JobStart::run reads jobNumber under a held lock and then writes insert together with an
 * update of the order line.
 */
#include "domain/workorders/jobstartsql.h"

#include "core/sqltext.h"

namespace JobStartSql {

// With no OP_SEQ of the day, the result is the day plus "001"; otherwise it is the first 8
// characters of the highest with its last three raised by one and padded to three, so day + "041"
// becomes day + "042".
QString jobNumber(const QString& yyyymmdd, DailyNumber::Lock lock) {
    return SqlText()
        .line("SELECT ")
        .quoted("    CASE WHEN MAX(OP_SEQ) IS NULL THEN '", yyyymmdd,
                "'+'001' ELSE  LEFT(max(OP_SEQ),8) + RIGHT('000' + CAST(RIGHT(MAX(OP_SEQ),3) + 1 "
                "AS VARCHAR(12)),3) END")
        .line("From")
        .line(QStringLiteral("    P_SANGSAN_MASTER") + DailyNumber::lockHint(lock))
        .line("WHERE")
        .quoted("    OP_SEQ like '", yyyymmdd, "%'")
        .text();
}

// The job starts with Qty, Bad_Qty and Min at 0, Sdate and Stime from v.now (Stime as HH:mm,
// Last_time as HHmmss), empty Edate and Etime, and jisiDate in both JISI_DATE and jakup_Date.
QString insert(const JobStartValues& v) {
    const QString today = v.now.toString(QStringLiteral("yyyy-MM-dd"));
    return SqlText()
        .lines({"Insert Into  P_SANGSAN_MASTER",
                "(",
                "    Prod_no,",
                "    Seq,",
                "    Op_Seq,",
                "    Op_Seq_sub,",
                "    Process_Code,",
                "    Equipment_Code,",
                "    Product_Code,",
                "    JisiQty,",
                "    Qty,",
                "    Bad_Qty,",
                "    Sdate,",
                "    Edate,",
                "    Stime,",
                "    Etime,",
                "    Min,",
                "    JISI_DATE,",
                "    jakup_Date,",
                "    employee_Su,",
                "    employee_No,",
                "    Last_date,",
                "    Last_time,",
                "    User_id )",
                " Values "})
        .quoted("    ('", v.prodNo, "',")
        .values({v.seq,
                 v.opSeq,
                 v.opSeqSub,
                 v.processCode,
                 v.equipmentCode,
                 v.productCode,
                 v.jisiQty,
                 QStringLiteral("0"),
                 QStringLiteral("0"),
                 today,
                 QString(),
                 v.now.toString(QStringLiteral("HH:mm")),
                 QString(),
                 QStringLiteral("0"),
                 v.jisiDate,
                 v.jisiDate,
                 v.employeeSu,
                 v.employeeNo,
                 today,
                 v.now.toString(QStringLiteral("HHmmss")),
                 v.userId})
        .text();
}

// The columns come back in the order continuedOrder reads them by index, 0 to 7; reordering one
// side breaks the other.
QString orderBySeq(const QString& seq) {
    return SqlText()
        .lines({"select", "    prod_no,", "    process_code,", "    product_code,",
                "    order_qty ,", "    jisi_date,", "    employee_No,", "    employee_su,",
                "    equipment_code", "From B_JAKUPJISI_MASTER"})
        .quoted("where seq = '", seq)
        .text();
}

// Matches on seq alone and sets end_yn to '2', the state that refusal() reads as running.
QString startOrderBySeq(const QString& seq) {
    return SqlText()
        .lines({"update B_JAKUPJISI_MASTER set", "    end_yn = '2'"})
        .quoted("where seq = '", seq)
        .text();
}

} // namespace JobStartSql

/*
 * Builds the SQL text for downtime recording as plain strings for the caller to run. A timed stop
 * is a P_BIGADONG row with a start and no end. restartUpdate later closes the open rows of the
 * same machine and run, and realTimeUpdate flags the machine in REAL_TIME. The entry grid reads
 * every B_BIGADONG code against the run's P_BIGADONG rows; those per-code rows are then inserted,
 * updated or deleted by run number and code. Every date and time comes from the caller's now, so
 * the texts of one call share one moment.
 */
#include "domain/production/downtimesql.h"

#include "core/sqltext.h"

namespace DowntimeSql {

namespace {
// The SDATE written here is what restartUpdate concatenates with Stime for datediff, so its form
// and hourMinute's must stay readable together by the server.
QString day(const QDateTime& t) {
    return t.toString(QStringLiteral("yyyy-MM-dd"));
}
QString hourMinute(const QDateTime& t) {
    return t.toString(QStringLiteral("HH:mm"));
}
// Compact last-change time, kept apart from the "HH:mm" start and end times.
QString hms(const QDateTime& t) {
    return t.toString(QStringLiteral("HHmmss"));
}
} // namespace

// Op_seq takes the run number's first 11 characters and Op_seq_sub the whole run number. Biga_Date
// is the order date, not today. Prod_No, Seq, the downtime code, Employee_su and Bigo are written
// empty, and no end time is written, which is the row restartUpdate's "Etime IS NULL" later finds.
QString stopInsert(const Stop& s) {
    return SqlText()
        .lines({"  INSERT INTO P_BIGADONG", "  (", "    Prod_No,", "    Seq,", "    Op_seq,",
                "    Op_seq_sub,", "    EquipMent_Code,", "    Bigadong_Code,", "    Biga_Date,",
                "    Sdate,", "    Stime,", "    Employee_su,", "    Bigo,", "    Last_Date,",
                "    Last_Time,", "    User_Id", "  )", "Values", "("})
        .values({QString(), QString(), s.runNo.left(11), s.runNo, s.equipmentCode, QString(),
                 s.orderDate, day(s.now), hourMinute(s.now), QString(), QString(), day(s.now),
                 hms(s.now), s.userId})
        .text();
}

// Only the end date and time come from the client; min is counted by the server from the stored
// start to getdate(). Rows already closed are left alone by the Etime filter, and with no open row
// for the machine and run the statement changes nothing.
QString restartUpdate(const QString& equipmentCode, const QString& runNo, const QDateTime& now) {
    return SqlText()
        .line("UPDATE P_BIGADONG")
        .quoted("SET edate = '", day(now))
        .quoted("    ,etime = '", hourMinute(now))
        .lines({"    ,min = datediff(minute,SDATE + ' ' + Stime , getdate())", "From P_BIGADONG"})
        .quoted("WHERE equipment_code = '", equipmentCode)
        .quoted("AND OP_SEQ_SUB = '", runNo)
        .line("AND Etime IS NULL")
        .text();
}

// work_time is stamped from the server clock on every call, whichever state is set.
QString realTimeUpdate(const QString& equipmentCode, bool stopped) {
    return SqlText()
        .line("UPDATE REAL_TIME")
        .line(stopped ? "SET bigadong = 'TRUE'," : "SET bigadong = 'FALSE',")
        .line("    work_time = getdate()")
        .quoted("WHERE equipment_code = '", equipmentCode)
        .text();
}

// B_BIGADONG drives the rows, so every code appears even without a record. The run filter sits in
// the left join's ON clause; in a WHERE it would drop the codes the run has no row for. For those
// codes idx is null, which the save reads as no stored record, and the minutes show 0.
QString entryQuery(const QString& runNo, const QString& productCode) {
    return SqlText()
        .line("select p_bi.idx As [idx],")
        .quoted("   '", runNo, "' as [생산실적순번],")
        .quoted("    '", productCode, "' As [제품코드],")
        .lines({"    b_bi1.bigadong_code As [비가동코드],", "    b_bi.bigadong_name As [비가동명],",
                "    ISNULL(p_bi.min,0) As[비가동시간]", "from B_BIGADONG b_bi1",
                "left join B_BIGADONG b_bi on b_bi.bigadong_code = b_bi1.bigadong_code"})
        .quoted("left join P_BIGADONG p_bi on p_bi.Bigadong_Code = b_bi.bigadong_code AND "
                "p_bi.op_seq_sub= '",
                runNo)
        .line("order by  b_bi1.bigadong_code")
        .text();
}

// Same Op_seq / Op_seq_sub split as stopInsert. Here the code, crew size and minutes are set,
// Biga_date is the save day rather than the order date, and no start or end time is written.
QString reasonInsert(const Reason& r) {
    return SqlText()
        .lines({"INSERT INTO P_BIGADONG", "(", "    Prod_No,", "    Seq,", "    Op_seq,",
                "    Op_seq_sub,", "    bigadong_code,", "    employee_su,", "    Min,",
                "    EquipMent_Code,", "    Bigo,", "    Biga_date,", "    Last_Date,",
                "    Last_Time,", "    User_Id", ")", "Values", "("})
        .values({QString(), QString(), r.runNo.left(11), r.runNo, r.code,
                 QString::number(r.crewSize), QString::number(r.minutes), r.equipmentCode, r.remark,
                 day(r.now), day(r.now), hms(r.now), r.userId})
        .text();
}

// Touches every row of the run with this code, not one idx. employee_su takes the crew as shown
// (crewText), while the insert writes crewSize as a number.
QString reasonUpdate(const Reason& r) {
    return SqlText()
        .lines({"    UPDATE  P_BIGADONG", "    SET"})
        // The minutes are a number the caller has checked; spliced without quotes.
        .line(QStringLiteral("        min = ") + QString::number(r.minutes) + QLatin1Char(','))
        .quoted("        BIGO = '", r.remark, "',")
        .quoted("        employee_su = '", r.crewText, "',")
        .quoted("        biga_date = '", day(r.now), "', ")
        .quoted("        User_id = '", r.userId, "',")
        .quoted("        last_date = '", day(r.now), "',")
        .quoted("        last_time = '", hms(r.now))
        .quoted("    WHERE op_seq_sub = '", r.runNo)
        .quoted("    and bigadong_code = '", r.code)
        .text();
}

// Removes every row of the run carrying this code.
QString reasonDelete(const QString& runNo, const QString& code) {
    return SqlText()
        .line("    DELETE  P_BIGADONG")
        .quoted("    WHERE op_seq_sub = '", runNo)
        .quoted("    and bigadong_code = '", code)
        .text();
}

} // namespace DowntimeSql

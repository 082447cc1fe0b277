/*
 * Builds the defect entry statements: the grid of a process's defect types with the run's recorded
 * quantities, and the insert, update and delete of one defect row keyed by run number and defect
 * code. It also updates the run's total defect quantity. Quantities are spliced as numbers; other
 * values are quoted.
 */
#include "domain/production/defectsql.h"

#include "core/sqltext.h"

namespace DefectSql {

namespace {
QString day(const QDateTime& t) {
    return t.toString(QStringLiteral("yyyy-MM-dd"));
}
QString hms(const QDateTime& t) {
    // The time has no separators, so 14:05:09 gives "140509".
    return t.toString(QStringLiteral("HHmmss"));
}
} // namespace

// The run, process and product codes come back as constant columns. The run condition sits in the
// ON clause, so a type with nothing recorded still shows with quantity 0. The WHERE on
// B_PROCESSBAD1 keeps only types linked to the process.
QString entryQuery(const QString& runNo, const QString& processCode, const QString& productCode) {
    return SqlText()
        .lines({"   Select", "    PBAD.idx as [IDX],"})
        .quoted("    '", runNo, "' as [생산실적순번],")
        .quoted("    '", processCode, "' As [공정코드],")
        .quoted("    '", productCode, "' As [제품코드],")
        .lines({"    BPRO.ProcessBad_code as [공정불량코드],",
                "    BPRO.PROCESSBAD_NAME As [공정불량명],", "    ISNULL(Bad_Qty,0) As[불량수량],",
                "    isnull(PBAD.bigo,'') as [비고]", "  From B_PROCESSBAD BPRO"})
        .quoted("  LEFT JOIN P_BADQTY PBAD ON BPRO.ProcessBad_code = PBAD.ProcessBad_code AND "
                "PBAD.op_seq_sub= '",
                runNo)
        .lines({"LEFT JOIN",
                "    B_PROCESSBAD1 B_PR1 ON BPRO.processbad_code = B_PR1.processbad_code"})
        .quoted("where B_PR1.process_code = '", processCode)
        .line("ORDER BY BPRO.processbad_name")
        .text();
}

// Values follow the column list in order. Prod_No and Seq are empty, Op_seq takes the run number's
// first 11 characters, then comes the run number itself. The user ID fills both Employee_no and
// User_Id, and now gives the date and the HHmmss time.
QString defectInsert(const Defect& d) {
    return SqlText()
        .lines({"INSERT INTO P_BADQTY", "(", "    Prod_No,", "    Seq,", "    Op_seq,",
                "    Op_seq_sub,", "    ProcessBad_code,", "    Bad_Qty,", "    Process_Code,",
                "    EquipMent_Code,", "    Bigo,", "    Product_code,", "    Employee_no,",
                "    Last_Date,", "    Last_Time,", "    User_Id", ")", "Values", "("})
        .values({QString(), QString(), d.runNo.left(11), d.runNo, d.code}, false)
        // The quantity is a number the caller has checked; spliced without quotes.
        .line(QStringLiteral("     ") + QString::number(d.quantity) + QLatin1Char(','))
        .values({d.processCode, d.equipmentCode, d.remark, d.productCode, d.userId, day(d.now),
                 hms(d.now), d.userId})
        .text();
}

QString defectUpdate(const Defect& d) {
    return SqlText()
        .lines({"    UPDATE  P_BADQTY", "    SET"})
        .line(QStringLiteral("        BAD_QTY = ") + QString::number(d.quantity) + QLatin1Char(','))
        .quoted("        BIGO = '", d.remark, "',")
        .quoted("        Employee_no = '", d.userId, "',")
        .quoted("        User_id = '", d.userId, "',")
        .quoted("        last_date = '", day(d.now), "',")
        .quoted("        last_time = '", hms(d.now))
        .quoted("    WHERE op_seq_sub = '", d.runNo)
        .quoted("    and processbad_code = '", d.code)
        .text();
}

QString defectDelete(const QString& runNo, const QString& code) {
    return SqlText()
        .line("    DELETE  P_BADQTY")
        .quoted("    WHERE op_seq_sub = '", runNo)
        .quoted("    and processbad_code = '", code)
        .text();
}

// Sets the run's defect total to the given value rather than adding to it, so total must already
// be the run's full sum.
QString runTotalUpdate(const QString& runNo, qint64 total) {
    return SqlText()
        .lines({"UPDATE P_SM", "SET"})
        .line(QStringLiteral("    Bad_Qty = ") + QString::number(total))
        .lines({"FROM P_SANGSAN_MASTER P_SM", "WHERE"})
        .quoted("    P_SM.Op_seq_sub='", runNo)
        .text();
}

} // namespace DefectSql

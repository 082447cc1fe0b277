/*
 * Builds three boards' read-only statements as text: the full production list, the month's defect
 * totals by type, and the part number running on a picture display's machine.
 */
#include "domain/boards/qualityboardsql.h"

#include "core/sqltext.h"

// The defect tables are left-joined, so a result without defects still appears once with an empty
// defect name and quantity 0. A result with two defects appears twice, its good quantity repeated
// on each row.
QString QualityBoardSql::productionList() {
    return SqlText()
        .lines({
            "SELECT",
            "    ISNULL(P_SM.Op_Seq,'') As [생산실적번호],",
            "    B_PRO.process_name As [공정명],",
            "    B_EQ.equipment_name As [설비명],",
            "    P_SM.Product_Code as [품번코드],",
            "    B_PM.pumbun as [품번],",
            "    B_PM.product_name as [품명],",
            "    P_SM.qty  AS [양품수량],",
            "    ISNULL(B_BAD.processbad_name,'') As [불량명],",
            "    ISNULL(P_BAD.Bad_Qty,0) As [불량수량]",
            "FROM P_SangSan_Master P_SM",
            "JOIN B_PRODUCT_MASTER B_PM on B_PM.product_code = P_SM.Product_Code",
            "LEFT JOIN P_BADQTY P_BAD ON P_SM.Op_Seq_SUB = P_BAD.Op_Seq_SUB",
            "LEFT JOIN B_PROCESSBAD B_BAD On B_BAD.processbad_code = P_BAD.ProcessBad_code",
            "JOIN B_PROCESS B_PRO On B_PRO.process_code = P_SM.process_code",
            "JOIN B_EQUIPMENT B_EQ On B_EQ.equipment_code = P_SM.Equipment_Code",
            "ORDER BY P_SM.Op_Seq_SUB, B_PM.pumbun",
        })
        .text();
}

// The month is matched on the first six characters of the result number, so result numbers must
// start with yyyyMM. The inner join then drops any summed code that has no name in B_PROCESSBAD.
QString QualityBoardSql::monthDefects(const QDate& today) {
    return SqlText()
        .lines({
            "SELECT",
            "    B_P.processbad_name as [불량유형],",
            "    BAD.Bad_Qty as [불량수량]",
            "FROM(",
            "SELECT",
            "    ProcessBad_code as processbad_code,",
            "    SUM(IsNull(P_B.Bad_Qty, 0)) As Bad_Qty",
            "FROM P_BADQTY P_B",
        })
        .quoted("WHERE LEFT(P_B.Op_Seq_SUB,6) = '", today.toString(QStringLiteral("yyyyMM")))
        .lines({
            "GROUP BY ProcessBad_code",
            ")BAD",
            "JOIN B_PROCESSBAD B_P on B_P.processbad_code = BAD.processbad_code",
        })
        .text();
}

// All four conditions must hold. When several orders on that machine match, every matching part
// number comes back, in no set order.
QString QualityBoardSql::runningPart(const QString& ip) {
    return SqlText()
        .lines({
            "SELECT ",
            "    pumbun AS [품번]",
            "FROM B_JAKUPJISI_MASTER B_JM",
            "JOIN B_EQUIPMENT B_E on B_E.equipment_code = B_JM.equipment_code",
        })
        .quoted("WHERE B_E.img_ip = '", ip)
        .lines({
            "AND B_E.Monitor = '2'",
            "AND B_JM.end_yn = '2'",
            "AND B_JM.Real_Jakup = '1'",
        })
        .text();
}

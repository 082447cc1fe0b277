/*
 * Builds the report screen's statements as text from caller values. They cover the PC's machines,
 * one machine's current run, a process filter fragment, a machine's process name, a work order
 * line's totals, and a mould's check interval and shots. mouldInterval supplies the repair date
 * that mouldShots then filters on.
 */
#include "domain/production/dayreportsql.h"

#include "core/sqltext.h"

namespace DayReportSql {

// DISTINCT keeps one row per machine even when it has several matching order lines. Machines are
// matched on their ipaddress column.
QString equipButtons(const QString& ip, const QString& today) {
    return SqlText()
        .lines({"select distinct B_JAK.equipment_code as equipment_code, B_eq.equipment_name as "
                "equipment_name",
                "from B_JAKUPJISI_MASTER B_JAK",
                "JOiN B_EQUIPMENT B_eq ON b_eq.equipment_code = B_JAK.equipment_code "})
        .quoted("where b_eq.ipaddress = '", ip)
        .line(
            SqlText::quote(" and ((B_JAK.jisi_date <> '", today, "' AND B_JAK.end_yn = '2') OR ") +
            SqlText::quote("B_JAK.jisi_date = '", today, "' AND B_JAK.end_yn = '2')"))
        .line("Order by b_eq.equipment_name")
        .text();
}

// Top 1 with the descending idx order returns only the latest run row for that machine and result
// number. The order quantity column is order minus good minus defects when order minus good is not
// negative, else '0'. A NULL shift code gets the same label as '1'.
QString job(const QString& equipmentCode, const QString& opSeqSub, const QString& today) {
    return SqlText()
        .lines({
            "SELECT",
            "    Top 1",
            "    B_JAK.seq  AS [작업지시번호],",
            "     B_JAK.jisi_date  AS [지시일자],",
            "    P_SAN.op_seq_sub  AS [생산실적번호],",
            "    case when B_JAK.juya_gubun is not null and B_JAK.juya_gubun='1' then '주간'",
            "        when B_JAK.juya_gubun is not null and B_JAK.juya_gubun='0' then '야간'",
            "        when B_JAK.juya_gubun is  null then '주간' end  as [주야구분],",
            "    B_PR.process_code As [공정코드],",
            "    B_PR.process_name As [공정명],",
            "    P_SAN.equipment_code AS [설비코드],",
            "    B_JAK.PRODUCT_CODE as [제품코드],",
            "    B_C.car_code As [차종코드],",
            "    B_C.car_name As [차종명],",
            "    B_PM.PUMBUN as [품번],",
            "    B_PM.EONO as [Rev.No],",
            "    B_PM.PRODUCT_NAME as [품명],",
            "    B_PM.standard as [규격],",
            "    CASE WHEN B_JAK.ORDER_QTY - B_JAK.Qty >= 0 then B_JAK.ORDER_QTY - B_JAK.Qty - "
            "B_JAK.bad_Qty else '0' end  as [지시수량],",
            "    ISNULL(P_SAN.QTY,0) as [양품수량],",
            "    ISNULL(P_SAN.bad_qty,0) as [불량수량],",
            "    P_SAN.EMPLOYEE_Su as [작업인원],",
            "    ISNULL(B_EM.employee_name,'') as [작업자],",
            "    P_SAN.EMPLOYEE_No AS [작업자사번],",
            "    P_SAN.sdate AS [시작일자],",
            "    P_SAN.stime AS [시작시간],",
            "    P_SAN.Edate AS [종료일자],",
            "    P_SAN.Etime AS [종료시간],",
            "    ISNULL(B_EMP1.employee_Name,'') as [작업자1],",
            "    '' as [작업자2],",
            "    '' as [작업자3],",
            "    B_PM.type as [제품구분],",
            "    B_PM.product_type_code as [제품유형코드],",
            "    P_SAN.employee_no as [작업자사번]",
            "FROM B_JAKUPJISI_MASTER B_JAK",
            "JOIN P_SangSan_Master P_SAN ON B_JAK.seq = P_SAN.Seq",
            "LEFT JOIN B_PRODUCT_MASTER B_PM On B_JAK.product_code = B_PM.product_code",
            "Join B_CAR B_C On B_PM.car_code = B_C.car_code",
            "left Join B_EMPLOYEE B_EM On B_EM.EMPLOYEE_NO = P_SAN.EMPLOYEE_NO",
            "left Join B_PROCESS B_PR On B_JAK.process_code = B_PR.process_code",
            "left join b_equipment b_eq on b_eq.equipment_code = b_jak.equipment_code",
            "LEFT JOIN B_EMPLOYEE B_EMP1 on B_EMP1.employee_no = P_SAN.employee_no",
        })
        .quoted("WHERE 1=1 -- AND B_JAK.jisi_date = '", today)
        .line("AND B_JAK.END_YN = '2'")
        .quoted("AND P_SAN.equipment_code = '", equipmentCode)
        .quoted("AND P_SAN.op_seq_sub = '", opSeqSub)
        .line("Order by P_SAN.idx desc")
        .text();
}

// Returns a fragment beginning with AND, not a full statement. It belongs after a WHERE clause
// that names the process table B_PR.
QString processFilter(const QString& processCode) {
    return SqlText::quote("AND B_PR.process_code = '", processCode);
}

// Reads the process through B_EQUIPMENT_time. A machine with several rows there gives several
// names.
QString processName(const QString& equipmentCode) {
    return SqlText()
        .lines({"SELECT B_PR.process_name", "FROM B_EQUIPMENT_time B_EQ",
                "JOIN B_PROCESS B_PR ON B_PR.process_code = B_EQ.process_code"})
        .quoted("WHERE B_EQ.equipment_code = '", equipmentCode)
        .text();
}

// The inner ISNULL skips NULL quantities. The outer one turns the empty sum of a line with no runs
// into 0, so one row always comes back.
QString lineTotals(const QString& seq) {
    return SqlText()
        .lines({"SELECT ISNULL(sum(isnull(qty,0)),0) as qty, ISNULL(sum(isnull(bad_qty,0)),0) as "
                "bad_qty",
                "FROM P_sangsan_master P_SM"})
        .quoted("WHERE seq = '", seq)
        .text();
}

// The join to the grouped repairs is inner, so a row comes back only when the mould has a repair
// record for the product. ISNULL then covers a NULL repair date.
QString mouldInterval(const QString& moldNo, const QString& productCode) {
    return SqlText()
        .lines({"SELECT", "    B_M.mold_no as [금형번호],", "    B_MT.Test_Su as [점검타수],",
                "    ISNULL(B_MR.repair_date,'') as [수리날짜]", "FROM B_METALLIC B_M",
                "JOIN B_METALLIC_TYPE B_MT on B_MT.Metallic_Type_Code = B_M.Metallic_Type_Code",
                "JOIN(", "    SELECT", "        mold_no as mold_no,",
                "        MAX(repair_date) As repair_date", "    From B_METALLIC_REPAIR"})
        .quoted("    WHERE mold_no = '", moldNo)
        .quoted("    AND product_code = '", productCode)
        .lines({"    GROUP BY mold_no", ")B_MR on B_M.mold_no = B_MR.mold_no"})
        .text();
}

// An empty repair date, which mouldInterval gives for a NULL one, counts every shot. Otherwise
// only days strictly after the repair date count.
QString mouldShots(const QString& moldNo, const QString& productCode, const QString& repairDate) {
    SqlText s;
    s.lines({"SELECT", "    mold_no as [금형번호],", "    SUM(ISNULL(Qty,0)) as [누적타수]",
             "FROM B_METALLIC_COUNT"})
        .quoted("WHERE mold_no = '", moldNo)
        .quoted("AND product_code = '", productCode);
    if (!repairDate.isEmpty())
        s.quoted("AND jakup_date > '", repairDate, "' ");
    return s.line("GROUP BY mold_no").text();
}

} // namespace DayReportSql

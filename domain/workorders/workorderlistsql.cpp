/*
 * Builds the queries of the work order list for the terminal identified by its IP address: the
 * process buttons, the equipment buttons of a process, the equipment of listed orders, and the
 * order grid. Shared helpers append the equipment and process source and the grid's columns and
 * joins, so each public function adds only its own WHERE. processFilter and equipmentFilter return
 * bare AND clauses, which orders() appends as extraFilter after its own conditions.
 */
#include "domain/workorders/workorderlistsql.h"

#include "core/sqltext.h"

namespace {

// The distinct equipment and process pairs of B_EQUIPMENT_TIME and the two joins.
void equipmentProcessSource(SqlText& s) {
    // DISTINCT on the pair before the joins keeps one row per equipment and process, however many
    // products the equipment time table lists for them.
    s.lines({"FROM(", "SELECT distinct", "    equipment_code as equipment_code,",
             "    process_code As process_code", "From B_EQUIPMENT_TIME", ") B_ET",
             "JOIN B_EQUIPMENT B_E ON B_E.equipment_code = B_ET.equipment_code",
             "JOIN B_PROCESS B_PRO ON B_PRO.process_code = B_ET.process_code"});
}

void orderColumns(SqlText& s, bool filtered) {
    s.lines({"SELECT", "    B_JAK.PROD_NO as [작업지시번호],", "    B_JAK.SEQ as [지시번호],",
             "    case when B_JAK.juya_gubun is not null and B_JAK.juya_gubun='1' then '주간' ",
             "when B_JAK.juya_gubun is not null and B_JAK.juya_gubun='0' then '야간' ",
             "when B_JAK.juya_gubun is  null then '주간' end as [구분],",
             "    B_PR.process_code as [공정코드],", "    B_PR.process_name as [공정명],",
             "    B_JAK.PRODUCT_CODE as [제품코드],", "    B_E.equipment_name as [설비명],",
             "    B_C.car_code as [차종코드],", "    B_C.car_name as [차종명],",
             "    B_PM.PUMBUN as [품번],", "    B_PM.EONO as [Rev.No],",
             "    B_PM.PRODUCT_NAME as [품명],", "    B_PM.standard as [규격],",
             "    B_JAK.ORDER_QTY as [지시수량],", "    B_JAK.QTY + B_JAK.bad_QTY as [생산수량],"});
    // The filtered grid takes the crew size from the order line alone; the unfiltered one prefers
    // the value from the order's jobs and falls back to the order's own.
    if (filtered)
        s.line("    B_JAK.EMPLOYEE_Su as [작업인원],");
    else
        s.lines({"    CASE WHEN P_SM.employee_su IS NOT NULL THEN P_SM.employee_su",
                 "ELSE B_JAK.employee_su END as [작업인원],"});
    // The worker is the order's employee, or, when that number has no employee row, the employee
    // of its jobs. An end_yn other than '1', '2' or '3' leaves the state column null.
    s.lines({"    ISNULL(B_EM.employee_name,B_EM2.employee_Name ) as [작업자],",
             "    B_JAK.EMPLOYEE_No as [작업그룹코드],",
             "    case when B_JAK.END_YN = '3' then '완료' ",
             "when B_JAK.END_YN = '2' then '진행중'",
             "when B_JAK.END_YN = '1' then '미완료' end as [완료여부],",
             "    B_JAK.JISI_DATE as [지시일자],", "    B_JAK.equipment_code as [설비코드],",
             "    ISNULL(B_ME.mold_no,'') as [금형번호]"});
}

// The job subquery collapses P_SangSan_Master to one row per seq with the highest employee_no and
// employee_su, so several jobs do not repeat an order; a product with several B_METALLIC rows does
// give one row for each. The inner joins drop orders whose product, car or equipment row is
// missing.
void orderSources(SqlText& s) {
    s.lines({"from B_JAKUPJISI_MASTER B_JAK",
             "JOIN B_PRODUCT_MASTER B_PM On B_JAK.product_code = B_PM.product_code",
             "Join B_CAR B_C On B_PM.car_code = B_C.car_code", "LEFT JOIN (", "SELECT",
             "Seq as seq,", "MAX(employee_no) as employee_no,", "MAX(employee_su) As employee_su",
             "From P_SangSan_Master", "GROUP BY seq", ") P_SM on P_SM.seq = B_JAK.seq",
             "left Join B_EMPLOYEE B_EM On B_EM.EMPLOYEE_NO = B_JAK.EMPLOYEE_NO",
             "left Join B_EMPLOYEE B_EM2 On B_EM2.EMPLOYEE_NO = P_SM.EMPLOYEE_NO",
             "left Join B_PALETTE B_PAL On B_JAK.palette_code = B_PAL.palette_code",
             "left Join B_PROCESS B_PR On B_JAK.process_code = B_PR.process_code",
             "Join B_EQUIPMENT B_E On B_E.equipment_code = B_JAK.equipment_code",
             "LEFT JOIN B_METALLIC B_ME ON B_ME.product_code = B_JAK.product_code"});
}

QString day(const QDate& d) {
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace

// Grouping on code and name gives one button for each process of the equipment at this IP.
QString WorkOrderListSql::processButtons(const QString& ip) {
    SqlText s;
    s.lines({"SELECT", "    B_ET.process_code as process_code,",
             "    B_PRO.process_name as process_name"});
    equipmentProcessSource(s);
    return s.quoted("WHERE B_E.ipaddress = '", ip)
        .line("GROUP BY B_ET.process_code, B_PRO.process_name")
        .text();
}

// No grouping is needed, since the distinct source already yields one row per equipment and
// process pair.
QString WorkOrderListSql::equipmentButtons(const QString& ip, const QString& processCode) {
    SqlText s;
    s.lines({"SELECT", "    B_ET.equipment_code as 설비코드,", "    B_E.equipment_name as 설비명"});
    equipmentProcessSource(s);
    return s.quoted("WHERE B_E.ipaddress = '", ip)
        .quoted("and B_PRO.process_code = '", processCode)
        .text();
}

// DISTINCT collapses the matching orders into one row for the equipment, or none when it has no
// order of that process and date; WHERE 1=1 lets every condition be appended with AND.
QString WorkOrderListSql::rowEquipment(const QString& ip, const QString& processCode,
                                       const QString& equipmentCode, const QString& jisiDate) {
    return SqlText()
        .lines({"SELECT DISTINCT ISNULL(B_EQ.equipment_code,'') AS [설비코드], "
                "B_EQ.equipment_name AS [설비명]",
                "FROM B_PROCESS B_PR",
                "JOIN b_jakupjisi_master b_ET ON B_PR.process_code = b_ET.process_code",
                "JOIN B_EQUIPMENT B_EQ ON b_ET.equipment_code = B_EQ.equipment_code", "WHERE 1=1"})
        .quoted("AND B_EQ.ipaddress = '", ip)
        .quoted("AND b_ET.process_code = '", processCode)
        .quoted("and B_EQ.equipment_code = '", equipmentCode)
        .quoted("and jisi_date = '", jisiDate)
        .text();
}

// Begins with AND, so it is meant to be appended after the WHERE of orders().
QString WorkOrderListSql::processFilter(const QString& processCode) {
    return SqlText().quoted("AND B_PR.process_code = '", processCode).text();
}

QString WorkOrderListSql::equipmentFilter(const QString& equipmentCode,
                                          const QString& processCode) {
    return SqlText()
        .quoted("AND B_JAK.equipment_code = '", equipmentCode)
        .quoted("AND B_JAK.process_code = '", processCode)
        .text();
}

// Lists the orders of today and yesterday, plus orders of any other date still running (end_yn
// '2'), at this IP's equipment and with a nonzero quantity. An order from three days ago that is
// still running is listed; one that ended with '3' is not.
QString WorkOrderListSql::orders(const QDate& today, const QString& ip, bool filtered,
                                 const QString& extraFilter) {
    // t is built once and used in both comparisons with today.
    const QString t = SqlText::quote("'", day(today));
    SqlText s;
    orderColumns(s, filtered);
    orderSources(s);
    // The outer parentheses close after yesterday's date, so the IP, quantity and extra conditions
    // apply to all three date cases.
    return s
        .line(QStringLiteral("WHERE ((B_JAK.jisi_date <> ") + t +
              QStringLiteral(" AND B_JAK.end_yn = '2') OR B_JAK.jisi_date = ") + t +
              QStringLiteral(" or B_JAK.jisi_date = ") +
              SqlText::quote("'", day(today.addDays(-1)), "')"))
        .quoted("and  B_E.ipaddress = '", ip)
        .line("and b_jak.order_qty <> '0'")
        .append(extraFilter)
        .line(" ORDER BY [작업지시번호],[지시번호]")
        .text();
}

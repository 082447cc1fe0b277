/*
 * Builds the terminal history statements with SqlText as fixed lines followed by filters on a date
 * and on the terminal's IP address, spliced in by quoted. Each list statement ends with the
 * caller's extraFilter. processFilter makes the line a process button adds there, naming the
 * process column under the alias that list's statement uses. processButtons takes the same List
 * value to choose its IP line.
 */
#include "domain/boards/historysql.h"

#include "core/sqltext.h"

namespace HistorySql {

namespace {
// Zero-padded year-month-day, the form every date filter in these statements compares against.
QString day(const QDate& d) {
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}
} // namespace

// The OR keeps every order dated today whatever its end_yn, plus orders of other dates whose
// end_yn is '2'. distinct collapses several orders of one process into a single button. The two IP
// lines differ only in the spelling of the keyword, so every list gets the same condition.
QString processButtons(List list, const QString& ip, const QDate& today) {
    const QString t = day(today);
    return SqlText()
        .lines({
            "select distinct B_JAK.process_code as PROCESS_CODE, B_PR.process_name as "
            "PROCESS_NAME",
            "from B_JAKUPJISI_MASTER B_JAK",
            "JOiN B_PROCESS B_PR ON B_PR.process_code = B_JAK.process_code ",
            "left join b_equipment b_eq on b_eq.equipment_code = b_jak.equipment_code",
        })
        .quoted(list == List::Defects ? "where B_EQ.ipaddress = '" : "Where b_eq.ipaddress = '", ip)
        .line(SqlText::quote("and ((B_JAK.jisi_date <> '", t, "' AND B_JAK.end_yn = '2') OR ") +
              SqlText::quote("B_JAK.jisi_date = '", t, "')"))
        .line("Order by B_PR.process_name")
        .text();
}

// Defects of production entries whose work date is today, on equipment with this terminal's IP.
// 'Where 1 = 1' lets every following filter, extraFilter included, start with AND. B_PRO is the
// alias that processFilter names for this list.
QString defects(const QDate& today, const QString& ip, const QString& extraFilter) {
    return SqlText()
        .lines({
            "SELECT",
            "    ISNULL(P_SM.prod_no,'') As [작업지시번호],",
            "    ISNULL(P_SM.op_seq_sub,'') As [생산실적순번],",
            "    P_BAD.process_code As [공정코드],",
            "    B_PRO.process_name As [공정명],",
            "    B_PM.pumbun As [품번],",
            "    B_PM.eono As [Rev.No],",
            "    B_PM.product_name As [품명],",
            "    P_BAD.ProcessBad_code As [부적합코드],",
            "    B_BAD.processbad_name As [부적합명],",
            "    P_BAD.Bad_Qty As [불량수량],",
            "    P_BAD.Last_Time As [종료시간],",
            "    P_BAD.Employee_no As [사번],",
            "    P_BAD.User_Id As [성명],",
            "    P_BAD.bigo As [비고]",
            "from P_BADQTY P_BAD",
            "JOIN B_PROCESSBAD B_BAD On B_BAD.processbad_code = P_BAD.ProcessBad_code",
            "JOIN B_PROCESS B_PRO On B_PRO.process_code = P_BAD.process_code",
            "JOIN P_SangSan_Master P_SM ON P_SM.Op_Seq_SUB = P_BAD.Op_Seq_SUB",
            "LEFT JOIN B_EQUIPMENT B_EQ On B_EQ.equipment_code = P_SM.Equipment_Code",
            "JOIN B_PRODUCT_MASTER B_PM On B_PM.product_code = P_SM.Product_Code",
            "Join B_PRODUCT_TYPE B_PT On B_PT.product_type_code = B_PM.product_type_code",
            "JOIN B_CAR B_C On B_C.car_code = B_PM.car_code",
            "join B_JAKUPJISI_MASTER b_jak on b_jak.seq = P_SM.Seq",
            "Where 1 = 1",
        })
        .quoted("AND P_SM.Jakup_Date = '", day(today))
        .quoted("and  B_EQ.ipaddress = '", ip)
        .append(extraFilter)
        .text();
}

// Downtime recorded today on equipment at this IP. The process is reached through the production
// entry each downtime row points to, which is why processFilter filters P_SM.process_code here.
// The WHERE is opened by the first quoted line, so extraFilter must begin with AND.
QString downtime(const QDate& today, const QString& ip, const QString& extraFilter) {
    return SqlText()
        .lines({
            "SELECT",
            "    P_BI.idx,",
            "    P_BI.OP_SEQ_SUB,",
            "    B_PR.process_name AS [공정명],",
            "    B_E.EquipMent_Code AS [설비코드],",
            "    B_E.EquipMent_name AS [설비명],",
            "    P_BI.Stime as [시작시간],",
            "    P_BI.Etime as [종료시간],",
            "    B_PR.process_code as [공정코드],",
            "    P_BI.Bigadong_Code as [비가동코드],",
            "    B_BI.bigadong_name as [비가동명],",
            "    P_BI.Min as [경과시간(분)]",
            "FROM P_BIGADONG P_BI",
            "LEFT join B_BIGADONG B_BI on B_BI.bigadong_code = P_BI.Bigadong_Code",
            "left join P_SangSan_Master p_sm on p_sm.OP_SEQ_SUB = P_BI.OP_SEQ_SUB ",
            "JOIN B_EQUIPMENT B_E on B_E.equipment_code = P_BI.equipment_code",
            "JOIN B_PROCESS B_PR ON B_PR.process_code = p_sm.process_code",
            "join B_JAKUPJISI_MASTER b_jak on b_jak.seq = P_SM.Seq",
        })
        .quoted("WHERE P_BI.Biga_Date = '", day(today))
        .quoted("AND B_E.ipaddress = '", ip)
        .append(extraFilter)
        .text();
}

// Filters on the work order date (JISI_DATE) of orderDate, not on the production date. The work
// quantity is computed as good plus bad, and the packaging columns come back as empty text.
// Equipment, and so the IP filter, comes through the work order, which is matched on both seq and
// prod_no.
QString results(const QDate& orderDate, const QString& ip, const QString& extraFilter) {
    return SqlText()
        .lines({
            "SELECT  A.PROD_NO AS [작지번호],",
            "        isnull(A.op_seq_sub,'') AS [생산실적번호],",
            "        isnull(A.process_code ,'') AS [공정코드],",
            "        isnull(C.process_name ,'' )AS [공정명],",
            "        isnull(B_EQ.equipment_name ,'' )AS [설비명],",
            "      ",
            "        A.PRODUCT_CODE AS [제품코드],",
            "        isnull(B.PUMBUN, '') AS [품번],",
            "        isnull(B.EONO,'') AS [Rev.No],",
            "        isnull(B.PRODUCT_NAME,'') AS [제품명],",
            "        A.Jisiqty AS [지시수량],",
            "        A.QTY + A.BAD_QTY AS [작업수량],",
            "        A.QTY AS [양품수량],",
            "        A.BAD_QTY AS [불량수량],",
            "    '' as [소포장수량],",
            "    '' AS [소포장출력수량],",
            "    '' AS [바코드소포장],",
            "    '' as [포장단위수량],",
            "    '' AS [출력수량],",
            "    '' AS [바코드대포장],",
            "        isnull(A.EMPLOYEE_NO,'') AS [사번],",
            "        isnull(D.EMPLOYEE_NAME,'') AS [성명],",
            "        CAR.car_name AS [차종명],",
            "        A.Edate AS [종료날짜]",
            " FROM P_SANGSAN_MASTER A",
            " JOIN B_PRODUCT_MASTER B ON A.PRODUCT_CODE = B.PRODUCT_CODE",
            " JOIN B_CAR CAR ON B.car_code = CAR.car_code",
            " JOIN B_JAKUPJISI_MASTER B_JAK ON B_JAK.seq = a.seq and B_JAK.prod_no=a.prod_no",
            " JOIN B_PROCESS C ON A.process_code  = C.process_code",
            " left JOIN B_EMPLOYEE  D ON A.EMPLOYEE_NO = D.EMPLOYEE_NO",
            " JOIN B_CAR B_C  ON B_C.CAR_CODE = B.CAR_CODE",
            " JOIN B_EQUIPMENT B_EQ ON B_EQ.equipment_code = B_JAK.equipment_code",
            " where 1=1",
        })
        .quoted(" AND A.JISI_DATE = '", day(orderDate))
        .quoted("AND B_EQ.ipaddress = '", ip)
        .append(extraFilter)
        .text();
}

// Chooses the alias holding the process code in each list's statement: B_PRO for defects, P_SM for
// downtime, and A for any other List value, which results uses.
QString processFilter(List list, const QString& processCode) {
    const char* line = list == List::Defects    ? "AND B_PRO.process_code = '"
                       : list == List::Downtime ? "AND P_SM.process_code = '"
                                                : "AND A.process_code = '";
    return SqlText().quoted(line, processCode).text();
}

} // namespace HistorySql

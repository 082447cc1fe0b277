/*
 * Builds the single login query, matching a B_EMPLOYEE row on employee_no and pwd, with both
 * values quoted as text.
 */
#include "domain/workorders/loginsql.h"

#include "core/sqltext.h"

QString LoginSql::memberCheck(const QString& employeeNo, const QString& password) {
    return SqlText::crlfEnded()
        .lines({"SELECT EMP.idx, emp.emp_power,emp.employee_name ", "FROM B_EMPLOYEE EMP",
                "WHERE employee_no = "})
        .quoted("'", employeeNo)
        .line("AND pwd = ")
        .quoted("'", password)
        .text();
}

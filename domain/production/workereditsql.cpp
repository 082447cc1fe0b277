/*
 * Builds the SQL text of the worker search and of a run's worker and crew size updates, and checks
 * whether a crew size may go into a statement unquoted.
 */
#include "domain/production/workereditsql.h"

#include "core/sqltext.h"

#include <QRegularExpression>

namespace WorkerEditSql {

QString workers(const QString& name, const QString& number) {
    SqlText s;
    // The always-true "where 1=1" lets each optional filter below begin with "and"; with both
    // fields empty every employee is listed.
    s.lines({"SELECT B_EMP.idx,employee_no, employee_Name", "From B_EMPLOYEE B_EMP", "where 1=1"});
    if (!name.isEmpty())
        s.quoted("    and  B_EMP.employee_name like '%", name, "%'");
    if (!number.isEmpty())
        s.quoted("   and B_EMP.employee_no like '%", number, "%'");
    return s.line("ORDER BY employee_Name").text();
}

QString setWorker(const QString& employeeNo, const QString& opSeqSub) {
    return SqlText()
        .line("UPDATE P_SangSan_Master")
        .quoted("SET employee_no = '", employeeNo)
        .quoted("WHERE op_seq_sub = '", opSeqSub)
        .text();
}

QString setCrewSize(const QString& crewSize, const QString& opSeqSub) {
    return SqlText()
        .line("UPDATE P_SangSan_Master")
        .line(QStringLiteral("SET employee_su = ") + crewSize)
        .quoted("WHERE op_seq_sub = '", opSeqSub)
        .text();
}

bool isCrewSize(const QString& text) {
    // One to nine digits stay below 2^31: "+12" and "-3" match, while "" and "1234567890" do not.
    static const QRegularExpression kInteger(QStringLiteral("^[+-]?[0-9]{1,9}$"));
    return kInteger.match(text).hasMatch();
}

} // namespace WorkerEditSql

#pragma once

#include <QString>

// The login's statement.
namespace LoginSql {

// The worker with this number and password: idx, emp_power, employee_name. Each line ends
// with a carriage return and line feed.
QString memberCheck(const QString& employeeNo, const QString& password);

} // namespace LoginSql

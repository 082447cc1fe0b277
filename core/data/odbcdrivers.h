#pragma once

#include <QString>
#include <QStringList>

// The ODBC drivers the driver manager knows (odbcinst.ini), and the one a connection string
// names.
namespace OdbcDrivers {
QStringList registered();
// X of "DRIVER={X};..." (any case); empty when the string names no driver.
QString namedIn(const QString& connectionString);
} // namespace OdbcDrivers

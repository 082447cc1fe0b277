/*
 * Lists the ODBC drivers the driver manager has registered and reads the driver name out of a
 * connection string. registered() opens a temporary ODBC 3 environment and walks SQLDrivers from
 * the first entry to the next until a call stops succeeding. It then frees the environment.
 * namedIn() takes the first DRIVER={...} attribute.
 */
#include "core/data/odbcdrivers.h"

#include <QRegularExpression>

#include <sql.h>
#include <sqlext.h>

namespace OdbcDrivers {

QStringList registered() {
    QStringList names;
    SQLHENV env = SQL_NULL_HENV;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env)))
        return names;
    SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLCHAR name[256];
    SQLCHAR attributes[1024];
    SQLSMALLINT nameLength = 0;
    SQLSMALLINT attributesLength = 0;
    SQLUSMALLINT direction = SQL_FETCH_FIRST;
    while (SQL_SUCCEEDED(SQLDrivers(env, direction, name, sizeof name, &nameLength, attributes,
                                    sizeof attributes, &attributesLength))) {
        names << QString::fromLocal8Bit(reinterpret_cast<const char*>(name));
        direction = SQL_FETCH_NEXT;
    }
    SQLFreeHandle(SQL_HANDLE_ENV, env);
    return names;
}

QString namedIn(const QString& connectionString) {
    // The attribute must open the string or follow a semicolon, so "XDRIVER={a}" does not match.
    // When nothing matches, captured(1) is empty, and namedIn returns an empty string.
    static const QRegularExpression driver(
        QStringLiteral("(?:^|;)\\s*DRIVER\\s*=\\s*\\{([^}]*)\\}"),
        QRegularExpression::CaseInsensitiveOption);
    return driver.match(connectionString).captured(1).trimmed();
}

} // namespace OdbcDrivers

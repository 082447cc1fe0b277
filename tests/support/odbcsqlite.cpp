#include "tests/support/odbcsqlite.h"

#include "core/data/odbcvalue.h"
#include "core/data/sqliteconnection.h"
#include "core/embeddeddialect.h"
#include "core/localsettings.h"
#include "core/modbas.h"
#include "core/moddb.h"
#include "core/tsql/tsqlodbcdialect.h"

#include <QFileInfo>

namespace OdbcSqlite {

QString connectionString(const QString& file, bool createIfMissing) {
    // LoadExt takes a comma-separated list of files; SQLite finds the entry point
    // sqlite3_mestsql_init from the file name. NoCreat would also keep the companion file of
    // the global temporary tables from being made (attached files inherit the open flags),
    // so it is set only where the database file itself is missing.
    createIfMissing = createIfMissing || QFileInfo::exists(file);
    return QStringLiteral("DRIVER={%1};Database=%2;LoadExt=%3;NoCreat=%4;")
        .arg(QLatin1String(kDriver), odbcAttributeValue(file),
             odbcAttributeValue(QStringLiteral(MES_TSQL_EXTENSION)),
             createIfMissing ? QStringLiteral("0") : QStringLiteral("1"));
}

std::unique_ptr<OdbcConnection> connection(const QString& file, bool createIfMissing) {
    auto c = std::make_unique<OdbcConnection>(std::make_unique<TsqlOdbcDialect>());
    c->setConnectionString(connectionString(file, createIfMissing));
    return c;
}

std::unique_ptr<Connection> connectionFor(Backend backend, const QString& file) {
    if (backend == Backend::Odbc)
        return connection(file, true);
    auto c = std::make_unique<SqliteConnection>(QString(), QString(), embeddedDialect());
    c->setFile(file);
    c->setCreateIfMissing(true);
    return c;
}

void installForHelpers() {
    setConnectionFactory([]() -> std::unique_ptr<Connection> {
        return connection(SqliteConnection::fileFor(LocalSettings::current().dataFolder, gsDB_NAME),
                          false);
    });
}

} // namespace OdbcSqlite

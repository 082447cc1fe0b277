/*
 * Runs the commissioning check: the configuration is read as start-up reads it, one connection is
 * opened, and lines are appended for the connection, the server clock, the backend's schema,
 * statements and rights, and the terminal's surroundings. Whether the connection is a
 * SqliteConnection decides between EmbeddedChecks and ServerChecks. A configuration or connection
 * failure stops at once with one fail line and marks the report unreachable, which gives exit
 * status 2. The text goes to standard output and, when a file is named, the same report goes there
 * as JSON.
 */
#include "app/check/commissioningcheck.h"

#include "app/check/embeddedchecks.h"
#include "app/check/serverchecks.h"
#include "app/check/surroundingschecks.h"
#include "core/data/odbcdrivers.h"
#include "core/data/sqliteconnection.h"
#include "core/localsettings.h"
#include "core/modbas.h"
#include "core/moddb.h"
#include "core/modini.h"
#include "core/platform/clock.h"
#include "core/startup/startupsequence.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int kConnectTimeoutSeconds = 15;
// A server clock more than 60 s away from this PC's clock, in either direction, gives a warning
// rather than a failure.
constexpr qint64 kClockToleranceSeconds = 60;

QString errorText(const DbError& e) {
    return QStringLiteral("error %1: %2").arg(e.number).arg(e.description);
}

// The driver a connection string names must be registered before it can connect.
QString unregisteredDriver(const Connection& con) {
    // A string that names no driver, or a driver found in the registered list regardless of case,
    // gives an empty result and lets the open go ahead.
    const QString driver = OdbcDrivers::namedIn(con.connectionString());
    if (driver.isEmpty() || OdbcDrivers::registered().contains(driver, Qt::CaseInsensitive))
        return {};
    return QStringLiteral("the ODBC driver '%1' is not registered (odbcinst -q -d lists those "
                          "that are)")
        .arg(driver);
}

CheckLine connectionLine(Connection* con) {
    const QString what = QStringLiteral("connection");
    if (auto* file = dynamic_cast<SqliteConnection*>(con))
        return CheckLine::ok(
            what, QStringLiteral("embedded SQLite %1, database %2 (%3)")
                      .arg(QString::fromLatin1(sqlite3_libversion()), gsDB_NAME, file->file()));
    const QString server = gsDB_SERVER.trimmed().isEmpty()
                               ? QString()
                               : QStringLiteral(", server ") + gsDB_SERVER.trimmed();
    return CheckLine::ok(
        what, QStringLiteral("driver %1%2, database %3")
                  .arg(OdbcDrivers::namedIn(con->connectionString()), server, gsDB_NAME));
}

CheckLine clockLine(Connection* con) {
    const QString what = QStringLiteral("server clock");
    Recordset rs;
    DbError e;
    // A failed query and one that returns no row both give a fail line, with whatever error e
    // holds.
    if (!con->select(StartupSequence::clockStatement(), &rs, &e) || rs.rowCount() < 1)
        return CheckLine::fail(what, errorText(e));
    // The server answers date and time in separate columns, parsed as yyyy-MM-dd and HH:mm:ss; a
    // date that does not parse gives an invalid QDateTime and so a warning.
    const QDateTime server(
        QDate::fromString(rs.value(0, 0).toString().trimmed(), QStringLiteral("yyyy-MM-dd")),
        QTime::fromString(rs.value(0, 1).toString().trimmed(), QStringLiteral("HH:mm:ss")));
    // The difference counts both ways: a server at 12:00:00 and a PC at 12:01:30 give 90 s, over
    // the 60 s tolerance, so a warning.
    const qint64 apart = qAbs(server.secsTo(Clock::now()));
    const QString why = QStringLiteral("server %1, %2 s from this PC")
                            .arg(server.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                            .arg(apart);
    return server.isValid() && apart <= kClockToleranceSeconds ? CheckLine::ok(what, why)
                                                               : CheckLine::warn(what, why);
}

void databaseChecks(Connection* con, const QList<SampleStatement>& samples,
                    QList<CheckLine>* lines) {
    if (auto* file = dynamic_cast<SqliteConnection*>(con)) {
        EmbeddedChecks embedded(file, lines);
        embedded.schema();
        embedded.statements(samples);
        embedded.rights();
        return;
    }
    ServerChecks server(con, lines);
    server.server();
    server.schema();
    server.statements(samples);
    server.rights(samples);
}

void print(FILE* to, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), to);
    std::fflush(to);
}

// What start-up would stop on before connecting: a file or key that cannot be read.
QString configurationFault() {
    // A missing ini file is no fault here; only one that exists but cannot be read stops the check
    // before it is read.
    const QString ini = gfINI_PATH();
    const QFileInfo info(ini);
    if (info.exists() && !info.isReadable())
        return QStringLiteral("cannot read %1").arg(ini);
    gfINI_READ_AS_STARTED();
    if (gsDB_NAME.isEmpty() || gsDB_NAME == QLatin1String("None"))
        return QStringLiteral("%1: key DBNAME of [DB_SETTING] is missing").arg(ini);
    // Backend is compared trimmed and lower-cased, so ' SQLite ' passes, while the message quotes
    // the value as written.
    const QString backend = LocalSettings::current().backend.trimmed().toLower();
    if (backend != QLatin1String("sqlite") && backend != QLatin1String("odbc"))
        return QStringLiteral("%1: key Backend of [LOCAL_SETTING] is '%2', not sqlite or odbc")
            .arg(ini, LocalSettings::current().backend);
    return {};
}

} // namespace

CheckReport runCommissioningCheck(const QList<SampleStatement>& samples) {
    CheckReport report;
    std::unique_ptr<Connection> con = gfNEW_CONNECTION();
    con->setConnectionTimeout(kConnectTimeoutSeconds);
    // An ODBC connection with no string of its own takes the configured one; the SQLite connection
    // is left as it is.
    if (con->connectionString().isEmpty() && !dynamic_cast<SqliteConnection*>(con.get()))
        con->setConnectionString(gfCONNECTION_STRING());
    DbError e;
    const QString driverFault = unregisteredDriver(*con);
    // Short-circuit order: an unregistered driver skips opening altogether, and the default
    // database is set only after a successful open; when a driver fault is present, it is the
    // reason given.
    if (!driverFault.isEmpty() || !con->open(&e) || !con->setDefaultDatabase(gsDB_NAME, &e)) {
        report.lines << CheckLine::fail(QStringLiteral("connection"),
                                        driverFault.isEmpty() ? errorText(e) : driverFault);
        report.unreachable = true;
        return report;
    }
    report.lines << connectionLine(con.get()) << clockLine(con.get());
    databaseChecks(con.get(), samples, &report.lines);
    checkSurroundings(con.get(), &report.lines);
    con->close();
    return report;
}

int commissioningCheckMain(const QString& jsonFile) {
    CheckReport report;
    const QString fault = configurationFault();
    if (!fault.isEmpty()) {
        report.lines << CheckLine::fail(QStringLiteral("configuration"), fault);
        report.unreachable = true;
    } else {
        // The check runs only after configurationFault has read the ini, whose DBNAME the
        // connection then uses.
        report = runCommissioningCheck();
    }
    print(stdout, report.text());
    if (!jsonFile.isEmpty()) {
        QFile f(jsonFile);
        // A JSON file that cannot be opened or written gives exit status 2 whatever the check
        // found, after the text has already been printed.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(report.json()) < 0) {
            print(stderr, QStringLiteral("Report_TALVEN: cannot write %1\n").arg(jsonFile));
            return 2;
        }
    }
    return report.exitCode();
}

/*
 * Gives each test a fresh temporary program folder and resets the program's process-wide state
 * around it. SetUp clears the globals, points the program and data folders at the temporary
 * directory, fixes the clock and installs the test notifier, and TearDown undoes each of these.
 * Databases are built either through a pass-through connection with SQLite text or through the
 * embedded dialect with the plant schema and T-SQL data. checkRows reads through the program's own
 * global connection and gRs, while scalar opens its own connection to a file.
 */
#include "tests/support/testenv.h"

#include "core/data/sqliteconnection.h"
#include "core/data/sqlitedialect.h"
#include "core/embeddeddialect.h"
#include "core/localsettings.h"
#include "core/modbas.h"
#include "core/moddb.h"
#include "core/modfn.h"
#include "core/platform/apppaths.h"
#include "core/platform/clock.h"
#include "core/platform/hostresolver.h"
#include "db/dbscripts.h"

#include <QDir>
#include <QFile>

namespace {
// Clears the global connection, recordset, login and server strings and connection factory, so
// that nothing from an earlier test reaches the next one.
void resetGlobals() {
    gRs.close();
    gCon.reset();
    gsSQL.clear();
    gsSQLs.clear();
    for (QString* s : {&gsDB_NAME, &gsDB_USER, &gsDB_PWD, &gsDB_SERVER, &gsCOM_GB, &gsWORK_CD,
                       &gsFTP_SERVER, &gsFTP_USER, &gsFTP_PASS, &gsUSER_ID})
        s->clear();
    gnFTP_PORT = 0;
    setConnectionFactory(nullptr);
}

// Uses PassThroughDialect rather than embeddedDialect, and creates the file when it is missing.
// createDatabase's SQLite text and scalar go through this connection.
std::unique_ptr<SqliteConnection> nativeConnection(const QString& file) {
    auto c = std::make_unique<SqliteConnection>(QString(), QString(),
                                                std::make_shared<PassThroughDialect>());
    c->setFile(file);
    c->setCreateIfMissing(true);
    return c;
}
} // namespace

void TestEnv::SetUp() {
    // A temporary directory that could not be made stops SetUp here, before any global is touched.
    ASSERT_TRUE(m_dir.isValid());
    resetGlobals();
    AppPaths::setProgramFolder(m_dir.path());
    Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(10, 0, 0)));
    LocalSettings::current() = LocalSettings::defaults();
    LocalSettings::current().backend = QStringLiteral("sqlite");
    LocalSettings::current().dataFolder = m_dir.filePath(QStringLiteral("data"));
    QDir(m_dir.path()).mkpath(QStringLiteral("data"));
    Notifier::install(&notifier);
    // What start-up wires in the program: a closed connection offers to reconnect.
    setErrLogReconnectHook(&gfDB_RECONNECT);
}

void TestEnv::TearDown() {
    resetGlobals();
    Notifier::install(nullptr);
    HostResolver::install(nullptr);
    Clock::reset();
    AppPaths::setProgramFolder(QString());
    LocalSettings::current() = LocalSettings::defaults();
}

// Depends on gsDB_NAME, so it names the intended file only after createDatabase or
// createPlantDatabase has set it.
QString TestEnv::dbFile() const {
    return SqliteConnection::fileFor(LocalSettings::current().dataFolder, gsDB_NAME);
}

void TestEnv::createDatabase(const QString& name, const QString& sqliteText) {
    gsDB_NAME = name;
    execNative(dbFile(), sqliteText);
}

void TestEnv::createPlantDatabase(const QString& name, const QString& tsqlData) {
    gsDB_NAME = name;
    SqliteConnection c(QString(), QString(), embeddedDialect());
    c.setFile(dbFile());
    c.setCreateIfMissing(true);
    DbError e;
    ASSERT_TRUE(c.open(&e)) << e.description.toStdString();
    // The schema runs before the data, and a failed ASSERT returns at once, so data never runs on
    // a half-built schema. Empty tsqlData adds nothing.
    ASSERT_TRUE(c.execute(DbScripts::schema(), nullptr, &e)) << e.description.toStdString();
    if (!tsqlData.isEmpty()) {
        ASSERT_TRUE(c.execute(tsqlData, nullptr, &e)) << e.description.toStdString();
    }
}

void TestEnv::execNative(const QString& file, const QString& sql) {
    const auto c = nativeConnection(file);
    DbError e;
    ASSERT_TRUE(c->open(&e)) << e.description.toStdString();
    ASSERT_TRUE(c->execute(sql, nullptr, &e)) << e.description.toStdString();
}

QString TestEnv::scalar(const QString& file, const QString& sql) {
    const auto c = nativeConnection(file);
    DbError e;
    Recordset rs;
    // Failures come back as text rather than as a test failure, so an expectation comparing the
    // result shows the error. Only row 0, column 0 is read.
    if (!c->open(&e) || !c->select(sql, &rs, &e))
        return QStringLiteral("<error: %1>").arg(e.description);
    const QVariant v = rs.value(0, 0);
    return v.isNull() ? QStringLiteral("NULL") : v.toString();
}

QString TestEnv::checkRows(const QString& sql) {
    // The global connection is reopened when closed. If that fails the marker comes back instead
    // of rows.
    if (gConClosed() && !gfDB_OPEN())
        return QStringLiteral("<no connection>");
    QStringList out;
    gfOPEN_RS(sql, false, QStringLiteral("check"));
    // Cells are joined by '|' and rows by ';', the same shape mesSqlRows gives, so expectations
    // look alike on both paths.
    for (int r = 0; gRs.isOpen() && r < gRs->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < gRs->columnCount(); ++c)
            cells << gRs->value(r, c).toString();
        out << cells.join(QLatin1Char('|'));
    }
    gRs.close();
    return out.join(QLatin1Char(';'));
}

QString TestEnv::readFile(const QString& name) const {
    QFile f(path(name));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("<missing>");
    return QString::fromUtf8(f.readAll());
}

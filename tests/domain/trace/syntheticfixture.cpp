/*
 * Implements the trace test fixture: one plant size for all tests, writing a generated plant into
 * a fresh database file, and running raw SQLite text on that file. Writing goes through the
 * embedded SqliteConnection so the generator has the dialect's collation and functions. Only
 * afterwards is the connection for the requested backend opened on the same file and returned,
 * still open.
 */
#include "tests/domain/trace/syntheticfixture.h"

#include "core/data/sqliteconnection.h"
#include "core/embeddeddialect.h"
#include "core/modbas.h"

#include <QFile>

#include <sqlite3.h>

void SyntheticFixture::SetUp() {
    TestEnv::SetUp();
}

// Every test uses these sizes; only the seed differs.
SyntheticPlant::Options SyntheticFixture::smallPlant(quint64 seed) {
    SyntheticPlant::Options o;
    o.seed = seed;
    o.finishedRuns = 120;
    o.materials = 12;
    o.semis1 = 8;
    o.semis2 = 6;
    o.finished = 4;
    return o;
}

std::unique_ptr<Connection> SyntheticFixture::writePlant(const SyntheticPlant& plant,
                                                         Backend backend) {
    gsDB_NAME = QStringLiteral("MES_TRACE");
    QFile::remove(dbFile()); // a fault test writes the clean plant again for every fault
    createPlantDatabase(gsDB_NAME);
    // The embedded connection's handle: it has the dialect's collation and functions.
    SqliteConnection file(QString(), QString(), embeddedDialect());
    file.setFile(dbFile());
    DbError e;
    EXPECT_TRUE(file.open(&e)) << e.description.toStdString();
    QString error;
    EXPECT_TRUE(plant.write(file.handle(), &error)) << error.toStdString();
    // The writing handle is closed before the returned connection is opened on the same file.
    file.close();
    auto con = OdbcSqlite::connectionFor(backend, dbFile());
    EXPECT_TRUE(con->open(&e)) << e.description.toStdString();
    return con;
}

void SyntheticFixture::native(const QString& sql) {
    SqliteConnection file(QString(), QString(), embeddedDialect());
    file.setFile(dbFile());
    DbError e;
    ASSERT_TRUE(file.open(&e)) << e.description.toStdString();
    // sqlite3_exec runs every statement in the text, which the fault made of two DELETEs depends
    // on; error is only filled when a statement fails.
    char* error = nullptr;
    ASSERT_EQ(sqlite3_exec(file.handle(), sql.toUtf8().constData(), nullptr, nullptr, &error),
              SQLITE_OK)
        << error;
}

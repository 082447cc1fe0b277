// What a compile-only check asks of the server, answered by the dialect on both backends:
// SET NOEXEC, INFORMATION_SCHEMA.COLUMNS, DB_NAME, SERVERPROPERTY and HAS_PERMS_BY_NAME.
#include "core/data/odbcdrivers.h"
#include "tests/core/tsql/tsqldb.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test gets a new database file in its own temporary folder, once per backend, with the
// schema loaded and one row, C1, in B_CAR.
class ServerCatalogueTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        // An ASSERT in SetUp ends the test there, so no backend check runs without a folder or,
        // for the ODBC backend, without the SQLite ODBC driver registered.
        ASSERT_TRUE(m_dir.isValid());
        if (GetParam() == Backend::Odbc)
            ASSERT_TRUE(OdbcDrivers::registered().contains(QLatin1String(OdbcSqlite::kDriver)))
                << "the SQLite ODBC driver is not registered (scripts/install-deps)";
        // The file's base name, MES_PLANT, is the name the DB_NAME() check below expects.
        m_db = std::make_unique<TsqlDb>(m_dir.filePath(QStringLiteral("MES_PLANT.sqlite")),
                                        GetParam());
        m_db->loadSchema();
        // The single row C1 is what the NOEXEC test expects to find once the option is off again.
        ASSERT_EQ(m_db->exec(QStringLiteral(
                      "INSERT INTO B_CAR (car_code, car_name) VALUES ('C1', N'차1')")),
                  QString());
    }

    QTemporaryDir m_dir;
    std::unique_ptr<TsqlDb> m_db;
};

// The DELETE, the INSERT and both IF branches are compiled under NOEXEC ON, and the batch must
// give no error.
TEST_P(ServerCatalogueTest, NoexecCompilesEveryBranchAndRunsNothing) {
    TsqlDb& db = *m_db;
    EXPECT_EQ(db.exec(QStringLiteral("SET NOEXEC ON\n"
                                     "DELETE FROM B_CAR\n"
                                     "INSERT INTO B_CAR (car_code, car_name) VALUES ('C2', 'x')\n"
                                     "IF EXISTS (SELECT * FROM B_CAR) UPDATE B_CAR SET car_name = "
                                     "'y' ELSE DELETE FROM B_CAR")),
              QString());
    // A query gives no rows while the option is on; a fault in a branch never taken is still
    // found, by name.
    EXPECT_EQ(db.run(QStringLiteral("SELECT car_code FROM B_CAR")), QString());
    // The ELSE branch misspells car_name as car_nmae; 1 = 1 never takes it, yet the error must
    // still name the column.
    const QString fault = db.exec(
        QStringLiteral("IF 1 = 1 SELECT car_code FROM B_CAR ELSE UPDATE B_CAR SET car_nmae = 'z'"));
    EXPECT_TRUE(fault.contains(QStringLiteral("car_nmae"))) << fault.toStdString();

    // With the option off, B_CAR must hold only the SetUp row, which shows the DELETE, INSERT and
    // UPDATE above never ran.
    EXPECT_EQ(db.exec(QStringLiteral("SET NOEXEC OFF")), QString());
    EXPECT_EQ(db.run(QStringLiteral("SELECT car_code, car_name FROM B_CAR")),
              QStringLiteral("C1|차1"));
}

TEST_P(ServerCatalogueTest, AnswersWhatTheServerKnowsOfItself) {
    TsqlDb& db = *m_db;
    // Names compare without regard to case, as on the server.
    EXPECT_EQ(db.run(QStringLiteral("SELECT TABLE_NAME, COLUMN_NAME, DATA_TYPE FROM "
                                    "INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 'b_car' "
                                    "ORDER BY ORDINAL_POSITION")),
              QStringLiteral("B_CAR|car_code|varchar\nB_CAR|car_name|nvarchar"));
    // The type comes from the loaded schema's B_BOM table, read through the catalogue view with a
    // table alias.
    EXPECT_EQ(db.run(QStringLiteral("SELECT C.DATA_TYPE FROM INFORMATION_SCHEMA.COLUMNS C "
                                    "WHERE C.TABLE_NAME = 'B_BOM' AND C.COLUMN_NAME = 'USAGE'")),
              QStringLiteral("numeric"));
    EXPECT_EQ(db.run(QStringLiteral("SELECT DB_NAME()")), QStringLiteral("MES_PLANT"));
    // A known property gives its value and an unknown one gives NULL rather than an error.
    EXPECT_EQ(db.run(QStringLiteral("SELECT CAST(SERVERPROPERTY('Edition') AS varchar(30)), "
                                    "SERVERPROPERTY('NoSuchProperty')")),
              QStringLiteral("SQLite|NULL"));

    // Object permissions on an existing table give 1 whether it is named with dbo., in brackets or
    // in another case; an unknown table, EXECUTE on a table or the SCHEMA class give NULL.
    const struct {
        const char* args;
        const char* answer;
    } perms[] = {
        {"'dbo.B_CAR', 'OBJECT', 'SELECT'", "1"}, {"'[B_CAR]', 'OBJECT', 'DELETE'", "1"},
        {"'b_car', 'OBJECT', 'INSERT'", "1"},     {"'NO_SUCH', 'OBJECT', 'SELECT'", "NULL"},
        {"'B_CAR', 'OBJECT', 'EXECUTE'", "NULL"}, {"'B_CAR', 'SCHEMA', 'SELECT'", "NULL"},
    };
    for (const auto& p : perms)
        EXPECT_EQ(db.run(QStringLiteral("SELECT HAS_PERMS_BY_NAME(%1)").arg(QLatin1String(p.args))),
                  QLatin1String(p.answer))
            << p.args;
}

// PrintToStringParamName names each instance by the printed Backend value, so a failure shows
// which backend it came from.
INSTANTIATE_TEST_SUITE_P(Backends, ServerCatalogueTest,
                         ::testing::Values(Backend::Embedded, Backend::Odbc),
                         ::testing::PrintToStringParamName());

} // namespace

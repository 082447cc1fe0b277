/*
 * Exercises SqliteConnection on real files in a temporary folder, through open, execute, select,
 * begin, commit and close. It checks the results both through the connection's own calls and
 * through direct sqlite3 calls on its handle. In every test the file and the create flag are set
 * before open is called. Two connections on one file show that committed rows cross between them
 * and uncommitted ones do not. A missing file fails with SQLITE_CANTOPEN and is not created, a
 * closed connection refuses work and opens again, and reopening a large enough file leaves planner
 * statistics for its index.
 */
#include "core/data/sqliteconnection.h"
#include "core/embeddeddialect.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sqlite3.h>

namespace {

// Returns an unopened connection that the caller owns. With create false, open is expected to fail
// on an absent file rather than make one, as MissingFileFailsWithoutCreatingIt checks.
std::unique_ptr<SqliteConnection> connectionOn(const QString& file, bool create) {
    auto con = std::make_unique<SqliteConnection>(QString(), QString(), embeddedDialect());
    con->setFile(file);
    con->setCreateIfMissing(create);
    return con;
}

// Returns cell (0,0) as text, or an empty string when no row comes back. A failed select returns
// its description prefixed with "ERROR: ", so the failure shows in the caller's EXPECT_EQ message
// instead of stopping the test.
QString firstValue(SqliteConnection& con, const QString& sql) {
    Recordset rs;
    DbError e;
    if (!con.select(sql, &rs, &e))
        return QStringLiteral("ERROR: ") + e.description;
    return rs.rowCount() ? rs.value(0, 0).toString() : QString();
}

// Asks the handle itself, past the dialect, which refuses SQLite's own statements.
QString journalMode(sqlite3* db) {
    sqlite3_stmt* st = nullptr;
    QString mode;
    // A failed prepare, or a step that yields no row, leaves mode empty.
    if (sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        mode = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    // Finalizing a null statement does nothing in SQLite, so this cleanup runs on every path.
    sqlite3_finalize(st);
    return mode;
}

} // namespace

TEST(SqliteConnection, OpensWithTheLinkedLibraryAndSharesCommittedRows) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("MES.sqlite"));
    auto writer = connectionOn(file, true);
    auto reader = connectionOn(file, false);
    DbError e;
    ASSERT_TRUE(writer->open(&e)) << e.description.toStdString();
    // The reader opens without create, which only works because the writer's open has already made
    // the file.
    ASSERT_TRUE(reader->open(&e)) << e.description.toStdString();
    // No Qt SQL driver is involved: its copy of SQLite cannot drive the file as well.
    EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty());
    // Compares the path SQLite reports for the main database with the file's absolute path, so the
    // handle is known to be on this file.
    EXPECT_STREQ(sqlite3_db_filename(writer->handle(), "main"),
                 QFileInfo(file).absoluteFilePath().toUtf8().constData());
    // Reads the journal mode straight from the handle; the connection is expected to have switched
    // the file to write-ahead logging on open.
    EXPECT_EQ(journalMode(writer->handle()), QStringLiteral("wal"));

    // CREATE TABLE runs before the explicit transaction, so the reader already sees the table and
    // counts 0 rows instead of getting an error.
    ASSERT_TRUE(writer->execute(QStringLiteral("CREATE TABLE T (A INT)"), nullptr, &e));
    ASSERT_TRUE(writer->begin(&e));
    ASSERT_TRUE(writer->execute(QStringLiteral("INSERT INTO T (A) VALUES (7)"), nullptr, &e));
    // Uncommitted rows stay the writer's own.
    EXPECT_EQ(firstValue(*reader, QStringLiteral("SELECT COUNT(*) FROM T")), QStringLiteral("0"));
    ASSERT_TRUE(writer->commit(&e));
    EXPECT_EQ(firstValue(*reader, QStringLiteral("SELECT SUM(A) FROM T")), QStringLiteral("7"));
}

TEST(SqliteConnection, MissingFileFailsWithoutCreatingIt) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("MSE.sqlite"));
    auto con = connectionOn(file, false);
    DbError e;
    EXPECT_FALSE(con->open(&e));
    // Here the error number is SQLite's own result code, unlike the generic number used for a
    // closed connection below.
    EXPECT_EQ(e.number, SQLITE_CANTOPEN);
    EXPECT_FALSE(con->isOpen());
    // The file's absence shows the no-create flag reached SQLite's open call.
    EXPECT_FALSE(QFileInfo::exists(file));
}

TEST(SqliteConnection, ClosedConnectionReportsALostLink) {
    QTemporaryDir dir;
    auto con = connectionOn(dir.filePath(QStringLiteral("MES.sqlite")), true);
    DbError e;
    ASSERT_TRUE(con->open(&e));
    con->close();
    con->close(); // a second close is harmless
    // Once closed, execute fails with the generic error number and a fixed message, not with a
    // SQLite code.
    EXPECT_FALSE(con->execute(QStringLiteral("SELECT 1"), nullptr, &e));
    EXPECT_EQ(e.number, kGenericErrorNumber);
    EXPECT_EQ(e.description, QStringLiteral("Operation is not allowed when the object is closed."));
    // The same object opens again after two closes, and firstValue's select then runs on the new
    // handle.
    ASSERT_TRUE(con->open(&e)) << "a closed connection opens again";
    EXPECT_EQ(firstValue(*con, QStringLiteral("SELECT 1 + 1")), QStringLiteral("2"));
}

// The planner's statistics: made on opening a file of some size that has none (its indexes
// carry the dialect's collation, so they can only be read once the dialect is on the handle),
// and left out on a small file, where they would be written on every opening.
TEST(SqliteConnection, AFileOfSomeSizeGetsThePlannersStatistics) {
    QTemporaryDir dir;
    // Counts the sqlite_stat1 rows for IX_T_K straight on the handle. -1 means prepare failed,
    // which is what happens when the sqlite_stat1 table does not exist.
    const auto statistics = [](sqlite3* db) {
        sqlite3_stmt* st = nullptr;
        int rows = -1;
        if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM sqlite_stat1 WHERE idx = 'IX_T_K'", -1,
                               &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            rows = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        return rows;
    };
    // 100 rows falls under the test's 1000-row split and 60000 falls over it. Each size gets its
    // own file, so the second round cannot see the first round's statistics.
    for (const int rows : {100, 60000}) {
        const QString file = dir.filePath(QStringLiteral("MES_%1.sqlite").arg(rows));
        {
            // The inner block destroys this connection before the file is reopened, so the later
            // open is a fresh one that makes the statistics decision.
            auto con = connectionOn(file, true);
            DbError e;
            ASSERT_TRUE(con->open(&e)) << e.description.toStdString();
            // Two statements on separate lines with no semicolon between them; the test needs
            // execute to run both.
            ASSERT_TRUE(con->execute(QStringLiteral("CREATE TABLE T (K VARCHAR(20), V INT)\n"
                                                    "CREATE INDEX IX_T_K ON T (K)"),
                                     nullptr, &e))
                << e.description.toStdString();
            // Rows go in through sqlite3_exec on the raw handle, and its result is not checked.
            // The recursive CTE counts i from 1 up to rows, and the keys cycle over 977 values, so
            // i = 978 repeats the key of i = 1.
            sqlite3_exec(con->handle(),
                         QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                                        "FROM n WHERE i < %1) INSERT INTO T SELECT "
                                        "printf('key-%07d-with-some-length', i % 977), i FROM n")
                             .arg(rows)
                             .toUtf8()
                             .constData(),
                         nullptr, nullptr, nullptr);
        }
        auto again = connectionOn(file, false);
        DbError e;
        ASSERT_TRUE(again->open(&e)) << e.description.toStdString();
        // 1000 is only this test's dividing line; the connection's own threshold lies somewhere
        // between 100 and 60000 rows.
        if (rows < 1000)
            EXPECT_EQ(statistics(again->handle()), -1) << "no statistics table on a small file";
        else
            EXPECT_EQ(statistics(again->handle()), 1);
    }
}

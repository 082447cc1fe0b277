/*
 * Exercises the global database helpers (running statements, batches and counted batches,
 * single-value and row reads, recordset opens, reconnects and connection-string building) against
 * a three-row SQLite table, once on the embedded backend and once over ODBC to the same file. Each
 * test reads the table back with a direct query, then checks what the notifier showed, whether its
 * busy state was cleared, and what the error log received. The helpers share the globals gCon (the
 * connection) and gRs (the open result), so many tests check that a failure leaves gRs closed and
 * gCon reusable or null. Tests that close or reset gCon show which helpers reopen it and which
 * raise the reconnect prompt instead.
 */
#include "core/data/odbcdrivers.h"
#include "core/data/sqliteconnection.h"
#include "core/localsettings.h"
#include "core/modbas.h"
#include "core/moddb.h"
#include "tests/support/odbcsqlite.h"
#include "tests/support/testenv.h"

#include <QFile>

#include <sqlite3.h>

#include <optional>

namespace {
// A small table: three rows, one NULL name. The helpers run on the embedded backend, and
// on the same file over ODBC.
class ModDbTest : public TestEnv, public ::testing::WithParamInterface<Backend> {
protected:
    // The table must exist before gfDB_OPEN runs, and on the ODBC route the driver must be checked
    // and the helpers pointed at it first; a failed assertion here ends the test before any helper
    // runs.
    void SetUp() override {
        TestEnv::SetUp();
        createDatabase(
            QStringLiteral("MES_TEST"),
            QStringLiteral("CREATE TABLE T (id INTEGER PRIMARY KEY, name TEXT, qty INTEGER);"
                           "INSERT INTO T VALUES (1,'a',1),(2,NULL,1),(3,'c',2);"));
        if (GetParam() == Backend::Odbc) {
            ASSERT_TRUE(OdbcDrivers::registered().contains(QLatin1String(OdbcSqlite::kDriver)))
                << "the SQLite ODBC driver is not registered (scripts/install-deps)";
            OdbcSqlite::installForHelpers();
        }
        ASSERT_TRUE(gfDB_OPEN());
    }
    // Flattens T into "id:name:qty" items joined by spaces, with a NULL name shown as '-', so row
    // (2, NULL, 1) reads "2:-:1". It queries the file through scalar(dbFile(), ...) rather than
    // gCon, so it shows what reached the file.
    QString table() const {
        return scalar(
            dbFile(),
            QStringLiteral("SELECT group_concat(id||':'||ifnull(name,'-')||':'||qty, ' ') FROM T"));
    }
    // The error log the helpers append to; tests compare it with "<missing>" to assert that
    // nothing was logged.
    QString log() const { return readFile(QStringLiteral("202403.err")); }
    // What table() gives right after SetUp; tests that must leave nothing behind compare against
    // it.
    const QString original = QStringLiteral("1:a:1 2:-:1 3:c:2");
};
} // namespace

// Every TEST_P on ModDbTest runs twice, once per backend, with the backend in the test name.
INSTANTIATE_TEST_SUITE_P(Backends, ModDbTest, ::testing::Values(Backend::Embedded, Backend::Odbc),
                         ::testing::PrintToStringParamName());

// The batch's UPDATE sees the row its own INSERT added, so row 4 ends with qty 9, not 0, and row 1
// goes from qty 1 to 2.
TEST_P(ModDbTest, ExecCommitsAndBatchesRunInOrder) {
    EXPECT_TRUE(gfEXEC_SQL(QStringLiteral("UPDATE T SET qty = qty + 1 WHERE id = 1"),
                           QStringLiteral("loc")));
    EXPECT_TRUE(gfEXEC_SQLS({QStringLiteral("INSERT INTO T VALUES (4,'d',0)"),
                             QStringLiteral("UPDATE T SET qty = 9 WHERE id = 4")},
                            QStringLiteral("loc")));
    EXPECT_EQ(table(), QStringLiteral("1:a:2 2:-:1 3:c:2 4:d:9"));
    EXPECT_FALSE(notifier.busy());
    EXPECT_EQ(log(), QStringLiteral("<missing>"));
}

// The second statement is a syntax error, so the first UPDATE must be rolled back and the DELETE
// must never touch the table; both backends report the server-style number 102 with the location
// passed in.
TEST_P(ModDbTest, BatchWithFailingSecondStatementLeavesNothingAndReports) {
    EXPECT_FALSE(
        gfEXEC_SQLS({QStringLiteral("UPDATE T SET qty = 5"), QStringLiteral("UPDAT T SET qty = 6"),
                     QStringLiteral("DELETE FROM T")},
                    QStringLiteral("frm_S_dayReport")));
    EXPECT_EQ(table(), original);
    ASSERT_EQ(notifier.shown.size(), 1);
    EXPECT_TRUE(
        notifier.shown.first().text.contains(QStringLiteral("Incorrect syntax near 'UPDAT'")));
    EXPECT_TRUE(log().contains(QStringLiteral("ERR NO(102) : ")));
    EXPECT_TRUE(log().contains(QStringLiteral("ERR LOCATION : frm_S_dayReport / ")));
    EXPECT_FALSE(notifier.busy());
    // The connection stays usable after the rollback.
    EXPECT_TRUE(
        gfEXEC_SQL(QStringLiteral("UPDATE T SET qty = 7 WHERE id = 3"), QStringLiteral("loc")));
}

// With an expected count of 1, the second statement hits ids 1 and 2 (both have qty 1), which is 2
// rows, so the whole batch rolls back, id 3's update included. Unlike a statement failure, nothing
// is shown and the log gets only the location line.
TEST_P(ModDbTest, CountMismatchRollsBackSilentlyAndLogsLocationOnly) {
    EXPECT_FALSE(gfEXEC_SQLS_COUNT({QStringLiteral("UPDATE T SET qty = 5 WHERE id = 3"),
                                    QStringLiteral("UPDATE T SET qty = 0 WHERE qty = 1"),
                                    QStringLiteral("DELETE FROM T WHERE id = 3")},
                                   QStringLiteral("frm_S_jakupjisi_list"), 1));
    EXPECT_EQ(table(), original);
    EXPECT_TRUE(notifier.shown.isEmpty());
    EXPECT_EQ(log(), QStringLiteral("ERR LOCATION : frm_S_jakupjisi_list / \r\n\r\n\r\n"));
    // No row at all is a mismatch too; exactly one row each passes.
    EXPECT_FALSE(
        gfEXEC_SQLS_COUNT({QStringLiteral("DELETE FROM T WHERE id = 99")}, QStringLiteral("x"), 1));
    EXPECT_TRUE(gfEXEC_SQLS_COUNT({QStringLiteral("UPDATE T SET qty = 5 WHERE id = 3"),
                                   QStringLiteral("DELETE FROM T WHERE id = 1")},
                                  QStringLiteral("x"), 1));
    // Both statements changed one row each, so the batch committed: id 1 is gone and id 3 has qty
    // 5.
    EXPECT_EQ(table(), QStringLiteral("2:-:1 3:c:5"));
}

// gfGET_VALUE gives the first column of the first row. A missing row and a NULL value both come
// back as a valid empty QString, and a failed query comes back invalid, so isValid is the only way
// to tell failure from no data.
TEST_P(ModDbTest, GetValueEmptyTextOnNoRowAndNullInvalidOnFailure) {
    EXPECT_EQ(gfGET_VALUE(QStringLiteral("SELECT name FROM T WHERE id = 3"), QString()),
              QVariant(QStringLiteral("c")));
    EXPECT_EQ(gfGET_VALUE(QStringLiteral("SELECT qty FROM T WHERE id = 3"), QString()).toInt(), 2);
    const QVariant none =
        gfGET_VALUE(QStringLiteral("SELECT name FROM T WHERE id = 99"), QString());
    const QVariant null = gfGET_VALUE(QStringLiteral("SELECT name FROM T WHERE id = 2"), QString());
    for (const QVariant& v : {none, null}) {
        EXPECT_TRUE(v.isValid());
        EXPECT_EQ(v.toString(), QStringLiteral(""));
        EXPECT_EQ(v.typeId(), QMetaType::QString);
    }
    // Neither the no-row read nor the NULL read may notify anyone.
    EXPECT_TRUE(notifier.shown.isEmpty());
    const QVariant failed =
        gfGET_VALUE(QStringLiteral("SELECT nope FROM T"), QStringLiteral("loc"));
    EXPECT_FALSE(failed.isValid());
    // The failure is logged with SQLite's own message on both backends.
    EXPECT_TRUE(log().contains(QStringLiteral("no such column: nope")));
}

// gfGET_ROW keeps NULL as a null QVariant, unlike gfGET_VALUE.
TEST_P(ModDbTest, GetRowShapes) {
    const QVariantList row =
        gfGET_ROW(QStringLiteral("SELECT id, name, qty FROM T WHERE id = 2"), QString());
    ASSERT_EQ(row.size(), 3);
    EXPECT_EQ(row.at(0).toInt(), 2);
    EXPECT_TRUE(row.at(1).isNull()); // NULL stays NULL
    // No row gives a one-element list holding an empty string, whatever the number of selected
    // columns (two here), so a caller that indexes past the first element must check the size.
    EXPECT_EQ(gfGET_ROW(QStringLiteral("SELECT id, name FROM T WHERE id = 99"), QString()),
              QVariantList{QStringLiteral("")});
    // A failing query gives an empty list.
    EXPECT_TRUE(gfGET_ROW(QStringLiteral("SELECT FROM"), QStringLiteral("loc")).isEmpty());
    // gfGET_ROW does not leave its result in gRs.
    EXPECT_FALSE(gRs.isOpen());
}

TEST_P(ModDbTest, OpenRsLeavesResultOpenAndAReadWhileOpenFails) {
    // With false, gfOPEN_RS keeps its result in gRs for the caller to walk and close.
    EXPECT_TRUE(gfOPEN_RS(QStringLiteral("SELECT id, NAME FROM T ORDER BY id"), false,
                          QStringLiteral("loc")));
    ASSERT_TRUE(gRs.isOpen());
    EXPECT_EQ(gRs->rowCount(), 3);
    // Field lookup ignores case: the column was selected as NAME and is read as name and Name.
    EXPECT_EQ(gRs->field(QStringLiteral("name")).toString(), QStringLiteral("a"));
    gRs->moveNext();
    EXPECT_TRUE(gRs->field(QStringLiteral("Name")).isNull());
    // Another read before the caller closed gRs fails, is reported and leaves gRs closed.
    EXPECT_FALSE(gfGET_VALUE(QStringLiteral("SELECT 1"), QStringLiteral("timer")).isValid());
    EXPECT_FALSE(gRs.isOpen());
    EXPECT_TRUE(log().contains(
        QStringLiteral("ERR NO(3705) : Operation is not allowed when the object is open.")));
    EXPECT_TRUE(log().contains(QStringLiteral("ERR LOCATION : timer / ")));
    // Existence check closes at once; no row gives false.
    EXPECT_TRUE(gfOPEN_RS(QStringLiteral("SELECT 1 FROM T"), true, QString()));
    EXPECT_FALSE(gRs.isOpen());
    // With false and no row it returns false but leaves gRs open at eof, so the caller must still
    // close it before the next read.
    EXPECT_FALSE(gfOPEN_RS(QStringLiteral("SELECT 1 FROM T WHERE 0"), false, QString()));
    EXPECT_TRUE(gRs.isOpen());
    EXPECT_TRUE(gRs->eof());
    gRs.close();
    // A failing query leaves gRs closed.
    EXPECT_FALSE(gfOPEN_RS(QStringLiteral("SELECT nope"), false, QStringLiteral("loc")));
    EXPECT_FALSE(gRs.isOpen());
}

TEST_P(ModDbTest, OpenQueryReplacesResultAndKnowsRowCount) {
    // A recordset already held in gRs (one column "old") is replaced instead of causing the
    // read-while-open failure seen with gfGET_VALUE.
    gRs.open(Recordset(QStringList{QStringLiteral("old")}));
    EXPECT_TRUE(gfOPEN_QUERY(QStringLiteral("SELECT id FROM T"), false));
    ASSERT_TRUE(gRs.isOpen());
    EXPECT_EQ(gRs->rowCount(), 3);
    // With true it still returns success but leaves gRs closed.
    EXPECT_TRUE(gfOPEN_QUERY(QStringLiteral("SELECT id FROM T"), true));
    EXPECT_FALSE(gRs.isOpen());
    // It does not reopen a closed connection: the failure raises the reconnect prompt.
    gCon->close();
    EXPECT_FALSE(gfOPEN_QUERY(QStringLiteral("SELECT id FROM T"), false));
    // The single retry question is the reconnect prompt; no second connection attempt is made
    // silently.
    EXPECT_EQ(notifier.retryQuestions, 1);
}

// gfGET_VALUE reopens a closed gCon and gfEXEC_SQL builds a new one when gCon is null, both
// without showing anything.
TEST_P(ModDbTest, ClosedConnectionIsReopenedByTheHelpers) {
    gCon->close();
    EXPECT_EQ(gfGET_VALUE(QStringLiteral("SELECT COUNT(*) FROM T"), QString()).toInt(), 3);
    gCon.reset();
    EXPECT_TRUE(gfEXEC_SQL(QStringLiteral("DELETE FROM T WHERE id = 1"), QStringLiteral("loc")));
    EXPECT_TRUE(notifier.shown.isEmpty());
}

TEST_P(ModDbTest, DroppedDatabaseFileFailsCleanly) {
    // With gCon gone and the file removed, opening has to fail instead of creating a new empty
    // database in its place.
    gCon.reset();
    ASSERT_TRUE(QFile::remove(dbFile()));
    notifier.answerRetry = true; // the retry fails as well
    EXPECT_FALSE(gfEXEC_SQL(QStringLiteral("DELETE FROM T"), QStringLiteral("loc")));
    EXPECT_FALSE(QFile::exists(dbFile())); // never created empty
    EXPECT_EQ(gCon, nullptr);
    const QStringList texts = notifier.texts();
    // At least four messages: the open failure comes first, and the connection-failure text
    // appears among the rest.
    ASSERT_GE(texts.size(), 4);
    EXPECT_TRUE(
        texts.at(0).startsWith(QStringLiteral("데이타베이스를 OPEN 할수 없습니다.\nCAUSE - ")));
    EXPECT_TRUE(texts.contains(QStringLiteral("접속실패!!! 전산실에 문의하여 주십시요...")));
    EXPECT_TRUE(log().contains(QStringLiteral("ERR LOCATION : loc / ")));
    // The busy state is cleared on this failure path too.
    EXPECT_FALSE(notifier.busy());
}

// What the embedded backend does when its file vanishes or stays locked.
class EmbeddedFileTest : public ModDbTest {};
// Runs only on the embedded backend, since these tests touch the SQLite file and its handle
// directly.
INSTANTIATE_TEST_SUITE_P(Embedded, EmbeddedFileTest, ::testing::Values(Backend::Embedded),
                         ::testing::PrintToStringParamName());

// The file renamed away while the program works: the next batch is not written into the
// vanished file but fails with the reconnect prompt; once the file is back, a retry connects
// and every committed row is there.
TEST_P(EmbeddedFileTest, VanishedFileRaisesReconnectAndKeepsCommittedRows) {
    // This commit happens before the rename, so row 1's qty 8 must still be there at the end.
    ASSERT_TRUE(
        gfEXEC_SQL(QStringLiteral("UPDATE T SET qty = 8 WHERE id = 1"), QStringLiteral("a")));
    const QString away = dbFile() + QStringLiteral(".away");
    ASSERT_TRUE(QFile::rename(dbFile(), away));
    notifier.answerRetry = true; // the file is still away: the retry fails
    EXPECT_FALSE(gfEXEC_SQLS(
        {QStringLiteral("INSERT INTO T VALUES (4,'d',0)"), QStringLiteral("UPDATE T SET qty = 0")},
        QStringLiteral("loc")));
    // Exactly one prompt, even though the retry failed as well.
    EXPECT_EQ(notifier.retryQuestions, 1);
    EXPECT_TRUE(
        notifier.texts().contains(QStringLiteral("접속실패!!! 전산실에 문의하여 주십시요...")));
    EXPECT_TRUE(gConClosed());
    EXPECT_FALSE(QFile::exists(dbFile())) << "never created empty";
    // The log names the cause of the failure.
    EXPECT_TRUE(log().contains(QStringLiteral("database file is gone")));

    ASSERT_TRUE(QFile::rename(away, dbFile()));
    // With the file back, gfDB_RECONNECT connects and confirms; table() then shows qty 8 on row 1
    // and no row 4, so the failed batch wrote nothing.
    gfDB_RECONNECT();
    EXPECT_EQ(notifier.shown.last().text, QStringLiteral("접속되었습니다."));
    EXPECT_EQ(table(), QStringLiteral("1:a:8 2:-:1 3:c:2"));
}

// A batch whose commit would land in a file deleted after the batch began is rolled back
// and reported, never reported written.
TEST_P(EmbeddedFileTest, FileDeletedInsideATransactionIsNeverReportedCommitted) {
    // Works on gCon itself rather than the helpers; begin, execute and commit each fill the
    // DbError on failure.
    DbError e;
    ASSERT_TRUE(gCon->begin(&e));
    qint64 n = 0;
    ASSERT_TRUE(gCon->execute(QStringLiteral("DELETE FROM T"), &n, &e));
    // The file disappears between the DELETE and the commit.
    ASSERT_TRUE(QFile::remove(dbFile()));
    // The commit fails with the generic error number and closes the connection, so the helpers see
    // a closed connection on their next call.
    EXPECT_FALSE(gCon->commit(&e));
    EXPECT_EQ(e.number, kGenericErrorNumber);
    EXPECT_FALSE(gCon->isOpen());
}

// Another program holds the write lock beyond the busy time-out: the batch fails with the
// reconnect prompt instead of hanging, writes nothing, and works again once the lock is gone.
TEST_P(EmbeddedFileTest, LockedFileRaisesReconnectAndWritesNothing) {
    // A second, independent SQLite handle to the same file.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(dbFile()).constData(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock and holds it, with its update pending, until the COMMIT
    // further down.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; UPDATE T SET qty = 5 WHERE id = 2", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    // The cast holds because this suite runs only on the embedded backend; a 50 ms busy wait keeps
    // the test short.
    sqlite3_busy_timeout(static_cast<SqliteConnection*>(gCon.get())->handle(), 50);
    // Declining the retry keeps the helper from trying again while the lock is still held.
    notifier.answerRetry = false;
    EXPECT_FALSE(
        gfEXEC_SQL(QStringLiteral("UPDATE T SET qty = 0 WHERE id = 1"), QStringLiteral("loc")));
    EXPECT_EQ(notifier.retryQuestions, 1);
    EXPECT_TRUE(gConClosed());
    EXPECT_FALSE(notifier.busy());

    // Once the other handle commits and closes, the next exec succeeds; the table shows both row
    // 1's qty 0 and the other handle's qty 5 on row 2.
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    EXPECT_TRUE(
        gfEXEC_SQL(QStringLiteral("UPDATE T SET qty = 0 WHERE id = 1"), QStringLiteral("loc")));
    EXPECT_EQ(table(), QStringLiteral("1:a:0 2:-:5 3:c:2"));
}

TEST_P(ModDbTest, OpenFailureMessageAndRelease) {
    gCon.reset();
    // A database name that was never created, so gfDB_OPEN fails, leaves gCon null and shows one
    // warning with the program's title.
    gsDB_NAME = QStringLiteral("NO_SUCH_DB");
    EXPECT_FALSE(gfDB_OPEN());
    EXPECT_EQ(gCon, nullptr);
    ASSERT_EQ(notifier.shown.size(), 1);
    EXPECT_EQ(notifier.shown.first().icon, Notifier::Icon::Warning);
    EXPECT_EQ(notifier.shown.first().title, QStringLiteral("Report_TALVEN"));
    // The cause is the backend's own: SQLite's, or the SQLite ODBC driver's.
    const QString cause = GetParam() == Backend::Odbc
                              ? QStringLiteral("[SQLite]connect failed")
                              : QStringLiteral("unable to open database file");
    const QString text = notifier.shown.first().text;
    EXPECT_TRUE(
        text.startsWith(QStringLiteral("데이타베이스를 OPEN 할수 없습니다.\nCAUSE - ") + cause))
        << text.toStdString();
    EXPECT_EQ(log(), QStringLiteral("<missing>")); // an open failure is not logged
}

TEST_P(ModDbTest, ReconnectPromptRetryOpensAndConfirms) {
    // With gCon null and the retry answered yes, gfDB_RECONNECT opens a new connection and
    // confirms with an information message.
    gCon.reset();
    notifier.answerRetry = true;
    gfDB_RECONNECT();
    EXPECT_FALSE(gConClosed());
    EXPECT_EQ(notifier.shown.last().text, QStringLiteral("접속되었습니다."));
    EXPECT_EQ(notifier.shown.last().icon, Notifier::Icon::Information);
}

TEST(ConnectionStringTest, ValuesThatWouldBreakTheStringAreBraced) {
    // Not parameterised: it only builds the connection text and opens nothing; the default
    // settings fix the driver part as h.
    LocalSettings::current() = LocalSettings::defaults();
    struct Case {
        QString server, user, pwd, db, expected;
    };
    const QString h = QStringLiteral("DRIVER={SQL Server};Server=");
    // A value is braced when it holds ';', '{' or '}' or has outer spaces, and inside the braces
    // each '}' is doubled: "a}b;" becomes "{a}}b;}", while "{pw" becomes "{{pw}" with its '{' left
    // single.
    const Case cases[] = {
        // Plain values stay exactly as they were, '=' and other punctuation included.
        {QStringLiteral("10.1.1.1,1433"), QStringLiteral("sa"), QStringLiteral("!417$dartel"),
         QStringLiteral("MES_TALVEN"),
         h + QStringLiteral("10.1.1.1,1433;UID=sa;PWD=!417$dartel; database =MES_TALVEN;")},
        {QStringLiteral("h"), QStringLiteral("a=b"), QString(), QString(),
         h + QStringLiteral("h;UID=a=b;PWD=; database =;")},
        // ';' would end the value, '}' would end a braced one, '{' would start one.
        {QStringLiteral("h"), QStringLiteral("sa"), QStringLiteral("pw;UID=x"), QStringLiteral("d"),
         h + QStringLiteral("h;UID=sa;PWD={pw;UID=x}; database =d;")},
        {QStringLiteral("h"), QStringLiteral("sa"), QStringLiteral("a}b;"), QStringLiteral("d"),
         h + QStringLiteral("h;UID=sa;PWD={a}}b;}; database =d;")},
        {QStringLiteral("h"), QStringLiteral("u;1"), QStringLiteral("{pw"), QStringLiteral("d"),
         h + QStringLiteral("h;UID={u;1};PWD={{pw}; database =d;")},
        // Outer spaces are kept only inside braces.
        {QStringLiteral("h"), QStringLiteral("sa"), QStringLiteral(" pw "), QStringLiteral("d"),
         h + QStringLiteral("h;UID=sa;PWD={ pw }; database =d;")},
    };
    for (const Case& c : cases) {
        gsDB_SERVER = c.server;
        gsDB_USER = c.user;
        gsDB_PWD = c.pwd;
        gsDB_NAME = c.db;
        // gfCONNECTION_STRING reads the four globals, so each case sets all of them first.
        EXPECT_EQ(gfCONNECTION_STRING(), c.expected) << c.pwd.toStdString();
    }
    // Clears the globals so later tests do not inherit the last case.
    gsDB_SERVER = gsDB_USER = gsDB_PWD = gsDB_NAME = QString();
}

// gfEXEC_SQLS_NUMBERED reads a number with numberSql, hands it to a builder and runs the
// statements the builder returns, all in one transaction; an expected count, when given, is
// checked against the affected rows.
TEST_P(ModDbTest, NumberedBatchReadsItsNumberInsideItsTransaction) {
    struct Case {
        const char* why;
        QString numberSql;
        QString statement; // the batch's one statement; empty: the builder refuses
        std::optional<qint16> expected;
        NumberedBatch result;
        QString seen; // the number the builder got ("-" when it was not called)
        QString table;
        int shown;
    };
    // On the reset table MAX(id) + 1 is 3 + 1 = 4, the number three of the cases see.
    const QString next = QStringLiteral("SELECT MAX(id) + 1 FROM T");
    // In "no row" the builder gets an empty number, so name becomes 'x', and with no expected
    // count the batch is still written. In "count differs" qty = 4 hits all 3 rows, and 3 is not
    // 1, so it rolls back silently. "read fails" never calls the builder and shows one message.
    const Case cases[] = {
        {"written", next, QStringLiteral("INSERT INTO T VALUES (%1,'n',0)"), 1,
         NumberedBatch::Written, QStringLiteral("4"), original + QStringLiteral(" 4:n:0"), 0},
        {"no row", QStringLiteral("SELECT id FROM T WHERE id > 9"),
         QStringLiteral("UPDATE T SET name = 'x%1' WHERE id = 1"), std::nullopt,
         NumberedBatch::Written, QString(), QStringLiteral("1:x:1 2:-:1 3:c:2"), 0},
        {"refused", next, QString(), std::nullopt, NumberedBatch::Refused, QStringLiteral("4"),
         original, 0},
        {"read fails", QStringLiteral("SELECT nope FROM T"), QStringLiteral("DELETE FROM T"),
         std::nullopt, NumberedBatch::Failed, QStringLiteral("-"), original, 1},
        {"count differs", next, QStringLiteral("UPDATE T SET qty = %1"), 1, NumberedBatch::Failed,
         QStringLiteral("4"), original, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Restores the three original rows before each case so no case sees another's writes.
        createDatabase(QStringLiteral("MES_TEST"),
                       QStringLiteral("DELETE FROM T;"
                                      "INSERT INTO T VALUES "
                                      "(1,'a',1),(2,NULL,1),(3,'c',2);"));
        // Clears earlier messages so each case's count stands alone.
        notifier.shown.clear();
        QString seen = QStringLiteral("-");
        bool inTransaction = false;
        // Records the number and whether gCon was in a transaction when the builder ran; an empty
        // statement makes it refuse.
        const auto build = [&](const QString& number, QStringList* batch) {
            seen = number;
            inTransaction = gCon->inTransaction();
            if (c.statement.isEmpty())
                return false;
            *batch = {c.statement.contains(QLatin1String("%1")) ? c.statement.arg(number)
                                                                : c.statement};
            return true;
        };
        EXPECT_EQ(gfEXEC_SQLS_NUMBERED(c.numberSql, build, QStringLiteral("loc"), c.expected),
                  c.result);
        EXPECT_EQ(seen, c.seen);
        // Whenever the builder was called, it ran inside the transaction.
        EXPECT_EQ(inTransaction, seen != QLatin1String("-"));
        // Every outcome, refusal included, ends the transaction.
        EXPECT_FALSE(gCon->inTransaction());
        EXPECT_EQ(table(), c.table);
        EXPECT_EQ(notifier.shown.size(), c.shown);
        EXPECT_FALSE(notifier.busy());
    }
}

// gfEXEC_SQLS_READ runs the batch and then the read in one transaction, so the read sees the
// batch's rows before the commit; a failure in either rolls back both and leaves rows empty.
TEST_P(ModDbTest, BatchAndReadShareOneTransaction) {
    const struct {
        const char* why;
        QStringList batch;
        QString read;
        bool ok;
        QString rows; // what the read gave: ids joined by ' '
        QString table;
        int shown;
    } cases[] = {
        {"written and read back",
         {QStringLiteral("DELETE FROM T"), QStringLiteral("INSERT INTO T VALUES (7,'g',1)")},
         QStringLiteral("SELECT id FROM T"),
         true,
         QStringLiteral("7"),
         QStringLiteral("7:g:1"),
         0},
        {"a failing statement",
         {QStringLiteral("DELETE FROM T"), QStringLiteral("INSERT INTO nope VALUES (1)")},
         QStringLiteral("SELECT id FROM T"),
         false,
         QString(),
         original,
         1},
        {"a failing read",
         {QStringLiteral("DELETE FROM T")},
         QStringLiteral("SELECT nope FROM T"),
         false,
         QString(),
         original,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The same reset of T before each case as in the numbered-batch test.
        createDatabase(QStringLiteral("MES_TEST"),
                       QStringLiteral("DELETE FROM T;"
                                      "INSERT INTO T VALUES "
                                      "(1,'a',1),(2,NULL,1),(3,'c',2);"));
        notifier.shown.clear();
        Recordset rows;
        EXPECT_EQ(gfEXEC_SQLS_READ(c.batch, c.read, QStringLiteral("loc"), &rows), c.ok);
        QStringList ids;
        for (int r = 0; r < rows.rowCount(); ++r)
            ids << rows.value(r, 0).toString();
        EXPECT_EQ(ids.join(QLatin1Char(' ')), c.rows);
        EXPECT_FALSE(gCon->inTransaction());
        EXPECT_EQ(table(), c.table);
        EXPECT_EQ(notifier.shown.size(), c.shown);
        EXPECT_FALSE(notifier.busy());
    }
}

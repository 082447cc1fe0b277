// The commissioning check on a fresh demo plant, and on plants spoiled one way at a time:
// each run names its own fault and no other. Each runs on the embedded backend and over ODBC
// (the SQLite ODBC driver, the server's catalogue and NOEXEC emulated by the dialect).
#include "app/check/commissioningcheck.h"

#include "core/data/odbcdrivers.h"
#include "core/data/sqliteconnection.h"
#include "core/embeddeddialect.h"
#include "core/localsettings.h"
#include "core/modbas.h"
#include "core/moddb.h"
#include "core/sqltext.h"
#include "core/tsql/tsqlodbcdialect.h"
#include "db/demoplant.h"
#include "tests/support/loopbackhttpserver.h"
#include "tests/support/odbcsqlite.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <fcntl.h>
#include <functional>
#include <sqlite3.h>
#include <sstream>
#include <stdlib.h>
#include <unistd.h>

namespace {

// Reads the whole file, or gives an empty array when it cannot be opened, so a missing file
// compares equal to an empty one.
QByteArray bytesOf(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Joins the text of each Fail line, one per line, both for failure messages and for substring
// checks on what failed.
QString failures(const CheckReport& r) {
    QString out;
    for (const CheckLine& l : r.find(CheckLine::Level::Fail))
        out += l.text() + QLatin1Char('\n');
    return out;
}

class CommissioningCheckTest : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        // Over ODBC, a missing SQLite ODBC driver stops SetUp here with a hint, rather than
        // failing every check later.
        if (backend() == Backend::Odbc)
            ASSERT_TRUE(OdbcDrivers::registered().contains(QLatin1String(OdbcSqlite::kDriver)))
                << "the SQLite ODBC driver is not registered (scripts/install-deps)";
        createPlantDatabase(QStringLiteral("MES_TALVEN"),
                            DemoPlant::sql(QDate(2024, 3, 5), QStringLiteral(MES_DEMO_PICTURES)));
        web.serve("/TALVEN/Report_TALVEN_Version.txt", 200, "1.00");
        web.serve("/PLX/no_photo.gif", 200, "GIF89a", "image/gif");
        LocalSettings& s = LocalSettings::current();
        s.webServer = web.url(QString());
        s.localIp = QStringLiteral("127.0.0.1");
        QDir(folder()).mkpath(QStringLiteral("img"));
        // A pseudo terminal stands in for the label printer's serial port.
        m_pty = posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(m_pty, 0);
        ASSERT_EQ(grantpt(m_pty), 0);
        ASSERT_EQ(unlockpt(m_pty), 0);
        s.labelPort = QString::fromLocal8Bit(ptsname(m_pty));
        if (backend() == Backend::Odbc)
            OdbcSqlite::installForHelpers();
    }
    // Embedded unless a parameterised subclass overrides it; SetUp reads it through the virtual
    // call.
    virtual Backend backend() const { return Backend::Embedded; }
    void TearDown() override {
        if (m_pty >= 0)
            ::close(m_pty);
        // Gives the owner write permission again, in case the FileReadOnly spoil removed it,
        // before the base TearDown runs.
        QFile(dbFile()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        TestEnv::TearDown();
    }

    LoopbackHttpServer web;
    int m_pty = -1;
};

class BackendCheckTest : public CommissioningCheckTest,
                         public ::testing::WithParamInterface<Backend> {
protected:
    Backend backend() const override { return GetParam(); }
};

TEST_P(BackendCheckTest, AFreshPlantPassesEveryCheck) {
    // The file's bytes are kept so the end of the test can show that the check only reads.
    const QByteArray before = bytesOf(dbFile());
    const CheckReport r = runCommissioningCheck();
    EXPECT_EQ(r.exitCode(), 0) << r.text().toStdString();
    EXPECT_TRUE(r.find(CheckLine::Level::Warn).isEmpty()) << r.text().toStdString();
    // Every check of every kind ran: the samples, the catalogue and the surroundings.
    EXPECT_EQ(r.find(CheckLine::Level::Ok, QStringLiteral("statement ")).size(),
              allSamples().size());
    for (const char* what :
         {"connection", "server clock", "schema B_EQUIPMENT", "rights", "machines of 127.0.0.1",
          "web ", "picture folder ", "label port ", "error log folder "})
        EXPECT_EQ(r.find(CheckLine::Level::Ok, QString::fromLatin1(what)).size() > 0, true)
            << what << "\n"
            << r.text().toStdString();
    EXPECT_TRUE(r.text().contains(QStringLiteral("R001 프레스 1호기 (300T)")))
        << r.text().toStdString();
    // Only over ODBC does the report have two Ok lines about the server, and it names the
    // database.
    if (GetParam() == Backend::Odbc) {
        EXPECT_EQ(r.find(CheckLine::Level::Ok, QStringLiteral("server")).size(), 2)
            << r.text().toStdString();
        EXPECT_TRUE(r.text().contains(QStringLiteral("database MES_TALVEN")))
            << r.text().toStdString();
    }
    // Nothing was written.
    EXPECT_EQ(bytesOf(dbFile()), before);

    // The JSON form carries the same exit code and one entry per report line.
    const QJsonObject json = QJsonDocument::fromJson(r.json()).object();
    EXPECT_EQ(json.value(QStringLiteral("exit")).toInt(), 0);
    EXPECT_EQ(json.value(QStringLiteral("checks")).toArray().size(), r.lines.size());
}

// One way to spoil a fresh plant, the check that must name it, and what every failing line
// names (the consequences of a missing table or column name it too); over ODBC the rights
// are the server's answers, table by table.
struct Spoil {
    const char* name;
    // Changes the database file or the local settings before the check runs. It takes the backend
    // because read-only access is made differently for each.
    std::function<void(const QString& dbFile, Backend)> apply;
    // Matched against the joined failure lines after a "FAIL " prefix.
    const char* failing;
    const char* mentions;
    // When set, replaces mentions over ODBC only; null keeps mentions for both backends.
    const char* odbcMentions = nullptr;
};

// Native SQLite on the plant's file, with the dialect's collation registered.
void native(const QString& file, const char* sql) {
    // The file is opened directly rather than through the backend under test, so each spoil alters
    // the file the same way for both backends.
    SqliteConnection c(QString(), QString(), embeddedDialect());
    c.setFile(file);
    DbError e;
    ASSERT_TRUE(c.open(&e)) << e.description.toStdString();
    // sqlite3_exec runs each statement of the string in turn, which lets a spoil drop an index
    // before its column.
    ASSERT_EQ(sqlite3_exec(c.handle(), sql, nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(c.handle());
}

// The file made read-only for the embedded backend (whose owner could still write it), and
// opened read-only by the driver over ODBC (a URI with mode=ro).
void openReadOnly(const QString& db, Backend backend) {
    if (backend == Backend::Embedded) {
        // Read-only for owner and user, so the embedded check must report that the file cannot be
        // opened for writing.
        QFile(db).setPermissions(QFile::ReadOwner | QFile::ReadUser);
        return;
    }
    // Over ODBC the file stays writable. Each later connection comes from this factory, which
    // opens it read-only through the driver, so the rights check sees refused writes.
    setConnectionFactory([db]() -> std::unique_ptr<Connection> {
        auto c = std::make_unique<OdbcConnection>(std::make_unique<TsqlOdbcDialect>());
        c->setConnectionString(OdbcSqlite::connectionString(
            QStringLiteral("file:") + db + QStringLiteral("?mode=ro"), false));
        return c;
    });
}

const Spoil kSpoils[] = {
    {"DroppedTable", [](const QString& db, Backend) { native(db, "DROP TABLE B_BIGADONG"); },
     "schema B_BIGADONG: table missing", "B_BIGADONG"},
    {"DroppedColumn",
     [](const QString& db, Backend) {
         // The index on img_ip goes first, because SQLite refuses to drop an indexed column.
         native(db, "DROP INDEX IX_B_EQUIPMENT_img_ip; ALTER TABLE B_EQUIPMENT DROP COLUMN img_ip");
     },
     "schema B_EQUIPMENT: column img_ip missing", "img_ip"},
    {"ColumnOfAnotherType",
     [](const QString& db, Backend) {
         // Re-adding img_ip as int keeps the column present but of another type, which the check
         // reports as whole number.
         native(db, "DROP INDEX IX_B_EQUIPMENT_img_ip; ALTER TABLE B_EQUIPMENT DROP COLUMN img_ip;"
                    "ALTER TABLE B_EQUIPMENT ADD COLUMN img_ip int");
     },
     "schema B_EQUIPMENT: column img_ip is whole number", "img_ip"},
    {"FileReadOnly", openReadOnly, "rights", "cannot be opened for writing",
     "no INSERT on P_BADQTY"},
    {"WebServerUnreachable",
     [](const QString&, Backend) {
         // Port 9 on loopback, where the test expects nothing to listen, so only the web check
         // fails.
         LocalSettings::current().webServer = QStringLiteral("http://127.0.0.1:9");
     },
     "web http://127.0.0.1:9/", "127.0.0.1:9"},
    {"LabelPortMissing",
     [](const QString&, Backend) {
         LocalSettings::current().labelPort = QStringLiteral("/dev/nonexistent-label-port");
     },
     "label port /dev/nonexistent-label-port", "label port"},
};

class SpoiltPlantTest : public CommissioningCheckTest,
                        public ::testing::WithParamInterface<std::tuple<Backend, Spoil>> {
protected:
    Backend backend() const override { return std::get<0>(GetParam()); }
};

// Each spoil must give exit code 1 and its own FAIL line. Every failing line must mention the
// spoil's subject, so one fault never shows up as another.
TEST_P(SpoiltPlantTest, NamesItsOwnFaultAndNoOther) {
    const Spoil& spoil = std::get<1>(GetParam());
    spoil.apply(dbFile(), backend());
    const CheckReport r = runCommissioningCheck();
    EXPECT_EQ(r.exitCode(), 1) << r.text().toStdString();
    const QString f = failures(r);
    EXPECT_TRUE(f.contains(QStringLiteral("FAIL ") + QString::fromUtf8(spoil.failing)))
        << f.toStdString();
    // For FileReadOnly over ODBC, each failing line must contain "no INSERT on P_BADQTY"; on the
    // embedded backend it must contain "cannot be opened for writing".
    const char* mentions =
        backend() == Backend::Odbc && spoil.odbcMentions ? spoil.odbcMentions : spoil.mentions;
    for (const CheckLine& l : r.find(CheckLine::Level::Fail))
        EXPECT_TRUE(l.text().contains(QString::fromUtf8(mentions)))
            << "another fault named: " << l.text().toStdString();
}

// Six spoils on two backends give twelve cases. Each is named as backend, underscore, spoil name,
// so a failure says which pair broke.
INSTANTIATE_TEST_SUITE_P(Spoils, SpoiltPlantTest,
                         ::testing::Combine(::testing::Values(Backend::Embedded, Backend::Odbc),
                                            ::testing::ValuesIn(kSpoils)),
                         [](const auto& info) {
                             std::ostringstream name;
                             name << std::get<0>(info.param) << '_' << std::get<1>(info.param).name;
                             return name.str();
                         });

// Adds a statement with a misspelt column to the real samples. Only that statement may fail, and
// its reason must carry the misspelt name.
TEST_P(BackendCheckTest, AMisspeltColumnInABuilderIsCaughtByName) {
    QList<SampleStatement> samples = allSamples();
    samples << SampleStatement{
        "misspelt_machine_list", [] {
            return SqlText()
                .lines({"select equipment_code, equipmnet_name", "from B_EQUIPMENT"})
                .text();
        }};
    const CheckReport r = runCommissioningCheck(samples);
    EXPECT_EQ(r.exitCode(), 1);
    const QList<CheckLine> failed = r.find(CheckLine::Level::Fail);
    ASSERT_EQ(failed.size(), 1) << r.text().toStdString();
    EXPECT_EQ(failed[0].what, QStringLiteral("statement misspelt_machine_list"));
    EXPECT_TRUE(failed[0].why.contains(QStringLiteral("equipmnet_name")))
        << failed[0].why.toStdString();
}

// A database name absent from the plant stops the run at the connection with code 2, leaving a
// single line that gives a reason.
TEST_P(BackendCheckTest, AMissingDatabaseEndsWithTwo) {
    gsDB_NAME = QStringLiteral("MES_MISSING");
    const CheckReport r = runCommissioningCheck();
    EXPECT_EQ(r.exitCode(), 2);
    ASSERT_EQ(r.lines.size(), 1);
    EXPECT_EQ(r.lines[0].what, QStringLiteral("connection"));
    EXPECT_FALSE(r.lines[0].why.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Backends, BackendCheckTest,
                         ::testing::Values(Backend::Embedded, Backend::Odbc),
                         ::testing::PrintToStringParamName());

} // namespace

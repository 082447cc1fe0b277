// The end batch of a finished product with five material rows (lot and stock statements,
// line, run and mould shots in one transaction) on stock ledgers of 10 000 and of 1 000 000
// S_PRODUCT_STORE rows, side by side in one run. Each figure is the median of its
// iterations; the 1 000 000 figure also gives its ratio to the 10 000 one.
#include "core/data/sqliteconnection.h"
#include "core/embeddeddialect.h"
#include "core/localsettings.h"
#include "core/modbas.h"
#include "core/moddb.h"
#include "core/platform/apppaths.h"
#include "db/dbscripts.h"
#include "domain/production/endingsql.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <vector>

namespace {
// createPlant's SQL also writes 1000 literally, in n % 1000 and n / 1000, alongside this constant.
constexpr int kProducts = 1000;
constexpr int kMaterials = 5;
QString gDataFolder;
// Each benchmark run stores its median here, so a later ledger size can give its ratio to the 10
// 000-row one.
std::map<int, double> gMedians; // ledger rows -> ms

QString databaseName(int rows) {
    return QStringLiteral("bench_end_") + QString::number(rows);
}

// Runs raw SQL on the open handle, outside the connection's own execute. Any failure ends the
// program with SQLite's message.
void native(sqlite3* db, const QString& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK)
        qFatal("benchmark data: %s", error);
}

// Products A0000 .. A0999; the ledger's rows spread over them and over about three years,
// each product's balance running. The job's line and run, and mould MD1.
void createPlant(int rows) {
    SqliteConnection c(QString(), QString(), embeddedDialect());
    c.setFile(SqliteConnection::fileFor(gDataFolder, databaseName(rows)));
    c.setCreateIfMissing(true);
    DbError e;
    if (!c.open(&e) || !c.execute(DbScripts::schema(), nullptr, &e))
        qFatal("benchmark schema: %s", qPrintable(e.description));
    // series(count) yields n from 1 to count as a recursive common table expression, placed before
    // the insert that reads it.
    const auto series = [](int count) {
        return QStringLiteral("WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s "
                              "WHERE n < ") +
               QString::number(count) + QStringLiteral(") ");
    };
    // One transaction wraps the bulk inserts, and it is committed before ANALYZE gathers the
    // planner's statistics.
    native(c.handle(), QStringLiteral("BEGIN"));
    native(c.handle(), series(kProducts) + QStringLiteral("INSERT INTO B_PRODUCT_MASTER "
                                                          "(product_code) SELECT printf('A%04d', "
                                                          "n - 1) FROM s"));
    // Ledger rows per product: 10 for 10 000 rows and 1000 for 1 000 000. Rows with the same n /
    // 1000 form one round over all products, with product n % 1000. Each round is dated later and
    // carries a higher balance. With 10 rows per product, round 5 falls 5 * 1100 / 10 = 550 days
    // in, with balance 1000060, so both sizes span about 1100 days.
    const QString perProduct = QString::number(rows / kProducts);
    native(c.handle(),
           series(rows) +
               QStringLiteral("INSERT INTO S_PRODUCT_STORE (ipgo_no, ipgo_no_sub, product_code, "
                              "ipgo_su, culgo_type, lot_no, jego_su, reg_date, last_date, "
                              "last_time, user_id) SELECT printf('R%09d', n), "
                              "printf('R%09d001', n), printf('A%04d', n % 1000), 10, "
                              "'재공품추가', 'L', 1000000 + (n / 1000 + 1) * 10, "
                              "date('2021-01-01', '+' || ((n / 1000) * 1100 / ") +
               perProduct + QStringLiteral(") || ' days'), '2021-01-01', '000000', 'U' FROM s"));
    // The job the batch ends: a line row and a run row under the id that endBatch passes as lineNo
    // and runNo, with the run's counts starting at zero.
    native(c.handle(),
           QStringLiteral("INSERT INTO B_JAKUPJISI_MASTER (prod_no, seq, product_code, end_yn) "
                          "VALUES ('20240305001', '20240305001001', 'A0000', '2');"
                          "INSERT INTO P_SANGSAN_MASTER (seq, op_seq_sub, qty, bad_qty) VALUES "
                          "('20240305001001', '20240305001001', 0, 0);"));
    native(c.handle(), QStringLiteral("COMMIT; ANALYZE"));
}

// Builds the stock and result statements for iteration n. good is 10 * n, in step with the 10 that
// deltaGood adds each call; the third iteration gives 30. The five materials are A0100 to A0500,
// using 3 to 7 each, from lot L<n>, all within the generated products.
QStringList endBatch(int n) {
    const EndingSql::Stock s{.product = QStringLiteral("A0000"),
                             .lineNo = QStringLiteral("20240305001001"),
                             .runNo = QStringLiteral("20240305001001"),
                             .deltaGood = 10,
                             .processCode = QStringLiteral("P10"),
                             .machine = QStringLiteral("E1"),
                             .today = QStringLiteral("2024-03-05"),
                             .productClass = QStringLiteral("완제품"),
                             .shift = QStringLiteral("주간"),
                             .user = QStringLiteral("U1"),
                             .nowHms = QStringLiteral("103000")};
    QList<EndingSql::Material> materials;
    for (int m = 1; m <= kMaterials; ++m)
        materials.append({QStringLiteral("A%1").arg(m * 100, 4, 10, QLatin1Char('0')), 2 + m,
                          QStringLiteral("L%1").arg(n)});
    const EndingSql::Result r{.lineNo = s.lineNo,
                              .runNo = s.runNo,
                              .product = s.product,
                              .good = 10 * n,
                              .today = s.today,
                              .now = QStringLiteral("10:30"),
                              .nowHms = s.nowHms,
                              .minutes = QStringLiteral("60"),
                              .crewSize = 1,
                              .endState = QStringLiteral("2"),
                              .orderDate = s.today,
                              .startTime = QStringLiteral("08:00"),
                              .mould = QStringLiteral("MD1"),
                              .user = s.user};
    QStringList batch;
    EndingSql::lsStockSave(s, materials, &batch);
    EndingSql::lsResultSave(r, &batch);
    return batch;
}

void BM_EndBatch(benchmark::State& state) {
    const int rows = int(state.range(0));
    // The global database name picks which prepared file gfDB_OPEN opens, through the sqlite
    // backend and data folder that main set.
    gsDB_NAME = databaseName(rows);
    gsUSER_ID = QStringLiteral("U1");
    if (!gfDB_OPEN()) {
        state.SkipWithError("the database did not open");
        return;
    }
    std::vector<double> ms;
    int n = 0;
    for (auto _ : state) {
        // The batch is built before the clock starts, so only its execution is timed.
        const QStringList batch = endBatch(++n);
        const auto start = std::chrono::steady_clock::now();
        if (!gfEXEC_SQLS(batch, QStringLiteral("bench"))) {
            state.SkipWithError("the end batch failed");
            break;
        }
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(ms.begin(), ms.end());
    // With 30 iterations this takes index 15, the upper of the two middle values.
    const double median = ms.empty() ? 0 : ms[ms.size() / 2];
    gMedians[rows] = median;
    // A batch for n = 0 is built only to report how many statements one end batch holds.
    state.counters["statements"] = double(endBatch(0).size());
    state.counters["median_ms"] = median;
    // The ratio appears only when this process has already stored a 10 000-row median.
    if (const auto small = gMedians.find(10000); rows != 10000 && small != gMedians.end())
        state.counters["ratio_to_10k"] = median / small->second;
}

BENCHMARK(BM_EndBatch)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(30);
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // ENDING_BENCH_DIR keeps the databases in that folder (to look at them afterwards).
    QTemporaryDir temporary;
    // Without the variable, the databases live in a temporary folder that is removed at exit. With
    // it they persist, and a database already there is reused rather than rebuilt.
    const QString folder = qEnvironmentVariableIsEmpty("ENDING_BENCH_DIR")
                               ? temporary.path()
                               : qEnvironmentVariable("ENDING_BENCH_DIR");
    AppPaths::setProgramFolder(folder);
    QDir(folder).mkpath(QStringLiteral("data"));
    gDataFolder = QDir(folder).filePath(QStringLiteral("data"));
    LocalSettings::current().backend = QStringLiteral("sqlite");
    LocalSettings::current().dataFolder = gDataFolder;
    for (int rows : {10000, 1000000})
        if (!QFile::exists(SqliteConnection::fileFor(gDataFolder, databaseName(rows))))
            createPlant(rows);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

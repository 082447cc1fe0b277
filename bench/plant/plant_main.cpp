// Writes years of plant history into a database that has the schema and master data:
//
//   bench_plant --db FILE --first YYYY-MM-DD --last YYYY-MM-DD [--runs-per-day N] [--lines N]
//
// Prints the rows written per table and the time taken.
#include "bench/plant/historyplant.h"
#include "core/data/sqliteconnection.h"
#include "core/embeddeddialect.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.addOptions({{QStringLiteral("db"), QStringLiteral("database file"), QStringLiteral("FILE")},
                  {QStringLiteral("first"), QStringLiteral("first day"), QStringLiteral("DATE")},
                  {QStringLiteral("last"), QStringLiteral("last day"), QStringLiteral("DATE")},
                  {QStringLiteral("runs-per-day"), QStringLiteral("jobs a day"),
                   QStringLiteral("N"), QStringLiteral("140")},
                  {QStringLiteral("lines"), QStringLiteral("machine and product lines"),
                   QStringLiteral("N"), QStringLiteral("28")}});
    p.process(app);
    HistoryPlant::Options o;
    o.first = QDate::fromString(p.value(QStringLiteral("first")), Qt::ISODate);
    o.last = QDate::fromString(p.value(QStringLiteral("last")), Qt::ISODate);
    bool number = false;
    o.runsPerDay = p.value(QStringLiteral("runs-per-day")).toInt(&number);
    bool lines = false;
    o.lines = p.value(QStringLiteral("lines")).toInt(&lines);
    if (p.value(QStringLiteral("db")).isEmpty() || !o.first.isValid() || !o.last.isValid() ||
        o.last < o.first || !number || o.runsPerDay < 1 || o.runsPerDay > 999 || !lines ||
        o.lines < 1 || o.lines > 99) {
        std::fprintf(stderr, "usage: bench_plant --db FILE --first DATE --last DATE "
                             "[--runs-per-day 1-999] [--lines 1-99]\n");
        return 2;
    }
    // Opened as the program opens it, so the dialect's collations and functions are there.
    SqliteConnection con(QString(), QString(), embeddedDialect());
    con.setFile(p.value(QStringLiteral("db")));
    DbError e;
    if (!con.open(&e)) {
        std::fprintf(stderr, "bench_plant: %s\n", qPrintable(e.description));
        return 2;
    }
    QElapsedTimer clock;
    clock.start();
    HistoryPlant plant(o);
    QString error;
    const bool ok = plant.write(con.handle(), &error);
    if (!ok) {
        std::fprintf(stderr, "bench_plant: %s\n", qPrintable(error));
        return 1;
    }
    for (const auto& [table, rows] : plant.counts())
        std::printf("%-30s %10lld\n", qPrintable(table), static_cast<long long>(rows));
    std::printf("%-30s %10.1f s\n", "written in", double(clock.elapsed()) / 1000.0);
    return 0;
}

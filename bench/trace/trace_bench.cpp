// bench_trace [finished runs] [receipt lines per material lot]
// The lot trace on a seeded synthetic plant (bills of materials four levels deep, about
// 1 000 000 S_PRODUCT_STORE rows and 300 000 lot history rows) on the embedded backend:
// traces of depth 4 in both directions from random lots (median, p95, slowest), and the
// balance check over the whole plant. TRACE_BENCH_DIR=folder keeps the database there and
// reuses it on the next run.
#include "bench/trace/syntheticplant.h"
#include "core/data/sqliteconnection.h"
#include "core/embeddeddialect.h"
#include "db/dbscripts.h"
#include "domain/trace/lottrace.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <random>

namespace {

constexpr int kTraces = 300;

SyntheticPlant::Options benchPlant(int finishedRuns, int pallets) {
    SyntheticPlant::Options o;
    o.seed = 20240101;
    o.finishedRuns = finishedRuns;
    o.materials = 400;
    o.semis1 = 300;
    o.semis2 = 200;
    o.finished = 100;
    o.palletsPerLot = pallets; // resin bags and coils: a receipt line each
    return o;
}

void fail(const QString& what) {
    std::fprintf(stderr, "bench_trace: %s\n", qPrintable(what));
    std::exit(1);
}

void create(const QString& file, const SyntheticPlant& plant) {
    SqliteConnection c(QString(), QString(), embeddedDialect());
    c.setFile(file);
    c.setCreateIfMissing(true);
    DbError e;
    if (!c.open(&e) || !c.execute(DbScripts::schema(), nullptr, &e))
        fail(e.description);
    QString error;
    if (!plant.write(c.handle(), &error))
        fail(error);
}

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int finishedRuns = argc > 1 ? std::atoi(argv[1]) : 11500;
    const int pallets = argc > 2 ? std::atoi(argv[2]) : 33;
    QTemporaryDir temp;
    const QString dir = qEnvironmentVariable("TRACE_BENCH_DIR", temp.path());
    QDir().mkpath(dir);
    const QString file =
        dir + QStringLiteral("/bench_trace_%1_%2.sqlite").arg(finishedRuns).arg(pallets);
    QElapsedTimer t;
    t.start();
    const SyntheticPlant plant(benchPlant(finishedRuns, pallets));
    std::printf("plant: %lld ledger rows, %lld lot history rows, %lld runs (generated in %.1f s)\n",
                qint64(plant.ledger().size()), qint64(plant.history().size()),
                qint64(plant.runs().size()), double(t.elapsed()) / 1000);
    if (!QFile::exists(file)) {
        t.restart();
        create(file, plant);
        std::printf("written in %.1f s\n", double(t.elapsed()) / 1000);
    }
    SqliteConnection con(QString(), QString(), embeddedDialect());
    con.setFile(file);
    DbError e;
    if (!con.open(&e))
        fail(e.description);

    const QList<LotKey> lots = plant.lots();
    std::mt19937 random(42);
    std::vector<double> ms;
    qint64 nodes = 0;
    for (int i = 0; i < kTraces; ++i) {
        const LotKey lot = lots[int(random() % quint32(lots.size()))];
        TraceResult r;
        QString error;
        t.restart();
        if (!LotTrace(con).run({lot.lot, lot.product, TraceDirection::Both, 4}, &r, &error))
            fail(error);
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
        nodes += r.nodes.size();
    }
    std::printf("trace depth 4 both directions, %d random lots (%.1f lots per trace): median "
                "%.1f ms, p95 %.1f ms, slowest %.1f ms\n",
                kTraces, double(nodes) / kTraces, percentile(ms, 0.5), percentile(ms, 0.95),
                percentile(ms, 1.0));
    t.restart();
    QList<TraceFlag> flags;
    QString error;
    if (!LotTrace::checkPlant(con, &flags, &error))
        fail(error);
    std::printf("balance check of the whole plant: %.1f s, %lld flag(s)\n",
                double(t.elapsed()) / 1000, qint64(flags.size()));
    return 0;
}

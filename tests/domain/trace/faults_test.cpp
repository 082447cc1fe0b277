/*
 * Checks that the plant consistency check and the lot trace both report each kind of broken
 * record. A clean synthetic plant is written again for every fault, and checkPlant must find no
 * flag on it. One SQLite edit then breaks it, and both checkPlant and a two-level trace around a
 * chosen lot must name the expected flag. The rows each fault touches come from target(), which
 * picks a run whose semi-finished lot a later run consumed, so the damage reaches a producer and
 * its consumer. The whole test runs once per backend.
 */
#include "domain/trace/lottrace.h"
#include "tests/domain/trace/syntheticfixture.h"

#include <QSet>

namespace {

// Keeps only the flag names, so a check can ask whether a kind of flag was raised at all, however
// often and on whichever lots.
QSet<QString> names(const QList<TraceFlag>& flags) {
    QSet<QString> out;
    for (const TraceFlag& f : flags)
        out.insert(f.name);
    return out;
}

// The faults are made on one run's rows: its first material issue and the genealogy row for
// it, and its receipt; the run made a semi-finished lot that a later run consumed.
struct Target {
    SyntheticPlant::Run run;
    LedgerRow issue;
    LedgerRow receipt;
};

// Returns the first run whose made product starts with 'S' and whose lot appears as consumed in
// some history row. idx 0 marks a row not yet found, so the first ledger row issued to that run
// and the first received by it are kept. When no run qualifies it returns an empty Target, which
// the test's idx assertions reject.
Target target(const SyntheticPlant& plant) {
    QSet<LotKey> consumed;
    for (const HistoryRow& h : plant.history())
        consumed.insert(h.consumed);
    for (const SyntheticPlant::Run& r : plant.runs()) {
        if (!r.made.product.startsWith(QLatin1Char('S')) || !consumed.contains(r.made))
            continue;
        Target t{r, {}, {}};
        for (const LedgerRow& l : plant.ledger()) {
            if (l.issueRun == r.run && t.issue.idx == 0)
                t.issue = l;
            if (l.receiptRun == r.run && t.receipt.idx == 0)
                t.receipt = l;
        }
        return t;
    }
    return {};
}

struct Fault {
    const char* name;
    QString sql;  // SQLite text run on the clean plant
    QString flag; // what the check must name
    LotKey lot;   // a lot whose trace must carry the flag in its notes
};

class TraceFaults : public SyntheticFixture, public ::testing::WithParamInterface<Backend> {};

TEST_P(TraceFaults, CleanPlantHasNoFlagAndEachFaultIsNamed) {
    const SyntheticPlant plant(smallPlant(5));
    const Target t = target(plant);
    // Both rows must exist; otherwise the fault SQL below would be built from empty values and
    // would change nothing.
    ASSERT_GT(t.issue.idx, 0);
    ASSERT_GT(t.receipt.idx, 0);
    const LotKey material{t.issue.product, t.issue.lot};
    // The run number is quoted once here so it can be pasted into each SQL text as a literal.
    const QString run = QStringLiteral("'") + t.run.run + QStringLiteral("'");
    // Selects a single genealogy row: the lowest rowid linking this run to the issued material
    // lot, so the first fault deletes exactly one record.
    const QString historyRow =
        QStringLiteral(
            "(SELECT min(rowid) FROM S_LOT_HISTORY WHERE ipgo_no_sub = %1 AND culgo_product_code = "
            "'%2' AND culgo_lot_no = '%3')")
            .arg(run, material.product, material.lot);
    // Each fault pairs one SQL edit with the flag it must cause and the lot whose trace must
    // report it. For example, the duplicated issue copies every column but idx, so the material
    // lot shows one more issue than its history rows. The M000 receipt gives the run's lot number
    // a second product from outside the runs.
    const QList<Fault> faults{
        {"deleted history row",
         QStringLiteral("DELETE FROM S_LOT_HISTORY WHERE rowid = ") + historyRow,
         QStringLiteral("issue-without-history"), material},
        // The backward tree of the run's lot loses the branch: the run is judged with it.
        {"run's history removed",
         QStringLiteral("DELETE FROM S_LOT_HISTORY WHERE ipgo_no_sub = ") + run,
         QStringLiteral("issue-without-history"), t.run.made},
        {"issue posted twice",
         QStringLiteral("INSERT INTO S_PRODUCT_STORE (culgo_no, culgo_no_sub, product_code, "
                        "culgo_su, culgo_type, lot_no, jego_su, reg_date) SELECT culgo_no, "
                        "culgo_no_sub, product_code, culgo_su, culgo_type, lot_no, jego_su, "
                        "reg_date FROM S_PRODUCT_STORE WHERE idx = %1")
             .arg(t.issue.idx),
         QStringLiteral("issue-without-history"), material},
        {"lot number reused by another product",
         QStringLiteral("INSERT INTO S_PRODUCT_STORE (product_code, ipgo_su, culgo_type, lot_no, "
                        "reg_date) VALUES ('M000', 5, '자재입고', '%1', '2024-01-01')")
             .arg(t.run.made.lot),
         QStringLiteral("lot-shared"), t.run.made},
        {"receipt removed",
         QStringLiteral("DELETE FROM S_PRODUCT_STORE WHERE ipgo_no_sub = %1").arg(run),
         QStringLiteral("run-without-receipt"), t.run.made},
        {"issue removed",
         QStringLiteral("DELETE FROM S_PRODUCT_STORE WHERE idx = %1").arg(t.issue.idx),
         QStringLiteral("history-without-issue"), material},
        {"run's issues and history removed",
         QStringLiteral("DELETE FROM S_PRODUCT_STORE WHERE culgo_no_sub = %1 AND culgo_type = "
                        "'재공품소모'; DELETE FROM S_LOT_HISTORY WHERE ipgo_no_sub = %1")
             .arg(run),
         QStringLiteral("run-without-issues"), t.run.made},
    };
    // Rewriting the plant per fault keeps faults from piling up, so each flag can only come from
    // its own edit.
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.name);
        const auto con = writePlant(plant, GetParam());
        QList<TraceFlag> flags;
        QString error;
        // The first check proves the clean plant is flag-free, so any flag after the edit is due
        // to that fault alone.
        ASSERT_TRUE(LotTrace::checkPlant(*con, &flags, &error)) << error.toStdString();
        ASSERT_TRUE(flags.isEmpty()) << flags.value(0).text.toStdString();
        // The edit goes through a separate SQLite connection on the same file while con stays
        // open; the second check reads the edited rows through con.
        native(f.sql);
        ASSERT_TRUE(LotTrace::checkPlant(*con, &flags, &error)) << error.toStdString();
        EXPECT_TRUE(names(flags).contains(f.flag)) << f.flag.toStdString();
        TraceResult result;
        // Depth 2 in both directions reaches the damaged rows from either the material lot or the
        // run's made lot.
        ASSERT_TRUE(LotTrace(*con).run({f.lot.lot, f.lot.product, TraceDirection::Both, 2}, &result,
                                       &error))
            << error.toStdString();
        EXPECT_TRUE(names(result.flags).contains(f.flag)) << f.flag.toStdString();
        // The trace judges only what it met, with the same rules: never a flag the plant lacks.
        for (const TraceFlag& tf : result.flags)
            EXPECT_TRUE(flags.contains(tf)) << tf.text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, TraceFaults,
                         ::testing::Values(Backend::Embedded, Backend::Odbc));

} // namespace

// A lot number under two products is flagged when a receipt of it came from outside the
// runs; the end's day-and-shift lot numbers, which every run of a shift receives, are not.
#include "domain/trace/balancecheck.h"

#include <gtest/gtest.h>

namespace {

// Feeds the rows into a BalanceCheck and returns the lot numbers of its lot-shared flags, in the
// order the check gives them.
QStringList sharedLots(const QList<LedgerRow>& rows) {
    BalanceCheck check;
    for (const LedgerRow& r : rows)
        check.addLedger(r);
    QStringList lots;
    for (const TraceFlag& f : check.flags())
        if (f.name == QLatin1String("lot-shared"))
            lots << f.lot.lot;
    return lots;
}

// Builds a receipt of 10 units; run stays empty for receipts that no run made.
LedgerRow receipt(qint64 idx, const char* product, const char* lot, const QString& type,
                  const char* run = "") {
    LedgerRow r;
    r.idx = idx;
    r.product = QString::fromLatin1(product);
    r.lot = QString::fromLatin1(lot);
    r.receiptRun = QString::fromLatin1(run);
    r.received = 10;
    r.type = type;
    return r;
}

TEST(SharedLots, OnlyNumbersFromOutsideTheRunsAreFlagged) {
    // The run-receipt type is taken from BalanceCheck::kRunReceipt, so the cases follow its value.
    // A number shared only by run receipts passes, and so do two receipts of one product. Any
    // outside receipt sharing a number with another product is flagged.
    const QString run = BalanceCheck::kRunReceipt;
    const QString outside = QStringLiteral("자재입고");
    const struct {
        const char* name;
        QList<LedgerRow> rows;
        QStringList flagged;
    } cases[] = {
        {"two runs of one shift",
         {receipt(1, "A", "20240305/A", run, "R1"), receipt(2, "B", "20240305/A", run, "R2")},
         {}},
        {"two materials, one supplier lot",
         {receipt(1, "M1", "L1", outside), receipt(2, "M2", "L1", outside)},
         {QStringLiteral("L1")}},
        {"a run's lot number received again as material",
         {receipt(1, "A", "20240305/A", run, "R1"), receipt(2, "M9", "20240305/A", outside)},
         {QStringLiteral("20240305/A")}},
        {"one product, two receipts",
         {receipt(1, "M1", "L1", outside), receipt(2, "M1", "L1", outside)},
         {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sharedLots(c.rows), c.flagged) << c.name;
}

} // namespace

#pragma once

#include "domain/trace/tracetypes.h"

#include <QHash>
#include <QList>
#include <QSet>

#include <optional>

// The conditions that make a lot trace wrong without anyone seeing it, judged over ledger
// and genealogy rows fed one at a time (the whole plant a chunk at a time, or the rows of the
// lots and runs of one trace):
//   lot-balance            a lot's issues exceed its receipts (its stock on hand, receipts
//                          minus issues, would be negative: a receipt missing or an issue
//                          posted twice)
//   issue-without-history  a material issue of a run with no genealogy row for it
//   history-without-issue  a genealogy row with no material issue for it
//   lot-shared             one lot number received under two products, one receipt of it
//                          not a run's output (the day-and-shift lots runs receive are
//                          shared by the runs of a shift by design)
//   run-without-receipt    a run that issued material but received nothing
//   run-without-issues     a run that received its output but issued no material
class BalanceCheck {
public:
    // The lots, lot numbers and runs whose every row has been fed: only they are judged
    // (the issues and genealogy rows of a lot and of a run included).
    struct Scope {
        QSet<LotKey> lots;
        QSet<QString> runs;
    };

    // A ledger row seen before (same idx) is ignored.
    void addLedger(const LedgerRow& row);
    void addHistory(const HistoryRow& row);

    // Every flag (scope empty: the whole of what was fed), sorted by name, product, lot, run.
    QList<TraceFlag> flags(const std::optional<Scope>& scope = std::nullopt) const;

    static const QString kRunReceipt; // culgo_type of a run's output receipt
    static const QString kRunIssue;   // culgo_type of a run's material issue

private:
    struct Link {
        QString run;
        LotKey lot;
        bool operator==(const Link&) const = default;
    };
    friend size_t qHash(const Link& l, size_t seed) { return qHashMulti(seed, l.run, l.lot); }
    struct Sums {
        double received = 0;
        double issued = 0;
    };

    void lotFlags(const std::optional<Scope>& scope, QList<TraceFlag>* out) const;
    void linkFlags(const std::optional<Scope>& scope, QList<TraceFlag>* out) const;
    void sharedFlags(const std::optional<Scope>& scope, QList<TraceFlag>* out) const;
    void runFlags(const std::optional<Scope>& scope, QList<TraceFlag>* out) const;

    QSet<qint64> m_seen;
    QHash<LotKey, Sums> m_sums;
    QHash<Link, int> m_issues;
    QHash<Link, int> m_history;
    QHash<QString, QSet<QString>> m_lotProducts; // lot number -> products with a receipt
    QSet<QString> m_outsideLots; // lot numbers with a receipt that is not a run's output
    QSet<QString> m_receiptRuns;
    QSet<QString> m_issueRuns;
};

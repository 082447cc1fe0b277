/*
 * Accumulates stock ledger rows and lot history rows, then reports where they disagree as a sorted
 * list of flags. addLedger and addHistory may be called repeatedly and in any order; ledger rows
 * are deduplicated by idx. flags() only reads the accumulated state, optionally limited to a scope
 * of lots and runs. It gathers four checks: a lot issued beyond its receipts, ledger issues
 * against lot history rows, an outside lot number received under several products, and runs that
 * issued material without receiving output or the reverse.
 */
#include "domain/trace/balancecheck.h"

#include <QStringList>

#include <algorithm>

// Compared for exact equality with LedgerRow::type to tell run output receipts and run material
// issues apart.
const QString BalanceCheck::kRunReceipt = QStringLiteral("재공품추가");
const QString BalanceCheck::kRunIssue = QStringLiteral("재공품소모");

namespace {

// No scope means every lot is in.
bool inLots(const std::optional<BalanceCheck::Scope>& scope, const LotKey& k) {
    return !scope || scope->lots.contains(k);
}

bool inRuns(const std::optional<BalanceCheck::Scope>& scope, const QString& run) {
    return !scope || scope->runs.contains(run);
}

// A material issue and its genealogy row are judged with the lot or with the run.
bool inLink(const std::optional<BalanceCheck::Scope>& scope, const QString& run, const LotKey& k) {
    // With a scope, a link is in when either its lot or its run is in scope. Without a scope,
    // every link is in.
    return inLots(scope, k) || (scope && scope->runs.contains(run));
}

QString lotText(const LotKey& k) {
    return k.product + QLatin1Char(' ') + k.lot;
}

} // namespace

void BalanceCheck::addLedger(const LedgerRow& row) {
    // A row whose idx was already added is ignored, so overlapping batches of ledger rows are not
    // counted twice.
    if (m_seen.contains(row.idx))
        return;
    m_seen.insert(row.idx);
    const LotKey key{row.product, row.lot};
    // operator[] creates a zero entry the first time a product and lot pair is seen.
    Sums& s = m_sums[key];
    s.received += row.received;
    s.issued += row.issued;
    // A row counts as a receipt of the lot when it received a quantity or names a receipt run.
    if (row.received != 0 || !row.receiptRun.isEmpty()) {
        m_lotProducts[row.lot].insert(row.product);
        // The program's own lot numbers (day and shift) are every run output's of that shift:
        // shared by design. A lot number that came from outside is not.
        if (row.type != kRunReceipt)
            m_outsideLots.insert(row.lot);
    }
    if (row.type == kRunReceipt)
        m_receiptRuns.insert(row.receiptRun);
    if (row.type == kRunIssue) {
        m_issueRuns.insert(row.issueRun);
        // Issues are counted per pair of issuing run and product-plus-lot. linkFlags compares
        // these counts with m_history.
        ++m_issues[Link{row.issueRun, key}];
    }
}

void BalanceCheck::addHistory(const HistoryRow& row) {
    // History rows are counted per pair of run and consumed lot, the same key shape as m_issues.
    ++m_history[Link{row.run, row.consumed}];
}

QList<TraceFlag> BalanceCheck::flags(const std::optional<Scope>& scope) const {
    QList<TraceFlag> out;
    lotFlags(scope, &out);
    linkFlags(scope, &out);
    sharedFlags(scope, &out);
    runFlags(scope, &out);
    // Sorting by name, lot and run makes the output independent of hash iteration order.
    std::sort(out.begin(), out.end(), [](const TraceFlag& a, const TraceFlag& b) {
        return std::tie(a.name, a.lot, a.run) < std::tie(b.name, b.lot, b.run);
    });
    return out;
}

void BalanceCheck::lotFlags(const std::optional<Scope>& scope, QList<TraceFlag>* out) const {
    for (auto it = m_sums.cbegin(); it != m_sums.cend(); ++it) {
        const Sums& s = it.value();
        // Quantities carry three decimals; anything below is rounding.
        if (!inLots(scope, it.key()) || s.issued - s.received < 0.0005)
            continue;
        out->append({QStringLiteral("lot-balance"), it.key(), QString(),
                     QStringLiteral("lot %1: received %2, issued %3, on hand %4")
                         .arg(lotText(it.key()), quantityText(s.received), quantityText(s.issued),
                              quantityText(s.received - s.issued))});
    }
}

void BalanceCheck::linkFlags(const std::optional<Scope>& scope, QList<TraceFlag>* out) const {
    for (auto it = m_issues.cbegin(); it != m_issues.cend(); ++it) {
        // value() gives 0 for a link with no history rows. Two ledger issues against one history
        // row are flagged, and equal counts are not.
        const int rows = m_history.value(it.key());
        if (inLink(scope, it.key().run, it.key().lot) && it.value() > rows)
            out->append({QStringLiteral("issue-without-history"), it.key().lot, it.key().run,
                         QStringLiteral("run %1 issued lot %2 %3 time(s), lot history has %4")
                             .arg(it.key().run, lotText(it.key().lot))
                             .arg(it.value())
                             .arg(rows)});
    }
    // The reverse check: more history rows than ledger issues for the same run and lot.
    for (auto it = m_history.cbegin(); it != m_history.cend(); ++it) {
        const int issues = m_issues.value(it.key());
        if (inLink(scope, it.key().run, it.key().lot) && it.value() > issues)
            out->append({QStringLiteral("history-without-issue"), it.key().lot, it.key().run,
                         QStringLiteral("lot history has run %1 consuming lot %2 %3 time(s), "
                                        "the ledger %4 issue(s)")
                             .arg(it.key().run, lotText(it.key().lot))
                             .arg(it.value())
                             .arg(issues)});
    }
}

void BalanceCheck::sharedFlags(const std::optional<Scope>& scope, QList<TraceFlag>* out) const {
    QSet<QString> lots;
    // Scope lots are reduced to bare lot numbers, because a shared lot spans several products.
    if (scope)
        for (const LotKey& k : scope->lots)
            lots.insert(k.lot);
    for (auto it = m_lotProducts.cbegin(); it != m_lotProducts.cend(); ++it) {
        // A lot is flagged only when it has at least two products and was received at least once
        // by a row that is not a run receipt.
        if (it.value().size() < 2 || !m_outsideLots.contains(it.key()) ||
            (scope && !lots.contains(it.key())))
            continue;
        QStringList products = it.value().values();
        products.sort();
        // The flag's key has an empty product, since it concerns the lot number under all its
        // products.
        out->append({QStringLiteral("lot-shared"), LotKey{QString(), it.key()}, QString(),
                     QStringLiteral("lot number %1 received under %2")
                         .arg(it.key(), products.join(QStringLiteral(", ")))});
    }
}

void BalanceCheck::runFlags(const std::optional<Scope>& scope, QList<TraceFlag>* out) const {
    // Scope is judged by run only. Runs in one set but not the other are flagged in each
    // direction.
    for (const QString& run : m_issueRuns)
        if (inRuns(scope, run) && !m_receiptRuns.contains(run))
            out->append({QStringLiteral("run-without-receipt"), LotKey{}, run,
                         QStringLiteral("run %1 issued material but received no output").arg(run)});
    for (const QString& run : m_receiptRuns)
        if (inRuns(scope, run) && !m_issueRuns.contains(run))
            out->append({QStringLiteral("run-without-issues"), LotKey{}, run,
                         QStringLiteral("run %1 received output but issued no material").arg(run)});
}

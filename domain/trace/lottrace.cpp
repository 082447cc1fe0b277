/*
 * Reads a lot's ledger movements, genealogy rows, receipts and shipments, and walks the genealogy
 * breadth-first from each root lot to build the nodes and edges of a TraceResult. run() first
 * resets the per-trace state (the balance check and the made-from and consumed-in caches). It then
 * finds the roots, walks backward and/or forward, loads the runs met, and judges the scope. That
 * order matters: loadRuns needs every node's madeBy and every edge, and checkScope needs the run
 * names loadRuns collects. Every ledger row read along the way also goes to the BalanceCheck, and
 * checkPlant is a separate static path that feeds the whole ledger and genealogy to a fresh check.
 */
#include "domain/trace/lottrace.h"

#include "core/data/connection.h"
#include "core/data/recordset.h"
#include "domain/production/lotbarcode.h"
#include "domain/trace/lottracesql.h"

#include <QQueue>
#include <QSet>

#include <algorithm>

namespace {

// Runs per statement when a trace reads the movements and details of its runs.
constexpr int kRunsPerStatement = 200;
// Ledger rows per statement when the whole plant is checked.
constexpr int kChunkRows = 100000;

QString text(const Recordset& rs, int row, int col) {
    return rs.value(row, col).toString();
}

// The shift flag "1" and "0" each map to a shift name. Any other value, empty included (as when
// the LEFT JOIN in LotTraceSql::runs finds no work order), gives an empty name.
QString shiftName(const QString& juya) {
    if (juya == QLatin1String("1"))
        return QStringLiteral("주간");
    if (juya == QLatin1String("0"))
        return QStringLiteral("야간");
    return QString();
}

} // namespace

// LedgerRow is built positionally from columns 0 to 7 in the order of the ledger SELECT (idx,
// product_code, lot_no, ipgo_no_sub, culgo_no_sub, ipgo_su, culgo_su, culgo_type), so changing
// that column list means changing this too.
LedgerRow ledgerRow(const Recordset& rs, int row) {
    return LedgerRow{rs.value(row, 0).toLongLong(),
                     text(rs, row, 1),
                     text(rs, row, 2),
                     text(rs, row, 3),
                     text(rs, row, 4),
                     rs.value(row, 5).toDouble(),
                     rs.value(row, 6).toDouble(),
                     text(rs, row, 7)};
}

// Column 0 is the run, columns 1 and 2 the lot the run received as output, and columns 3 and 4 the
// lot it consumed; walk relies on the first key being the made lot and the second the consumed
// one.
HistoryRow historyRow(const Recordset& rs, int row) {
    return HistoryRow{text(rs, row, 0), LotKey{text(rs, row, 1), text(rs, row, 2)},
                      LotKey{text(rs, row, 3), text(rs, row, 4)}};
}

// A scan starting with '*' that LotBarcode::parse accepts supplies both lot and material.
// Otherwise the whole trimmed text is the lot with every '*' removed, so an unparsable "*ABC*"
// still gives lot "ABC" with no product, which roots() then expands to every product of that lot.
LotTrace::Request LotTrace::fromInput(const QString& input) {
    Request r;
    const QString t = input.trimmed();
    if (t.startsWith(QLatin1Char('*'))) {
        if (const auto scan = LotBarcode::parse(t)) {
            r.lot = scan->lot;
            r.product = scan->material;
            return r;
        }
    }
    r.lot = t;
    r.lot.remove(QLatin1Char('*'));
    return r;
}

// On failure the database error's description goes to *error; every loader returns through this,
// so the first failed query stops the trace with its message.
bool LotTrace::select(const QString& sql, Recordset* rs, QString* error) {
    DbError e;
    if (m_con.select(sql, rs, &e))
        return true;
    *error = e.description;
    return false;
}

// State from a previous call must be cleared here, or m_check, m_madeFrom and m_consumedIn would
// carry old rows into this trace's walk and flags.
bool LotTrace::run(const Request& request, TraceResult* out, QString* error) {
    *out = TraceResult{};
    out->direction = request.direction;
    // A negative depth becomes 0, which loads each root but follows no genealogy row.
    out->depth = std::max(0, request.depth);
    m_direction = request.direction;
    m_check = BalanceCheck{};
    m_madeFrom.clear();
    m_consumedIn.clear();
    if (!roots(request, &out->roots, error))
        return false;
    // Each root is walked once per requested direction; nodes loaded by an earlier walk are
    // reused, because walk only loads keys not yet in out->nodes.
    for (const LotKey& root : std::as_const(out->roots)) {
        if (request.direction != TraceDirection::Forward &&
            !walk(root, true, out->depth, out, error))
            return false;
        if (request.direction != TraceDirection::Backward &&
            !walk(root, false, out->depth, out, error))
            return false;
    }
    // Sorting gives the edge lists a fixed order, independent of the QSet iteration order in walk.
    std::sort(out->backward.begin(), out->backward.end());
    std::sort(out->forward.begin(), out->forward.end());
    // loadRuns must run before checkScope: it fills m_runNames and feeds the runs' movements and
    // genealogy that the scope then counts as complete.
    return loadRuns(out, error) && checkScope(out, error);
}

// Every product with a receipt of the lot number, whether work in process or material, becomes a
// root, so a lot number received under two products gives two roots.
bool LotTrace::roots(const Request& request, QList<LotKey>* out, QString* error) {
    if (request.lot.trimmed().isEmpty()) {
        *error = QStringLiteral("no lot number given");
        return false;
    }
    Recordset rs;
    if (!select(LotTraceSql::productsOfLot(request.lot), &rs, error))
        return false;
    QStringList products;
    for (int r = 0; r < rs.rowCount(); ++r)
        products << text(rs, r, 0);
    if (!request.product.isEmpty()) {
        // The scan may carry the part number instead of the product code.
        Recordset p;
        if (!select(LotTraceSql::product(request.product), &p, error))
            return false;
        // wanted holds the given value plus the code of every product whose part number matches it
        // case-insensitively; for example, a scan carrying part number "P-1" of product "A100"
        // keeps "A100" among the lot's products.
        QStringList wanted{request.product};
        for (int r = 0; r < p.rowCount(); ++r)
            if (text(p, r, 1).compare(request.product, Qt::CaseInsensitive) == 0)
                wanted << text(p, r, 0);
        products.removeIf(
            [&](const QString& code) { return !wanted.contains(code, Qt::CaseInsensitive); });
    }
    // With no product left, the message names the lot and, if one was asked for, the product, for
    // example "lot L1 has no receipt of P-1".
    if (products.isEmpty()) {
        *error = QStringLiteral("lot %1 has no receipt%2")
                     .arg(request.lot, request.product.isEmpty()
                                           ? QString()
                                           : QStringLiteral(" of ") + request.product);
        return false;
    }
    for (const QString& code : std::as_const(products))
        out->append(LotKey{code, request.lot});
    return true;
}

// level holds the hop count at which each lot was first reached, so a lot reachable by two paths
// is expanded once, at its shortest distance; lots at the depth limit are loaded but not expanded.
bool LotTrace::walk(const LotKey& root, bool backward, int depth, TraceResult* out,
                    QString* error) {
    QHash<LotKey, int> level{{root, 0}};
    QQueue<LotKey> queue;
    queue.enqueue(root);
    QSet<TraceEdge> edges;
    while (!queue.isEmpty()) {
        const LotKey key = queue.dequeue();
        // Loading on dequeue also fills m_madeFrom and m_consumedIn for this key before they are
        // read below.
        if (!out->nodes.contains(key) && !load(key, out, error))
            return false;
        const int at = level.value(key);
        if (at >= depth)
            continue;
        for (const HistoryRow& h : backward ? m_madeFrom.value(key) : m_consumedIn.value(key)) {
            const LotKey next = backward ? h.consumed : h.made;
            // Edges are stored as made, consumed, run in both directions, and are kept even when
            // next was already reached, so links between branches are not lost.
            edges.insert(TraceEdge{h.made, h.consumed, h.run});
            if (!level.contains(next)) {
                level.insert(next, at + 1);
                queue.enqueue(next);
            }
        }
    }
    // Two roots (one lot number of two products) may share branches: each edge once.
    QList<TraceEdge>& list = backward ? out->backward : out->forward;
    // Only edges not yet in the list are appended, so the list accumulates across roots without
    // duplicates.
    const QSet<TraceEdge> known(list.cbegin(), list.cend());
    for (const TraceEdge& e : std::as_const(edges))
        if (!known.contains(e))
            list.append(e);
    return true;
}

// Sums received and issued over the lot's ledger rows (each row also fed to the check) and records
// the runs whose output receipt it was, then adds neighbours, product data and receipts.
bool LotTrace::load(const LotKey& key, TraceResult* out, QString* error) {
    TraceNode node;
    node.key = key;
    QList<LedgerRow> rows;
    if (!feedLedger(LotTraceSql::lotMovements(key.product, key.lot), &rows, error))
        return false;
    for (const LedgerRow& r : std::as_const(rows)) {
        node.received += r.received;
        node.issued += r.issued;
        if (r.type == BalanceCheck::kRunReceipt && !node.madeBy.contains(r.receiptRun))
            node.madeBy << r.receiptRun;
    }
    // On hand is received minus issued; for example, 100 received and 30 issued give 70, and more
    // issues than receipts give a negative value.
    node.onHand = node.received - node.issued;
    QList<HistoryRow> madeFrom;
    QList<HistoryRow> consumedIn;
    if (!loadNeighbours(key, &madeFrom, &consumedIn, error) ||
        !loadProduct(key.product, &node, error) ||
        !loadLines(LotTraceSql::materialReceipts(key.product, key.lot), &node.materialReceipts,
                   error) ||
        !loadLines(LotTraceSql::goodsReceipts(key.product, key.lot), &node.goodsReceipts, error))
        return false;
    // Runs found only in genealogy rows are added as well, so madeBy lists each producing run
    // once, in first-seen order.
    for (const HistoryRow& h : std::as_const(madeFrom))
        if (!node.madeBy.contains(h.run))
            node.madeBy << h.run;
    // Shipments carry no lot, so when tracing forward, every shipment of the product from the
    // earliest finished-goods receipt date on is taken; this is skipped for backward-only traces
    // or when the lot has no goods receipt.
    if (m_direction != TraceDirection::Backward && !node.goodsReceipts.isEmpty()) {
        QString first = node.goodsReceipts.first().date;
        for (const StockLine& g : std::as_const(node.goodsReceipts))
            first = std::min(first, g.date);
        if (!loadLines(LotTraceSql::shipments(key.product, first), &node.shipments, error))
            return false;
    }
    // The caches and the node are stored only after every query succeeded, so a failed load leaves
    // no partial entry.
    m_madeFrom.insert(key, madeFrom);
    m_consumedIn.insert(key, consumedIn);
    out->nodes.insert(key, node);
    return true;
}

// Both directions are read together, so a node loaded by either walk can serve the other without
// another query.
bool LotTrace::loadNeighbours(const LotKey& key, QList<HistoryRow>* madeFrom,
                              QList<HistoryRow>* consumedIn, QString* error) {
    Recordset rs;
    if (!select(LotTraceSql::madeFrom(key.product, key.lot), &rs, error))
        return false;
    for (int r = 0; r < rs.rowCount(); ++r)
        madeFrom->append(historyRow(rs, r));
    if (!select(LotTraceSql::consumedIn(key.product, key.lot), &rs, error))
        return false;
    for (int r = 0; r < rs.rowCount(); ++r)
        consumedIn->append(historyRow(rs, r));
    return true;
}

// Each line is number, date and quantity in columns 0 to 2, the shape selected by the receipt and
// shipment queries.
bool LotTrace::loadLines(const QString& sql, QList<StockLine>* out, QString* error) {
    Recordset rs;
    if (!select(sql, &rs, error))
        return false;
    for (int r = 0; r < rs.rowCount(); ++r)
        out->append(StockLine{text(rs, r, 0), text(rs, r, 1), rs.value(r, 2).toDouble()});
    return true;
}

// product() matches by code or by part number, so only the row whose code equals this one names
// the node; with no such row, partNo and name stay empty.
bool LotTrace::loadProduct(const QString& code, TraceNode* node, QString* error) {
    Recordset rs;
    if (!select(LotTraceSql::product(code), &rs, error))
        return false;
    for (int r = 0; r < rs.rowCount(); ++r)
        if (text(rs, r, 0) == code) {
            node->partNo = text(rs, r, 1);
            node->name = text(rs, r, 2);
        }
    return true;
}

// Callers that pass nullptr want only the check fed; the rows are still parsed the same way.
bool LotTrace::feedLedger(const QString& sql, QList<LedgerRow>* rows, QString* error) {
    Recordset rs;
    if (!select(sql, &rs, error))
        return false;
    for (int r = 0; r < rs.rowCount(); ++r) {
        const LedgerRow row = ledgerRow(rs, r);
        m_check.addLedger(row);
        if (rows)
            rows->append(row);
    }
    return true;
}

// Collects every run met, from each node's producers and each edge, drops the empty name, and
// sorts the list so the batches are stable.
bool LotTrace::loadRuns(TraceResult* out, QString* error) {
    QSet<QString> runs;
    for (const TraceNode& n : std::as_const(out->nodes))
        for (const QString& r : n.madeBy)
            runs.insert(r);
    for (const QList<TraceEdge>* edges : {&out->backward, &out->forward})
        for (const TraceEdge& e : *edges)
            runs.insert(e.run);
    QStringList all = runs.values();
    all.removeAll(QString());
    all.sort();
    m_runNames = all;
    // Runs go in batches of kRunsPerStatement; for example, 450 runs give statements for runs 0 to
    // 199, 200 to 399 and 400 to 449.
    for (qsizetype i = 0; i < all.size(); i += kRunsPerStatement) {
        const QStringList part = all.mid(i, kRunsPerStatement);
        Recordset rs;
        if (!select(LotTraceSql::runHistory(part), &rs, error))
            return false;
        for (int r = 0; r < rs.rowCount(); ++r)
            m_check.addHistory(historyRow(rs, r));
        if (!select(LotTraceSql::runs(part), &rs, error) ||
            !feedLedger(LotTraceSql::runMovements(part), nullptr, error))
            return false;
        // A run missing from the run table gets no RunInfo entry, but stays in m_runNames and
        // therefore in the scope.
        for (int r = 0; r < rs.rowCount(); ++r) {
            const QString run = text(rs, r, 0);
            out->runs.insert(run, RunInfo{run, text(rs, r, 1), shiftName(text(rs, r, 2)),
                                          text(rs, r, 3), text(rs, r, 4), text(rs, r, 5),
                                          text(rs, r, 6), text(rs, r, 7), text(rs, r, 8)});
        }
    }
    return true;
}

// The scope is every traced lot and every run met; only rows within it are judged, so flags
// reflect what this trace fully read.
bool LotTrace::checkScope(TraceResult* out, QString* error) {
    BalanceCheck::Scope scope;
    QSet<QString> lotNumbers;
    for (const TraceNode& n : std::as_const(out->nodes)) {
        scope.lots.insert(n.key);
        lotNumbers.insert(n.key.lot);
    }
    // Every run met, also one missing from the run table; their movements and genealogy rows
    // were all read. A lot's genealogy rows of other runs complete its own.
    for (const QString& run : std::as_const(m_runNames))
        scope.runs.insert(run);
    // Genealogy rows that consumed a traced lot under runs outside the scope are fed so the lot's
    // own genealogy is complete, while rows of scoped runs were already fed by loadRuns and are
    // skipped rather than fed twice.
    for (const QList<HistoryRow>& rows : std::as_const(m_consumedIn))
        for (const HistoryRow& h : rows)
            if (!scope.runs.contains(h.run))
                m_check.addHistory(h);
    // Each lot number's receipts under any product are fed, so the check can see one number
    // received under several products.
    for (const QString& lot : std::as_const(lotNumbers))
        if (!feedLedger(LotTraceSql::lotNumberReceipts(lot), nullptr, error))
            return false;
    out->flags = m_check.flags(scope);
    return true;
}

// Keyset paging on idx: each chunk asks for the rows after the last idx seen.
bool LotTrace::checkPlant(Connection& con, QList<TraceFlag>* flags, QString* error) {
    BalanceCheck check;
    qint64 after = -1;
    DbError e;
    for (;;) {
        Recordset rs;
        if (!con.select(LotTraceSql::ledgerChunk(after, kChunkRows), &rs, &e)) {
            *error = e.description;
            return false;
        }
        for (int r = 0; r < rs.rowCount(); ++r)
            check.addLedger(ledgerRow(rs, r));
        // A chunk shorter than kChunkRows ends the loop; for example, 250000 rows give chunks of
        // 100000, 100000 and 50000, and an exact multiple costs one more, empty, query.
        if (rs.rowCount() < kChunkRows)
            break;
        // The last row holds the highest idx only because ledgerChunk orders by idx.
        after = rs.value(rs.rowCount() - 1, 0).toLongLong();
    }
    Recordset history;
    if (!con.select(LotTraceSql::allHistory(), &history, &e)) {
        *error = e.description;
        return false;
    }
    for (int r = 0; r < history.rowCount(); ++r)
        check.addHistory(historyRow(history, r));
    *flags = check.flags();
    return true;
}

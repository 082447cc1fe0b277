#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <tuple>

// A lot is a lot number of one product: the same number is used by every product made on
// the same day and shift, so the product code is part of its identity.
struct LotKey {
    QString product;
    QString lot;

    bool operator==(const LotKey&) const = default;
    bool operator<(const LotKey& o) const {
        return std::tie(product, lot) < std::tie(o.product, o.lot);
    }
};
size_t qHash(const LotKey& k, size_t seed = 0);

enum class TraceDirection { Backward, Forward, Both };

// One movement of the work-in-process ledger (S_PRODUCT_STORE).
struct LedgerRow {
    qint64 idx = 0;
    QString product;
    QString lot;
    QString receiptRun; // ipgo_no_sub
    QString issueRun;   // culgo_no_sub
    double received = 0;
    double issued = 0;
    QString type; // culgo_type
};

// One genealogy row (S_LOT_HISTORY): run `run` made `made` and consumed `consumed`.
struct HistoryRow {
    QString run;
    LotKey made;
    LotKey consumed;
};

// A condition under which a trace can be wrong without anyone seeing it.
struct TraceFlag {
    QString name; // lot-balance, issue-without-history, ...
    LotKey lot;
    QString run;
    QString text;

    bool operator==(const TraceFlag&) const = default;
};

struct RunInfo {
    QString run;
    QString date;
    QString shift;
    QString machine;
    QString machineName;
    QString process;
    QString processName;
    QString worker;
    QString workerName;
};

// A receipt or shipment line under a lot: material receipt, finished-goods receipt, shipment.
struct StockLine {
    QString no;
    QString date;
    double qty = 0;
};

struct TraceNode {
    LotKey key;
    QString partNo;
    QString name;
    double received = 0;
    double issued = 0;
    double onHand = 0;
    QStringList madeBy; // runs whose receipt is this lot
    QList<StockLine> materialReceipts;
    QList<StockLine> goodsReceipts;
    QList<StockLine> shipments; // possible only: shipments carry no lot
};

// A link of the genealogy: run `run` consumed `consumed` and made `made`.
struct TraceEdge {
    LotKey made;
    LotKey consumed;
    QString run;

    bool operator==(const TraceEdge&) const = default;
    bool operator<(const TraceEdge& o) const {
        return std::tie(made, consumed, run) < std::tie(o.made, o.consumed, o.run);
    }
};

size_t qHash(const TraceEdge& e, size_t seed = 0);

struct TraceResult {
    QList<LotKey> roots;
    TraceDirection direction = TraceDirection::Both;
    int depth = 0;
    QHash<LotKey, TraceNode> nodes;
    QHash<QString, RunInfo> runs;
    QList<TraceEdge> backward; // edges found walking to materials
    QList<TraceEdge> forward;  // edges found walking to products
    QList<TraceFlag> flags;
};

// Quantities without trailing zeros: "1200", "12.5".
QString quantityText(double v);

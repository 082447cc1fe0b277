#pragma once

#include "domain/trace/balancecheck.h"
#include "domain/trace/tracetypes.h"

#include <QHash>
#include <QString>
#include <QStringList>

class Connection;
class Recordset;

// Walks the genealogy written at every middle end and end: backward from a lot to the
// material lots that went into it and their receipts, forward to the lots it went into,
// their finished-goods receipts and the shipments that may hold them. Every lot and run met
// is also judged by the balance check; its flags come with the result.
class LotTrace {
public:
    struct Request {
        QString lot;
        QString product; // product code or part number; empty: every product of the lot
        TraceDirection direction = TraceDirection::Both;
        int depth = 4;
    };

    explicit LotTrace(Connection& con) : m_con(con) {}

    // Lot and product from what was typed or scanned: the move sheet's "*LOT/product*",
    // or a lot number alone.
    static Request fromInput(const QString& text);

    bool run(const Request& request, TraceResult* out, QString* error);

    // The balance check over the whole plant: the ledger a chunk at a time, then the
    // genealogy.
    static bool checkPlant(Connection& con, QList<TraceFlag>* flags, QString* error);

private:
    bool select(const QString& sql, Recordset* rs, QString* error);
    bool roots(const Request& request, QList<LotKey>* out, QString* error);
    bool walk(const LotKey& root, bool backward, int depth, TraceResult* out, QString* error);
    bool load(const LotKey& key, TraceResult* out, QString* error);
    bool loadNeighbours(const LotKey& key, QList<HistoryRow>* madeFrom,
                        QList<HistoryRow>* consumedIn, QString* error);
    bool loadLines(const QString& sql, QList<StockLine>* out, QString* error);
    bool loadProduct(const QString& code, TraceNode* node, QString* error);
    bool loadRuns(TraceResult* out, QString* error);
    bool checkScope(TraceResult* out, QString* error);
    bool feedLedger(const QString& sql, QList<LedgerRow>* rows, QString* error);

    Connection& m_con;
    TraceDirection m_direction = TraceDirection::Both;
    BalanceCheck m_check;
    QHash<LotKey, QList<HistoryRow>> m_madeFrom;
    QHash<LotKey, QList<HistoryRow>> m_consumedIn;
    QStringList m_runNames;
};

// Rows of a Recordset as ledger and genealogy rows (the column order of LotTraceSql).
LedgerRow ledgerRow(const Recordset& rs, int row);
HistoryRow historyRow(const Recordset& rs, int row);

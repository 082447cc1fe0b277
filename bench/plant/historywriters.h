#pragma once

#include "bench/plant/rowwriter.h"

#include <QHash>
#include <QString>

// The prepared inserts of every table the history writes, and the running balances of the
// two stock ledgers.
class HistoryWriters {
public:
    explicit HistoryWriters(sqlite3* db);

    // One stock movement: a receipt (qty > 0) or an issue (qty < 0), with the product's
    // balance after it.
    void wip(const QString& no, const QString& product, qint64 qty, const QString& label,
             const QString& lot, const QString& date, const QString& time, const QString& user);
    void goods(const QString& no, const QString& product, qint64 qty, const QString& label,
               const QString& lot, const QString& date, const QString& time, const QString& user);

    RowWriter orders, runs, defects, stops, shots, sheets, sheetItems, receipts, genealogy,
        goodsReceipts;
    RowWriter wipLedger, goodsLedger, plan;

private:
    static void post(RowWriter& ledger, QHash<QString, qint64>& balances, const QString& no,
                     const QString& product, qint64 qty, const QString& label, const QString& lot,
                     const QString& date, const QString& time, const QString& user);

    QHash<QString, qint64> m_wipBalance, m_goodsBalance;
};

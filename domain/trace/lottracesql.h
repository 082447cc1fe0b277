#pragma once

#include <QString>
#include <QStringList>

// The statements of the lot trace and its balance check. Every quoted value passes through
// gfSQL_STR; the only unquoted values are numbers the program holds as integers.
namespace LotTraceSql {

// The products with a receipt of a lot number (work in process or material receipt).
QString productsOfLot(const QString& lot);
// Code, part number and name of the product with this code or part number.
QString product(const QString& code);
// Every work-in-process movement of one lot: idx, product_code, lot_no, ipgo_no_sub,
// culgo_no_sub, ipgo_su, culgo_su, culgo_type.
QString lotMovements(const QString& product, const QString& lot);
// The same columns for every movement posted by one of the runs.
QString runMovements(const QStringList& runs);
// The receipts of a lot number under any product (same columns).
QString lotNumberReceipts(const QString& lot);
// The ledger a chunk at a time in idx order: rows after `afterIdx`, at most `rows`.
QString ledgerChunk(qint64 afterIdx, int rows);
// Genealogy rows whose output is the lot (what it was made from).
QString madeFrom(const QString& product, const QString& lot);
// Genealogy rows that consumed the lot (what it went into).
QString consumedIn(const QString& product, const QString& lot);
// The genealogy rows of the runs.
QString runHistory(const QStringList& runs);
// The whole genealogy table.
QString allHistory();
// Run number, date, shift, machine, process and worker of each run.
QString runs(const QStringList& runs);
QString materialReceipts(const QString& product, const QString& lot);
QString goodsReceipts(const QString& product, const QString& lot);
// Shipments of a product from a date on.
QString shipments(const QString& product, const QString& fromDate);

} // namespace LotTraceSql

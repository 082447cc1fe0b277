#pragma once

#include "domain/trace/tracetypes.h"

#include <QDate>
#include <QList>
#include <QString>

#include <deque>
#include <random>
#include <vector>

struct sqlite3;

// A seeded synthetic plant for the lot trace: materials, two levels of semi-finished parts
// and finished products (bills of materials three to four levels deep), runs that post a
// middle end and an end each, material receipts in pallets and shipments. It keeps its own
// records (the genealogy it made, every ledger movement), from which a test builds the
// trace's expected graph without reading the database, and writes them as the terminal
// would into an embedded database that has the plant schema.
class SyntheticPlant {
public:
    struct Options {
        quint64 seed = 1;
        int finishedRuns = 100; // runs of finished products; the lower levels follow
        int materials = 40;
        int semis1 = 30;
        int semis2 = 20;
        int finished = 10;
        int palletsPerLot = 3; // receipt rows of one material lot
        QDate firstDay = QDate(2024, 1, 1);
    };
    struct Run {
        QString run;
        LotKey made;
        QString date;
        QString shift; // "1" day, "0" night
        QString machine;
        QString process;
        QString worker;
        qint64 qty = 0;
    };
    struct Receipt {
        QString no;
        QString date;
        LotKey lot;
        qint64 qty = 0;
    };
    struct Shipment {
        QString no;
        QString product;
        QString date;
        qint64 qty = 0;
    };

    explicit SyntheticPlant(const Options& o);

    // Writes every record; the database already has the schema. False with the reason.
    bool write(sqlite3* db, QString* error) const;

    const QList<Run>& runs() const { return m_runs; }
    const QList<HistoryRow>& history() const { return m_history; }
    const QList<LedgerRow>& ledger() const { return m_ledger; }
    const QList<Receipt>& materialReceipts() const { return m_materialReceipts; }
    const QList<Receipt>& goodsReceipts() const { return m_goods; }
    // Every lot with a receipt.
    QList<LotKey> lots() const;

private:
    struct Product {
        QString code;
        int level = 0;
        QList<std::pair<int, int>> bom; // component index, units per piece
    };
    struct Piece {
        QString lot;
        qint64 qty = 0;
    };

    void makeProducts();
    void produce(int product, qint64 qty, int day);
    void ensureStock(int product, qint64 qty, int day);
    void receiveMaterial(int product, qint64 qty, int day);
    void post(const Run& run, int product, qint64 qty);
    QString day(int d) const;
    QString nextRun(int d);
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    Options m_o;
    std::mt19937_64 m_random;
    std::vector<Product> m_products;
    std::vector<std::deque<Piece>> m_stock;
    QList<Run> m_runs;
    QList<HistoryRow> m_history;
    QList<LedgerRow> m_ledger;
    QList<QString> m_ledgerDates;
    QList<Receipt> m_materialReceipts;
    QList<Receipt> m_goods;
    QList<Shipment> m_shipments;
    QList<int> m_runsPerDay;
    int m_lotsReceived = 0;
};

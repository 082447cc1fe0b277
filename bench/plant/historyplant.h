#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

struct sqlite3;
class HistoryWriters;

// Years of finished production for a plant database that already holds the schema and its
// master data, written as the terminal writes a day's jobs: work orders and runs with
// defects, downtime, mould shots and an inspection sheet each, the products' month plans, material
// receipts in daily lots, stock movements with running balances (materials consumed lot by lot,
// output received, finished goods moved to stock and shipped) and the lot genealogy. Every machine
// and product pair of B_EQUIPMENT_TIME is a line; lines of its own are added up to
// `lines`, with their products, materials, moulds and bills of materials: a plant of 20 times
// the demo plant's volume has more machines, not 20 times the jobs on each. Each day every
// line runs runsPerDay / lines jobs; Sundays are off. All material lots end the day used
// up, so a terminal that works on the plant afterwards finds only the lots it was given.
class HistoryPlant {
public:
    struct Options {
        QDate first;
        QDate last;
        int runsPerDay = 140; // the demo plant's 7 a day, times 20
        int lines = 28;       // so five jobs a line and day
    };
    struct Line {
        QString machine, process, product, mould;
        QList<std::pair<QString, int>> bom; // material, units per piece
        QStringList defects;
    };

    explicit HistoryPlant(const Options& o);
    ~HistoryPlant();

    // False with the reason; the database is then left as far as it got.
    bool write(sqlite3* db, QString* error);
    // Rows written per table, in the order of first writing.
    QList<std::pair<QString, qint64>> counts() const;

private:
    void readLines(sqlite3* db);
    void addOwnLines(sqlite3* db);
    struct Job {
        const Line* line;
        int number, start, good, bad; // start: minute of the day
        quint32 h;                    // spreads codes and minutes
    };
    using Shipments = QMap<std::pair<QString, QString>, qint64>; // (product, lot) -> pieces

    void writePlans(const QDate& anyDay);
    void writeDay(const QDate& day);
    struct Facts {
        QString date, compact, prodNo, seq, shift, lot, time;
        int end = 0; // minute of the day the job ended
        bool night = false;
    };
    static Facts factsOf(const Job& j, const QDate& day);
    void writeJob(const Job& j, const QDate& day, Shipments& shipped);
    void writeOrder(const Job& j, const Facts& f);
    void writeLosses(const Job& j, const Facts& f);
    void writeSheet(const Job& j, const Facts& f);
    void postJob(const Job& j, const Facts& f, Shipments& shipped);
    void rebalance(sqlite3* db, const char* table, const QStringList& products);

    Options m_o;
    QList<Line> m_lines;
    QStringList m_stops;
    QString m_worker;
    QStringList m_earlierStock, m_earlierGoods; // products with rows before ours
    std::unique_ptr<HistoryWriters> m_w;
};

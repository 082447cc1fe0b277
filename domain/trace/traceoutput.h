#pragma once

#include "domain/trace/tracetypes.h"

#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>

// A trace result as rows of an indented tree (the screen's grid and the text output), as
// text and as JSON. A lot met a second time in the same tree is shown once more, marked,
// without its branch.
class TraceOutput {
public:
    enum class Kind { Header, Lot, Run, MaterialReceipt, GoodsReceipt, Shipment, Note };
    struct Row {
        int level = 0;
        Kind kind = Kind::Lot;
        LotKey key;
        QString partNo;
        QString name;
        QString run; // the run linking a lot to the one above it; a run row's number
        QString date;
        QString received;
        QString issued;
        QString onHand;
        QString detail;
        bool repeated = false;
        bool flagged = false;
    };

    explicit TraceOutput(const TraceResult& result) : m_result(result) {}

    QList<Row> rows() const;
    QString text() const;
    QJsonObject json() const;

    // The flags about one lot: its own, its lot number's and those of the runs that made it
    // (a run's missing genealogy row leaves this lot's branch incomplete).
    QList<TraceFlag> flagsOf(const LotKey& key) const;
    static QString flagsText(const QList<TraceFlag>& flags);

private:
    struct Child {
        LotKey key;
        QString run;
    };
    QList<Child> children(const LotKey& key, bool backward) const;
    void addTree(const LotKey& key, const QString& via, bool backward, int level,
                 QSet<LotKey>* shown, QList<Row>* out) const;
    void addDetails(const TraceNode& n, int level, QList<Row>* out) const;
    QJsonObject nodeJson(const LotKey& key, const QString& via, bool backward, int level,
                         QSet<LotKey>* shown) const;
    static QString rowText(const Row& r);

    const TraceResult& m_result;
};

QString directionName(TraceDirection d);

/*
 * Turns a TraceResult into display rows, plain text and JSON. For each root and each direction the
 * trace asked for, rows() and json() recurse over the stored edges from the root, attaching each
 * lot's quantities, runs, receipts, shipments and the flags that concern it. A per-tree shown set
 * makes a lot met a second time print only a short repeated entry. Recursion stops at the result's
 * depth, rowText renders one row, and text() and json() assemble the whole output with the flags
 * as notes after the trees.
 */
#include "domain/trace/traceoutput.h"

#include <QJsonArray>
#include <QSet>

#include <algorithm>

namespace {

QString lotText(const LotKey& k) {
    return k.product + QLatin1Char(' ') + k.lot;
}

// Shipment lines pass possible=true, adding "certain": false because they are matched by product
// and date, not by lot.
QJsonArray linesJson(const QList<StockLine>& lines, bool possible = false) {
    QJsonArray a;
    for (const StockLine& l : lines) {
        QJsonObject o{{QStringLiteral("no"), l.no},
                      {QStringLiteral("date"), l.date},
                      {QStringLiteral("qty"), l.qty}};
        if (possible)
            o.insert(QStringLiteral("certain"), false);
        a.append(o);
    }
    return a;
}

QJsonObject runJson(const RunInfo& r) {
    return {{QStringLiteral("run"), r.run},
            {QStringLiteral("date"), r.date},
            {QStringLiteral("shift"), r.shift},
            {QStringLiteral("machine"), r.machine},
            {QStringLiteral("machineName"), r.machineName},
            {QStringLiteral("process"), r.process},
            {QStringLiteral("processName"), r.processName},
            {QStringLiteral("worker"), r.worker},
            {QStringLiteral("workerName"), r.workerName}};
}

QJsonObject flagJson(const TraceFlag& f) {
    return {{QStringLiteral("name"), f.name},
            {QStringLiteral("product"), f.lot.product},
            {QStringLiteral("lot"), f.lot.lot},
            {QStringLiteral("run"), f.run},
            {QStringLiteral("text"), f.text}};
}

// Both gives backward first, then forward, so each root shows where it came from before where it
// went.
QList<bool> directions(TraceDirection d) {
    if (d == TraceDirection::Backward)
        return {true};
    if (d == TraceDirection::Forward)
        return {false};
    return {true, false};
}

} // namespace

// Both falls out of the switch to the final return, which also covers any other value.
QString directionName(TraceDirection d) {
    switch (d) {
    case TraceDirection::Backward:
        return QStringLiteral("backward");
    case TraceDirection::Forward:
        return QStringLiteral("forward");
    case TraceDirection::Both:
        break;
    }
    return QStringLiteral("both");
}

// A flag concerns a lot if it names that lot, if it names only a lot number (empty product) equal
// to this lot's number, or if its run made this lot; for example, a flag with empty product and
// lot "L1" attaches to every traced lot numbered L1. A key missing from nodes gives an empty
// madeBy.
QList<TraceFlag> TraceOutput::flagsOf(const LotKey& key) const {
    const TraceNode n = m_result.nodes.value(key);
    QList<TraceFlag> out;
    for (const TraceFlag& f : m_result.flags) {
        const bool own = f.lot == key;
        const bool number = f.lot.product.isEmpty() && !f.lot.lot.isEmpty() && f.lot.lot == key.lot;
        const bool run = !f.run.isEmpty() && n.madeBy.contains(f.run);
        if (own || number || run)
            out << f;
    }
    return out;
}

// Distinct names in first-seen order; for example, flags named lot-balance, lot-balance,
// lot-shared give "lot-balance, lot-shared".
QString TraceOutput::flagsText(const QList<TraceFlag>& flags) {
    QStringList names;
    for (const TraceFlag& f : flags)
        if (!names.contains(f.name))
            names << f.name;
    return names.join(QStringLiteral(", "));
}

// Backward children are the lots this one consumed, and forward children the lots that consumed
// it, each with the run of the edge.
QList<TraceOutput::Child> TraceOutput::children(const LotKey& key, bool backward) const {
    QList<Child> out;
    for (const TraceEdge& e : backward ? m_result.backward : m_result.forward) {
        if (backward && e.made == key)
            out << Child{e.consumed, e.run};
        else if (!backward && e.consumed == key)
            out << Child{e.made, e.run};
    }
    return out;
}

// After all trees, every flag is listed once more as a note row with flagged set.
QList<TraceOutput::Row> TraceOutput::rows() const {
    QList<Row> out;
    for (const LotKey& root : m_result.roots)
        for (const bool backward : directions(m_result.direction)) {
            Row h;
            h.kind = Kind::Header;
            h.key = root;
            h.detail = backward ? QStringLiteral("backward") : QStringLiteral("forward");
            out << h;
            QSet<LotKey> shown;
            addTree(root, QString(), backward, 0, &shown, &out);
        }
    for (const TraceFlag& f : m_result.flags) {
        Row r;
        r.kind = Kind::Note;
        r.key = f.lot;
        r.run = f.run;
        r.detail = f.name + QStringLiteral(": ") + f.text;
        r.flagged = true;
        out << r;
    }
    return out;
}

// A lot at the depth limit shows its details but no children and is not added to shown, so it can
// appear in full again later in the same tree.
void TraceOutput::addTree(const LotKey& key, const QString& via, bool backward, int level,
                          QSet<LotKey>* shown, QList<Row>* out) const {
    const TraceNode n = m_result.nodes.value(key);
    Row r;
    r.level = level;
    r.key = key;
    r.partNo = n.partNo;
    r.name = n.name;
    r.run = via;
    r.received = quantityText(n.received);
    r.issued = quantityText(n.issued);
    r.onHand = quantityText(n.onHand);
    // The check comes before the insert below, so a cycle in the genealogy ends at the first lot
    // met twice instead of recursing forever.
    r.repeated = shown->contains(key);
    const QList<TraceFlag> flags = flagsOf(key);
    r.flagged = !flags.isEmpty();
    r.detail = flagsText(flags);
    out->append(r);
    if (r.repeated)
        return;
    addDetails(n, level + 1, out);
    if (level >= m_result.depth)
        return;
    shown->insert(key);
    for (const Child& c : children(key, backward))
        addTree(c.key, c.run, backward, level + 1, shown, out);
}

// Run rows join shift, machine, process and worker text; simplified() collapses the gaps left by
// empty fields, so an empty shift with machine "M1" gives text starting with "M1".
void TraceOutput::addDetails(const TraceNode& n, int level, QList<Row>* out) const {
    for (const QString& run : n.madeBy) {
        const RunInfo i = m_result.runs.value(run);
        Row r;
        r.level = level;
        r.kind = Kind::Run;
        r.run = run;
        r.date = i.date;
        r.detail = QStringList{i.shift,       i.machine, i.machineName, i.process,
                               i.processName, i.worker,  i.workerName}
                       .join(QLatin1Char(' '))
                       .simplified();
        out->append(r);
    }
    // Shipment quantities go to the issued column and receipt quantities to received, matching how
    // rowText prints each kind.
    const auto addLines = [&](const QList<StockLine>& lines, Kind kind) {
        for (const StockLine& l : lines) {
            Row r;
            r.level = level;
            r.kind = kind;
            r.run = l.no;
            r.date = l.date;
            (kind == Kind::Shipment ? r.issued : r.received) = quantityText(l.qty);
            out->append(r);
        }
    };
    addLines(n.materialReceipts, Kind::MaterialReceipt);
    addLines(n.goodsReceipts, Kind::GoodsReceipt);
    addLines(n.shipments, Kind::Shipment);
}

// The indent is two spaces per level; header and note rows are never indented.
QString TraceOutput::rowText(const Row& r) {
    const QString pad(r.level * 2, QLatin1Char(' '));
    switch (r.kind) {
    case Kind::Header:
        return QStringLiteral("%1 from %2").arg(r.detail, lotText(r.key));
    case Kind::Lot: {
        QString s = pad + lotText(r.key);
        if (!r.partNo.isEmpty() || !r.name.isEmpty())
            s += QStringLiteral(" [%1 %2]").arg(r.partNo, r.name);
        if (!r.run.isEmpty())
            s += QStringLiteral(" via run ") + r.run;
        // A repeated lot prints without quantities or flags, since its first appearance already
        // shows them.
        if (r.repeated)
            return s + QStringLiteral(" (shown above)");
        s +=
            QStringLiteral(" received %1 issued %2 on hand %3").arg(r.received, r.issued, r.onHand);
        return r.flagged ? s + QStringLiteral(" ! ") + r.detail : s;
    }
    case Kind::Run:
        return pad + QStringLiteral("made by run %1 %2 %3").arg(r.run, r.date, r.detail).trimmed();
    case Kind::MaterialReceipt:
        return pad + QStringLiteral("material receipt %1 %2 %3").arg(r.run, r.date, r.received);
    case Kind::GoodsReceipt:
        return pad +
               QStringLiteral("finished-goods receipt %1 %2 %3").arg(r.run, r.date, r.received);
    case Kind::Shipment:
        return pad + QStringLiteral("possible shipment %1 %2 %3 (shipments carry no lot)")
                         .arg(r.run, r.date, r.issued);
    case Kind::Note:
        return QStringLiteral("! ") + r.detail;
    }
    return QString();
}

// The "notes:" heading goes before the first note only; with no flags, a single "notes: none" line
// is added, and the text always ends with a newline.
QString TraceOutput::text() const {
    QStringList lines;
    bool notes = false;
    for (const Row& r : rows()) {
        if (r.kind == Kind::Note && !notes) {
            lines << QStringLiteral("notes:");
            notes = true;
        }
        lines << rowText(r);
    }
    if (!notes)
        lines << QStringLiteral("notes: none");
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Follows the same rules as addTree, so the text and JSON trees have the same shape and the same
// stopping points.
QJsonObject TraceOutput::nodeJson(const LotKey& key, const QString& via, bool backward, int level,
                                  QSet<LotKey>* shown) const {
    const TraceNode n = m_result.nodes.value(key);
    QJsonObject o{{QStringLiteral("product"), QJsonObject{{QStringLiteral("code"), key.product},
                                                          {QStringLiteral("partNo"), n.partNo},
                                                          {QStringLiteral("name"), n.name}}},
                  {QStringLiteral("lot"), key.lot}};
    if (!via.isEmpty())
        o.insert(QStringLiteral("via"), via);
    // A repeated lot carries only product, lot and via; a run missing from the run table still
    // appears, with its number and empty fields.
    if (shown->contains(key)) {
        o.insert(QStringLiteral("repeated"), true);
        return o;
    }
    QJsonArray runs;
    for (const QString& run : n.madeBy)
        runs.append(
            runJson(m_result.runs.value(run, RunInfo{run, {}, {}, {}, {}, {}, {}, {}, {}})));
    QJsonArray flags;
    for (const TraceFlag& f : flagsOf(key))
        flags.append(f.name);
    o.insert(QStringLiteral("runs"), runs);
    o.insert(QStringLiteral("received"), n.received);
    o.insert(QStringLiteral("issued"), n.issued);
    o.insert(QStringLiteral("onHand"), n.onHand);
    o.insert(QStringLiteral("materialReceipts"), linesJson(n.materialReceipts));
    o.insert(QStringLiteral("goodsReceipts"), linesJson(n.goodsReceipts));
    o.insert(QStringLiteral("shipments"), linesJson(n.shipments, true));
    o.insert(QStringLiteral("flags"), flags);
    // At the depth limit the object has no madeFrom or usedIn key at all, rather than an empty
    // array.
    if (level >= m_result.depth)
        return o;
    shown->insert(key);
    QJsonArray kids;
    for (const Child& c : children(key, backward))
        kids.append(nodeJson(c.key, c.run, backward, level + 1, shown));
    o.insert(backward ? QStringLiteral("madeFrom") : QStringLiteral("usedIn"), kids);
    return o;
}

// Each tree gets a fresh shown set, so a lot met in two trees is given in full in both.
QJsonObject TraceOutput::json() const {
    QJsonArray trees;
    for (const LotKey& root : m_result.roots)
        for (const bool backward : directions(m_result.direction)) {
            QSet<LotKey> shown;
            trees.append(QJsonObject{
                {QStringLiteral("direction"),
                 backward ? QStringLiteral("backward") : QStringLiteral("forward")},
                {QStringLiteral("root"), nodeJson(root, QString(), backward, 0, &shown)}});
        }
    QJsonArray notes;
    for (const TraceFlag& f : m_result.flags)
        notes.append(flagJson(f));
    return {{QStringLiteral("direction"), directionName(m_result.direction)},
            {QStringLiteral("depth"), m_result.depth},
            {QStringLiteral("trees"), trees},
            {QStringLiteral("notes"), notes}};
}

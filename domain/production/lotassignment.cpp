/*
 * Fills a material's grid rows from its lots, first in first out. need gives the quantity to
 * cover. assign puts advance-stock lots first, passes over lots without stock or already used, and
 * hands out whole stocks until one lot covers the rest. Otherwise a lot "0" row takes the
 * remainder.
 */
#include "domain/production/lotassignment.h"

#include <algorithm>
#include <cmath>

namespace LotAssignment {

namespace {
// Cut toward zero; what is no number counts 0.
qint64 cut(double v) {
    return std::isfinite(v) ? qint64(std::trunc(v)) : 0;
}

bool holds(const QList<Row>& rows, const QString& lot) {
    return std::any_of(rows.begin(), rows.end(), [&lot](const Row& r) { return r.lot == lot; });
}
} // namespace

double need(double usage, qint64 difference) {
    return usage * double(difference);
}

QList<Row> assign(const QList<Lot>& lots, double need, const QList<Row>& taken) {
    QList<Lot> ordered = lots;
    // Stable, so both the advance lots and the others keep the order given.
    std::stable_partition(ordered.begin(), ordered.end(), [](const Lot& l) { return l.advance; });
    const qint64 whole = cut(need);
    qint64 assigned = 0;
    for (const Row& r : taken)
        assigned += r.input;
    QList<Row> rows;
    for (const Lot& lot : ordered) {
        if (lot.stock <= 0 || holds(taken, lot.lot) || holds(rows, lot.lot))
            continue;
        const qint64 remaining = whole - assigned;
        const bool first = taken.isEmpty() && rows.isEmpty();
        // The first row weighs the fractional need: with need 2.5 and stock 2.7 it covers, and its
        // input is the cut remainder 2. A negative need such as -3 is covered by any lot with
        // stock, giving one row with input -3.
        if (first ? lot.stock >= need : lot.stock >= double(remaining)) {
            rows.append({lot.lot, cut(lot.stock), remaining});
            return rows;
        }
        rows.append({lot.lot, cut(lot.stock), cut(lot.stock)});
        assigned += cut(lot.stock);
    }
    // With need 10 and lots of stock 4 and 3, the rows are 4 and 3, then "0" with 3.
    rows.append({QStringLiteral("0"), 0, whole - assigned});
    return rows;
}

} // namespace LotAssignment

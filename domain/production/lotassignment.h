#pragma once

#include <QList>
#include <QString>

// First-in first-out assignment of a material's lots to the quantity a run needs: the rows
// the report screen's material grid shows for one material.
namespace LotAssignment {

// A lot of the material with stock, as the lot list reads it.
struct Lot {
    QString lot{}; // "0" for stock kept without a lot number
    double stock = 0;
    bool advance = false; // advance stock ("선진행재고" in the lot number)
};

// A row of the material grid: the lot taken ("0": none), its stock and the input quantity.
struct Row {
    QString lot{};
    qint64 stock = 0;
    qint64 input = 0;

    bool operator==(const Row&) const = default;
};

// What a material row needs: its usage per piece times the pieces not saved yet (negative
// when the count was lowered).
double need(double usage, qint64 difference);

// The rows that cover `need` from `lots`: advance stock first, otherwise in the order given
// (the lot list's: by lot number). Each lot gives its whole stock, cut toward zero, until one
// covers what remains: the first row weighs its lot against the need itself, a later row
// against the whole remainder. When the lots run out, a last row without a lot ("0", stock 0)
// takes the remainder, so that the end still issues it. Lots left without stock (another
// terminal took it meanwhile) are passed over. `taken` holds the material's rows that have
// their lots already: their lots are passed over and their inputs count as assigned.
QList<Row> assign(const QList<Lot>& lots, double need, const QList<Row>& taken = {});

} // namespace LotAssignment

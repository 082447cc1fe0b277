// First-in first-out lot assignment of one material over a plain table of lots.
#include "domain/production/lotassignment.h"
#include "tests/support/qtprinters.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {
using LotAssignment::Lot;
using LotAssignment::Row;

// Lot name holding the marker text that lot() turns into the advance flag, so the case that lists
// it last can show it is still given out first.
const QString kAdvance = QStringLiteral("선진행재고-01");

// Builds a test lot whose advance flag is set only when its name contains the marker text; every
// other lot is ordinary and is taken in list order.
Lot lot(const QString& name, double stock) {
    return {.lot = name, .stock = stock, .advance = name.contains(QStringLiteral("선진행재고"))};
}

// Rows as "lot stock input".
QStringList texts(const QList<Row>& rows) {
    // QString::arg prints whole doubles without decimals, so 150 shows as "150"; the expected "0 0
    // 50" rows show that a row without a lot carries the lot text 0.
    QStringList out;
    for (const Row& r : rows)
        out << QStringLiteral("%1 %2 %3").arg(r.lot).arg(r.stock).arg(r.input);
    return out;
}
} // namespace

// need(usage, difference) is the quantity to cover. In the three-lot case 2 × 100 = 200: A gives
// 50, B gives 60 and C the remaining 90 of its 100. Lots at 0 or below are skipped. Rows already
// in taken use up their lots and part of the need first: 300 less A's 150 leaves 150, so B gives
// 100 and C gives 50.
TEST(LotAssignment, LotsInOrderUntilOneCoversTheNeed) {
    const QString a = QStringLiteral("A"), b = QStringLiteral("B"), c = QStringLiteral("C");
    // usage is the amount per piece, difference the piece count, taken the rows assigned before
    // this call, and rows the expected texts in order.
    const struct {
        const char* name;
        QList<Lot> lots;
        double usage;
        qint64 difference;
        QList<Row> taken;
        QStringList rows;
    } cases[] = {
        {"one lot covers", {lot(a, 150), lot(b, 100)}, 2, 50, {}, {u"A 150 100"_qs}},
        {"a split over three lots",
         {lot(a, 50), lot(b, 60), lot(c, 100)},
         2,
         100,
         {},
         {u"A 50 50"_qs, u"B 60 60"_qs, u"C 100 90"_qs}},
        {"advance stock first, whatever its place in the list",
         {lot(a, 150), lot(b, 100), lot(kAdvance, 30)},
         2,
         100,
         {},
         {kAdvance + u" 30 30"_qs, u"A 150 150"_qs, u"B 100 20"_qs}},
        {"the lots run out: the rest without a lot",
         {lot(a, 150)},
         2,
         100,
         {},
         {u"A 150 150"_qs, u"0 0 50"_qs}},
        {"no lot at all: the whole need without a lot", {}, 2, 100, {}, {u"0 0 200"_qs}},
        {"a lot another terminal emptied is passed over",
         {lot(a, 0), lot(b, -5), lot(c, 100)},
         1,
         40,
         {},
         {u"C 100 40"_qs}},
        {"a lot another terminal took from gives what is left",
         {lot(a, 20), lot(b, 100)},
         1,
         50,
         {},
         {u"A 20 20"_qs, u"B 100 30"_qs}},
        {"stock kept without a lot number is lot 0",
         {lot(QStringLiteral("0"), 500)},
         1,
         70,
         {},
         {u"0 500 70"_qs}},
        {"no difference: the first lot with nothing taken",
         {lot(a, 150), lot(b, 100)},
         2,
         0,
         {},
         {u"A 150 0"_qs}},
        {"a negative difference: a negative input, no split",
         {lot(a, 150), lot(b, 100)},
         2,
         -10,
         {},
         {u"A 150 -20"_qs}},
        {"a negative difference without lots", {}, 1, -10, {}, {u"0 0 -10"_qs}},
        {"a fraction of a piece: the first lot against the need, the next against the whole rest",
         {lot(a, 150), lot(b, 100)},
         0.5,
         301,
         {},
         {u"A 150 150"_qs, u"B 100 0"_qs}},
        {"a split row goes on after the lots other rows took",
         {lot(a, 150), lot(b, 100), lot(c, 80)},
         1,
         300,
         {{.lot = a, .stock = 150, .input = 150}, {.lot = QString(), .stock = 0, .input = 0}},
         {u"B 100 100"_qs, u"C 80 50"_qs}},
        {"a split row after every lot is taken",
         {lot(a, 150)},
         1,
         200,
         {{.lot = a, .stock = 150, .input = 150}},
         {u"0 0 50"_qs}},
    };
    for (const auto& t : cases) {
        // SCOPED_TRACE puts the case name on any failure inside this loop.
        SCOPED_TRACE(t.name);
        EXPECT_EQ(texts(LotAssignment::assign(t.lots, LotAssignment::need(t.usage, t.difference),
                                              t.taken)),
                  t.rows);
    }
}

/*
 * Builds each board statement as a union of single-value sub-selects wrapped in an outer SELECT
 * that reads one column of the derived table TOTAL. suju and sangsan each pass five sub-selects,
 * each pairing a sum expression and its table with a date filter. between and onDate build those
 * filters from month ranges or from single days.
 */
#include "domain/boards/boardsql.h"

#include "core/sqltext.h"

#include <QList>

namespace {
struct SubSelect {
    const char* expression;
    const char* from;
    QString where;
};

// Each part becomes its own SELECT, and the parts are separated by Union All. The result is one
// row per part, in the given order, under the alias of the first part's expression, so outerColumn
// must name that alias.
QString build(const char* outerColumn, const QList<SubSelect>& parts) {
    SqlText s;
    s.lines({"SELECT", outerColumn, "FROM("});
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            s.line("    Union All");
        s.lines({"    SELECT", parts.at(i).expression, parts.at(i).from}).line(parts.at(i).where);
    }
    return s.line(")TOTAL").text();
}

// Produces the column, then " between '", the first bound, "' AND '" and the second bound, with
// both bounds spliced through SqlText::quote.
QString between(const char* column, const QPair<QString, QString>& range) {
    return QLatin1String(column) + SqlText::quote(" between '", range.first, "' AND '") +
           SqlText::quote("", range.second);
}

QString onDate(const char* column, const QDate& d) {
    return QLatin1String(column) + SqlText::quote(" = '", d.toString(QStringLiteral("yyyy-MM-dd")));
}
} // namespace

// Steps from the first of today's month, so days 29 to 31 never overflow. For a `today` in March
// and a shift of -1, first is the 1st of February and last is one month on minus one day, so the
// 28th or 29th.
QPair<QString, QString> BoardSql::monthRange(const QDate& today, int shift) {
    const QDate first = QDate(today.year(), today.month(), 1).addMonths(shift);
    return {first.toString(QStringLiteral("yyyy-MM-01")),
            first.addMonths(1).addDays(-1).toString(QStringLiteral("yyyy-MM-dd"))};
}

// Rows in order: orders of last month, shipments of last month, orders of this month, shipments of
// this month, orders of next month. Next month has no shipment row.
QString BoardSql::suju(const QDate& today) {
    const char* sujuFrom = "    FROM P_PRODUCT_SUJU_TALVEN P_PSJ";
    const char* culhaFrom = "    FROM P_PRODUCT_CULHA P_PC";
    const char* sujuWhere = "    WHERE P_PSJ.Chulha_date";
    const char* culhaWhere = "    WHERE P_PC.Culha_date";
    return build("    Total.Suju_Su1",
                 {{"        ISNULL(Sum(ISNULL(Balju_su, 0)), 0) As Suju_Su1", sujuFrom,
                   between(sujuWhere, monthRange(today, -1))},
                  {"        ISNULL(Sum(ISNULL(culha_su, 0)), 0) As Chulha_Su1", culhaFrom,
                   between(culhaWhere, monthRange(today, -1))},
                  {"        ISNULL(Sum(ISNULL(Balju_su, 0)), 0) As Suju_Su2", sujuFrom,
                   between(sujuWhere, monthRange(today, 0))},
                  {"        ISNULL(Sum(ISNULL(culha_su, 0)), 0) As chulha_Su2", culhaFrom,
                   between(culhaWhere, monthRange(today, 0))},
                  {"        ISNULL(Sum(ISNULL(Balju_su, 0)), 0) As Suju_Su3", sujuFrom,
                   between(sujuWhere, monthRange(today, 1))}});
}

// Same five-row shape, by day: work orders and production of yesterday, then of today, then work
// orders of tomorrow only.
QString BoardSql::sangsan(const QDate& today) {
    const char* jisiFrom = "    FROM B_JAKUPJISI_MASTER P_PSJ";
    const char* sangsanFrom = "    FROM P_SangSan_Master P_PC";
    const char* jisiWhere = "    WHERE P_PSJ.jisi_date";
    const char* sangsanWhere = "    WHERE P_PC.Jakup_Date";
    return build("    Total.order_qty1",
                 {{"        ISNULL(Sum(ISNULL(order_qty, 0)), 0) As order_qty1", jisiFrom,
                   onDate(jisiWhere, today.addDays(-1))},
                  {"        ISNULL(Sum(ISNULL(Qty, 0)), 0) As Qty1", sangsanFrom,
                   onDate(sangsanWhere, today.addDays(-1))},
                  {"        ISNULL(Sum(ISNULL(order_qty, 0)), 0) As order_qty2", jisiFrom,
                   onDate(jisiWhere, today)},
                  {"        ISNULL(Sum(ISNULL(Qty, 0)), 0) As Qty2", sangsanFrom,
                   onDate(sangsanWhere, today)},
                  {"        ISNULL(Sum(ISNULL(order_qty, 0)), 0) As order_qty3", jisiFrom,
                   onDate(jisiWhere, today.addDays(1))}});
}

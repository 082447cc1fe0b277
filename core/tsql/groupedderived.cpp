/*
 * Recognises grouped derived tables, and the WHERE and ON terms that let the emitter narrow a
 * GROUP BY before it runs. conjuncts splits a condition into its top-level AND terms, and
 * eachEqualitySide presents each equality from both sides. groupedOverOneTable limits keyLinks and
 * pinnedKeys to a derived table that is a single grouped SELECT over one base table, and
 * keyOfOutput maps one of its output names back to a GROUP BY column. Names and qualifiers are
 * compared case-insensitively, and the returned pointers point into the Expr trees passed in.
 */
#include "core/tsql/groupedderived.h"

#include <algorithm>

namespace tsql::grouped {
namespace {

bool eq(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool sameColumn(const Expr& a, const Expr& b) {
    return a.kind == ExprKind::Column && b.kind == ExprKind::Column && eq(a.text, b.text) &&
           eq(a.qualifier, b.qualifier);
}

// Flattens nested ANDs in order: (a AND b) AND c yields a, b, c. A null expression yields nothing,
// and an OR stays as one term.
void conjuncts(const Expr* e, std::vector<const Expr*>* out) {
    if (!e)
        return;
    if (e->kind == ExprKind::Binary && e->text == u"AND") {
        conjuncts(e->args[0].get(), out);
        conjuncts(e->args[1].get(), out);
        return;
    }
    out->push_back(e);
}

bool isEquality(const Expr& e) {
    return e.kind == ExprKind::Binary && e.text == u"=" && e.args.size() == 2;
}

// Whether a WHERE term `column = 'text'` (either way round) fixes the column.
bool pins(const Expr& term, const Expr& column) {
    if (!isEquality(term))
        return false;
    const Expr& l = *term.args[0];
    const Expr& r = *term.args[1];
    // Either side may hold the column, but only a String literal pins it; a number literal does
    // not.
    return (sameColumn(l, column) && r.kind == ExprKind::String) ||
           (sameColumn(r, column) && l.kind == ExprKind::String);
}

bool isMinMax(const Expr& e) {
    // The name is compared exactly in upper case; DISTINCT, star and calls with more than one
    // argument are excluded.
    return e.kind == ExprKind::Function && (e.text == u"MIN" || e.text == u"MAX") && !e.distinct &&
           !e.star && e.args.size() == 1;
}

// Returns the GROUP BY expression itself, so callers keep pointers into groupBy rather than into
// the select items.
const Expr* groupKey(const Select& s, const Expr& column) {
    for (const ExprPtr& g : s.groupBy)
        if (sameColumn(*g, column))
            return g.get();
    return nullptr;
}

QString itemName(const SelectItem& item) {
    if (item.hasAlias)
        return item.alias;
    // An unaliased item that is not a column has an empty name.
    return item.expr->kind == ExprKind::Column ? item.expr->text : QString();
}

// Calls f(mine, other) for each equality among the top-level AND terms of e, once with each
// side as `mine`.
template <typename F> void eachEqualitySide(const Expr* e, F f) {
    std::vector<const Expr*> terms;
    conjuncts(e, &terms);
    for (const Expr* t : terms)
        if (isEquality(*t))
            for (int side = 0; side < 2; ++side)
                f(*t->args[side], *t->args[1 - side]);
}

// The single SELECT of a derived table over one base table, without TOP, grouped.
const Select* groupedOverOneTable(const TableRef& right) {
    if (!right.derived || right.pivot || right.derived->arms.size() != 1 ||
        !right.derived->orderBy.empty())
        return nullptr;
    const Select& s = right.derived->arms[0];
    // The inner SELECT must read exactly one base table, with no join, no TOP and no further
    // derived table or pivot.
    if (s.top || s.groupBy.empty() || s.from.size() != 1 || !s.from[0].joins.empty() ||
        s.from[0].first->derived || s.from[0].first->pivot)
        return nullptr;
    return &s;
}

// The grouping key behind the output column `name` of a grouped SELECT, when that output is
// the plain key column.
const Expr* keyOfOutput(const Select& s, const QString& name) {
    // Only the first item carrying the name counts; an expression, or a column that is not a
    // grouping key, gives null.
    for (const SelectItem& item : s.items) {
        if (!eq(itemName(item), name))
            continue;
        return item.expr->kind == ExprKind::Column ? groupKey(s, *item.expr) : nullptr;
    }
    return nullptr;
}

// Whether every column of `e` is the source's and it reads no query.
bool onlyOn(const Expr& e, const QString& alias, const QStringList& columns) {
    switch (e.kind) {
    case ExprKind::Column:
        // A qualified column is judged by its qualifier alone, and an unqualified one by the
        // columns list.
        return e.qualifier.isEmpty() ? columns.contains(e.text, Qt::CaseInsensitive)
                                     : eq(e.qualifier, alias);
    case ExprKind::Star:
    case ExprKind::InQuery:
    case ExprKind::Exists:
    case ExprKind::Subquery:
        return false;
    // Any other kind passes when all its arguments do, so a literal with no arguments always
    // passes.
    default:
        return std::all_of(e.args.begin(), e.args.end(),
                           [&](const ExprPtr& a) { return onlyOn(*a, alias, columns); });
    }
}

} // namespace

// Example: SELECT product, MAX(at) FROM t WHERE product = 'x' GROUP BY product returns 0. Adding a
// second aggregate or a HAVING, or leaving a GROUP BY column unpinned in WHERE, returns -1.
int singleGroupKeyItem(const Select& s) {
    if (s.distinct || s.top || s.having || s.groupBy.empty() || s.from.empty())
        return -1;
    std::vector<const Expr*> where;
    conjuncts(s.where.get(), &where);
    for (const ExprPtr& g : s.groupBy) {
        if (g->kind != ExprKind::Column)
            return -1;
        if (std::none_of(where.begin(), where.end(), [&](const Expr* t) { return pins(*t, *g); }))
            return -1;
    }
    int aggregates = 0;
    int key = -1;
    QStringList names;
    for (size_t i = 0; i < s.items.size(); ++i) {
        const SelectItem& item = s.items[i];
        const QString name = itemName(item);
        // An item without a name, or with a name already used, makes the outputs ambiguous, so the
        // shape is rejected.
        if (name.isEmpty() || names.contains(name, Qt::CaseInsensitive))
            return -1;
        names << name;
        if (isMinMax(*item.expr))
            ++aggregates;
        else if (groupKey(s, *item.expr))
            key = key < 0 ? int(i) : key;
        else
            return -1;
    }
    // With several key items, the index of the first is returned.
    return aggregates == 1 ? key : -1;
}

std::vector<KeyLink> keyLinks(const Expr& on, const TableRef& right) {
    std::vector<KeyLink> links;
    const Select* grouped = groupedOverOneTable(right);
    if (!grouped)
        return links;
    eachEqualitySide(&on, [&](const Expr& mine, const Expr& other) {
        // Both columns must be qualified, with mine on the derived alias and other on a different
        // alias. For example, ON p.id = d.product, where d outputs its key product, gives {p, id,
        // key product}.
        if (mine.kind != ExprKind::Column || other.kind != ExprKind::Column ||
            !eq(mine.qualifier, right.alias) || other.qualifier.isEmpty() ||
            eq(other.qualifier, right.alias))
            return;
        if (const Expr* key = keyOfOutput(*grouped, mine.text))
            links.push_back({other.qualifier, other.text, key});
    });
    return links;
}

std::vector<PinnedKey> pinnedKeys(const Expr* where, const TableRef& right) {
    std::vector<PinnedKey> pinned;
    const Select* s = groupedOverOneTable(right);
    if (!s)
        return pinned;
    eachEqualitySide(where, [&](const Expr& mine, const Expr& other) {
        // For example, WHERE d.product = 'x' gives {key product, 'x'}; an unqualified column or a
        // number literal is skipped.
        if (mine.kind != ExprKind::Column || other.kind != ExprKind::String ||
            !eq(mine.qualifier, right.alias))
            return;
        if (const Expr* key = keyOfOutput(*s, mine.text))
            pinned.push_back({key, &other});
    });
    return pinned;
}

std::vector<const Expr*> termsOnlyOn(const Expr* where, const QString& alias,
                                     const QStringList& columns) {
    std::vector<const Expr*> terms;
    conjuncts(where, &terms);
    // The kept terms stay in their AND order.
    std::erase_if(terms, [&](const Expr* t) { return !onlyOn(*t, alias, columns); });
    return terms;
}

} // namespace tsql::grouped

// Queries: SELECT arms and UNION, the FROM list with its joins and derived tables, and PIVOT.
#include "core/tsql/emitter.h"

#include "core/tsql/emitterhelpers.h"
#include "core/tsql/groupedderived.h"
#include "core/tsql/translateerror.h"

#include <algorithm>
#include <utility>

namespace tsql {
using namespace emitting;

// Each arm is emitted through select and joined with UNION or UNION ALL. The first arm's columns
// become the result columns, and each later arm can raise their types. ORDER BY and a single arm's
// TOP follow the last arm.
QString Emitter::query(const Query& q, const Scope* outer, std::vector<Col>* cols, bool topLevel,
                       const std::vector<SqlType>* targetTypes) {
    QString out;
    Scope firstScope;
    const bool single = q.arms.size() == 1;
    for (size_t i = 0; i < q.arms.size(); ++i) {
        const Select& arm = q.arms[i];
        std::vector<Col> armCols;
        QString sql =
            select(arm, outer, &armCols, topLevel, targetTypes, i == 0 ? &firstScope : nullptr);
        if (arm.top && !single) {
            // LIMIT may not stand inside an arm of a compound query.
            Scope none;
            // With TOP 3 on an arm "SELECT a FROM t", the arm becomes SELECT * FROM (SELECT a FROM
            // t LIMIT 3), so the limit stays inside that arm.
            sql = QStringLiteral("SELECT * FROM (") + sql + QStringLiteral(" LIMIT ") +
                  expr(*arm.top, none).sql + QLatin1Char(')');
        }
        if (i == 0) {
            *cols = armCols;
        } else {
            // unionAll holds one flag per gap between arms, so the flag at i - 1 picks the
            // operator placed before arm i.
            out += q.unionAll[i - 1] ? QStringLiteral(" UNION ALL ") : QStringLiteral(" UNION ");
            // Only positions both lists hold are widened. A column that is Int in one arm and
            // BigInt in another gets whichever has the larger enum value, and a Null column takes
            // the other side's type.
            for (size_t c = 0; c < cols->size() && c < armCols.size(); ++c)
                (*cols)[c].type = higher((*cols)[c].type, armCols[c].type);
        }
        out += sql;
    }
    if (!q.orderBy.empty()) {
        out += QStringLiteral(" ORDER BY ");
        // firstScope is not read again after this move. Adding the outer scope allows correlated
        // references, and adding the select aliases lets ORDER BY name a result column.
        Scope orderScope = std::move(firstScope);
        orderScope.outer = outer;
        orderScope.selectAliases = cols;
        for (size_t i = 0; i < q.orderBy.size(); ++i) {
            const OrderItem& o = q.orderBy[i];
            if (i)
                out += QStringLiteral(", ");
            Value v;
            // In a compound query a bare column is written as a quoted result column name and a
            // number as a position. Any other expression is rejected.
            if (!single) {
                // A compound query orders by its result columns.
                if (o.expr->kind == ExprKind::Column)
                    v = make(quoteName(o.expr->text), SqlType::Unknown);
                else if (o.expr->kind == ExprKind::Number)
                    v = make(o.expr->text, SqlType::Int);
                else
                    throw TranslateError::unsupported(
                        QStringLiteral("ORDER BY expression of a UNION"), o.expr->pos);
            } else {
                v = expr(*o.expr, orderScope);
                // Computed text gets the collation appended, so it sorts as the server would.
                // Columns are left as written, since they carry their collation themselves.
                if (v.type == SqlType::Text && !v.column)
                    v.sql += collateSuffix();
            }
            out += v.sql;
            if (o.descending)
                out += QStringLiteral(" DESC");
        }
    }
    // A single arm's TOP is written after ORDER BY, because SQLite expects LIMIT after ORDER BY.
    if (single && q.arms[0].top) {
        Scope none;
        out += QStringLiteral(" LIMIT ") + expr(*q.arms[0].top, none).sql;
    }
    return out;
}

// Emits one SELECT arm. When a DerivedForm is given, its extra conditions join the WHERE and a
// single-group query may be wrapped. The scope is handed back through scopeOut.
QString Emitter::select(const Select& s, const Scope* outer, std::vector<Col>* cols, bool topLevel,
                        const std::vector<SqlType>* targetTypes, Scope* scopeOut,
                        const DerivedForm* form) {
    Scope scope;
    scope.outer = outer;
    QString from;
    if (!s.from.empty())
        from =
            fromList(s.from, scope, outer, s.where.get()); // before the items: it makes their scope

    QString out = s.distinct ? QStringLiteral("SELECT DISTINCT ") : QStringLiteral("SELECT ");
    for (size_t i = 0; i < s.items.size(); ++i) {
        const SelectItem& item = s.items[i];
        if (i)
            out += QStringLiteral(", ");
        // A star adds the columns of every source to cols, or only those of the source its
        // qualifier names. A qualifier that matches no source is a syntax error.
        if (item.expr->kind == ExprKind::Star) {
            const Expr& st = *item.expr;
            bool matched = false;
            for (const Source& src : scope.sources) {
                if (!st.qualifier.isEmpty() && !eq(src.alias, st.qualifier))
                    continue;
                matched = true;
                for (const Col& c : src.cols)
                    cols->push_back(c);
            }
            if (!st.qualifier.isEmpty() && !matched)
                throw TranslateError::syntax(st.qualifier, st.pos);
            // The SQL keeps the star itself; only cols holds the expanded list.
            out += st.qualifier.isEmpty() ? QStringLiteral("*")
                                          : quoteName(st.qualifier) + QStringLiteral(".*");
            continue;
        }
        Value v = expr(*item.expr, scope);
        // targetTypes converts each item to the type of the column it will fill. The index is
        // cols->size(), so columns that an earlier star added count toward the position.
        if (targetTypes && cols->size() < targetTypes->size())
            v = toColumnType(v, (*targetTypes)[cols->size()]);
        if (v.type == SqlType::Text && !v.column)
            v.sql += collateSuffix();
        // Without an alias, only a bare column has a name; any other expression is recorded
        // without one.
        QString name;
        if (item.hasAlias)
            name = item.alias;
        else if (item.expr->kind == ExprKind::Column)
            name = item.expr->text;
        out += v.sql;
        // At top level every item gets an AS. Inside a derived or compound query, only aliased
        // items and bare columns do.
        if (topLevel || item.hasAlias || item.expr->kind == ExprKind::Column) {
            out += QLatin1String(" AS ");
            appendQuoted(out, name, QLatin1Char('"'));
        }
        cols->push_back({name, v.type});
    }
    if (!s.from.empty()) {
        out += QLatin1String(" FROM ");
        out += from;
    }
    // The conditions from keyFilter reach this arm through form. The user's WHERE is put in
    // parentheses so that an OR inside it cannot absorb the added AND.
    const QString extraWhere = form ? form->extraWhere : QString();
    if (s.where && !extraWhere.isEmpty())
        out += QStringLiteral(" WHERE (") + expr(*s.where, scope).sql + QStringLiteral(") AND ") +
               extraWhere;
    else if (s.where)
        out += QStringLiteral(" WHERE ") + expr(*s.where, scope).sql;
    else if (!extraWhere.isEmpty())
        out += QStringLiteral(" WHERE ") + extraWhere;
    // One group at most: without GROUP BY, SQLite reads a MIN or MAX from the end of an
    // index range instead of walking it. Such a query always yields one row, so an empty
    // input (its key NULL) is filtered out; LIMIT keeps that filter out of the inner query.
    const int key = form ? grouped::singleGroupKeyItem(s) : -1;
    // Only a text key takes this path. The scope is handed out first, because this return leaves
    // GROUP BY and HAVING out of the SQL.
    if (key >= 0 && (*cols)[size_t(key)].type == SqlType::Text) {
        if (scopeOut)
            *scopeOut = std::move(scope);
        return QStringLiteral("SELECT * FROM (") + out + QStringLiteral(" LIMIT 1) WHERE ") +
               quoteName((*cols)[size_t(key)].name) + QStringLiteral(" IS NOT NULL");
    }
    // Computed text in a grouping key gets the collation, so groups split as they would on the
    // server.
    if (!s.groupBy.empty()) {
        out += QStringLiteral(" GROUP BY ");
        for (size_t i = 0; i < s.groupBy.size(); ++i) {
            if (i)
                out += QStringLiteral(", ");
            Value v = expr(*s.groupBy[i], scope);
            if (v.type == SqlType::Text && !v.column)
                v.sql += collateSuffix();
            out += v.sql;
        }
    }
    if (s.having)
        out += QStringLiteral(" HAVING ") + expr(*s.having, scope).sql;
    // query reads this scope for the ORDER BY of a single-arm query.
    if (scopeOut)
        *scopeOut = std::move(scope);
    return out;
}

// Only a single arm with no ORDER BY and no TOP goes through select with the extra WHERE. Any
// other query is emitted by query, and extraWhere is not applied to it.
QString Emitter::derivedQuery(const Query& q, const Scope* outer, std::vector<Col>* cols,
                              const QString& extraWhere) {
    if (q.arms.size() != 1 || !q.orderBy.empty() || q.arms[0].top)
        return query(q, outer, cols, false);
    const DerivedForm form{extraWhere};
    return select(q.arms[0], outer, cols, false, nullptr, nullptr, &form);
}

// Looks the column up in the catalog by the schema that tableName resolves. It yields Unknown when
// the table is not in the catalog or has no such column.
SqlType Emitter::baseColumnType(const ObjectName& table, const QString& column) const {
    QString schema;
    tableName(table, &schema);
    if (const TableInfo* info = m_catalog.table(schema, table.name))
        for (const ColumnInfo& c : info->columns)
            if (eq(c.name, column))
                return c.type;
    return SqlType::Unknown;
}

// Conditions added to the WHERE of a joined grouped derived table that leave the join's
// result unchanged: SQLite then reads only the groups that can reach the result, by index,
// instead of grouping all the rows first. Each is one of
// - a semi-join on the keys an earlier derived table of the same FROM holds;
// - a semi-join on the keys of the rows of an earlier table that the outer WHERE keeps;
// - a grouping key the outer WHERE fixes to a text.
// Only for an inner or left join of a query that is not correlated: a group whose key
// matches no row of the earlier source, or fails the WHERE, never reaches such a result.
QString Emitter::keyFilter(const Join& j, const std::vector<EmittedDerived>& derived,
                           const Scope& scope, const Scope* outer, const Expr* where) {
    // A correlated query (outer is set), or a right, full or cross join, gets no filter at all.
    if (outer || (j.type != JoinType::Inner && j.type != JoinType::Left))
        return QString();
    // The filters are ANDed in this order: pinned text keys, then at most one semi-join on an
    // earlier derived table, then one semi-join per filtered earlier base table.
    QStringList filters = pinnedKeyFilters(*j.right, scope, where);
    const std::vector<grouped::KeyLink> links = grouped::keyLinks(*j.on, *j.right);
    if (!links.empty()) {
        // Key types are checked against the catalog of the grouped table's base, which is the
        // first table of its first arm's FROM.
        const ObjectName& base = j.right->derived->arms[0].from[0].first->table;
        const QString fromDerived = derivedKeyFilter(links, base, derived, scope);
        if (!fromDerived.isEmpty())
            filters << fromDerived;
        filters << tableKeyFilters(links, base, scope, where);
    }
    return filters.join(QStringLiteral(" AND "));
}

namespace {
// Writes the key as "qualifier"."name", or as a bare "name" when it has no qualifier.
QString keySql(const Expr& k) {
    return k.qualifier.isEmpty() ? quoteName(k.text) : quoteQualified(k.qualifier, k.text);
}
} // namespace

// The semi-join on an earlier derived table. Only where the comparison it replaces is the
// same: keys of one text or integer type on both sides (text columns carry the collation).
QString Emitter::derivedKeyFilter(const std::vector<grouped::KeyLink>& links,
                                  const ObjectName& base,
                                  const std::vector<EmittedDerived>& derived, const Scope& scope) {
    // Derived tables are tried in FROM order, and the first that links to at least one usable key
    // gives the only semi-join returned.
    for (const EmittedDerived& d : derived) {
        const auto src = std::find_if(scope.sources.begin(), scope.sources.end(),
                                      [&](const Source& s) { return eq(s.alias, d.alias); });
        if (src == scope.sources.end())
            continue;
        QStringList keys;
        QStringList columns;
        for (const grouped::KeyLink& link : links) {
            if (!eq(link.leftAlias, d.alias))
                continue;
            const auto col = std::find_if(src->cols.begin(), src->cols.end(), [&](const Col& c) {
                return eq(c.name, link.leftColumn);
            });
            if (col == src->cols.end())
                continue;
            const SqlType type = baseColumnType(base, link.key->text);
            // Both sides must have the same type, and that type must be text or an integer type.
            // For example, an Int column linked to a BigInt key is skipped.
            if (col->type != type || (type != SqlType::Text && !isInteger(type)))
                continue;
            keys << keySql(*link.key);
            columns << quoteName(col->name);
        }
        if (keys.isEmpty())
            continue;
        // One key is written bare. Several are written as a row value, as in ("a", "b") IN (SELECT
        // "x", "y" FROM (...)).
        const QString left = keys.size() == 1 ? keys[0]
                                              : QLatin1Char('(') + keys.join(QStringLiteral(", ")) +
                                                    QLatin1Char(')');
        // The earlier derived table's emitted SQL is reused as written as the semi-join's source.
        return left + QStringLiteral(" IN (SELECT ") + columns.join(QStringLiteral(", ")) +
               QStringLiteral(" FROM (") + d.sql + QStringLiteral("))");
    }
    return QString();
}

// The semi-joins on earlier base tables that the outer WHERE filters by terms of their own
// (the same key types as above). A term the dialect cannot emit on that table alone leaves
// its table out.
QStringList Emitter::tableKeyFilters(const std::vector<grouped::KeyLink>& links,
                                     const ObjectName& base, const Scope& scope,
                                     const Expr* where) {
    QStringList filters;
    for (const grouped::KeyLink& link : links) {
        const auto src = std::find_if(scope.sources.begin(), scope.sources.end(),
                                      [&](const Source& s) { return eq(s.alias, link.leftAlias); });
        // Derived tables and information_schema sources have no table, because tableRef sets it
        // only for other base tables, so they are skipped here.
        if (src == scope.sources.end() || src->table.isEmpty())
            continue;
        const auto col = std::find_if(src->cols.begin(), src->cols.end(),
                                      [&](const Col& c) { return eq(c.name, link.leftColumn); });
        const SqlType type = baseColumnType(base, link.key->text);
        if (col == src->cols.end() || col->type != type ||
            (type != SqlType::Text && !isInteger(type)))
            continue;
        QStringList names;
        for (const Col& c : src->cols)
            names << c.name;
        // The source's full column list lets termsOnlyOn keep only the WHERE terms that touch this
        // source alone.
        const std::vector<const Expr*> terms = grouped::termsOnlyOn(where, link.leftAlias, names);
        if (terms.empty())
            continue;
        // The terms are emitted in a scope holding only this source. A term that cannot be emitted
        // there throws, and the whole table is then skipped rather than half-filtered.
        Scope alone;
        alone.sources.push_back(*src);
        QStringList conditions;
        try {
            for (const Expr* t : terms)
                conditions << expr(*t, alone).sql;
        } catch (const TranslateError&) {
            continue;
        }
        // Builds key IN (SELECT "alias"."col" FROM table AS "alias" WHERE term AND term), a
        // semi-join on the rows the outer WHERE keeps.
        filters << keySql(*link.key) + QStringLiteral(" IN (SELECT ") + quoteName(src->alias) +
                       QLatin1Char('.') + quoteName(col->name) + QStringLiteral(" FROM ") +
                       src->table + QStringLiteral(" AS ") + quoteName(src->alias) +
                       QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND ")) +
                       QLatin1Char(')');
    }
    return filters;
}

// The grouping keys of text the outer WHERE fixes, compared as that WHERE compares them.
QStringList Emitter::pinnedKeyFilters(const TableRef& right, const Scope& scope,
                                      const Expr* where) {
    QStringList filters;
    for (const grouped::PinnedKey& p : grouped::pinnedKeys(where, right)) {
        const ObjectName& base = right.derived->arms[0].from[0].first->table;
        // Only keys whose base column is text are pinned. Other types are left to the outer WHERE.
        if (baseColumnType(base, p.key->text) != SqlType::Text)
            continue;
        Value key{keySql(*p.key), SqlType::Text};
        // The key is marked as a column, because it names the base column itself.
        key.column = true;
        filters << comparison(key, QStringLiteral("="), expr(*p.literal, scope));
    }
    return filters;
}

// derived collects each emitted derived table in FROM order, so the join filter of a later table
// can build a semi-join on an earlier one.
QString Emitter::fromList(const std::vector<FromItem>& items, Scope& scope, const Scope* outer,
                          const Expr* where) {
    QString out;
    std::vector<EmittedDerived> derived;
    for (size_t i = 0; i < items.size(); ++i) {
        const FromItem& item = items[i];
        if (i)
            out += QStringLiteral(", ");
        out += tableRef(*item.first, scope, outer, QString(), &derived);
        for (const Join& j : item.joins) {
            // The array is indexed by the JoinType value, so it must keep that enum's order.
            static const char* const names[] = {" JOIN ", " LEFT JOIN ", " RIGHT JOIN ",
                                                " FULL JOIN ", " CROSS JOIN "};
            // The filter is built before the right side enters the scope. The ON clause is emitted
            // after tableRef, because it must see both sides.
            const QString filter = j.on ? keyFilter(j, derived, scope, outer, where) : QString();
            out += QLatin1String(names[int(j.type)]) +
                   tableRef(*j.right, scope, outer, filter, &derived);
            if (j.on)
                out += QStringLiteral(" ON ") + expr(*j.on, scope).sql;
        }
    }
    return out;
}

QString Emitter::tableRef(const TableRef& t, Scope& scope, const Scope* outer,
                          const QString& extraWhere, std::vector<EmittedDerived>* derived) {
    Source src;
    QString sql;
    if (t.derived) {
        std::vector<Col> cols;
        // A derived table under PIVOT takes no extra WHERE and is not recorded, so no semi-join is
        // built from it.
        const QString inner = t.pivot ? query(*t.derived, outer, &cols, false)
                                      : derivedQuery(*t.derived, outer, &cols, extraWhere);
        if (derived && !t.pivot)
            derived->push_back({t.alias, inner});
        sql = QLatin1Char('(') + inner + QStringLiteral(") AS ") + quoteName(t.alias);
        src.alias = t.alias;
        src.known = true;
        src.cols = QList<Col>(cols.begin(), cols.end());
    } else {
        QString schema;
        const QString name = tableName(t.table, &schema);
        sql = name;
        if (!t.alias.isEmpty()) {
            sql += QLatin1String(" AS ");
            appendQuoted(sql, t.alias, QLatin1Char('"'));
        } else if (schema == u"information_schema")
            sql += QStringLiteral(" AS ") + quoteName(t.table.name);
        src = tableSource(t.table, t.alias, schema);
        // Only tables from other schemas record their emitted name, which tableKeyFilters needs in
        // order to query them again.
        if (schema != u"information_schema")
            src.table = name;
    }
    // pivot takes over the source and puts its own result columns into the scope in its place.
    if (t.pivot)
        return pivot(t, sql, std::move(src), scope);
    scope.sources.push_back(std::move(src));
    return sql;
}

// PIVOT (AGG(v) FOR c IN ([a], [b])): one aggregate per listed value over the rows whose c
// is that value, grouped by the source's other columns.
QString Emitter::pivot(const TableRef& t, QString innerSql, Source inner, Scope& scope) {
    // Only SUM, COUNT, MIN, MAX or AVG over one plain column, without DISTINCT, is accepted. The
    // source's columns must be known so they can be split.
    const Pivot& p = *t.pivot;
    const Expr& agg = *p.aggregate;
    static const char* const allowed[] = {"SUM", "COUNT", "MIN", "MAX", "AVG"};
    bool ok = false;
    for (const char* a : allowed)
        ok = ok || agg.text == QLatin1String(a);
    if (!ok || agg.args.size() != 1 || agg.args[0]->kind != ExprKind::Column || agg.distinct)
        throw TranslateError::unsupported(QStringLiteral("PIVOT aggregate ") + agg.text, agg.pos);
    if (!inner.known)
        throw TranslateError::unsupported(QStringLiteral("PIVOT over an unknown table"), t.pos);
    const QString valueName = agg.args[0]->text;
    const Col* valueCol = nullptr;
    const Col* pivotCol = nullptr;
    std::vector<const Col*> groups;
    // The source's columns split three ways: the value column, the pivot column, and every other
    // column, which becomes a grouping column.
    for (const Col& c : std::as_const(inner.cols)) {
        if (eq(c.name, valueName))
            valueCol = &c;
        else if (eq(c.name, p.column))
            pivotCol = &c;
        else
            groups.push_back(&c);
    }
    if (!valueCol)
        throw TranslateError::syntax(valueName, agg.args[0]->pos);
    if (!pivotCol)
        throw TranslateError::syntax(p.column, p.columnPos);

    const QString innerAlias = inner.alias;
    const QString pivotRef = quoteQualified(innerAlias, pivotCol->name);
    const QString valueRef = quoteQualified(innerAlias, valueCol->name);
    QString out = QStringLiteral("(SELECT ");
    QStringList groupRefs;
    Source result;
    result.alias = p.alias;
    result.known = true;
    for (const Col* g : groups) {
        groupRefs << quoteQualified(innerAlias, g->name);
        out += groupRefs.last();
        out += QLatin1String(" AS ");
        appendQuoted(out, g->name, QLatin1Char('"'));
        out += QLatin1String(", ");
        result.cols.push_back(*g);
    }
    // COUNT yields Int; the other aggregates keep the value column's type. SUM over text is
    // refused with the server's error 8117.
    SqlType aggType = agg.text == u"COUNT" ? SqlType::Int : valueCol->type;
    if (agg.text == u"SUM" && valueCol->type == SqlType::Text)
        throw TranslateError::type(
            8117, QStringLiteral("Operand data type varchar is invalid for sum operator."));
    // Per value: AGG(CASE WHEN <pivot column matches> THEN <value> END) AS "value", written
    // straight into the result.
    const QString aggName = agg.text.toLower();
    // AVG over integers is cast to INTEGER, so the result stays an integer as the server's AVG
    // does, instead of SQLite's real.
    const bool integerAvg = agg.text == u"AVG" && isInteger(valueCol->type);
    for (qsizetype i = 0; i < p.values.size(); ++i) {
        const QString& key = p.values[i];
        if (i)
            out += QLatin1String(", ");
        if (integerAvg)
            out += QLatin1String("CAST(");
        out += aggName;
        out += QLatin1String("(CASE WHEN ");
        // Text and datetime pivot columns compare against the quoted value with the collation.
        // Numeric ones compare against the value converted to their type, and anything else goes
        // through tsql_cmp. For example, SUM(qty) FOR region IN ([N]) gives sum(CASE WHEN
        // "s"."region" = 'N' COLLATE ... THEN "s"."qty" END) AS "N".
        if (pivotCol->type == SqlType::Text || pivotCol->type == SqlType::DateTime) {
            out += pivotRef;
            out += QLatin1String(" = ");
            appendQuoted(out, key, QLatin1Char('\''));
            out += collateSuffix();
        } else if (isNumeric(pivotCol->type)) {
            out += pivotRef;
            out += QLatin1String(" = ");
            out += convertTo(make(quoteText(key), SqlType::Text), pivotCol->type).sql;
        } else {
            out += QLatin1String("tsql_cmp(");
            out += pivotRef;
            out += QLatin1String(", ");
            appendQuoted(out, key, QLatin1Char('\''));
            out += QLatin1String(") = 0");
        }
        out += QLatin1String(" THEN ");
        out += valueRef;
        out += QLatin1String(" END)");
        if (integerAvg)
            out += QLatin1String(" AS INTEGER)");
        out += QLatin1String(" AS ");
        appendQuoted(out, key, QLatin1Char('"'));
        result.cols.push_back({key, aggType});
    }
    out += QStringLiteral(" FROM ") + innerSql;
    // With no other columns there is no GROUP BY, so the pivot gives one row over all input rows.
    if (!groupRefs.isEmpty())
        out += QStringLiteral(" GROUP BY ") + groupRefs.join(QStringLiteral(", "));
    out += QLatin1String(") AS ");
    appendQuoted(out, p.alias, QLatin1Char('"'));
    // The scope sees the pivot under its own alias, with the grouping columns first and then one
    // column per listed value.
    scope.sources.push_back(std::move(result));
    return out;
}

} // namespace tsql

// The data-changing statements and the DDL: INSERT, UPDATE (with FROM), DELETE, CREATE TABLE,
// CREATE INDEX and DROP TABLE.
#include "core/tsql/emitter.h"

#include "core/tsql/emitterhelpers.h"
#include "core/tsql/translateerror.h"

namespace tsql {
using namespace emitting;

namespace {

// Maps the kind a declared column type translates to onto the SqlType that toColumnType converts
// values to. Date and DateTime both give SqlType::DateTime, and Unsupported falls out of the
// switch to Unknown.
SqlType sqlTypeOf(TargetKind k) {
    switch (k) {
    case TargetKind::Int:
        return SqlType::Int;
    case TargetKind::BigInt:
        return SqlType::BigInt;
    case TargetKind::Numeric:
        return SqlType::Numeric;
    case TargetKind::Float:
        return SqlType::Float;
    case TargetKind::Text:
        return SqlType::Text;
    case TargetKind::DateTime:
    case TargetKind::Date:
        return SqlType::DateTime;
    case TargetKind::Unsupported:
        break;
    }
    return SqlType::Unknown;
}

} // namespace

// Builds INSERT INTO from either a query or VALUES rows. Each value is converted with toColumnType
// according to the catalog type of the column at the same position. A table missing from the
// catalog leaves every type Unknown.
QString Emitter::insert(const Statement& s) {
    QString schema;
    const QString table = tableName(s.target, &schema);
    const TableInfo* info = m_catalog.table(schema, s.target.name);
    // ORed in, so an unknown table seen by an earlier statement is not forgotten.
    m_sawUnknownTable = m_sawUnknownTable || !info;
    QStringList columns = s.columns;
    std::vector<SqlType> types;
    // With no column list, the catalog's non-identity columns are written out explicitly, so
    // values are never matched to the identity column. For example, a table (id identity, name,
    // qty) gives INSERT INTO t ("name", "qty").
    if (columns.isEmpty() && info) {
        for (const ColumnInfo& c : info->columns)
            if (!c.identity)
                columns << c.name;
    }
    // types lines up with columns index for index; a column the catalog does not know gets
    // Unknown.
    for (const QString& c : columns) {
        const ColumnInfo* ci = info ? info->column(c) : nullptr;
        types.push_back(ci ? ci->type : SqlType::Unknown);
    }
    QString out = QStringLiteral("INSERT INTO ") + table;
    if (!columns.isEmpty()) {
        out += QStringLiteral(" (");
        for (qsizetype i = 0; i < columns.size(); ++i) {
            if (i)
                out += QStringLiteral(", ");
            appendQuoted(out, columns[i], QLatin1Char('"'));
        }
        out += QLatin1Char(')');
    }
    if (s.query) {
        out += QLatin1Char(' ');
        // The select's own output columns, collected here, are not used further; only the column
        // types are handed to query().
        std::vector<Col> cols;
        out += query(*s.query, nullptr, &cols, false, &types);
        return out;
    }
    out += QStringLiteral(" VALUES ");
    // VALUES expressions are evaluated in an empty scope: no table is visible to them.
    Scope scope;
    for (size_t r = 0; r < s.rows.size(); ++r) {
        if (r)
            out += QStringLiteral(", ");
        out += QLatin1Char('(');
        const auto& row = s.rows[r];
        for (size_t i = 0; i < row.size(); ++i) {
            if (i)
                out += QStringLiteral(", ");
            Value v = expr(*row[i], scope);
            // A value past the end of the column list is emitted unconverted. With neither a
            // column list nor a catalog entry, types is empty and every value stays as expr
            // produced it.
            if (i < types.size())
                v = toColumnType(v, types[i]);
            out += v.sql;
        }
        out += QLatin1Char(')');
    }
    return out;
}

// Translates UPDATE, including the T-SQL form UPDATE alias .. FROM. The target is found among the
// FROM entries and written as UPDATE table AS alias, and the remaining FROM tables follow in
// SQLite's FROM. ON conditions that joined the target are ANDed into WHERE ahead of the
// statement's own WHERE. The target's source is pushed into scope before any other, which the SET
// loop relies on.
QString Emitter::update(const Statement& s) {
    QString targetSchema;
    QString targetSql = tableName(s.target, &targetSchema);
    QString targetAlias;
    ObjectName targetTable = s.target;
    QString fromSql;
    QStringList moved; // ON conditions of joins to the target, now part of WHERE
    Scope scope;

    if (!s.from.empty()) {
        // UPDATE alias SET .. FROM table alias ..: the target is the FROM entry that the name
        // refers to; SQLite wants it as "UPDATE table AS alias" and the rest in FROM.
        const TableRef* found = nullptr;
        size_t foundItem = 0;
        int foundJoin = -1; // -1: the item's first table
        // The first match wins: within an item, its first table is checked before its joins, and
        // earlier items are checked before later ones. A derived table never matches, and a target
        // with a schema or database part matches nothing.
        for (size_t i = 0; i < s.from.size() && !found; ++i) {
            const FromItem& item = s.from[i];
            auto matches = [&](const TableRef& t) {
                if (t.derived)
                    return false;
                const QString name = t.alias.isEmpty() ? t.table.name : t.alias;
                return eq(name, s.target.name) && s.target.schema.isEmpty() &&
                       s.target.database.isEmpty();
            };
            if (matches(*item.first)) {
                found = item.first.get();
                foundItem = i;
            }
            for (size_t j = 0; j < item.joins.size() && !found; ++j)
                if (matches(*item.joins[j].right)) {
                    found = item.joins[j].right.get();
                    foundItem = i;
                    foundJoin = int(j);
                }
        }
        // Without a match, the statement's own target name is used unchanged, and every FROM item
        // is emitted as written.
        if (found) {
            if (found->pivot)
                throw TranslateError::unsupported(QStringLiteral("UPDATE of a pivot"), found->pos);
            targetTable = found->table;
            targetSql = tableName(targetTable, &targetSchema);
            targetAlias = found->alias;
        }
        scope.sources.push_back(tableSource(targetTable, targetAlias));
        QStringList parts;
        for (size_t i = 0; i < s.from.size(); ++i) {
            const FromItem& item = s.from[i];
            // For example, in UPDATE a SET .. FROM t a JOIN u ON .., v, item 0 holds the target
            // and item 1 (v) is emitted here on its own.
            if (!found || i != foundItem) {
                // Emit this item on its own; its sources join the statement's scope.
                Scope itemScope;
                QString sql = tableRef(*item.first, itemScope, nullptr);
                for (const Join& j : item.joins) {
                    QString right = tableRef(*j.right, itemScope, nullptr);
                    // Indexed by the JoinType's integer value, so this array's order must follow
                    // that enum's order.
                    static const char* const names[] = {" JOIN ", " LEFT JOIN ", " RIGHT JOIN ",
                                                        " FULL JOIN ", " CROSS JOIN "};
                    sql += QLatin1String(names[int(j.type)]) + right;
                    if (j.on)
                        sql += QStringLiteral(" ON ") + expr(*j.on, itemScope).sql;
                }
                // Moved only after the item is emitted, so its ON conditions resolved against this
                // item's own tables alone.
                for (Source& src : itemScope.sources)
                    scope.sources.push_back(std::move(src));
                parts << sql;
                continue;
            }
            // The item that holds the target: its other tables stay, joined to each other;
            // the conditions that joined the target move to WHERE (inner joins only).
            for (const Join& j : item.joins)
                if (j.type != JoinType::Inner && j.type != JoinType::Cross)
                    throw TranslateError::unsupported(
                        QStringLiteral("UPDATE .. FROM with an outer join"), j.pos);
            // Trace: FROM t a JOIN u ON a.k = u.k JOIN w ON u.x = w.x, with target a, gives refs
            // [u, w] and ons [a.k = u.k, u.x = w.x]. This is emitted as FROM u, w with WHERE (a.k
            // = u.k) AND (u.x = w.x). The first table is skipped only when it is the target.
            std::vector<const TableRef*> refs;
            std::vector<const Expr*> ons;
            if (foundJoin != -1)
                refs.push_back(item.first.get());
            for (size_t j = 0; j < item.joins.size(); ++j) {
                if (int(j) == foundJoin) {
                    if (item.joins[j].on)
                        ons.push_back(item.joins[j].on.get());
                    continue;
                }
                refs.push_back(item.joins[j].right.get());
                if (item.joins[j].on)
                    ons.push_back(item.joins[j].on.get());
            }
            Scope itemScope;
            QStringList tables;
            for (const TableRef* r : refs)
                tables << tableRef(*r, itemScope, nullptr);
            for (Source& src : itemScope.sources)
                scope.sources.push_back(std::move(src));
            // When the target was the item's only table, this item adds nothing to FROM.
            if (!tables.isEmpty())
                parts << tables.join(QStringLiteral(", "));
            for (const Expr* on : ons)
                moved << QStringLiteral("(") + expr(*on, scope).sql + QLatin1Char(')');
        }
        parts.removeAll(QString());
        if (!parts.isEmpty())
            fromSql = QStringLiteral(" FROM ") + parts.join(QStringLiteral(", "));
    } else {
        scope.sources.push_back(tableSource(targetTable, QString()));
    }

    QString out = QStringLiteral("UPDATE ") + targetSql;
    if (!targetAlias.isEmpty())
        out += QStringLiteral(" AS ") + quoteName(targetAlias);
    out += QStringLiteral(" SET ");
    // front() is the target, pushed before any FROM item in both branches.
    const Source& target = scope.sources.front();
    for (size_t i = 0; i < s.assignments.size(); ++i) {
        const Assignment& a = s.assignments[i];
        // A qualifier must name the target by alias or by table name; anything else is refused, as
        // the emitted SET writes only the bare column name.
        if (!a.qualifier.isEmpty() && !eq(a.qualifier, target.alias) &&
            !eq(a.qualifier, targetTable.name))
            throw TranslateError::unsupported(QStringLiteral("SET of another table's column ") +
                                                  a.qualifier + QLatin1Char('.') + a.column,
                                              a.pos);
        SqlType type = SqlType::Unknown;
        // The last catalog column with a matching name wins; an unknown column leaves Unknown for
        // toColumnType.
        for (const Col& c : target.cols)
            if (eq(c.name, a.column))
                type = c.type;
        if (i)
            out += QStringLiteral(", ");
        out += quoteName(a.column) + QStringLiteral(" = ") +
               toColumnType(expr(*a.value, scope), type).sql;
    }
    out += fromSql;
    // Each WHERE part is parenthesised, so an OR inside one cannot bind across the AND that joins
    // the parts.
    if (s.where)
        moved << QStringLiteral("(") + expr(*s.where, scope).sql + QLatin1Char(')');
    if (!moved.isEmpty())
        out += QStringLiteral(" WHERE ") + moved.join(QStringLiteral(" AND "));
    return out;
}

QString Emitter::deleteStatement(const Statement& s) {
    QString schema;
    QString out = QStringLiteral("DELETE FROM ") + tableName(s.target, &schema);
    if (s.where) {
        Scope scope;
        // The WHERE sees only the target table, with no alias.
        scope.sources.push_back(tableSource(s.target, QString()));
        out += QStringLiteral(" WHERE ") + expr(*s.where, scope).sql;
    }
    return out;
}

// Emits CREATE TABLE with at most one IDENTITY column, which becomes the table's INTEGER PRIMARY
// KEY. Because of this, any other PRIMARY KEY, whether column-level or table-level, is written as
// UNIQUE.
QString Emitter::createTable(const Statement& s) {
    QString schema;
    const QString table = tableName(s.target, &schema);
    const ColumnDef* identity = nullptr;
    for (const ColumnDef& c : s.columnDefs) {
        if (c.identity) {
            // A second identity column is a syntax error reported at its name.
            if (identity)
                throw TranslateError::syntax(c.name, c.pos);
            identity = &c;
        }
    }
    QStringList parts;
    for (const ColumnDef& c : s.columnDefs) {
        const TargetKind kind = targetKind(c.type);
        if (kind == TargetKind::Unsupported)
            throw TranslateError::unsupported(QStringLiteral("type ") + c.type.name, c.type.pos);
        QString def = quoteName(c.name) + QLatin1Char(' ');
        if (c.identity) {
            // Only identity columns of Int, BigInt or Numeric kind are accepted.
            if (kind != TargetKind::Int && kind != TargetKind::BigInt &&
                kind != TargetKind::Numeric)
                throw TranslateError::syntax(c.type.name, c.type.pos);
            // SQLite's own counter: a rowid alias that never reuses a deleted value.
            def += QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
            parts << def;
            continue;
        }
        // The declared type name is kept as written, so SQLite derives the column's affinity from
        // it.
        def += c.type.name;
        // A length of -2 is written (MAX); a length from 0 up is written with the scale when the
        // scale is non-negative. For example, length 50 gives NVARCHAR(50), and length 10 with
        // scale 2 gives DECIMAL(10,2).
        if (c.type.length == -2)
            def += QStringLiteral("(MAX)");
        else if (c.type.length >= 0)
            def +=
                QLatin1Char('(') + QString::number(c.type.length) +
                (c.type.scale >= 0 ? QLatin1Char(',') + QString::number(c.type.scale) : QString()) +
                QLatin1Char(')');
        if (kind == TargetKind::Text)
            def += collateSuffix();
        if (c.notNull)
            def += QStringLiteral(" NOT NULL");
        if (c.primaryKey)
            def += identity ? QStringLiteral(" UNIQUE") : QStringLiteral(" PRIMARY KEY");
        if (c.unique)
            def += QStringLiteral(" UNIQUE");
        if (c.defaultValue) {
            const Expr& d = *c.defaultValue;
            // A unary minus over a number literal, as in DEFAULT -1, is the only non-literal shape
            // accepted.
            const bool negative =
                d.kind == ExprKind::Unary && d.text == u"-" && d.args[0]->kind == ExprKind::Number;
            if (d.kind != ExprKind::String && d.kind != ExprKind::Number &&
                d.kind != ExprKind::Null && !negative)
                throw TranslateError::unsupported(QStringLiteral("DEFAULT expression"), d.pos);
            Scope scope;
            Value v = toColumnType(expr(d, scope), sqlTypeOf(kind));
            // If conversion to the column's type yields no literal, the default is refused; NULL
            // and negative numbers pass regardless.
            if (!v.literal && d.kind != ExprKind::Null && !negative)
                throw TranslateError::unsupported(QStringLiteral("DEFAULT of another type"), d.pos);
            // A negative default is wrapped in parentheses: DEFAULT (-1).
            def += QStringLiteral(" DEFAULT ") +
                   (negative ? QLatin1Char('(') + v.sql + QLatin1Char(')') : v.sql);
        }
        parts << def;
    }
    auto keyList = [](const QStringList& cols) {
        QStringList q;
        for (const QString& c : cols)
            q << quoteName(c);
        return q.join(QStringLiteral(", "));
    };
    if (!s.primaryKey.isEmpty()) {
        // A table-level key of just the identity column is dropped, as that column is already the
        // primary key. With an identity column, any other table-level key becomes UNIQUE.
        const bool onIdentity =
            identity && s.primaryKey.size() == 1 && eq(s.primaryKey[0], identity->name);
        if (!onIdentity)
            parts << (identity ? QStringLiteral("UNIQUE (") : QStringLiteral("PRIMARY KEY (")) +
                         keyList(s.primaryKey) + QLatin1Char(')');
    }
    for (const QStringList& u : s.uniqueKeys)
        parts << QStringLiteral("UNIQUE (") + keyList(u) + QLatin1Char(')');
    return QStringLiteral("CREATE TABLE ") + table + QStringLiteral(" (") +
           parts.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString Emitter::createIndex(const Statement& s) {
    QString schema;
    // Called only for the schema; the table is named bare after ON, while the schema prefixes the
    // index name, as SQLite's CREATE INDEX syntax places it.
    tableName(s.target, &schema);
    QString out =
        s.unique ? QStringLiteral("CREATE UNIQUE INDEX ") : QStringLiteral("CREATE INDEX ");
    if (schema != u"main")
        out += quoteName(schema) + QLatin1Char('.');
    out += quoteName(s.indexName) + QStringLiteral(" ON ") + quoteName(s.target.name) +
           QStringLiteral(" (");
    for (qsizetype i = 0; i < s.columns.size(); ++i) {
        if (i)
            out += QStringLiteral(", ");
        out += quoteName(s.columns[i]);
        // descending is read by column index, so it needs one entry per column.
        if (s.descending[size_t(i)])
            out += QStringLiteral(" DESC");
    }
    return out + QLatin1Char(')');
}

QString Emitter::dropTable(const Statement& s) {
    QStringList out;
    // Each named table gets its own DROP TABLE, and the statements are joined with ";\n" into one
    // text; IF EXISTS applies to every one of them.
    for (const ObjectName& n : s.dropTargets) {
        QString schema;
        out << (s.ifExists ? QStringLiteral("DROP TABLE IF EXISTS ")
                           : QStringLiteral("DROP TABLE ")) +
                   tableName(n, &schema);
    }
    return out.join(QStringLiteral(";\n"));
}

} // namespace tsql

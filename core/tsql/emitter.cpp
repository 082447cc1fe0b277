// The emitter's entry points: a statement by its kind, an IF's condition, and the tables a
// statement names (their SQLite names and the columns the type pass knows).
#include "core/tsql/emitter.h"

#include "core/tsql/emitterhelpers.h"
#include "core/tsql/translateerror.h"

namespace tsql {
using namespace emitting;

// The token index is framed by \x01 and \x02, with 'L' or 'H' before the closing mark for a LIKE
// head's low or high bound. Example: token 5 as LikeLow gives "\x015L\x02".
QString literalPlaceholder(int tokenIndex, LiteralPart part) {
    QString p = QLatin1Char('\x01') + QString::number(tokenIndex);
    if (part != LiteralPart::Text)
        p += QLatin1Char(part == LiteralPart::LikeLow ? 'L' : 'H');
    return p + QLatin1Char('\x02');
}

// In template mode a string literal carries no value, so a construct that must read one cannot be
// emitted and the statement is refused as a template.
void Emitter::needsValue(const Expr& e) const {
    if (m_placeholders && e.kind == ExprKind::String)
        throw NotTemplatable{};
}

// ---- statements -----------------------------------------------------------------------------

QString Emitter::statement(const Statement& s) {
    // IF, BLOCK and SET NOEXEC break out of the switch and reach the throw below.
    switch (s.kind) {
    case StatementKind::Select: {
        std::vector<Col> cols;
        // The result columns are gathered by query() but not needed here.
        return query(*s.query, nullptr, &cols, true);
    }
    case StatementKind::Insert:
        return insert(s);
    case StatementKind::Update:
        return update(s);
    case StatementKind::Delete:
        return deleteStatement(s);
    case StatementKind::CreateTable:
        return createTable(s);
    case StatementKind::CreateIndex:
        return createIndex(s);
    case StatementKind::DropTable:
        return dropTable(s);
    case StatementKind::If:
    case StatementKind::Block:
    case StatementKind::SetNoexec:
        break;
    }
    throw TranslateError::unsupported(QStringLiteral("control flow inside an expression"), s.pos);
}

// An empty scope: any column named in the condition resolves with an unknown type. A NULL
// condition takes the ELSE and gives 0.
QString Emitter::condition(const Expr& e) {
    Scope scope;
    return QStringLiteral("SELECT CASE WHEN ") + expr(e, scope).sql +
           QStringLiteral(" THEN 1 ELSE 0 END");
}

namespace {
// INFORMATION_SCHEMA.COLUMNS of the server: the columns of the file's tables, the declared
// type's name without its length as DATA_TYPE.
const char* const kInformationSchemaColumns =
    "(SELECT 'dbo' AS TABLE_SCHEMA, m.name AS TABLE_NAME, p.name AS COLUMN_NAME, "
    "p.cid + 1 AS ORDINAL_POSITION, lower(rtrim(CASE WHEN instr(p.type, '(') > 0 THEN "
    "substr(p.type, 1, instr(p.type, '(') - 1) ELSE p.type END)) AS DATA_TYPE, "
    "CASE WHEN p.\"notnull\" THEN 'NO' ELSE 'YES' END AS IS_NULLABLE "
    "FROM main.sqlite_master AS m JOIN pragma_table_info(m.name, 'main') AS p "
    "WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite!_%' ESCAPE '!')";

// The database part must be empty; schema and name are compared through eq().
bool isInformationSchemaColumns(const ObjectName& n) {
    return n.database.isEmpty() && eq(n.schema, "INFORMATION_SCHEMA") && eq(n.name, "COLUMNS");
}
} // namespace

// The checks run in order: the INFORMATION_SCHEMA view, then the database (only tempdb), the
// schema (only dbo), then ## and # names. A plain name under tempdb is refused; any other lands in
// main. Example: dbo.T gives schema "main" and the quoted name T.
QString Emitter::tableName(const ObjectName& n, QString* schema) const {
    if (isInformationSchemaColumns(n)) {
        *schema = QStringLiteral("information_schema");
        return QLatin1String(kInformationSchemaColumns);
    }
    if (!n.database.isEmpty() && !eq(n.database, "tempdb"))
        throw TranslateError::unsupported(QStringLiteral("database name ") + n.database, n.pos);
    if (!n.schema.isEmpty() && !eq(n.schema, "dbo"))
        throw TranslateError::unsupported(QStringLiteral("schema name ") + n.schema, n.pos);
    if (n.name.startsWith(QLatin1String("##"))) {
        *schema = QLatin1String(kGlobalTempSchema);
        return quoteQualified(*schema, n.name);
    }
    if (n.name.startsWith(QLatin1Char('#'))) {
        *schema = QStringLiteral("temp");
        return QStringLiteral("temp.") + quoteName(n.name);
    }
    if (!n.database.isEmpty())
        throw TranslateError::unsupported(QStringLiteral("tempdb table ") + n.name, n.pos);
    *schema = QStringLiteral("main");
    return quoteName(n.name);
}

// tableName() is called only for the schema it reports and for its refusals; the emitted name is
// dropped.
Emitter::Source Emitter::tableSource(const ObjectName& n, const QString& alias) {
    QString schema;
    tableName(n, &schema);
    return tableSource(n, alias, schema);
}

Emitter::Source Emitter::tableSource(const ObjectName& n, const QString& alias,
                                     const QString& schema) {
    // table is left empty here.
    Source src;
    src.alias = alias.isEmpty() ? n.name : alias;
    // The view's columns are fixed, in the subquery's order.
    if (isInformationSchemaColumns(n)) {
        src.known = true;
        src.cols = {{QStringLiteral("TABLE_SCHEMA"), SqlType::Text},
                    {QStringLiteral("TABLE_NAME"), SqlType::Text},
                    {QStringLiteral("COLUMN_NAME"), SqlType::Text},
                    {QStringLiteral("ORDINAL_POSITION"), SqlType::Int},
                    {QStringLiteral("DATA_TYPE"), SqlType::Text},
                    {QStringLiteral("IS_NULLABLE"), SqlType::Text}};
        return src;
    }
    if (const TableInfo* info = m_catalog.table(schema, n.name)) {
        src.known = true;
        src.cols = info->columns;
    } else {
        // The source stays unknown with no columns, so column references through it get an unknown
        // type.
        m_sawUnknownTable = true;
    }
    return src;
}

} // namespace tsql

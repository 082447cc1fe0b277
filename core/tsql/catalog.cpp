/*
 * Maps declared column types to the translator's SqlType and serves table descriptions from a
 * cache filled through SQLite. CachedCatalog::table finds a table by an FNV-1a hash of its schema
 * and lower-cased name. On a miss it reads the columns through the virtual readColumns and stores
 * the result. A table with no columns is not stored, so it is read again on the next lookup.
 * SqliteCatalog supplies the reads with prepared statements that bind the table name and quote the
 * schema into the text; readCreateText runs only when some column looks like an identity.
 */
#include "core/tsql/catalog.h"

#include "core/tsql/sqlquote.h"

#include <sqlite3.h>

#include <algorithm>

namespace tsql {

// The order of tests decides overlapping names: "VARCHAR" is Text before anything else is tried,
// and BIGINT is tested before INT because "BIGINT" contains "INT". A name that matches nothing,
// such as an empty declared type, is Unknown.
SqlType typeOfDeclared(const QString& declared) {
    const QString t = declared.toUpper();
    if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("TEXT")) ||
        t.contains(QLatin1String("CLOB")))
        return SqlType::Text;
    if (t.contains(QLatin1String("DATE")) || t.startsWith(QLatin1String("TIME")))
        return SqlType::DateTime;
    if (t.contains(QLatin1String("BIGINT")))
        return SqlType::BigInt;
    if (t.contains(QLatin1String("INT")) || t == QLatin1String("BIT"))
        return SqlType::Int;
    if (t.contains(QLatin1String("FLOAT")) || t.contains(QLatin1String("REAL")) ||
        t.contains(QLatin1String("DOUB")))
        return SqlType::Float;
    if (t.contains(QLatin1String("NUMERIC")) || t.contains(QLatin1String("DECIMAL")) ||
        t.contains(QLatin1String("MONEY")))
        return SqlType::Numeric;
    return SqlType::Unknown;
}

// A linear scan; a name of another length is rejected before the case-insensitive compare runs.
const ColumnInfo* TableInfo::column(const QString& name) const {
    // Case folding keeps the length: names of other lengths differ.
    for (const ColumnInfo& c : columns)
        if (c.name.size() == name.size() && c.name.compare(name, Qt::CaseInsensitive) == 0)
            return &c;
    // No column of that name.
    return nullptr;
}

namespace {

// Folds only 'A'..'Z', by adding 0x20; every other code unit passes unchanged.
char16_t asciiLower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? char16_t(c + 0x20) : c;
}

// FNV-1a over the schema, a dot and the lower-case name (ASCII letters folded on the way).
size_t keyHash(QStringView schema, QStringView lowerName) {
    // 2166136261 and 16777619 are the 32-bit FNV-1a offset basis and prime.
    size_t h = 2166136261u;
    for (QChar c : schema)
        h = (h ^ c.unicode()) * 16777619u;
    // The separator keeps schema "ab" with name "c" apart from schema "a" with name "bc".
    h = (h ^ u'.') * 16777619u;
    // Folding here gives an ASCII name as typed the same hash as its stored lower-case form.
    for (QChar c : lowerName)
        h = (h ^ asciiLower(c.unicode())) * 16777619u;
    return h;
}

// stored is already lower case; name is folded one code unit at a time, so no lowered copy is
// built.
bool sameLower(QStringView stored, QStringView name) {
    if (stored.size() != name.size())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i)
        if (stored[i].unicode() != asciiLower(name[i].unicode()))
            return false;
    return true;
}

} // namespace

const TableInfo* CachedCatalog::table(const QString& schema, const QString& name) {
    // An ASCII name is lowered as it is compared; any other as QString lowers it.
    const bool ascii =
        std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x80; });
    // Only a non-ASCII name pays for a lowered copy.
    const QString lowered = ascii ? QString() : name.toLower();
    const QStringView lower = ascii ? QStringView(name) : QStringView(lowered);
    // Example: "Orders" and "ORDERS" in "main" hash alike, and sameLower("orders", "ORDERS")
    // matches, so the second lookup returns the first one's entry, whose name stays "Orders".
    const size_t hash = keyHash(schema, lower);
    // Different keys may share a hash, so each candidate's schema (exact, case-sensitive) and name
    // are compared.
    for (auto [it, end] = m_tables.equal_range(hash); it != end; ++it)
        if (it->second.schema == schema && sameLower(it->second.lowerName, lower))
            return it->second.info.get();
    // Miss: build the description from the database.
    auto info = std::make_shared<TableInfo>();
    info->name = name;
    for (const ColumnRow& row : readColumns(schema, name)) {
        ColumnInfo c;
        c.name = row.name;
        c.type = typeOfDeclared(row.declared);
        // The identity column of a table made from the schema script is its INTEGER PRIMARY
        // KEY; the server leaves it out of an INSERT without a column list.
        c.identity = row.primaryKey == 1 &&
                     row.declared.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0;
        info->columns.push_back(std::move(c));
    }
    // No columns means no table; nothing is cached, so a table created later is found on a later
    // call.
    if (info->columns.empty())
        return nullptr;
    // Only AUTOINCREMENT marks an identity; a plain INTEGER PRIMARY KEY is written by callers.
    if (std::any_of(info->columns.begin(), info->columns.end(),
                    [](const ColumnInfo& c) { return c.identity; }) &&
        !readCreateText(schema, name).contains(QLatin1String("AUTOINCREMENT"), Qt::CaseInsensitive))
        for (ColumnInfo& c : info->columns)
            c.identity = false;
    // The lowered view of an ASCII name still holds the caller's case, hence toLower() here. The
    // shared_ptr in the entry keeps the returned pointer alive until clear().
    m_tables.emplace(hash, Entry{schema, lower.toString().toLower(), info});
    return info.get();
}

namespace {
// The schema cannot be a bound parameter, so it is written into the SQL text as a double-quoted
// identifier.
QString schemaQuoted(const QString& schema) {
    QString out;
    appendQuoted(out, schema, QLatin1Char('"'));
    return out;
}
} // namespace

// A failed prepare yields no rows, which table() reads as a missing table.
std::vector<CachedCatalog::ColumnRow> SqliteCatalog::readColumns(const QString& schema,
                                                                 const QString& name) {
    std::vector<ColumnRow> rows;
    const QByteArray sql = QStringLiteral("SELECT name, type, pk FROM %1.pragma_table_info(?1)")
                               .arg(schemaQuoted(schema))
                               .toUtf8();
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.constData(), int(sql.size()), &st, nullptr) != SQLITE_OK)
        return rows;
    const QByteArray n = name.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, since n is a local buffer.
    sqlite3_bind_text(st, 1, n.constData(), int(n.size()), SQLITE_TRANSIENT);
    // Reading stops at the first result that is not a row, whether done or an error.
    while (sqlite3_step(st) == SQLITE_ROW)
        rows.push_back(
            {QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))),
             QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))),
             sqlite3_column_int(st, 2)});
    sqlite3_finalize(st);
    return rows;
}

// COLLATE NOCASE matches the name as SQLite matches table names; only the first row is read. Empty
// text when the prepare fails or no table matches.
QString SqliteCatalog::readCreateText(const QString& schema, const QString& name) {
    const QByteArray q = QStringLiteral("SELECT sql FROM %1.sqlite_master WHERE type = 'table' "
                                        "AND name = ?1 COLLATE NOCASE")
                             .arg(schemaQuoted(schema))
                             .toUtf8();
    sqlite3_stmt* st = nullptr;
    QString text;
    if (sqlite3_prepare_v2(m_db, q.constData(), int(q.size()), &st, nullptr) != SQLITE_OK)
        return text;
    const QByteArray n = name.toUtf8();
    sqlite3_bind_text(st, 1, n.constData(), int(n.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(st) == SQLITE_ROW)
        text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    return text;
}

} // namespace tsql

/*
 * Parses the plant schema's creation script into tables and columns, each column classed by how
 * its values are read, and compares them with the columns a caller-supplied lookup finds in a
 * database. A column counts as changed only when its class differs, so varchar(20) against
 * nvarchar(50) passes while varchar against int fails. Each catalogue table yields one check line.
 */
#include "app/check/schemacatalogue.h"

#include "db/dbscripts.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace {

// How the program reads a column's values.
enum class ReadKind { Text, Whole, Decimal, Date, Unknown };

QString kindName(ReadKind k) {
    switch (k) {
    case ReadKind::Text:
        return QStringLiteral("text");
    case ReadKind::Whole:
        return QStringLiteral("whole number");
    case ReadKind::Decimal:
        return QStringLiteral("decimal");
    case ReadKind::Date:
        return QStringLiteral("date");
    case ReadKind::Unknown:
        break;
    }
    return QStringLiteral("unknown type");
}

// The kind of a declared type, T-SQL or as the embedded file keeps it ("varchar(20)").
ReadKind kindOf(const QString& declared) {
    // Only the name before any parenthesis counts, lower-cased: 'VARCHAR(20)' and 'varchar' both
    // give Text, and an unlisted name such as uniqueidentifier gives Unknown.
    const QString t = declared.section(QLatin1Char('('), 0, 0).trimmed().toLower();
    static const QHash<QString, ReadKind> kinds{
        {QStringLiteral("char"), ReadKind::Text},
        {QStringLiteral("varchar"), ReadKind::Text},
        {QStringLiteral("nchar"), ReadKind::Text},
        {QStringLiteral("nvarchar"), ReadKind::Text},
        {QStringLiteral("text"), ReadKind::Text},
        {QStringLiteral("ntext"), ReadKind::Text},
        {QStringLiteral("int"), ReadKind::Whole},
        {QStringLiteral("integer"), ReadKind::Whole},
        {QStringLiteral("bigint"), ReadKind::Whole},
        {QStringLiteral("smallint"), ReadKind::Whole},
        {QStringLiteral("tinyint"), ReadKind::Whole},
        {QStringLiteral("bit"), ReadKind::Whole},
        {QStringLiteral("numeric"), ReadKind::Decimal},
        {QStringLiteral("decimal"), ReadKind::Decimal},
        {QStringLiteral("money"), ReadKind::Decimal},
        {QStringLiteral("smallmoney"), ReadKind::Decimal},
        {QStringLiteral("float"), ReadKind::Decimal},
        {QStringLiteral("real"), ReadKind::Decimal},
        {QStringLiteral("datetime"), ReadKind::Date},
        {QStringLiteral("smalldatetime"), ReadKind::Date},
        {QStringLiteral("date"), ReadKind::Date},
        {QStringLiteral("datetime2"), ReadKind::Date},
    };
    // Two Unknown types compare equal, so an unlisted type in the script matches any other
    // unlisted type on the server.
    return kinds.value(t, ReadKind::Unknown);
}

struct CatalogueColumn {
    QString name;
    ReadKind kind;
};
struct CatalogueTable {
    QString name;
    QList<CatalogueColumn> columns;
};

// The tables and columns of the plant schema's creation script.
QList<CatalogueTable> schemaTables() {
    QList<CatalogueTable> tables;
    // A table's body runs lazily from its opening parenthesis to the first line that is just ');',
    // so each CREATE TABLE in the script must close that way, and its table name must be a single
    // word.
    static const QRegularExpression create(QStringLiteral("CREATE TABLE (\\w+) \\((.*?)\\n\\);"),
                                           QRegularExpression::DotMatchesEverythingOption);
    // A column line starts with its name and the first word of its type, so 'qty numeric(10,2) NOT
    // NULL' gives qty and numeric.
    static const QRegularExpression column(QStringLiteral("^(\\w+)\\s+(\\w+)"));
    static const QSet<QString> constraints{QStringLiteral("CONSTRAINT"), QStringLiteral("PRIMARY"),
                                           QStringLiteral("UNIQUE")};
    auto it = create.globalMatch(DbScripts::schema());
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        CatalogueTable t{m.captured(1), {}};
        for (const QString& raw : m.captured(2).split(QLatin1Char('\n'))) {
            const QString line = raw.trimmed();
            // Blank lines, -- comments and lines whose first word is CONSTRAINT, PRIMARY or
            // UNIQUE, in any case, are not columns; other lines that do not match the column
            // pattern are dropped too.
            if (line.isEmpty() || line.startsWith(QLatin1String("--")) ||
                constraints.contains(line.section(QLatin1Char(' '), 0, 0).toUpper()))
                continue;
            const QRegularExpressionMatch c = column.match(line);
            if (c.hasMatch())
                t.columns << CatalogueColumn{c.captured(1), kindOf(c.captured(2))};
        }
        tables << t;
    }
    return tables;
}

QStringList faultsOf(const CatalogueTable& t, const SchemaCatalogue::FoundColumns& found) {
    QStringList faults;
    for (const CatalogueColumn& c : t.columns) {
        // The catalogue name is lower-cased to match the lower-case keys of found. A script column
        // qty int found as 'decimal(9,2)' gives 'column qty is decimal (decimal(9,2)), the program
        // reads whole number'.
        const auto it = found.constFind(c.name.toLower());
        if (it == found.constEnd())
            faults << QStringLiteral("column %1 missing").arg(c.name);
        else if (kindOf(*it) != c.kind)
            faults << QStringLiteral("column %1 is %2 (%3), the program reads %4")
                          .arg(c.name, kindName(kindOf(*it)), *it, kindName(c.kind));
    }
    return faults;
}

} // namespace

namespace SchemaCatalogue {

QList<CheckLine> compare(const std::function<FoundColumns(const QString& table)>& columnsOf) {
    QList<CheckLine> lines;
    for (const CatalogueTable& t : schemaTables()) {
        const QString what = QStringLiteral("schema ") + t.name;
        const FoundColumns found = columnsOf(t.name);
        // An empty lookup result is taken as a missing table, so a table that exists but has no
        // columns also reads as missing.
        if (found.isEmpty()) {
            lines << CheckLine::fail(what, QStringLiteral("table missing"));
            continue;
        }
        const QStringList faults = faultsOf(t, found);
        lines << (faults.isEmpty() ? CheckLine::ok(what)
                                   : CheckLine::fail(what, faults.join(QStringLiteral("; "))));
    }
    return lines;
}

} // namespace SchemaCatalogue

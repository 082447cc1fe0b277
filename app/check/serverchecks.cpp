/*
 * Checks an ODBC server. It asks for the version and database, compares INFORMATION_SCHEMA.COLUMNS
 * with the schema catalogue, compiles each sample under SET NOEXEC ON inside a transaction that is
 * rolled back, and asks HAS_PERMS_BY_NAME for each right the statements need on each table. Every
 * method appends to the shared list of lines. compileAll runs only from statements(), inside the
 * transaction it opens.
 */
#include "app/check/serverchecks.h"

#include "app/check/schemacatalogue.h"
#include "core/data/connection.h"
#include "core/sqltext.h"
#include "core/tsql/tableuse.h"
#include "core/tsql/translateerror.h"

#include <QMap>
#include <QStringList>

namespace {

QString errorText(const DbError& e) {
    return QStringLiteral("error %1: %2").arg(e.number).arg(e.description);
}

// The rights each table needs, from what the statements do with it. Changing rows by a
// condition also reads the table, so UPDATE and DELETE with WHERE need SELECT as well.
struct NeededRights {
    QMap<QString, QSet<QString>> byTable; // table -> SELECT, INSERT, UPDATE, DELETE
    QStringList unparsed;                 // builders whose text could not be read

    // Names starting with # are temporary tables and need no granted right, so they are left out;
    // the same right added twice is kept once.
    void add(const QSet<QString>& tables, const char* right) {
        for (const QString& t : tables)
            if (!t.startsWith(QLatin1Char('#')))
                byTable[t].insert(QLatin1String(right));
    }
};

const char* const kRights[] = {"SELECT", "INSERT", "UPDATE", "DELETE"};

NeededRights neededRights(const QList<SampleStatement>& samples) {
    NeededRights needed;
    for (const SampleStatement& s : samples) {
        try {
            // A statement whose text tableUseOf cannot read throws TranslateError; it is listed as
            // unparsed and adds no rights, while the other samples still count.
            const tsql::TableUse use = tsql::tableUseOf(s.build());
            needed.add(use.read, "SELECT");
            needed.add(use.inserted, "INSERT");
            needed.add(use.updated, "UPDATE");
            needed.add(use.deleted, "DELETE");
        } catch (const tsql::TranslateError&) {
            needed.unparsed << QString::fromLatin1(s.name);
        }
    }
    return needed;
}

} // namespace

void ServerChecks::server() {
    Recordset rs;
    DbError e;
    const QString what = QStringLiteral("server");
    if (!m_con->select(QStringLiteral("SELECT CAST(SERVERPROPERTY('ProductVersion') AS "
                                      "varchar(128)), CAST(SERVERPROPERTY('Edition') AS "
                                      "varchar(128)), DB_NAME()"),
                       &rs, &e) ||
        rs.rowCount() < 1) {
        *m_lines << CheckLine::fail(what, errorText(e));
        return;
    }
    *m_lines << CheckLine::ok(what, QStringLiteral("version %1 %2, database %3")
                                        .arg(rs.value(0, 0).toString().trimmed(),
                                             rs.value(0, 1).toString().trimmed(),
                                             rs.value(0, 2).toString().trimmed()));
}

void ServerChecks::schema() {
    Recordset rs;
    DbError e;
    if (!m_con->select(QStringLiteral("SELECT TABLE_NAME, COLUMN_NAME, DATA_TYPE FROM "
                                      "INFORMATION_SCHEMA.COLUMNS ORDER BY TABLE_NAME, "
                                      "ORDINAL_POSITION"),
                       &rs, &e)) {
        *m_lines << CheckLine::fail(QStringLiteral("schema"), errorText(e));
        return;
    }
    QHash<QString, SchemaCatalogue::FoundColumns> tables;
    // Table and column names become lower-case keys, so the lookup below matches regardless of
    // case; the declared type keeps its case for the message.
    for (int r = 0; r < rs.rowCount(); ++r)
        tables[rs.value(r, 0).toString().trimmed().toLower()].insert(
            rs.value(r, 1).toString().trimmed().toLower(), rs.value(r, 2).toString().trimmed());
    *m_lines << SchemaCatalogue::compare(
        [&tables](const QString& table) { return tables.value(table.toLower()); });
}

void ServerChecks::statements(const QList<SampleStatement>& samples) {
    // NOEXEC compiles and runs nothing; the transaction rolled back at the end is a second
    // guard in case a server ignores the option.
    DbError e;
    // If the transaction cannot begin, nothing is compiled, and one fail line stands for all the
    // statements.
    if (!m_con->begin(&e)) {
        *m_lines << CheckLine::fail(QStringLiteral("statements"), errorText(e));
        return;
    }
    compileAll(samples);
    m_con->rollback(nullptr);
}

void ServerChecks::compileAll(const QList<SampleStatement>& samples) {
    const QString what = QStringLiteral("statements");
    DbError e;
    qint64 affected = 0;
    if (!m_con->execute(QStringLiteral("SET NOEXEC ON"), &affected, &e)) {
        *m_lines << CheckLine::fail(what, QStringLiteral("SET NOEXEC ON: ") + errorText(e));
        return;
    }
    // Under NOEXEC a query returns no rows: proof that nothing will run.
    Recordset probe;
    // The probe must succeed and return no row; a row means SELECT ran, so NOEXEC is not in force,
    // and sending the samples could run them.
    if (!m_con->select(QStringLiteral("SELECT 1"), &probe, &e) || probe.rowCount() != 0) {
        *m_lines << CheckLine::fail(
            what, QStringLiteral("SET NOEXEC ON took no effect; no statement was sent"));
        // NOEXEC is switched off again on each path after it was set, so the checks that follow
        // run their queries normally.
        m_con->execute(QStringLiteral("SET NOEXEC OFF"), &affected, nullptr);
        return;
    }
    // Each sample gets its own line: a failed execute hands its error to CheckLine::statement,
    // which makes a fail line unless the error names a ## table.
    for (const SampleStatement& s : samples) {
        DbError fault;
        *m_lines << CheckLine::statement(
            s.name, m_con->execute(s.build(), &affected, &fault) ? QString() : errorText(fault));
    }
    m_con->execute(QStringLiteral("SET NOEXEC OFF"), &affected, nullptr);
}

void ServerChecks::rights(const QList<SampleStatement>& samples) {
    const QString what = QStringLiteral("rights");
    const NeededRights needed = neededRights(samples);
    if (!needed.unparsed.isEmpty())
        *m_lines << CheckLine::warn(what, QStringLiteral("not read for its tables: ") +
                                              needed.unparsed.join(QStringLiteral(", ")));
    SqlText query;
    bool first = true;
    // All tables and rights go into one query joined by UNION ALL, each row giving table, right
    // and HAS_PERMS_BY_NAME's answer; tables come in QMap key order and rights in kRights order,
    // so a table needing SELECT and UPDATE adds two rows.
    for (auto it = needed.byTable.constBegin(); it != needed.byTable.constEnd(); ++it) {
        for (const char* r : kRights) {
            const QString right = QLatin1String(r);
            if (!it->contains(right))
                continue;
            query.line(QLatin1String(first ? "SELECT " : "UNION ALL SELECT ") +
                       SqlText::quote("'", it.key(), "', ") + SqlText::quote("'", right, "', ") +
                       SqlText::quote("HAS_PERMS_BY_NAME('", it.key(), "', 'OBJECT', ") +
                       SqlText::quote("'", right, "')"));
            first = false;
        }
    }
    Recordset rs;
    DbError e;
    // When no table needs any right, no query is sent and no rights line is added beyond any
    // unparsed warning.
    if (first)
        return;
    if (!m_con->select(query.joined(), &rs, &e)) {
        *m_lines << CheckLine::fail(what, errorText(e));
        return;
    }
    QStringList missing;
    // Rows skipped as NULL or empty count neither way. The ok line then reads, for example, 7
    // rights on 4 tables, where the table count still includes any table whose rows were skipped.
    int granted = 0;
    for (int r = 0; r < rs.rowCount(); ++r) {
        // An answer of 1 counts as granted; any other non-empty value counts as missing.
        const QVariant answer = rs.value(r, 2);
        // NULL: no such table; the schema check names it.
        if (answer.isNull() || answer.toString().trimmed().isEmpty())
            continue;
        if (answer.toInt() == 1)
            ++granted;
        else
            missing << QStringLiteral("no %1 on %2")
                           .arg(rs.value(r, 1).toString().trimmed(),
                                rs.value(r, 0).toString().trimmed());
    }
    *m_lines << (missing.isEmpty()
                     ? CheckLine::ok(what, QStringLiteral("%1 rights on %2 tables granted")
                                               .arg(granted)
                                               .arg(needed.byTable.size()))
                     : CheckLine::fail(what, missing.join(QStringLiteral("; "))));
}

/*
 * Builds one parameterised INSERT for a table's listed columns when constructed, then takes values
 * left to right through chained text, number, real and null calls, and row() writes them and
 * readies the statement for the next row. Every SQLite result goes through check(), which throws
 * std::runtime_error with the connection's message on failure.
 */
#include "bench/plant/rowwriter.h"

#include <QStringList>

#include <sqlite3.h>

RowWriter::RowWriter(sqlite3* db, const char* table, const std::vector<const char*>& columns)
    : m_db(db) {
    QStringList names;
    QStringList marks;
    for (const char* c : columns) {
        names << QString::fromLatin1(c);
        marks << QStringLiteral("?");
    }
    // Columns a, b, c of table T give INSERT INTO T (a,b,c) VALUES (?,?,?), with names joined
    // unquoted as given.
    const QByteArray sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(QString::fromLatin1(table), names.join(QLatin1Char(',')),
                                    marks.join(QLatin1Char(',')))
                               .toUtf8();
    check(sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &m_statement, nullptr));
}

RowWriter::~RowWriter() {
    sqlite3_finalize(m_statement);
}

RowWriter& RowWriter::text(const QString& value) {
    const QByteArray utf8 = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the text, which is needed because utf8 is freed on
    // return; m_next starts at 1, SQLite's first parameter index.
    check(sqlite3_bind_text(m_statement, m_next++, utf8.constData(), int(utf8.size()),
                            SQLITE_TRANSIENT));
    return *this;
}

RowWriter& RowWriter::number(qint64 value) {
    check(sqlite3_bind_int64(m_statement, m_next++, value));
    return *this;
}

RowWriter& RowWriter::real(double value) {
    check(sqlite3_bind_double(m_statement, m_next++, value));
    return *this;
}

RowWriter& RowWriter::null() {
    check(sqlite3_bind_null(m_statement, m_next++));
    return *this;
}

void RowWriter::row() {
    const int rc = sqlite3_step(m_statement);
    // SQLITE_DONE is the only success of an INSERT step; any other code is not SQLITE_OK, so
    // check() throws.
    if (rc != SQLITE_DONE)
        check(rc);
    // Reset and cleared bindings let the next row start again at parameter 1 on the same
    // statement.
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
    m_next = 1;
    ++m_rows;
}

void RowWriter::check(int rc) const {
    if (rc != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(m_db));
}

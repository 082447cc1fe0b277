#pragma once

#include <QString>

#include <stdexcept>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// One prepared INSERT of a table's columns, filled value by value and written by row(). The
// generator writes millions of rows; a statement prepared once and bound natively is what
// keeps that to seconds. Errors throw std::runtime_error with SQLite's message.
class RowWriter {
public:
    RowWriter(sqlite3* db, const char* table, const std::vector<const char*>& columns);
    ~RowWriter();
    RowWriter(const RowWriter&) = delete;
    RowWriter& operator=(const RowWriter&) = delete;

    RowWriter& text(const QString& value);
    RowWriter& number(qint64 value);
    RowWriter& real(double value);
    RowWriter& null();
    // Writes the row of the values given since the last one.
    void row();
    qint64 rows() const { return m_rows; }

private:
    void check(int rc) const;

    sqlite3* m_db;
    sqlite3_stmt* m_statement = nullptr;
    int m_next = 1;
    qint64 m_rows = 0;
};

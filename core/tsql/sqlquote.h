#pragma once

#include <QString>

namespace tsql {

// Appends s between two quote characters, each quote inside doubled (SQLite's rule for
// both string literals and quoted names). The text between quotes goes in whole runs.
inline void appendQuoted(QString& out, const QString& s, QChar quote) {
    if (out.isEmpty())
        out.reserve(s.size() + 2);
    out += quote;
    const QStringView rest(s);
    qsizetype from = 0;
    for (qsizetype at = rest.indexOf(quote); at >= 0; at = rest.indexOf(quote, from)) {
        out += rest.mid(from, at + 1 - from);
        out += quote;
        from = at + 1;
    }
    out += rest.mid(from);
    out += quote;
}

} // namespace tsql

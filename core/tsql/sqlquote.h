#pragma once

#include <QString>

namespace tsql {

// Appends s between two quote characters, each quote inside doubled (SQLite's rule for
// both string literals and quoted names). The result is sized once and written in place.
inline void appendQuoted(QString& out, const QString& s, QChar quote) {
    qsizetype quotes = 0;
    for (QChar c : s)
        quotes += c == quote;
    const qsizetype at = out.size();
    out.resize(at + s.size() + quotes + 2);
    QChar* d = out.data() + at;
    *d++ = quote;
    for (QChar c : s) {
        if (c == quote)
            *d++ = quote;
        *d++ = c;
    }
    *d = quote;
}

} // namespace tsql

#pragma once

// Helpers shared by the emitter's files (emitter*.cpp): quoting, type precedence and the
// types a statement writes. Not for use outside the emitter.
#include "core/tsql/emitter.h"
#include "core/tsql/sqlquote.h"
#include "core/tsql/tsqlextension.h"

#include <QString>

namespace tsql::emitting {

using Value = Emitter::Value;
using Col = Emitter::Col;

// s between quote characters, a quote inside doubled.
inline QString quoted(const QString& s, QChar quote) {
    QString out;
    appendQuoted(out, s, quote);
    return out;
}

inline QString quoteName(const QString& n) {
    return quoted(n, QLatin1Char('"'));
}

inline QString quoteText(const QString& s) {
    return quoted(s, QLatin1Char('\''));
}

// "qualifier"."name" in one allocation.
inline QString quoteQualified(const QString& qualifier, const QString& name) {
    QString out;
    out.reserve(qualifier.size() + name.size() + 5);
    appendQuoted(out, qualifier, QLatin1Char('"'));
    out += QLatin1Char('.');
    appendQuoted(out, name, QLatin1Char('"'));
    return out;
}

inline const QString& collateSuffix() {
    static const QString s = QStringLiteral(" COLLATE ") + QLatin1String(kCollation);
    return s;
}

bool equalFolded(QStringView a, QStringView b);

// Names compare as the server compares them: case-insensitively. Folding keeps the length,
// so names of other lengths differ without a look at their characters.
inline bool eq(QStringView a, QStringView b) {
    return a.size() == b.size() && equalFolded(a, b);
}

inline bool eq(QStringView a, const char* b) {
    return QStringView(a).compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// The type of a value that mixes a and b: the higher one in the server's precedence.
inline SqlType higher(SqlType a, SqlType b) {
    if (a == SqlType::Unknown || b == SqlType::Unknown)
        return SqlType::Unknown;
    if (a == SqlType::Null)
        return b;
    if (b == SqlType::Null)
        return a;
    return int(a) > int(b) ? a : b;
}

inline Value make(QString sql, SqlType type) {
    Value v;
    v.sql = std::move(sql);
    v.type = type;
    return v;
}

// Integer arithmetic that must stay within its type: the runtime check fails with the
// server's overflow error (int) or catches SQLite's switch to a real (bigint).
Value checked(QString sql, SqlType t);

// A type written in CAST, CONVERT or a column definition.
enum class TargetKind { Int, BigInt, Numeric, Float, Text, DateTime, Date, Unsupported };

TargetKind targetKind(const TypeName& t);

} // namespace tsql::emitting

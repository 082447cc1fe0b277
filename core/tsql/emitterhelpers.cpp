/*
 * Holds the emitter's out-of-line helpers: a case-insensitive compare of two names of equal length
 * with an ASCII fast path, the wrapping of int and bigint SQL in runtime overflow checks, and the
 * map from a written type name to the kind of conversion it needs.
 */
#include "core/tsql/emitterhelpers.h"

namespace tsql::emitting {

// Two names of one length: ASCII, nearly every name, is folded here, anything else by Qt.
bool equalFolded(QStringView a, QStringView b) {
    // b must hold at least a.size() characters; eq checks both lengths before calling, so only a
    // is bounded here.
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x == y)
            continue;
        if (x >= 0x80 || y >= 0x80)
            return a.compare(b, Qt::CaseInsensitive) == 0;
        // OR with 0x20 lowers an ASCII capital, as 'A' (0x41) becomes 'a' (0x61). Pairs such as
        // '@' (0x40) and '`' (0x60) also meet, so the a..z range rejects those non-letters.
        const char16_t lower = x | 0x20;
        if (lower != (y | 0x20) || lower < u'a' || lower > u'z')
            return false;
    }
    return true;
}

// Only Int and BigInt are wrapped: an Int "a + b" becomes tsql_check_int(a + b). Any other type
// returns its SQL unchanged.
Value checked(QString sql, SqlType t) {
    if (t == SqlType::Int)
        return make(QStringLiteral("tsql_check_int(") + sql + QLatin1Char(')'), t);
    if (t == SqlType::BigInt)
        return make(QStringLiteral("tsql_check_bigint(") + sql + QLatin1Char(')'), t);
    return make(std::move(sql), t);
}

TargetKind targetKind(const TypeName& t) {
    const QString& n = t.name;
    // Names are compared case-sensitively against upper-case spellings, so a name spelled "Int"
    // falls through to Unsupported.
    if (n == u"INT" || n == u"INTEGER" || n == u"SMALLINT" || n == u"TINYINT" || n == u"BIT")
        return TargetKind::Int;
    if (n == u"BIGINT")
        return TargetKind::BigInt;
    if (n == u"NUMERIC" || n == u"DECIMAL" || n == u"MONEY" || n == u"SMALLMONEY")
        return TargetKind::Numeric;
    if (n == u"FLOAT" || n == u"REAL")
        return TargetKind::Float;
    if (n == u"VARCHAR" || n == u"NVARCHAR" || n == u"CHAR" || n == u"NCHAR" || n == u"TEXT" ||
        n == u"NTEXT")
        return TargetKind::Text;
    if (n == u"DATETIME" || n == u"SMALLDATETIME" || n == u"DATETIME2")
        return TargetKind::DateTime;
    if (n == u"DATE")
        return TargetKind::Date;
    return TargetKind::Unsupported;
}

} // namespace tsql::emitting

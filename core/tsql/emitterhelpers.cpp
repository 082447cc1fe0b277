#include "core/tsql/emitterhelpers.h"

namespace tsql::emitting {

bool eq(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

Value checked(QString sql, SqlType t) {
    if (t == SqlType::Int)
        return make(QStringLiteral("tsql_check_int(") + sql + QLatin1Char(')'), t);
    if (t == SqlType::BigInt)
        return make(QStringLiteral("tsql_check_bigint(") + sql + QLatin1Char(')'), t);
    return make(std::move(sql), t);
}

TargetKind targetKind(const TypeName& t) {
    const QString& n = t.name;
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

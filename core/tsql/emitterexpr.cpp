// Expressions: literals, columns, operators with the server's type precedence, comparisons,
// CAST / CONVERT and CASE, and the conversions between types.
#include "core/tsql/emitter.h"

#include "core/tsql/emitterhelpers.h"
#include "core/tsql/likepattern.h"
#include "core/tsql/translateerror.h"
#include "core/tsql/valueconvert.h"

#include <algorithm>
#include <optional>

namespace tsql {
using namespace emitting;

namespace {

// Int and every type not listed map to the int kind.
conv::NumberKind kindOf(SqlType t) {
    switch (t) {
    case SqlType::BigInt:
        return conv::NumberKind::BigInt;
    case SqlType::Numeric:
        return conv::NumberKind::Numeric;
    case SqlType::Float:
        return conv::NumberKind::Float;
    default:
        return conv::NumberKind::Int;
    }
}

// Returns the opening of the call; the caller appends the argument and ')'. Every non-listed type
// gets tsql_to_int.
const char* converterOf(SqlType t) {
    switch (t) {
    case SqlType::BigInt:
        return "tsql_to_bigint(";
    case SqlType::Numeric:
        return "tsql_to_numeric(";
    case SqlType::Float:
        return "tsql_to_float(";
    default:
        return "tsql_to_int(";
    }
}

// The server's name of a type in its messages.
const char* typeName(SqlType t) {
    switch (t) {
    case SqlType::Int:
        return "int";
    case SqlType::BigInt:
        return "bigint";
    case SqlType::Numeric:
        return "numeric";
    case SqlType::Float:
        return "float";
    case SqlType::DateTime:
        return "datetime";
    default:
        return "varchar";
    }
}

// Integer arithmetic that must stay within its type: the runtime check fails with the

} // namespace

// Looser than convertTo: a text or unknown target, a NULL value, a numeric going to another
// numeric and a datetime going to datetime all pass unchanged; only the rest convert.
Value Emitter::toColumnType(const Value& v, SqlType target) {
    if (target == SqlType::Unknown || target == SqlType::Text || v.type == SqlType::Null)
        return v;
    if (isNumeric(target) && isNumeric(v.type))
        return v;
    if (target == SqlType::DateTime && v.type == SqlType::DateTime)
        return v;
    return convertTo(v, target);
}
// A string literal is converted once at translation time when the conversion succeeds; otherwise a
// runtime converter call decides per row, so its error surfaces at run time. A numeric going to
// another numeric returns unchanged and keeps its own type.
Value Emitter::convertTo(const Value& v, SqlType target) {
    if (v.type == target || v.type == SqlType::Null)
        return v;
    if (isNumeric(target)) {
        if (isNumeric(v.type))
            return v;
        if (v.literal && v.literal->kind == ExprKind::String) {
            const QByteArray utf8 = v.literal->text.toUtf8();
            const std::string_view text(utf8.constData(), size_t(utf8.size()));
            if (isInteger(target)) {
                int64_t i = 0;
                // Example: '42' to int folds to the literal 42.
                if (conv::textToInt(text, kindOf(target), &i) == conv::Outcome::Ok)
                    return make(QString::number(i), target);
            } else {
                double d = 0;
                if (conv::textToReal(text, kindOf(target), &d) == conv::Outcome::Ok) {
                    const QString trimmed = v.literal->text.trimmed();
                    // A blank literal that textToReal accepts is written as 0.0; otherwise 17
                    // significant digits keep the double's exact value.
                    return make(trimmed.isEmpty() ? QStringLiteral("0.0")
                                                  : QString::number(d, 'g', 17),
                                target);
                }
            }
        }
        // A column, a failing literal or any other expression.
        return make(QLatin1String(converterOf(target)) + v.sql + QLatin1Char(')'), target);
    }
    if (target == SqlType::Text) {
        // An integer literal becomes its own text, quoted.
        if (v.literal && v.literal->kind == ExprKind::Number && isInteger(v.type))
            return make(quoteText(v.literal->text), SqlType::Text);
        // Length -1 and pad 0, as cast() passes for an unbounded, unpadded type.
        return make(QStringLiteral("tsql_to_text(") + v.sql + QStringLiteral(", -1, 0)"),
                    SqlType::Text);
    }
    if (target == SqlType::DateTime) {
        if (v.literal && v.literal->kind == ExprKind::String) {
            const QByteArray utf8 = v.literal->text.toUtf8();
            conv::DateTime t;
            // A literal that parses becomes its canonical datetime text, quoted.
            if (conv::parseDateTime(std::string_view(utf8.constData(), size_t(utf8.size())), &t))
                return make(quoteText(QString::fromStdString(conv::canonical(t))),
                            SqlType::DateTime);
        }
        return make(QStringLiteral("tsql_to_datetime(") + v.sql + QLatin1Char(')'),
                    SqlType::DateTime);
    }
    // Any other target leaves the value as it is.
    return v;
}

Value Emitter::expr(const Expr& e, const Scope& scope) {
    switch (e.kind) {
    case ExprKind::Null:
        return make(QStringLiteral("NULL"), SqlType::Null);
    case ExprKind::String: {
        // The token is recorded, and literal stays unset so no later step folds the text.
        if (m_placeholders) {
            m_placeholderTokens.push_back(e.literalIndex);
            return make(literalPlaceholder(e.literalIndex), SqlType::Text);
        }
        Value v = make(quoteText(e.text), SqlType::Text);
        v.literal = &e;
        return v;
    }
    case ExprKind::Number: {
        // An integer literal beyond int's range is numeric, as on the server. One pass finds
        // the point and an exponent.
        qsizetype dot = -1;
        bool exponent = false;
        for (qsizetype i = 0; i < e.text.size(); ++i) {
            const QChar c = e.text.at(i);
            if (c == u'.' && dot < 0)
                dot = i;
            exponent = exponent || c == u'e' || c == u'E';
        }
        // Example: "2147483648" has ten digits and compares above "2147483647" (equal-length digit
        // strings order as numbers), so it is numeric, emitted as 2147483648.0 with scale 0. ".5"
        // becomes 0.5 with scale 1 and "5." becomes 5.0 with scale 0; "1e3" is float.
        SqlType t = SqlType::Int;
        if (exponent)
            t = SqlType::Float;
        else if (dot >= 0 || e.text.size() > 10 ||
                 (e.text.size() == 10 && e.text > QLatin1String("2147483647")))
            t = SqlType::Numeric;
        QString sql = e.text;
        if (dot == 0)
            sql.prepend(QLatin1Char('0'));
        if (sql.endsWith(QLatin1Char('.')))
            sql.append(QLatin1Char('0'));
        // The added ".0" makes SQLite read the value as a real rather than an integer.
        if (t == SqlType::Numeric && dot < 0)
            sql.append(QStringLiteral(".0"));
        Value v = make(sql, t);
        v.literal = &e;
        if (t == SqlType::Numeric)
            v.scale = dot < 0 ? 0 : int(e.text.size() - dot - 1);
        return v;
    }
    case ExprKind::Column:
        return column(e, scope);
    case ExprKind::Star:
        throw TranslateError::syntax(QStringLiteral("*"), e.pos);
    case ExprKind::Unary: {
        const Value a = expr(*e.args[0], scope);
        if (e.text == u"NOT")
            return make(QStringLiteral("(NOT ") + a.sql + QLatin1Char(')'), SqlType::Int);
        if (e.text == u"~")
            return make(QStringLiteral("(~") + convertTo(a, SqlType::Int).sql + QLatin1Char(')'),
                        SqlType::Int);
        // A text operand of unary + or - converts to int first.
        Value n = a.type == SqlType::Text ? convertTo(a, SqlType::Int) : a;
        if (e.text == u"+")
            return n;
        const QString sql = QStringLiteral("(-") + n.sql + QLatin1Char(')');
        if (n.literal) {
            Value negated = make(sql, n.type); // an int literal is at most 2147483647
            negated.scale = n.scale;
            return negated;
        }
        // Negating anything but a literal goes through checked() with the operand's type.
        Value negated = checked(sql, n.type);
        negated.scale = n.scale;
        return negated;
    }
    case ExprKind::Binary:
        return binary(e, scope);
    case ExprKind::IsNull:
        return make(QLatin1Char('(') + expr(*e.args[0], scope).sql +
                        (e.negated ? QStringLiteral(" IS NOT NULL)") : QStringLiteral(" IS NULL)")),
                    SqlType::Int);
    case ExprKind::Like: {
        const Value v = expr(*e.args[0], scope);
        // An empty result means the range form does not apply.
        if (const QString ranged = likeOverRange(e, v); !ranged.isEmpty())
            return make(ranged, SqlType::Int);
        const Value p = expr(*e.args[1], scope);
        // Recorded so the pattern can be checked for a character class when the template is
        // filled.
        if (m_placeholders && e.args[1]->kind == ExprKind::String)
            m_likePatternTokens.push_back(e.args[1]->literalIndex);
        if (p.literal && p.literal->kind == ExprKind::String &&
            p.literal->text.contains(QLatin1Char('[')))
            throw TranslateError::unsupported(QStringLiteral("LIKE character class"),
                                              p.literal->pos);
        QString sql = QLatin1Char('(') + v.sql +
                      (e.negated ? QStringLiteral(" NOT LIKE ") : QStringLiteral(" LIKE ")) + p.sql;
        if (e.args.size() > 2)
            sql += QStringLiteral(" ESCAPE ") + expr(*e.args[2], scope).sql;
        return make(sql + QLatin1Char(')'), SqlType::Int);
    }
    case ExprKind::Between: {
        const Value v = expr(*e.args[0], scope);
        const Value lo = expr(*e.args[1], scope);
        // The value's SQL appears in both comparisons, and each comparison converts its own pair.
        const Value hi = expr(*e.args[2], scope);
        const QString sql = QLatin1Char('(') + comparison(v, QStringLiteral(">="), lo) +
                            QStringLiteral(" AND ") + comparison(v, QStringLiteral("<="), hi) +
                            QLatin1Char(')');
        return make(e.negated ? QStringLiteral("(NOT ") + sql + QLatin1Char(')') : sql,
                    SqlType::Int);
    }
    case ExprKind::InList: {
        const Value v = expr(*e.args[0], scope);
        QStringList items;
        // all ends as the highest type of the value and every item, as higher() ranks them.
        SqlType all = v.type;
        std::vector<Value> values;
        for (size_t i = 1; i < e.args.size(); ++i) {
            values.push_back(expr(*e.args[i], scope));
            all = higher(all, values.back().type);
        }
        Value left = v;
        // Numeric and datetime lists convert both sides to that type; text compares under the
        // collation suffix.
        if (isNumeric(all) || all == SqlType::DateTime)
            left = convertTo(v, all);
        for (const Value& item : values)
            items << ((isNumeric(all) || all == SqlType::DateTime) ? convertTo(item, all).sql
                                                                   : item.sql);
        QString l = left.sql;
        if (all == SqlType::Text)
            l = QLatin1Char('(') + l + collateSuffix() + QLatin1Char(')');
        else if (all == SqlType::Unknown) {
            // Row by row with the runtime comparison.
            QStringList ors;
            for (const Value& item : values)
                ors << QStringLiteral("tsql_cmp(") + v.sql + QStringLiteral(", ") + item.sql +
                           QStringLiteral(") = 0");
            const QString sql =
                QLatin1Char('(') + ors.join(QStringLiteral(" OR ")) + QLatin1Char(')');
            return make(e.negated ? QStringLiteral("(NOT ") + sql + QLatin1Char(')') : sql,
                        SqlType::Int);
        }
        return make(QLatin1Char('(') + l +
                        (e.negated ? QStringLiteral(" NOT IN (") : QStringLiteral(" IN (")) +
                        items.join(QStringLiteral(", ")) + QStringLiteral("))"),
                    SqlType::Int);
    }
    case ExprKind::InQuery: {
        const Value v = expr(*e.args[0], scope);
        std::vector<Col> cols;
        const QString sub = query(*e.query, &scope, &cols, false);
        QString l = v.sql;
        // Only a text left side gets the collation suffix; the subquery's column type is not
        // consulted.
        if (v.type == SqlType::Text)
            l = QLatin1Char('(') + l + collateSuffix() + QLatin1Char(')');
        return make(QLatin1Char('(') + l +
                        (e.negated ? QStringLiteral(" NOT IN (") : QStringLiteral(" IN (")) + sub +
                        QStringLiteral("))"),
                    SqlType::Int);
    }
    case ExprKind::Exists: {
        std::vector<Col> cols;
        return make(QStringLiteral("EXISTS (") + query(*e.query, &scope, &cols, false) +
                        QLatin1Char(')'),
                    SqlType::Int);
    }
    case ExprKind::Subquery: {
        std::vector<Col> cols;
        const QString sub = query(*e.query, &scope, &cols, false);
        // The subquery's first column gives the type; with none it is unknown.
        return make(QLatin1Char('(') + sub + QLatin1Char(')'),
                    cols.empty() ? SqlType::Unknown : cols.front().type);
    }
    case ExprKind::Function:
        return function(e, scope);
    case ExprKind::Cast:
        return cast(e, scope);
    case ExprKind::Case:
        return caseExpr(e, scope);
    }
    // Reached only for a kind the switch does not list.
    throw TranslateError::syntax(e.text, e.pos);
}

// LIKE 'head%' on a text column, with the range of its head that an index can read. In a
// template the bounds are placeholders of the pattern's token that the fill makes from the
// pattern it gets; one without a plain ASCII head is then translated in full.
QString Emitter::likeOverRange(const Expr& e, const Value& v) {
    // Bails out, returning empty, for NOT LIKE, an ESCAPE clause, anything but a text column, or a
    // pattern that is not a string literal. The LIKE itself stays, so the result is unchanged; the
    // bounds only add a range an index can read.
    const Expr& pattern = *e.args[1];
    // A character class is refused below, as everywhere.
    if (e.negated || e.args.size() != 2 || !v.column || v.type != SqlType::Text ||
        pattern.kind != ExprKind::String || pattern.text.contains(QLatin1Char('[')))
        return QString();
    const auto range = likeHeadRange(pattern.text);
    // No head to bound.
    if (!range)
        return QString();
    QString text, low, high;
    // The pattern token is recorded both as a placeholder and as a LIKE pattern, and its bounds
    // become that token's low and high placeholders.
    if (m_placeholders) {
        const int token = pattern.literalIndex;
        m_placeholderTokens.push_back(token);
        m_likePatternTokens.push_back(token);
        text = literalPlaceholder(token);
        low = literalPlaceholder(token, LiteralPart::LikeLow);
        high = literalPlaceholder(token, LiteralPart::LikeHigh);
    } else {
        text = quoteText(pattern.text);
        low = quoteText(range->first);
        high = quoteText(range->second);
    }
    return QLatin1Char('(') + v.sql + QStringLiteral(" LIKE ") + text + QStringLiteral(" AND ") +
           v.sql + QStringLiteral(" >= ") + low + collateSuffix() + QStringLiteral(" AND ") +
           v.sql + QStringLiteral(" < ") + high + collateSuffix() + QLatin1Char(')');
}

Value Emitter::column(const Expr& e, const Scope& scope) {
    // Scopes are searched innermost first. An unqualified name tries the select aliases before the
    // sources, and the first matching column wins.
    for (const Scope* s = &scope; s; s = s->outer) {
        if (e.qualifier.isEmpty() && s->selectAliases) {
            for (const Col& c : *s->selectAliases)
                if (!c.name.isEmpty() && eq(c.name, e.text)) {
                    Value v = make(quoteName(e.text), c.type);
                    v.column = false;
                    // A select alias of a plain column keeps that column's collation.
                    return v;
                }
        }
        bool unknownSource = false;
        for (const Source& src : s->sources) {
            if (!e.qualifier.isEmpty() && !eq(src.alias, e.qualifier))
                continue;
            // An unknown table may hold the name, so it counts as a possible owner.
            if (!src.known) {
                unknownSource = true;
                continue;
            }
            for (const Col& c : src.cols) {
                if (eq(c.name, e.text)) {
                    Value v;
                    v.sql = e.qualifier.isEmpty() ? quoteName(e.text)
                                                  : quoteQualified(e.qualifier, e.text);
                    v.type = c.type;
                    v.column = true;
                    return v;
                }
            }
        }
        // The name may belong to the unknown table, so outer scopes are not searched.
        if (unknownSource)
            break;
    }
    // Unresolved: emitted as written with an unknown type, left for run time.
    Value v;
    v.sql = e.qualifier.isEmpty() ? quoteName(e.text) : quoteQualified(e.qualifier, e.text);
    v.column = true;
    return v;
}

QString Emitter::comparison(const Value& l, const QString& op, const Value& r) {
    const SqlType lt = l.type;
    const SqlType rt = r.type;
    // A NULL side is compared as written, with no conversion.
    if (lt == SqlType::Null || rt == SqlType::Null)
        return QLatin1Char('(') + l.sql + QLatin1Char(' ') + op + QLatin1Char(' ') + r.sql +
               QLatin1Char(')');
    if ((lt == SqlType::Text || lt == SqlType::DateTime) && lt == rt)
        return QLatin1Char('(') + l.sql + QLatin1Char(' ') + op + QLatin1Char(' ') + r.sql +
               collateSuffix() + QLatin1Char(')');
    // A side of unknown type sends the pair to tsql_cmp, whose result is compared with 0 using the
    // same operator.
    if (lt == SqlType::Unknown || rt == SqlType::Unknown)
        return QStringLiteral("(tsql_cmp(") + l.sql + QStringLiteral(", ") + r.sql +
               QStringLiteral(") ") + op + QStringLiteral(" 0)");
    // Both sides convert to the higher type, so a string literal against a number folds at
    // translation time through convertTo.
    const SqlType t = higher(lt, rt);
    const Value a = convertTo(l, t);
    const Value b = convertTo(r, t);
    return QLatin1Char('(') + a.sql + QLatin1Char(' ') + op + QLatin1Char(' ') + b.sql +
           (t == SqlType::DateTime ? collateSuffix() : QString()) + QLatin1Char(')');
}

Value Emitter::binary(const Expr& e, const Scope& scope) {
    const QString& op = e.text;
    if (op == u"AND" || op == u"OR")
        return make(QLatin1Char('(') + expr(*e.args[0], scope).sql + QLatin1Char(' ') + op +
                        QLatin1Char(' ') + expr(*e.args[1], scope).sql + QLatin1Char(')'),
                    SqlType::Int);
    const Value l = expr(*e.args[0], scope);
    const Value r = expr(*e.args[1], scope);
    // The server's !=, !< and !> become <>, >= and <=.
    if (op == u"=" || op == u"<>" || op == u"!=" || op == u"<" || op == u">" || op == u"<=" ||
        op == u">=" || op == u"!<" || op == u"!>") {
        QString sqlOp = op;
        if (op == u"!=")
            sqlOp = QStringLiteral("<>");
        else if (op == u"!<")
            sqlOp = QStringLiteral(">=");
        else if (op == u"!>")
            sqlOp = QStringLiteral("<=");
        return make(comparison(l, sqlOp, r), SqlType::Int);
    }
    // Only comparisons reach beyond this point with a datetime operand.
    if (l.type == SqlType::DateTime || r.type == SqlType::DateTime)
        throw TranslateError::unsupported(QStringLiteral("datetime arithmetic"), e.pos);
    if (op == u"+") {
        // Only '+' is handled here; other operators with a NULL operand go on to the conversion
        // below.
        if (l.type == SqlType::Null || r.type == SqlType::Null)
            return make(QStringLiteral("NULL"), SqlType::Null);
        // Two texts concatenate; an unknown operand is left to tsql_add at run time.
        if (l.type == SqlType::Text && r.type == SqlType::Text)
            return make(QLatin1Char('(') + l.sql + QStringLiteral(" || ") + r.sql +
                            QLatin1Char(')'),
                        SqlType::Text);
        if (l.type == SqlType::Unknown || r.type == SqlType::Unknown)
            return make(QStringLiteral("tsql_add(") + l.sql + QStringLiteral(", ") + r.sql +
                            QLatin1Char(')'),
                        SqlType::Unknown);
    }
    // Arithmetic: a text operand converts to the other side's numeric type.
    SqlType t = higher(l.type == SqlType::Text ? SqlType::Null : l.type,
                       r.type == SqlType::Text ? SqlType::Null : r.type);
    if (t == SqlType::Null)
        t = SqlType::Int; // text op text: the server tries int... and fails for '-' etc.
    // Anything but '-', '*' and '/' is named modulo, used only in the message for two text
    // operands.
    const QString opName = op == u"-"   ? QStringLiteral("subtract")
                           : op == u"*" ? QStringLiteral("multiply")
                           : op == u"/" ? QStringLiteral("divide")
                                        : QStringLiteral("modulo");
    if (l.type == SqlType::Text && r.type == SqlType::Text && op != u"+")
        throw TranslateError::type(
            402, QStringLiteral("The data types varchar and varchar are incompatible in the ") +
                     opName + QStringLiteral(" operator."));
    // With an unknown type the operands pass as they are.
    const Value a = t == SqlType::Unknown ? l : convertTo(l, t);
    const Value b = t == SqlType::Unknown ? r : convertTo(r, t);
    // Modulo refuses a float operand only when both converted types are known.
    if (op == u"%" && (l.type == SqlType::Float || r.type == SqlType::Float) &&
        a.type != SqlType::Unknown && b.type != SqlType::Unknown)
        throw TranslateError::type(
            402, QStringLiteral("The data types ") + QLatin1String(typeName(a.type)) +
                     QStringLiteral(" and ") + QLatin1String(typeName(b.type)) +
                     QStringLiteral(" are incompatible in the modulo operator."));
    // Division and the arithmetic below run through checked() with the result type.
    if (op == u"/")
        return checked(QStringLiteral("tsql_div(") + a.sql + QStringLiteral(", ") + b.sql +
                           QLatin1Char(')'),
                       t);
    if (op == u"%")
        return make(QStringLiteral("tsql_mod(") + a.sql + QStringLiteral(", ") + b.sql +
                        QLatin1Char(')'),
                    t);
    // (a | b) - (a & b) equals a XOR b.
    if (op == u"^")
        return make(QStringLiteral("((") + a.sql + QStringLiteral(" | ") + b.sql +
                        QStringLiteral(") - (") + a.sql + QStringLiteral(" & ") + b.sql +
                        QStringLiteral("))"),
                    SqlType::Int);
    const QString sql = QLatin1Char('(') + a.sql + QLatin1Char(' ') + op + QLatin1Char(' ') +
                        b.sql + QLatin1Char(')');
    // & and | are plain int results.
    if (op == u"&" || op == u"|")
        return make(sql, SqlType::Int);
    return checked(sql, t);
}

Value Emitter::cast(const Expr& e, const Scope& scope) {
    // The target's kind is decided before the operand is emitted, so an unsupported type is
    // refused first.
    const TargetKind kind = targetKind(e.type);
    if (kind == TargetKind::Unsupported)
        throw TranslateError::unsupported(QStringLiteral("type ") + e.type.name, e.type.pos);
    const Value v = expr(*e.args[0], scope);
    int style = 0;
    if (e.args.size() > 1) {
        const Expr& s = *e.args[1];
        // The style must be a number literal, read once here.
        if (s.kind != ExprKind::Number)
            throw TranslateError::unsupported(QStringLiteral("CONVERT style expression"), s.pos);
        style = s.text.toInt();
    }
    switch (kind) {
    case TargetKind::Int:
        // Int, bigint, float and datetime targets always go through their runtime converters, even
        // for literals.
        return make(QStringLiteral("tsql_to_int(") + v.sql + QLatin1Char(')'), SqlType::Int);
    case TargetKind::BigInt:
        return make(QStringLiteral("tsql_to_bigint(") + v.sql + QLatin1Char(')'), SqlType::BigInt);
    case TargetKind::Numeric: {
        // MONEY types have scale 4; other numerics use the declared scale, or 0 when none is
        // given.
        int scale = e.type.scale >= 0 ? e.type.scale : 0;
        if (e.type.name.endsWith(QLatin1String("MONEY")))
            scale = 4;
        Value n = make(QStringLiteral("tsql_to_numeric(") + v.sql + QStringLiteral(", ") +
                           QString::number(scale) + QLatin1Char(')'),
                       SqlType::Numeric);
        n.scale = scale;
        return n;
    }
    case TargetKind::Float:
        return make(QStringLiteral("tsql_to_float(") + v.sql + QLatin1Char(')'), SqlType::Float);
    case TargetKind::DateTime:
        return make(QStringLiteral("tsql_to_datetime(") + v.sql + QLatin1Char(')'),
                    SqlType::DateTime);
    case TargetKind::Date:
        // The first 10 characters of the converted datetime, typed as text.
        return make(QStringLiteral("substr(tsql_to_datetime(") + v.sql +
                        QStringLiteral("), 1, 10)"),
                    SqlType::Text);
    case TargetKind::Text: {
        // VARCHAR without a length is VARCHAR(30) in CAST and CONVERT.
        int len = e.type.length == -2 ? -1 : (e.type.length >= 0 ? e.type.length : 30);
        if (e.type.name == u"TEXT" || e.type.name == u"NTEXT")
            len = -1;
        // pad is 1 only for fixed-length CHAR and NCHAR.
        const int pad = e.type.name.endsWith(QLatin1String("CHAR")) &&
                                !e.type.name.contains(QLatin1String("VAR"))
                            ? 1
                            : 0;
        if (v.type == SqlType::DateTime) {
            if (e.args.size() > 1) {
                // A datetime converts only with a style in this list when a style is given.
                static const int styles[] = {0, 100, 8, 108, 14, 114, 20, 120, 21, 121, 23, 112};
                if (std::find(std::begin(styles), std::end(styles), style) == std::end(styles))
                    throw TranslateError::unsupported(QStringLiteral("CONVERT style %1").arg(style),
                                                      e.args[1]->pos);
            }
            return make(QStringLiteral("tsql_datefmt(") + v.sql + QStringLiteral(", ") +
                            QString::number(style) + QStringLiteral(", ") + QString::number(len) +
                            QStringLiteral(", ") + QString::number(pad) + QLatin1Char(')'),
                        SqlType::Text);
        }
        // A text literal that fits the length and needs no padding stays a literal, so later steps
        // can still fold it.
        if (v.literal && v.type == SqlType::Text && !pad &&
            (len < 0 || v.literal->text.size() <= len))
            return v;
        // A numeric of known scale is written with all its decimals, as the server does
        // (1.50 stays "1.50"); SQLite keeps only the value.
        const QString scaleArg = v.type == SqlType::Numeric && v.scale >= 0
                                     ? QStringLiteral(", ") + QString::number(v.scale)
                                     : QString();
        return make(QStringLiteral("tsql_to_text(") + v.sql + QStringLiteral(", ") +
                        QString::number(len) + QStringLiteral(", ") + QString::number(pad) +
                        scaleArg + QLatin1Char(')'),
                    SqlType::Text);
    }
    case TargetKind::Unsupported:
        break;
    }
    // Reached only by Unsupported, which was refused above.
    return v;
}

// Arguments are laid out as [operand], then WHEN/THEN pairs, then [ELSE]. Example: CASE x WHEN 1
// THEN 'a' WHEN 2 THEN 'b' ELSE 'c' END has six arguments and end = 5; the pairs at 1 and 3 are
// read, and the last argument is the ELSE.
Value Emitter::caseExpr(const Expr& e, const Scope& scope) {
    size_t i = 0;
    Value operand;
    if (e.hasOperand)
        operand = expr(*e.args[i++], scope);
    const size_t end = e.args.size() - (e.hasElse ? 1 : 0);
    std::vector<QString> whens;
    std::vector<Value> thens;
    for (; i + 1 <= end && i < end; i += 2) {
        const Value w = expr(*e.args[i], scope);
        // A simple CASE turns each WHEN into an equality with the operand through comparison(), so
        // the operand's SQL repeats once per WHEN.
        whens.push_back(e.hasOperand ? comparison(operand, QStringLiteral("="), w) : w.sql);
        thens.push_back(expr(*e.args[i + 1], scope));
    }
    Value elseValue;
    if (e.hasElse)
        elseValue = expr(*e.args.back(), scope);
    // The result has the highest type of the branches; the others convert to it.
    SqlType t = SqlType::Null;
    for (const Value& v : thens)
        t = higher(t, v.type);
    if (e.hasElse)
        t = higher(t, elseValue.type);
    // Every branch being a NULL literal is refused, as the server does.
    if (t == SqlType::Null)
        throw TranslateError::type(
            8133, QStringLiteral("At least one of the result expressions in a CASE specification "
                                 "must be an expression other than the NULL constant."));
    auto fit = [&](const Value& v) {
        // With an unknown result type the branches are emitted as they are.
        return (t == SqlType::Unknown || t == SqlType::Null) ? v.sql : convertTo(v, t).sql;
    };
    QString sql = QStringLiteral("CASE");
    for (size_t k = 0; k < whens.size(); ++k)
        sql += QStringLiteral(" WHEN ") + whens[k] + QStringLiteral(" THEN ") + fit(thens[k]);
    if (e.hasElse)
        sql += QStringLiteral(" ELSE ") + fit(elseValue);
    sql += QStringLiteral(" END");
    return make(sql, t);
}

} // namespace tsql

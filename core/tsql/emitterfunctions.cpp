// The functions of the T-SQL subset as a table: per name the arity, the result's type and the
// SQLite text it becomes.
#include "core/tsql/emitter.h"

#include "core/tsql/emitterhelpers.h"
#include "core/tsql/translateerror.h"

#include "core/tsql/wordtable.h"

#include <iterator>
#include <optional>

namespace tsql {
using namespace emitting;

namespace {

// Maps the unit argument of DATEDIFF and DATEADD to the unit name passed to tsql_datediff and
// tsql_dateadd. For example, `dd` or 'DD' both become "day". Unlike datePart, day-of-year
// spellings fold into "day", and weekday spellings are not accepted.
QString dateUnit(const Expr& e) {
    QString u;
    // A bare unit word such as dd parses as an unqualified column, so it is accepted. A qualified
    // one such as t.dd, or any other expression, is a syntax error.
    if (e.kind == ExprKind::Column && e.qualifier.isEmpty())
        u = e.text.toLower();
    else if (e.kind == ExprKind::String)
        u = e.text.toLower();
    else
        throw TranslateError::syntax(e.text, e.pos);
    // Every key is lower case because u was lowered above, which makes the match caseless. Each
    // key appears once, so the first match is the only match.
    static const char* const table[][2] = {
        {"year", "year"},       {"yy", "year"},    {"yyyy", "year"},
        {"quarter", "quarter"}, {"qq", "quarter"}, {"q", "quarter"},
        {"month", "month"},     {"mm", "month"},   {"m", "month"},
        {"day", "day"},         {"dd", "day"},     {"d", "day"},
        {"dayofyear", "day"},   {"dy", "day"},     {"y", "day"},
        {"week", "week"},       {"wk", "week"},    {"ww", "week"},
        {"hour", "hour"},       {"hh", "hour"},    {"minute", "minute"},
        {"mi", "minute"},       {"n", "minute"},   {"second", "second"},
        {"ss", "second"},       {"s", "second"},   {"millisecond", "millisecond"},
        {"ms", "millisecond"}};
    for (const auto& row : table)
        if (u == QLatin1String(row[0]))
            return QLatin1String(row[1]);
    // A name missing from the table, such as weekday or dw, is reported as unsupported rather than
    // as a syntax error.
    throw TranslateError::unsupported(QStringLiteral("date part ") + e.text, e.pos);
}

// The part named in DATEPART / DATENAME, as the runtime functions name it.
QString datePart(const Expr& e) {
    QString u;
    if ((e.kind == ExprKind::Column && e.qualifier.isEmpty()) || e.kind == ExprKind::String)
        u = e.text.toLower();
    else
        throw TranslateError::syntax(e.text, e.pos);
    static const char* const table[][2] = {{"year", "year"},
                                           {"yy", "year"},
                                           {"yyyy", "year"},
                                           {"quarter", "quarter"},
                                           {"qq", "quarter"},
                                           {"q", "quarter"},
                                           {"month", "month"},
                                           {"mm", "month"},
                                           {"m", "month"},
                                           {"dayofyear", "dayofyear"},
                                           {"dy", "dayofyear"},
                                           {"y", "dayofyear"},
                                           {"day", "day"},
                                           {"dd", "day"},
                                           {"d", "day"},
                                           {"week", "week"},
                                           {"wk", "week"},
                                           {"ww", "week"},
                                           {"weekday", "weekday"},
                                           {"dw", "weekday"},
                                           {"hour", "hour"},
                                           {"hh", "hour"},
                                           {"minute", "minute"},
                                           {"mi", "minute"},
                                           {"n", "minute"},
                                           {"second", "second"},
                                           {"ss", "second"},
                                           {"s", "second"},
                                           {"millisecond", "millisecond"},
                                           {"ms", "millisecond"}};
    for (const auto& row : table)
        if (u == QLatin1String(row[0]))
            return QLatin1String(row[1]);
    throw TranslateError::unsupported(QStringLiteral("date part ") + e.text, e.pos);
}

} // namespace

// What an emission reads of one call: its arguments emitted in the caller's scope, and the
// emitter's conversions.
struct Emitter::FunctionCall {
    // Held by reference: a FunctionCall lives only on Emitter::function's stack, for the length of
    // one write call.
    Emitter& emitter;
    const Expr& e;
    const Scope& scope;

    // Every call emits the argument again, so each write function reads each argument once and
    // keeps the Value when it needs it twice.
    Value arg(size_t i) { return emitter.expr(*e.args[i], scope); }
    Value convert(const Value& v, SqlType t) { return emitter.convertTo(v, t); }
    // Only the SQL text of the converted value is kept; its type is dropped, since the table entry
    // or the caller decides the result type.
    QString intArg(size_t i) { return convert(arg(i), SqlType::Int).sql; }
    QString textArg(size_t i) { return convert(arg(i), SqlType::Text).sql; }
    QString comparison(const Value& l, const QString& op, const Value& r) {
        return emitter.comparison(l, op, r);
    }
    // The argument must be a literal's value, not a placeholder (a date part, say).
    void needsValue(size_t i) { emitter.needsValue(*e.args[i]); }
    Value aggregate() { return emitter.aggregate(e, scope); }
    Value objectId() { return emitter.objectId(e); }
    // A numeric argument: a text converts to float, as the server's math functions do.
    Value numberArg(size_t i) {
        const Value a = arg(i);
        // Numeric, null and unknown types pass unchanged; only Text is converted. For example,
        // ABS('3') emits abs of the Float conversion of '3'.
        return a.type == SqlType::Text ? convert(a, SqlType::Float) : a;
    }
    // name(a, b, ..); the table entry's type replaces type where it has one.
    static Value call(const char* name, std::initializer_list<QString> args,
                      SqlType type = SqlType::Unknown) {
        // The reserve counts the name, each argument's length, two characters per argument for the
        // separators and parentheses, and one more. It only sizes the buffer and does not change
        // the text produced.
        const QLatin1String function(name);
        qsizetype size = function.size() + 2 * qsizetype(args.size()) + 1;
        for (const QString& a : args)
            size += a.size();
        QString sql;
        sql.reserve(size);
        sql += function;
        sql += QLatin1Char('(');
        bool first = true;
        for (const QString& a : args) {
            if (!first)
                sql += QLatin1String(", ");
            sql += a;
            first = false;
        }
        sql += QLatin1Char(')');
        // With the default Unknown type, the result type comes from the table entry, which
        // Emitter::function writes over v.type.
        return make(std::move(sql), type);
    }
};

// One function of the T-SQL subset: its name (upper case), how many arguments it takes, the
// type of its result and how it is written for SQLite.
struct Emitter::FunctionDef {
    // Checked in Emitter::function: Plain rejects both DISTINCT and *, Distinct allows DISTINCT
    // only, and DistinctOrStar allows both, as COUNT(*) needs.
    enum Modifiers { Plain, Distinct, DistinctOrStar }; // what may stand before the arguments
    static constexpr int kAnyArgs = -1;

    const char* name;
    int minArgs;
    // minArgs and maxArgs are checked before write runs, so write functions index e.args up to
    // minArgs without checking.
    int maxArgs; // kAnyArgs: no upper bound
    // The result's type; none: the emission derives it from the arguments' types.
    std::optional<SqlType> type;
    // Called only after the arity and modifier checks have passed.
    Value (*write)(FunctionCall&); // the SQLite text and, where type is none, its type
    Modifiers modifiers = Plain;
};

namespace {

using Call = Emitter::FunctionCall;
using Def = Emitter::FunctionDef;

Value aggregate(Call& c) {
    // All five aggregates share this entry; Emitter::aggregate tells them apart by e.text.
    return c.aggregate();
}

// ISNULL(a, b): the result has the first argument's type; the replacement converts to it.
Value isNull(Call& c) {
    const Value a = c.arg(0);
    const Value b = c.arg(1);
    // Only a NULL constant as the first argument hands the type over. For example, ISNULL(NULL, 5)
    // takes 5's type, and 5 is then converted to that type.
    const SqlType t = a.type == SqlType::Null ? b.type : a.type;
    const Value bc = (t == SqlType::Unknown) ? b : c.convert(b, t);
    return Call::call("coalesce", {a.sql, bc.sql}, t);
}

Value coalesce(Call& c) {
    std::vector<Value> vs;
    SqlType t = SqlType::Null;
    for (size_t i = 0; i < c.e.args.size(); ++i) {
        vs.push_back(c.arg(i));
        // The common type is built up with higher over all arguments, starting from Null so that
        // NULL constants do not count.
        t = higher(t, vs.back().type);
    }
    // Reached only when every argument is the NULL constant.
    if (t == SqlType::Null)
        throw TranslateError::type(
            4127, QStringLiteral("At least one of the arguments to COALESCE must be an "
                                 "expression that is not the NULL constant."));
    QStringList parts;
    for (const Value& v : vs)
        parts << (t == SqlType::Unknown ? v.sql : c.convert(v, t).sql);
    return make(QStringLiteral("coalesce(") + parts.join(QStringLiteral(", ")) + QLatin1Char(')'),
                t);
}

Value nullIf(Call& c) {
    const Value a = c.arg(0);
    const Value b = c.arg(1);
    // The result type is a's type, so a typeless NULL constant in first place is rejected with the
    // server's error number.
    if (a.type == SqlType::Null)
        throw TranslateError::type(
            4151,
            QStringLiteral("The type of the first argument to NULLIF cannot be the NULL "
                           "constant because the type of the first argument has to be known."));
    // a's SQL text appears twice, in the comparison and in the ELSE branch, so its expression is
    // evaluated twice by SQLite.
    return make(QStringLiteral("(CASE WHEN ") + c.comparison(a, QStringLiteral("="), b) +
                    QStringLiteral(" THEN NULL ELSE ") + a.sql + QStringLiteral(" END)"),
                a.type);
}

Value getDate(Call&) {
    // Shared by GETDATE and SYSDATETIME.
    return make(QStringLiteral("tsql_getdate()"), SqlType::DateTime);
}

Value dateDiff(Call& c) {
    // Checked before dateUnit reads the argument's text.
    c.needsValue(0);
    const QString unit = quoteText(dateUnit(*c.e.args[0]));
    return Call::call("tsql_datediff", {unit, c.arg(1).sql, c.arg(2).sql});
}

Value dateAdd(Call& c) {
    c.needsValue(0);
    const QString unit = quoteText(dateUnit(*c.e.args[0]));
    // Only the amount is converted to Int; the date argument passes as emitted, and the table
    // fixes the result as DateTime.
    return Call::call("tsql_dateadd", {unit, c.intArg(1), c.arg(2).sql});
}

Value left(Call& c) {
    return Call::call("tsql_left", {c.arg(0).sql, c.intArg(1)});
}

Value right(Call& c) {
    return Call::call("tsql_right", {c.arg(0).sql, c.intArg(1)});
}

Value substring(Call& c) {
    // Start and length are converted to Int; SQLite's substr counts from 1, as SUBSTRING does.
    return Call::call("substr", {c.arg(0).sql, c.intArg(1), c.intArg(2)});
}

Value len(Call& c) {
    // Only trailing spaces are stripped before counting, so LEN('ab  ') is 2 while leading spaces
    // still count.
    return make(QStringLiteral("length(rtrim(") + c.arg(0).sql + QStringLiteral(", ' '))"),
                SqlType::Int);
}

// REPLACE with a pattern that has no case (digits, punctuation) needs no caseless search.
Value replace(Call& c) {
    // Emitted once here and reused below for both the check and the call.
    const Value from = c.arg(1);
    // Only a string literal can be inspected. A pattern such as '-' or '12' has no letter with two
    // cases, so it goes to SQLite's replace, while 'a' or any computed pattern goes to
    // tsql_replace.
    bool caseless = from.literal && from.literal->kind == ExprKind::String;
    if (caseless)
        for (QChar ch : from.literal->text)
            caseless = caseless && ch.toLower() == ch.toUpper();
    return Call::call(caseless ? "replace" : "tsql_replace",
                      {c.arg(0).sql, from.sql, c.arg(2).sql});
}

// LTRIM, RTRIM: spaces only, as the server trims.
Value trim(Call& c) {
    // The SQL function name comes from the upper-case call name, so LTRIM(x) becomes ltrim(x, '
    // ').
    return make(c.e.text.toLower() + QLatin1Char('(') + c.arg(0).sql + QStringLiteral(", ' ')"),
                SqlType::Text);
}

// UPPER, LOWER.
Value changeCase(Call& c) {
    return make(c.e.text.toLower() + QLatin1Char('(') + c.arg(0).sql + QLatin1Char(')'),
                SqlType::Text);
}

Value charIndex(Call& c) {
    // The start position, when given, is converted to Int; the two-argument form leaves the start
    // to tsql_charindex.
    if (c.e.args.size() == 3)
        return Call::call("tsql_charindex", {c.arg(0).sql, c.arg(1).sql, c.intArg(2)});
    return Call::call("tsql_charindex", {c.arg(0).sql, c.arg(1).sql});
}

Value isNumericFn(Call& c) {
    return Call::call("tsql_isnumeric", {c.arg(0).sql});
}

Value objectId(Call& c) {
    return c.objectId();
}

// DB_NAME(), SERVERPROPERTY(..) and HAS_PERMS_BY_NAME(..): what a check of the connection
// asks.
Value dbName(Call&) {
    return make(QStringLiteral("tsql_db_name()"), SqlType::Text);
}

Value serverProperty(Call& c) {
    const Expr& a = *c.e.args[0];
    // The property name must be a string literal, because the answer is decided here at
    // translation time rather than in SQLite.
    if (a.kind != ExprKind::String)
        throw TranslateError::unsupported(QStringLiteral("SERVERPROPERTY of a computed name"),
                                          a.pos);
    if (eq(a.text, "ProductVersion"))
        return make(QStringLiteral("sqlite_version()"), SqlType::Text);
    if (eq(a.text, "Edition"))
        return make(QStringLiteral("'SQLite'"), SqlType::Text);
    return make(QStringLiteral("NULL"), SqlType::Text); // as the server does for others
}

Value hasPermsByName(Call& c) {
    QStringList args;
    for (size_t i = 0; i < c.e.args.size(); ++i)
        args << c.arg(i).sql;
    // Arguments are passed as emitted, without conversion; the table fixes the arity at 3.
    return make(QStringLiteral("tsql_has_perms_by_name(") + args.join(QStringLiteral(", ")) +
                    QLatin1Char(')'),
                SqlType::Int);
}

Value absFn(Call& c) {
    const Value n = c.numberArg(0);
    // The result keeps the argument's type after numberArg, so ABS of a text is Float.
    return Call::call("abs", {n.sql}, n.type);
}

Value round(Call& c) {
    const Value n = c.numberArg(0);
    const Value d = c.convert(c.arg(1), SqlType::Int);
    // Only a plain number literal counts as nonnegative places; any other expression for the
    // places goes to tsql_round.
    const bool nonNegative = d.literal && d.literal->kind == ExprKind::Number;
    // For example, ROUND(intcol, 2) returns intcol's emission untouched, ROUND(floatcol, 2)
    // becomes SQLite's round, and ROUND(x, -1) becomes tsql_round.
    if (nonNegative && isInteger(n.type))
        return n; // rounding an integer to >= 0 places changes nothing
    if (nonNegative && n.type != SqlType::Unknown)
        return Call::call("round", {n.sql, d.sql}, n.type);
    // Negative places round to tens, hundreds..; the result keeps the input's type.
    return checked(QStringLiteral("tsql_round(") + n.sql + QStringLiteral(", ") + d.sql +
                       QLatin1Char(')'),
                   n.type);
}

// CEILING, FLOOR: an integer stays as it is.
Value ceilingOrFloor(Call& c) {
    const Value n = c.numberArg(0);
    // An integer input is returned as emitted, with no call at all.
    if (isInteger(n.type))
        return n;
    // A NULL constant argument gives an Int result type.
    return Call::call(c.e.text == u"CEILING" ? "tsql_ceiling" : "tsql_floor", {n.sql},
                      n.type == SqlType::Null ? SqlType::Int : n.type);
}

// DATEPART, DATENAME.
Value datePartFn(Call& c) {
    c.needsValue(0);
    const QString part = quoteText(datePart(*c.e.args[0]));
    // The same date-part mapping serves both functions; only the runtime function and the table's
    // result type differ.
    return Call::call(c.e.text == u"DATEPART" ? "tsql_datepart" : "tsql_datename",
                      {part, c.arg(1).sql});
}

// YEAR, MONTH, DAY.
Value datePartShort(Call& c) {
    // The lower-cased function name is itself the part, so YEAR(d) becomes tsql_datepart('year',
    // d).
    return Call::call("tsql_datepart", {quoteText(c.e.text.toLower()), c.arg(0).sql});
}

// The result is a date, which the dialect holds as 'yyyy-mm-dd' like CAST(.. AS DATE).
Value endOfMonth(Call& c) {
    // Without the second argument, the month offset is 0.
    return Call::call("tsql_eomonth",
                      {c.arg(0).sql, c.e.args.size() > 1 ? c.intArg(1) : QStringLiteral("0")});
}

Value replicate(Call& c) {
    return Call::call("tsql_replicate", {c.textArg(0), c.intArg(1)});
}

Value space(Call& c) {
    // SPACE(n) is REPLICATE(' ', n).
    return Call::call("tsql_replicate", {QStringLiteral("' '"), c.intArg(0)});
}

Value stuff(Call& c) {
    return Call::call("tsql_stuff", {c.textArg(0), c.intArg(1), c.intArg(2), c.textArg(3)});
}

Value patIndex(Call& c) {
    return Call::call("tsql_patindex", {c.arg(0).sql, c.textArg(1)});
}

Value str(Call& c) {
    const Value a = c.arg(0);
    // A non-numeric argument is converted to Float first.
    const Value n = isNumeric(a.type) ? a : c.convert(a, SqlType::Float);
    // The length defaults to 10 and the decimals to 0 when those arguments are left out.
    return Call::call("tsql_str", {n.sql, c.e.args.size() > 1 ? c.intArg(1) : QStringLiteral("10"),
                                   c.e.args.size() > 2 ? c.intArg(2) : QStringLiteral("0")});
}

Value iif(Call& c) {
    const QString cond = c.arg(0).sql;
    const Value a = c.arg(1);
    const Value b = c.arg(2);
    // The result type is the higher of the two branch types; the condition does not count.
    const SqlType t = higher(a.type, b.type);
    if (t == SqlType::Null)
        throw TranslateError::type(
            8133, QStringLiteral("At least one of the result expressions in a CASE specification "
                                 "must be an expression other than the NULL constant."));
    // An Unknown common type leaves both branches as emitted; otherwise each branch is converted
    // to it.
    auto fit = [&](const Value& v) { return t == SqlType::Unknown ? v.sql : c.convert(v, t).sql; };
    return make(QStringLiteral("CASE WHEN ") + cond + QStringLiteral(" THEN ") + fit(a) +
                    QStringLiteral(" ELSE ") + fit(b) + QStringLiteral(" END"),
                t);
}

constexpr int kAny = Def::kAnyArgs;
constexpr std::nullopt_t kFromArgs = std::nullopt;

// Each name must be upper case, since findFunction looks up the parser's upper-case text. A row
// with kFromArgs keeps the type its write function returns.
const Def kFunctions[] = {
    {"COUNT", 1, 1, kFromArgs, aggregate, Def::DistinctOrStar},
    {"SUM", 1, 1, kFromArgs, aggregate, Def::Distinct},
    {"AVG", 1, 1, kFromArgs, aggregate, Def::Distinct},
    {"MIN", 1, 1, kFromArgs, aggregate, Def::Distinct},
    {"MAX", 1, 1, kFromArgs, aggregate, Def::Distinct},
    {"ISNULL", 2, 2, kFromArgs, isNull},
    {"COALESCE", 2, kAny, kFromArgs, coalesce},
    {"NULLIF", 2, 2, kFromArgs, nullIf},
    {"GETDATE", 0, 0, SqlType::DateTime, getDate},
    {"SYSDATETIME", 0, 0, SqlType::DateTime, getDate},
    {"DATEDIFF", 3, 3, SqlType::Int, dateDiff},
    {"DATEADD", 3, 3, SqlType::DateTime, dateAdd},
    {"LEFT", 2, 2, SqlType::Text, left},
    {"RIGHT", 2, 2, SqlType::Text, right},
    {"SUBSTRING", 3, 3, SqlType::Text, substring},
    {"LEN", 1, 1, SqlType::Int, len},
    {"REPLACE", 3, 3, SqlType::Text, replace},
    {"LTRIM", 1, 1, SqlType::Text, trim},
    {"RTRIM", 1, 1, SqlType::Text, trim},
    {"UPPER", 1, 1, SqlType::Text, changeCase},
    {"LOWER", 1, 1, SqlType::Text, changeCase},
    {"CHARINDEX", 2, 3, SqlType::Int, charIndex},
    {"ISNUMERIC", 1, 1, SqlType::Int, isNumericFn},
    {"OBJECT_ID", 1, 2, SqlType::Int, objectId},
    {"DB_NAME", 0, 0, SqlType::Text, dbName},
    {"SERVERPROPERTY", 1, 1, SqlType::Text, serverProperty},
    {"HAS_PERMS_BY_NAME", 3, 3, SqlType::Int, hasPermsByName},
    {"ABS", 1, 1, kFromArgs, absFn},
    {"ROUND", 2, 2, kFromArgs, round},
    {"CEILING", 1, 1, kFromArgs, ceilingOrFloor},
    {"FLOOR", 1, 1, kFromArgs, ceilingOrFloor},
    {"DATEPART", 2, 2, SqlType::Int, datePartFn},
    {"DATENAME", 2, 2, SqlType::Text, datePartFn},
    {"YEAR", 1, 1, SqlType::Int, datePartShort},
    {"MONTH", 1, 1, SqlType::Int, datePartShort},
    {"DAY", 1, 1, SqlType::Int, datePartShort},
    {"EOMONTH", 1, 2, SqlType::Text, endOfMonth},
    {"REPLICATE", 2, 2, SqlType::Text, replicate},
    {"SPACE", 1, 1, SqlType::Text, space},
    {"STUFF", 4, 4, SqlType::Text, stuff},
    {"PATINDEX", 2, 2, SqlType::Int, patIndex},
    {"STR", 1, 3, SqlType::Text, str},
    {"IIF", 3, 3, kFromArgs, iif},
};

// The table by name; the parser writes a function's name in upper case.
const Def* findFunction(const QString& upperName) {
    // Built once, on the first lookup, with room for every entry.
    static const WordTable<const Def*> byName = [] {
        WordTable<const Def*> t(int(std::size(kFunctions)));
        for (const Def& d : kFunctions)
            t.insert(QString::fromLatin1(d.name), &d);
        return t;
    }();
    // find yields a pointer to the stored Def pointer, or null when the name is absent.
    const Def* const* def = byName.find(upperName);
    return def ? *def : nullptr;
}

} // namespace

// Order matters here: the modifier check comes first, so DISTINCT or * on an unknown function is a
// syntax error, not unsupported. The arity check is skipped for *, which has no arguments.
Value Emitter::function(const Expr& e, const Scope& scope) {
    const FunctionDef* def = findFunction(e.text);
    // An unknown name is treated as Plain, so that any modifier on it is rejected.
    const FunctionDef::Modifiers allowed = def ? def->modifiers : FunctionDef::Plain;
    if ((e.distinct && allowed == FunctionDef::Plain) ||
        (e.star && allowed != FunctionDef::DistinctOrStar))
        throw TranslateError::syntax(e.text, e.pos);
    if (!def)
        throw TranslateError::unsupported(QStringLiteral("function ") + e.text, e.pos);
    const size_t n = e.args.size();
    // For example, COALESCE(a) or CHARINDEX with four arguments is a syntax error, while COALESCE
    // takes any count from 2 up.
    if (!e.star && (n < size_t(def->minArgs) ||
                    (def->maxArgs != FunctionDef::kAnyArgs && n > size_t(def->maxArgs))))
        throw TranslateError::syntax(e.text, e.pos);
    FunctionCall call{*this, e, scope};
    Value v = def->write(call);
    // A fixed table type overrides whatever type write produced.
    if (def->type)
        v.type = *def->type;
    return v;
}

Value Emitter::aggregate(const Expr& e, const Scope& scope) {
    const QString& f = e.text;
    if (f == u"COUNT") {
        if (e.star)
            return make(QStringLiteral("count(*)"), SqlType::Int);
        Value a = expr(*e.args[0], scope);
        // Text under DISTINCT gets the collation suffix, so duplicates are judged by the
        // collation.
        if (a.type == SqlType::Text && e.distinct)
            a.sql += collateSuffix();
        return make(QStringLiteral("count(") +
                        (e.distinct ? QStringLiteral("DISTINCT ") : QString()) + a.sql +
                        QLatin1Char(')'),
                    SqlType::Int);
    }
    Value a = expr(*e.args[0], scope);
    const QString distinct = e.distinct ? QStringLiteral("DISTINCT ") : QString();
    if (f == u"SUM" || f == u"AVG") {
        // A text operand is rejected with the server's error number 8117.
        if (a.type == SqlType::Text)
            throw TranslateError::type(8117,
                                       QStringLiteral("Operand data type varchar is invalid for ") +
                                           f.toLower() + QStringLiteral(" operator."));
        QString sql = (f == u"SUM" ? QLatin1String("sum(") : QLatin1String("avg(")) + distinct +
                      a.sql + QLatin1Char(')');
        // The server's AVG of integers is an integer (truncated).
        if (f == u"AVG" && isInteger(a.type))
            sql = QStringLiteral("CAST(") + sql + QStringLiteral(" AS INTEGER)");
        // A NULL constant operand makes the result Int; otherwise the result keeps the operand's
        // type. Only SUM goes through checked.
        const SqlType t = a.type == SqlType::Null ? SqlType::Int : a.type;
        // The SUM of an int column is an int and fails beyond its range.
        return f == u"SUM" ? checked(sql, t) : make(sql, t);
    }
    // MIN / MAX: texts by the collation.
    if (a.type == SqlType::Text || a.type == SqlType::DateTime)
        a.sql += collateSuffix();
    // The result keeps the operand's type; DateTime operands also get the collation suffix above.
    return make((f == u"MIN" ? QLatin1String("min(") : QLatin1String("max(")) + distinct + a.sql +
                    QLatin1Char(')'),
                a.type);
}

// Every argument must be a literal's value and a string. The first is a dotted name, where each
// part is trimmed and loses one surrounding pair of brackets.
Value Emitter::objectId(const Expr& e) {
    for (const ExprPtr& a : e.args)
        needsValue(*a);
    for (const ExprPtr& a : e.args)
        if (a->kind != ExprKind::String)
            throw TranslateError::unsupported(QStringLiteral("OBJECT_ID of a computed name"),
                                              a->pos);
    // For example, 'db.dbo.[Orders]' gives database db, schema dbo and name Orders. With more than
    // three parts, the leading extra ones are ignored.
    QStringList parts = e.args[0]->text.split(QLatin1Char('.'));
    for (QString& p : parts) {
        p = p.trimmed();
        if (p.startsWith(QLatin1Char('[')) && p.endsWith(QLatin1Char(']')))
            p = p.mid(1, p.size() - 2);
    }
    // split always yields at least one part, so takeLast has an element to take.
    const QString name = parts.takeLast();
    ObjectName n;
    n.pos = e.pos;
    n.name = name;
    if (!parts.isEmpty())
        n.schema = parts.takeLast();
    if (!parts.isEmpty())
        n.database = parts.takeLast();
    QString schema;
    // tableName resolves n and writes into schema the schema whose sqlite_master is searched.
    tableName(n, &schema);
    QString type;
    if (e.args.size() > 1) {
        // The type code is trimmed and upper-cased: 'U' limits the search to tables and 'V' to
        // views, and any other code is unsupported.
        const QString t = e.args[1]->text.trimmed().toUpper();
        if (t == u"U")
            type = QStringLiteral(" AND type = 'table'");
        else if (t == u"V")
            type = QStringLiteral(" AND type = 'view'");
        else
            throw TranslateError::unsupported(QStringLiteral("OBJECT_ID type ") + t,
                                              e.args[1]->pos);
    } else {
        type = QStringLiteral(" AND type IN ('table', 'view')");
    }
    // The temp schema is named directly; any other schema is quoted.
    const QString master = schema == u"temp" ? QStringLiteral("temp.sqlite_master")
                                             : quoteName(schema) + QStringLiteral(".sqlite_master");
    // The id is the matching row's rootpage, with the name compared NOCASE; a scalar subquery with
    // no matching row yields NULL.
    return make(QStringLiteral("(SELECT rootpage FROM ") + master +
                    QStringLiteral(" WHERE name = ") + quoteText(name) +
                    QStringLiteral(" COLLATE NOCASE") + type + QLatin1Char(')'),
                SqlType::Int);
}

} // namespace tsql

/*
 * Gives SQLite the value rules of the server's dialect: one entry point turns off double-quoted
 * string literals, registers a table of tsql_* scalar functions and registers a case-insensitive
 * collation. The functions read their SQLite arguments, mostly return NULL for a NULL input, and
 * otherwise set a result or report the server's error text through fail(). Shared helpers fix how
 * a value reads as text (textOf, valueText), how text becomes a number (textToNumber, numericPair)
 * and how a value becomes a date (dateOf), so conversions and error messages agree across
 * functions. Dates travel as conv::DateTime and return as canonical text; lengths count UTF-8 lead
 * bytes or QString units. collate serves both as the registered collation and as the text
 * comparison behind tsql_cmp.
 */
#include "core/tsql/tsqlextension.h"

#include "core/platform/clock.h"
#include "core/tsql/valueconvert.h"

#include <QString>

#include <sqlite3.h>

#include "core/tsql/likepattern.h"

#include <QDate>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace tsql {

// Compares as the server's case-insensitive collation. Trailing spaces are dropped on both sides
// first, so 'abc ' equals 'ABC'. ASCII bytes are folded to lower case and compared one by one;
// when the shared prefix runs out, the shorter text sorts first, so 'ab' < 'abc'. The result is
// only -1, 0 or 1.
int collate(const char* a, int na, const char* b, int nb) {
    while (na > 0 && a[na - 1] == ' ')
        --na;
    while (nb > 0 && b[nb - 1] == ' ')
        --nb;
    int i = 0;
    const int n = na < nb ? na : nb;
    for (; i < n; ++i) {
        const unsigned char ca = static_cast<unsigned char>(a[i]);
        const unsigned char cb = static_cast<unsigned char>(b[i]);
        // At the first byte of a multi-byte character the byte loop stops and the rest is left to
        // Qt.
        if (ca >= 0x80 || cb >= 0x80)
            break;
        const int la = ca >= 'A' && ca <= 'Z' ? ca + 32 : ca;
        const int lb = cb >= 'A' && cb <= 'Z' ? cb + 32 : cb;
        if (la != lb)
            return la < lb ? -1 : 1;
    }
    // Reached only when both texts stay ASCII through the shorter length, so only the lengths are
    // left to decide.
    if (i == n)
        return na == nb ? 0 : (na < nb ? -1 : 1);
    // Beyond ASCII: Qt folds the case of every script (Hangul has none and keeps its order).
    while (i > 0 && (static_cast<unsigned char>(a[i]) & 0xC0) == 0x80)
        --i;
    // Every byte before i is ASCII and already matched, so only the tails are decoded; the step
    // back above keeps decoding from starting inside a character.
    const QString qa = QString::fromUtf8(a + i, na - i);
    const QString qb = QString::fromUtf8(b + i, nb - i);
    // Qt's case-insensitive compare of the decoded tails, reduced to -1, 0 or 1.
    const int c = qa.compare(qb, Qt::CaseInsensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

} // namespace tsql

namespace {
using namespace tsql;
using conv::NumberKind;
using conv::Outcome;

// Views the value's text as SQLite converts it, so numbers come out in SQLite's own text form. The
// text is fetched before its byte count, the order SQLite requires. A null pointer, as for a NULL
// value, gives an empty view. The view lives only until the value changes.
std::string_view textOf(sqlite3_value* v) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return p ? std::string_view(p, size_t(sqlite3_value_bytes(v))) : std::string_view();
}

// A value as the server writes it as text: integers plainly, floats with six digits.
std::string valueText(sqlite3_value* v) {
    // Floats go through conv::floatToText rather than SQLite's formatting; integers and texts keep
    // SQLite's text.
    if (sqlite3_value_type(v) == SQLITE_FLOAT)
        return conv::floatToText(sqlite3_value_double(v));
    return std::string(textOf(v));
}

// A numeric of the given scale as the server writes it: exactly that many decimals.
std::string fixedText(sqlite3_value* v, int scale) {
    // Scales outside 0..38 are pinned to that range.
    scale = std::clamp(scale, 0, 38);
    // Integers are exact, so their decimals are zeros: 5 at scale 2 gives '5.00'.
    if (sqlite3_value_type(v) == SQLITE_INTEGER) {
        std::string s = std::to_string(sqlite3_value_int64(v));
        if (scale > 0)
            s += '.' + std::string(size_t(scale), '0');
        return s;
    }
    char buf[400];
    // printf rounds to the scale; the length is clamped so that a truncated or failed snprintf
    // still yields a valid slice of buf.
    const int n = std::snprintf(buf, sizeof buf, "%.*f", scale, sqlite3_value_double(v));
    std::string s(buf, size_t(std::clamp(n, 0, int(sizeof buf) - 1)));
    // The server never writes a negative zero.
    if (s.find_first_not_of("-0.") == std::string::npos && s.front() == '-')
        s.erase(0, 1);
    return s;
}

// Sets an SQL error from the message's UTF-8 bytes; SQLite copies the text, so the temporary array
// may go out of scope.
void fail(sqlite3_context* ctx, const QString& message) {
    const QByteArray utf8 = message.toUtf8();
    sqlite3_result_error(ctx, utf8.constData(), int(utf8.size()));
}

// SQLITE_TRANSIENT makes SQLite copy the bytes, so callers may pass temporaries.
void resultText(sqlite3_context* ctx, const std::string& s) {
    sqlite3_result_text(ctx, s.data(), int(s.size()), SQLITE_TRANSIENT);
}

// True when any of the first argc arguments is NULL; functions with an optional last argument pass
// a smaller count so that argument may be NULL.
bool anyNull(int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL)
            return true;
    return false;
}

// Converts a text to a number of the given kind into the result; false after an error.
bool textToNumber(sqlite3_context* ctx, std::string_view text, NumberKind kind, sqlite3_int64* i,
                  double* d, bool* isInt) {
    // Int and BigInt parse to a 64-bit integer and set *isInt; any other kind parses to a double
    // in *d and leaves *i untouched. On failure the error is already the result, so callers must
    // return without setting another.
    if (kind == NumberKind::Int || kind == NumberKind::BigInt) {
        int64_t v = 0;
        const Outcome o = conv::textToInt(text, kind, &v);
        if (o != Outcome::Ok) {
            fail(ctx, conv::conversionMessage(text, kind, o));
            return false;
        }
        *i = v;
        *isInt = true;
        return true;
    }
    const Outcome o = conv::textToReal(text, kind, d);
    if (o != Outcome::Ok) {
        fail(ctx, conv::conversionMessage(text, kind, o));
        return false;
    }
    *isInt = false;
    return true;
}

// Carries out CAST/CONVERT to a number: NULL stays NULL, SQLite numbers convert by their type, and
// text is parsed by kind. A scale of -1 means no rounding, and scale only matters for Numeric.
void toNumber(sqlite3_context* ctx, sqlite3_value* v, NumberKind kind, int scale = -1) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        sqlite3_result_null(ctx);
        return;
    case SQLITE_INTEGER:
        // An integer becomes a double only for Float; for the integer kinds and Numeric it passes
        // through unchanged.
        if (kind == NumberKind::Float)
            sqlite3_result_double(ctx, double(sqlite3_value_int64(v)));
        else
            sqlite3_result_int64(ctx, sqlite3_value_int64(v));
        return;
    case SQLITE_FLOAT: {
        const double d = sqlite3_value_double(v);
        if (kind == NumberKind::Int || kind == NumberKind::BigInt) {
            // 9.2e18 sits just below 2^63 (about 9.223e18), so every accepted value truncates into
            // int64 range.
            if (std::fabs(d) >= 9.2e18) {
                fail(ctx, QStringLiteral(
                              "Arithmetic overflow error converting float to data type int."));
                return;
            }
            // trunc drops the fraction toward zero: 3.9 gives 3 and -3.9 gives -3.
            sqlite3_result_int64(ctx, sqlite3_int64(std::trunc(d)));
        } else if (kind == NumberKind::Numeric && scale >= 0) {
            // Rounds by a power of ten: 3.14159 at scale 2 is round(314.159) / 100 = 3.14;
            // std::round takes halves away from zero.
            const double f = std::pow(10.0, scale);
            sqlite3_result_double(ctx, std::round(d * f) / f);
        } else {
            sqlite3_result_double(ctx, d);
        }
        return;
    }
    default: {
        sqlite3_int64 i = 0;
        double d = 0;
        bool isInt = false;
        if (!textToNumber(ctx, textOf(v), kind, &i, &d, &isInt))
            return;
        // Integer kinds give an integer result; Numeric and Float texts come back as doubles,
        // rounded the same way as floats above.
        if (isInt) {
            sqlite3_result_int64(ctx, i);
        } else {
            if (kind == NumberKind::Numeric && scale >= 0) {
                const double f = std::pow(10.0, scale);
                d = std::round(d * f) / f;
            }
            sqlite3_result_double(ctx, d);
        }
    }
    }
}

void toInt(sqlite3_context* ctx, int, sqlite3_value** argv) {
    toNumber(ctx, argv[0], NumberKind::Int);
}
void toBigInt(sqlite3_context* ctx, int, sqlite3_value** argv) {
    toNumber(ctx, argv[0], NumberKind::BigInt);
}
void toNumeric(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    // The optional second argument is the scale; with one argument, -1 asks for no rounding.
    toNumber(ctx, argv[0], NumberKind::Numeric, argc > 1 ? sqlite3_value_int(argv[1]) : -1);
}
void toFloat(sqlite3_context* ctx, int, sqlite3_value** argv) {
    toNumber(ctx, argv[0], NumberKind::Float);
}

// Cuts or pads a text to a declared length: len -1 keeps it whole, pad fills CHAR(n).
std::string fitLength(std::string s, int len, bool pad) {
    // A negative length keeps the text whole.
    if (len < 0)
        return s;
    int chars = 0;
    size_t i = 0;
    // Walks characters, not bytes: each step passes one lead byte and any UTF-8 continuation bytes
    // (10xxxxxx). For 'héllo' and len 2, i ends at byte 3, keeping 'hé'.
    while (i < s.size() && chars < len) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
            ++i;
        ++chars;
    }
    s.resize(i);
    // Padding counts characters: 'ab' at len 4 becomes 'ab  '.
    if (pad && chars < len)
        s.append(size_t(len - chars), ' ');
    return s;
}

// tsql_to_text(x, len, pad[, scale]): CAST/CONVERT to VARCHAR(n)/CHAR(n). A number that does
// not fit becomes '*' as the server writes it; with a scale a number keeps that many decimals.
void toText(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    sqlite3_value* v = argv[0];
    const int len = sqlite3_value_int(argv[1]);
    const bool pad = sqlite3_value_int(argv[2]) != 0;
    const int type = sqlite3_value_type(v);
    if (type == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    // With a fourth argument a number is written with that many decimals; texts pass through as
    // they are.
    std::string s = argc > 3 && (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
                        ? fixedText(v, sqlite3_value_int(argv[3]))
                        : valueText(v);
    // A number longer than len is replaced whole, not cut: 12345 into len 3 gives '*'. Texts are
    // only cut by fitLength, and with pad the '*' is padded as well, so CHAR(3) gives '*  '.
    if ((type == SQLITE_INTEGER || type == SQLITE_FLOAT) && len >= 0 && int(s.size()) > len)
        s = "*";
    resultText(ctx, fitLength(std::move(s), len, pad));
}

// Reads a value as a datetime into *t, or sets the server's error and returns false. Only integers
// and SQLite TEXT are accepted; floats and blobs fail with the string-conversion error.
bool dateOf(sqlite3_context* ctx, sqlite3_value* v, conv::DateTime* t) {
    if (sqlite3_value_type(v) == SQLITE_INTEGER) {
        // An integer is a number of days since 1900-01-01, as the server converts it.
        static const int64_t base = conv::DateTime{}.msecsSinceEpochDay();
        // Day 1 is 1900-01-02 and day -1 is 1899-12-31; days outside the accepted range fail
        // before reaching fromMsecs.
        const sqlite3_int64 days = sqlite3_value_int64(v);
        if (days >= -53690 && days <= 2958463) {
            *t = conv::DateTime::fromMsecs(base + days * 86400000LL);
            return true;
        }
        fail(ctx, QStringLiteral(
                      "Arithmetic overflow error converting expression to data type datetime."));
        return false;
    }
    // The text is fetched for any non-integer, but only a TEXT value is parsed.
    const std::string_view s = textOf(v);
    if (sqlite3_value_type(v) == SQLITE_TEXT && conv::parseDateTime(s, t))
        return true;
    fail(ctx, QStringLiteral(
                  "Conversion failed when converting date and/or time from character string."));
    return false;
}

// CAST to datetime: NULL stays NULL, and a parsed value comes back in conv::canonical text form.
void toDateTime(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (anyNull(1, argv)) {
        sqlite3_result_null(ctx);
        return;
    }
    conv::DateTime t;
    if (dateOf(ctx, argv[0], &t))
        resultText(ctx, conv::canonical(t));
}

// tsql_datefmt(x, style, len, pad): CONVERT(VARCHAR(n), datetime, style).
void dateFormat(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // Only a NULL date gives NULL; style, len and pad are read as integers.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    conv::DateTime t;
    if (!dateOf(ctx, argv[0], &t))
        return;
    std::string s;
    // formatDateTime returns false for a style it does not know, and the error names that style
    // number.
    if (!conv::formatDateTime(t, sqlite3_value_int(argv[1]), &s)) {
        fail(ctx, QStringLiteral("%1 is not a valid style number when converting from datetime to "
                                 "a character string.")
                      .arg(sqlite3_value_int(argv[1])));
        return;
    }
    // The formatted text is then cut or padded to the declared length, as in tsql_to_text.
    resultText(
        ctx, fitLength(std::move(s), sqlite3_value_int(argv[2]), sqlite3_value_int(argv[3]) != 0));
}

// GETDATE: the clock's date and time to the millisecond in canonical text; it is registered as
// non-deterministic because each call may read a different time.
void getDate(sqlite3_context* ctx, int, sqlite3_value**) {
    const QDateTime now = Clock::now();
    const QDate d = now.date();
    const QTime t = now.time();
    conv::DateTime dt{d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec()};
    resultText(ctx, conv::canonical(dt));
}

// SQLite numbers only; a text holding digits is not a number here.
bool isNumberValue(sqlite3_value* v) {
    const int t = sqlite3_value_type(v);
    return t == SQLITE_INTEGER || t == SQLITE_FLOAT;
}

// Reads both operands as numbers; a text beside a number converts to the number's kind.
bool numericPair(sqlite3_context* ctx, sqlite3_value** argv, sqlite3_int64* ia, sqlite3_int64* ib,
                 double* da, double* db, bool* bothInt) {
    // A side starts as integer only when SQLite stores it as one.
    bool intA = sqlite3_value_type(argv[0]) == SQLITE_INTEGER;
    bool intB = sqlite3_value_type(argv[1]) == SQLITE_INTEGER;
    const bool floatSide =
        sqlite3_value_type(argv[0]) == SQLITE_FLOAT || sqlite3_value_type(argv[1]) == SQLITE_FLOAT;
    // A float on either side makes a text operand parse as float, otherwise as int. So 1 + '2'
    // stays integer 3, while 1.5 + '2' gives 3.5.
    const NumberKind kind = floatSide ? NumberKind::Float : NumberKind::Int;
    sqlite3_int64* is[] = {ia, ib};
    double* ds[] = {da, db};
    bool* ints[] = {&intA, &intB};
    for (int k = 0; k < 2; ++k) {
        sqlite3_value* v = argv[k];
        // A number side fills both forms; the double is used whenever the other side is not an
        // integer.
        if (isNumberValue(v)) {
            *is[k] = sqlite3_value_int64(v);
            *ds[k] = sqlite3_value_double(v);
            continue;
        }
        if (!textToNumber(ctx, textOf(v), kind, is[k], ds[k], ints[k]))
            return false;
        // A text read as int also needs its double, for a mix with a float on the other side.
        if (*ints[k])
            *ds[k] = double(*is[k]);
    }
    *bothInt = intA && intB;
    return true;
}

// tsql_add(a, b): '+' where the types are only known per row.
void add(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    // Any NULL operand makes the sum NULL.
    if (anyNull(argc, argv)) {
        sqlite3_result_null(ctx);
        return;
    }
    // Two non-numbers concatenate their texts: 'ab' + 'cd' gives 'abcd'. A number on either side
    // makes the other side a number.
    if (!isNumberValue(argv[0]) && !isNumberValue(argv[1])) {
        std::string s(textOf(argv[0]));
        s.append(textOf(argv[1]));
        resultText(ctx, s);
        return;
    }
    sqlite3_int64 a = 0, b = 0;
    double da = 0, db = 0;
    bool ints = false;
    if (!numericPair(ctx, argv, &a, &b, &da, &db, &ints))
        return;
    if (ints)
        sqlite3_result_int64(ctx, a + b);
    else
        sqlite3_result_double(ctx, da + db);
}

// Shared body for '/' and '%': NULL gives NULL, operands are read by numericPair, and a zero
// divisor fails with the server's message before any division.
void divide(sqlite3_context* ctx, int argc, sqlite3_value** argv, bool modulo) {
    if (anyNull(argc, argv)) {
        sqlite3_result_null(ctx);
        return;
    }
    sqlite3_int64 a = 0, b = 0;
    double da = 0, db = 0;
    bool ints = false;
    if (!numericPair(ctx, argv, &a, &b, &da, &db, &ints))
        return;
    // The zero test uses the form actually divided: the integer for two integers, otherwise the
    // double.
    if (ints ? b == 0 : db == 0.0) {
        fail(ctx, QStringLiteral("Divide by zero error encountered."));
        return;
    }
    if (ints) {
        // INT64_MIN / -1 has no int64 result and is undefined in C++, so -1 is handled apart:
        // negation through unsigned wraps INT64_MIN to itself, and the remainder is 0.
        if (b == -1)
            sqlite3_result_int64(ctx, modulo ? 0 : sqlite3_int64(0ULL - uint64_t(a)));
        else
            sqlite3_result_int64(ctx, modulo ? a % b : a / b);
    } else {
        // fmod also keeps the dividend's sign: fmod(-7.5, 2) is -1.5.
        sqlite3_result_double(ctx, modulo ? std::fmod(da, db) : da / db);
    }
}

void div(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    divide(ctx, argc, argv, false);
}
void mod(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    divide(ctx, argc, argv, true);
}

// tsql_cmp(a, b): -1, 0 or 1 with the server's rules, for operands of unknown type.
void compare(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    // NULL on either side gives NULL, never a comparison result.
    if (anyNull(argc, argv)) {
        sqlite3_result_null(ctx);
        return;
    }
    // Two texts use the collation, so '10' against '9' gives -1; a number beside a text makes it
    // numeric, so 10 against '9' gives 1.
    if (!isNumberValue(argv[0]) && !isNumberValue(argv[1])) {
        const std::string_view a = textOf(argv[0]);
        const std::string_view b = textOf(argv[1]);
        sqlite3_result_int(ctx, collate(a.data(), int(a.size()), b.data(), int(b.size())));
        return;
    }
    sqlite3_int64 a = 0, b = 0;
    double da = 0, db = 0;
    bool ints = false;
    if (!numericPair(ctx, argv, &a, &b, &da, &db, &ints))
        return;
    if (ints)
        sqlite3_result_int(ctx, a < b ? -1 : (a > b ? 1 : 0));
    else
        sqlite3_result_int(ctx, da < db ? -1 : (da > db ? 1 : 0));
}

// Division rounding toward negative infinity, for b != 0: floorDiv(-1, 7) is -1 where C++ gives 0.
// Day and time counts use it so values before the epoch day still step at each boundary.
int64_t floorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// The matching remainder, with b's sign: floorMod(-1, 7) is 6.
int64_t floorMod(int64_t a, int64_t b) {
    return a - floorDiv(a, b) * b;
}

// tsql_datediff(unit, a, b): the number of unit boundaries crossed from a to b.
void dateDiff(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) {
        sqlite3_result_null(ctx);
        return;
    }
    conv::DateTime a, b;
    // A date that fails to read leaves its error as the result.
    if (!dateOf(ctx, argv[1], &a) || !dateOf(ctx, argv[2], &b))
        return;
    const std::string_view unit = textOf(argv[0]);
    const int64_t ma = a.msecsSinceEpochDay();
    const int64_t mb = b.msecsSinceEpochDay();
    int64_t r = 0;
    // Calendar units compare fields, so 2020-12-31 to 2021-01-01 is 1 year, 1 quarter and 1 month
    // though only a day passes. Time units floor both instants to the unit and subtract, counting
    // boundaries crossed rather than elapsed length.
    if (unit == "year")
        r = b.year - a.year;
    else if (unit == "quarter")
        r = (b.year * 4 + (b.month - 1) / 3) - (a.year * 4 + (a.month - 1) / 3);
    else if (unit == "month")
        r = (b.year * 12 + b.month) - (a.year * 12 + a.month);
    else if (unit == "day")
        r = b.julianDay() - a.julianDay();
    else if (unit == "week") // weeks begin on Sunday
        r = floorDiv(b.julianDay() + 1, 7) - floorDiv(a.julianDay() + 1, 7);
    else if (unit == "hour")
        r = floorDiv(mb, 3600000) - floorDiv(ma, 3600000);
    else if (unit == "minute")
        r = floorDiv(mb, 60000) - floorDiv(ma, 60000);
    else if (unit == "second")
        r = floorDiv(mb, 1000) - floorDiv(ma, 1000);
    else
        r = mb - ma;
    // Any unit not named above counts milliseconds. The result must fit int32, so a millisecond
    // difference beyond 2^31 ms, about 24.8 days, fails.
    if (r > std::numeric_limits<int32_t>::max() || r < std::numeric_limits<int32_t>::min()) {
        fail(ctx, QStringLiteral("The datediff function resulted in an overflow. The number of "
                                 "dateparts separating two date/time instances is too large. Try "
                                 "to use datediff with a less precise datepart."));
        return;
    }
    sqlite3_result_int64(ctx, r);
}

// tsql_dateadd(unit, n, d)
void dateAdd(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) {
        sqlite3_result_null(ctx);
        return;
    }
    conv::DateTime t;
    if (!dateOf(ctx, argv[2], &t))
        return;
    const std::string_view unit = textOf(argv[0]);
    const int64_t n = sqlite3_value_int64(argv[1]);
    // Month-based units work on a month count, total = year * 12 + month - 1 + months, so the day
    // of month is kept rather than a length of time added.
    if (unit == "year" || unit == "quarter" || unit == "month") {
        const int64_t months = unit == "year" ? n * 12 : unit == "quarter" ? n * 3 : n;
        int64_t total = int64_t(t.year) * 12 + (t.month - 1) + months;
        // The count must stay from January 1753 to December 9999.
        if (total < 1753 * 12 || total > 9999 * 12 + 11) {
            fail(ctx, QStringLiteral("Adding a value to a 'datetime' column caused an overflow."));
            return;
        }
        t.year = int(total / 12);
        t.month = int(total % 12) + 1;
        // A day past the new month's end is pulled back: 2021-01-31 plus one month gives
        // 2021-02-28.
        t.day = std::min(t.day, QDate(t.year, t.month, 1).daysInMonth());
        resultText(ctx, conv::canonical(t));
        return;
    }
    // Other units become a fixed number of milliseconds; a unit not listed adds milliseconds.
    int64_t unitMs = 1;
    if (unit == "week")
        unitMs = 7 * 86400000LL;
    else if (unit == "day")
        unitMs = 86400000LL;
    else if (unit == "hour")
        unitMs = 3600000LL;
    else if (unit == "minute")
        unitMs = 60000LL;
    else if (unit == "second")
        unitMs = 1000LL;
    // Caps the shift at 4e12 ms, about 46,296 days, either way, which keeps n * unitMs far inside
    // int64.
    if (std::llabs(n) > 4000000000000LL / unitMs) {
        fail(ctx, QStringLiteral("Adding a value to a 'datetime' column caused an overflow."));
        return;
    }
    // The shift is applied to the instant's milliseconds and read back through fromMsecs.
    resultText(ctx,
               conv::canonical(conv::DateTime::fromMsecs(t.msecsSinceEpochDay() + n * unitMs)));
}

// LEFT / RIGHT over characters of the value's text.
void leftRight(sqlite3_context* ctx, sqlite3_value** argv, bool right) {
    // Only the text and the count are checked for NULL.
    if (anyNull(2, argv)) {
        sqlite3_result_null(ctx);
        return;
    }
    const sqlite3_int64 n = sqlite3_value_int64(argv[1]);
    if (n < 0) {
        fail(ctx, QStringLiteral("Invalid length parameter passed to the %1 function.")
                      .arg(right ? QStringLiteral("right") : QStringLiteral("left")));
        return;
    }
    // The text is the server's form of the value, so a float is cut after conv::floatToText.
    const std::string s = valueText(argv[0]);
    // starts holds the byte offset of each character's first byte, and its size is the character
    // count; for 'héllo' it is 0, 1, 3, 4, 5.
    std::vector<size_t> starts;
    starts.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
            starts.push_back(i);
    const size_t chars = starts.size();
    if (n == 0) {
        sqlite3_result_text(ctx, "", 0, SQLITE_STATIC);
        return;
    }
    // A count at or beyond the length returns the whole text.
    if (size_t(n) >= chars) {
        resultText(ctx, s);
        return;
    }
    // For 'héllo', RIGHT 2 starts at starts[3] = 4 giving 'lo', and LEFT 2 ends before starts[2] =
    // 3 giving 'hé'.
    if (right)
        resultText(ctx, s.substr(starts[chars - size_t(n)]));
    else
        resultText(ctx, s.substr(0, starts[size_t(n)]));
}

void left(sqlite3_context* ctx, int, sqlite3_value** argv) {
    leftRight(ctx, argv, false);
}
void right(sqlite3_context* ctx, int, sqlite3_value** argv) {
    leftRight(ctx, argv, true);
}

// The value in the server's text form as a QString, so positions built on it count UTF-16 units.
QString qtext(sqlite3_value* v) {
    const std::string s = valueText(v);
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// CHARINDEX(find, in[, start]): 1-based, 0 when absent, case-insensitive.
void charIndex(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    // Only the first two arguments are checked; a NULL start means searching from the beginning.
    if (anyNull(2, argv)) {
        sqlite3_result_null(ctx);
        return;
    }
    const QString find = qtext(argv[0]);
    const QString in = qtext(argv[1]);
    // The 1-based start becomes a 0-based index, and any start below 1 searches from the
    // beginning.
    qsizetype start = argc > 2 && sqlite3_value_type(argv[2]) != SQLITE_NULL
                          ? qsizetype(sqlite3_value_int64(argv[2])) - 1
                          : 0;
    if (start < 0)
        start = 0;
    // An empty search text or a start past the end gives 0.
    if (find.isEmpty() || start > in.size()) {
        sqlite3_result_int(ctx, 0);
        return;
    }
    // indexOf returns -1 when absent, so adding 1 gives the server's 0; CHARINDEX('B', 'abcb') is
    // 2, and with start 3 it is 4.
    sqlite3_result_int64(ctx, in.indexOf(find, start, Qt::CaseInsensitive) + 1);
}

// REPLACE(x, from, to) matches without regard to case, as the server's collation does.
void replace(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) {
        sqlite3_result_null(ctx);
        return;
    }
    QString s = qtext(argv[0]);
    const QString from = qtext(argv[1]);
    // An empty search text leaves the text unchanged.
    if (!from.isEmpty())
        s.replace(from, qtext(argv[2]), Qt::CaseInsensitive);
    const QByteArray utf8 = s.toUtf8();
    sqlite3_result_text(ctx, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

// ISNUMERIC: 1 for a text the server would take as some numeric type (money signs,
// thousands separators and exponents included), else 0.
void isNumericFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
    sqlite3_value* v = argv[0];
    // NULL gives 0, not NULL, and any SQLite number gives 1.
    if (sqlite3_value_type(v) == SQLITE_NULL) {
        sqlite3_result_int(ctx, 0);
        return;
    }
    if (isNumberValue(v)) {
        sqlite3_result_int(ctx, 1);
        return;
    }
    // Text is judged after conv::trimSpaces, so ' 12 ' counts.
    std::string_view s = conv::trimSpaces(textOf(v));
    if (s.empty()) {
        sqlite3_result_int(ctx, 0);
        return;
    }
    size_t i = 0;
    // The text is read left to right with i as the cursor: an optional '$' or backslash currency
    // sign, then an optional sign, then an optional '$' after the sign.
    if (i < s.size() && (s[i] == '$' || s[i] == '\\'))
        ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    if (i < s.size() && s[i] == '$')
        ++i;
    size_t digits = 0;
    // Digits with commas anywhere after the first digit; a leading comma stops the scan, so ',1'
    // is rejected. Commas are not counted as digits.
    while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || (s[i] == ',' && digits > 0))) {
        if (s[i] != ',')
            ++digits;
        ++i;
    }
    // An optional point and fraction digits, which count too, so '.5' is numeric.
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            ++i;
            ++digits;
        }
    }
    // An exponent (e, E, d or D) is taken only after a digit and needs a digit of its own: '1e5'
    // and '1d-2' pass, while '1e' sets i to npos so the final test fails.
    if (digits > 0 && i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        size_t exp = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            ++i;
            ++exp;
        }
        if (exp == 0)
            i = std::string_view::npos;
    }
    // A sign, point or currency sign alone also counts, as on the server.
    const bool alone = digits == 0 && i == s.size() && s.size() == 1;
    // Numeric only when the whole trimmed text was consumed: '$1,234.5e+3' gives 1, 'abc' stops at
    // 0 and gives 0, '$', '-' and '.' alone give 1, and '+-' gives 0 because the scan stops at
    // '-'.
    sqlite3_result_int(ctx, (i == s.size() && (digits > 0 || alone)) ? 1 : 0);
}

const char* const kIntOverflow =
    "Arithmetic overflow error converting expression to data type int.";
const char* const kBigIntOverflow =
    "Arithmetic overflow error converting expression to data type bigint.";

// tsql_check_int(x): the result of int arithmetic, which fails beyond int's range.
void checkInt(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // Integers outside int32 fail; floats, which SQLite makes of overflowing integer arithmetic,
    // fail unless within int32, and the negated test also rejects NaN. Any other type passes
    // through.
    sqlite3_value* v = argv[0];
    if (sqlite3_value_type(v) == SQLITE_INTEGER) {
        const sqlite3_int64 i = sqlite3_value_int64(v);
        if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max()) {
            sqlite3_result_error(ctx, kIntOverflow, -1);
            return;
        }
    } else if (sqlite3_value_type(v) == SQLITE_FLOAT) {
        // SQLite turns an integer operation that overflows 64 bits into a real.
        const double d = sqlite3_value_double(v);
        if (!(d >= std::numeric_limits<int32_t>::min() &&
              d <= std::numeric_limits<int32_t>::max())) {
            sqlite3_result_error(ctx, kIntOverflow, -1);
            return;
        }
    }
    // On success the argument itself is the result, its type unchanged.
    sqlite3_result_value(ctx, v);
}

// tsql_check_bigint(x): SQLite gives a real where 64-bit integer arithmetic overflows.
void checkBigInt(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // Only a float can show a 64-bit overflow here; its magnitude must stay below 9.2e18, and the
    // negated test also rejects NaN. Integers and texts pass through.
    if (sqlite3_value_type(argv[0]) == SQLITE_FLOAT &&
        !(std::fabs(sqlite3_value_double(argv[0])) < 9.2e18)) {
        sqlite3_result_error(ctx, kBigIntOverflow, -1);
        return;
    }
    sqlite3_result_value(ctx, argv[0]);
}

// tsql_round(x, places): half away from zero; negative places round to tens, hundreds..
// An integer stays an integer.
void roundFn(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) {
        sqlite3_result_null(ctx);
        return;
    }
    // places is read as an integer; an integer input keeps integer type.
    const sqlite3_int64 places = sqlite3_value_int64(argv[1]);
    if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER) {
        const sqlite3_int64 x = sqlite3_value_int64(argv[0]);
        // Non-negative places leave an integer as it is.
        if (places >= 0) {
            sqlite3_result_int64(ctx, x);
            return;
        }
        // Every int64 is below half of 10^19, so rounding to more than 18 places left gives 0.
        if (places < -18) {
            sqlite3_result_int64(ctx, 0);
            return;
        }
        sqlite3_int64 p = 1;
        for (sqlite3_int64 k = 0; k < -places; ++k)
            p *= 10;
        // q is truncated toward zero and rest keeps x's sign; when |rest| is at least half of p, q
        // steps one away from zero. 15 at -1 gives q 1, rest 5, so 20; -15 gives -20; 14 gives 10.
        sqlite3_int64 q = x / p;
        const sqlite3_int64 rest = x % p;
        if ((rest < 0 ? -rest : rest) >= p - (rest < 0 ? -rest : rest))
            q += x < 0 ? -1 : 1;
        sqlite3_int64 r = 0;
        // Rounding up can leave int64 for values near INT64_MAX; the checked multiply reports that
        // as a bigint overflow.
        if (__builtin_mul_overflow(q, p, &r)) {
            sqlite3_result_error(ctx, kBigIntOverflow, -1);
            return;
        }
        sqlite3_result_int64(ctx, r);
        return;
    }
    const double x = sqlite3_value_double(argv[0]);
    // Past 10^308 the power overflows a double, so very large positive places keep x and very
    // large negative places give 0.
    if (places > 308 || places < -308) {
        sqlite3_result_double(ctx, places > 0 ? x : 0.0);
        return;
    }
    const double p = std::pow(10.0, double(places < 0 ? -places : places));
    // Negative places divide first: 1234.5678 at -2 is round(12.345678) * 100 = 1200. Positive
    // places multiply; at 0 places 2.5 gives 3 and -2.5 gives -3.
    sqlite3_result_double(ctx, places < 0 ? std::round(x / p) * p : std::round(x * p) / p);
}

// tsql_ceiling(x) / tsql_floor(x): integers stay as they are.
void ceilFloor(sqlite3_context* ctx, sqlite3_value** argv, bool up) {
    // NULL stays NULL and an integer is returned unchanged, keeping its type.
    sqlite3_value* v = argv[0];
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        sqlite3_result_null(ctx);
        return;
    case SQLITE_INTEGER:
        sqlite3_result_value(ctx, v);
        return;
    default: {
        double d = sqlite3_value_double(v);
        // Floats are used directly; texts and other types go through the Float parser, whose error
        // ends the call.
        if (sqlite3_value_type(v) != SQLITE_FLOAT) {
            sqlite3_int64 unusedInt = 0;
            bool isInt = false;
            if (!textToNumber(ctx, textOf(v), NumberKind::Float, &unusedInt, &d, &isInt))
                return;
        }
        // The result is a double even when whole: CEILING(1.2) gives 2.0.
        sqlite3_result_double(ctx, up ? std::ceil(d) : std::floor(d));
    }
    }
}
void ceilingFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
    ceilFloor(ctx, argv, true);
}
void floorFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
    ceilFloor(ctx, argv, false);
}

// Indexed by month - 1 for DATENAME(month).
const char* const kMonths[] = {"January",   "February", "March",    "April",
                               "May",       "June",     "July",     "August",
                               "September", "October",  "November", "December"};
// Indexed by weekdayOf - 1, so Sunday sits first, as weekdayOf numbers it.
const char* const kWeekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                 "Thursday", "Friday", "Saturday"};

// The weekday with Sunday as the first day (DATEFIRST 7): 1 for Sunday .. 7 for Saturday.
int weekdayOf(const conv::DateTime& t) {
    // floorMod keeps the remainder in 0..6 even for days before the Julian epoch, so the weekday
    // is always 1..7.
    return int(floorMod(t.julianDay() + 1, 7)) + 1;
}

// Maps a part name to its number. Names match exactly in lower case; any name not listed is taken
// as week.
int64_t datePartOf(std::string_view part, const conv::DateTime& t) {
    if (part == "year")
        return t.year;
    if (part == "quarter")
        return (t.month - 1) / 3 + 1;
    if (part == "month")
        return t.month;
    if (part == "day")
        return t.day;
    if (part == "hour")
        return t.hour;
    if (part == "minute")
        return t.minute;
    if (part == "second")
        return t.second;
    if (part == "millisecond")
        return t.msec;
    if (part == "weekday")
        return weekdayOf(t);
    const conv::DateTime jan1{t.year, 1, 1, 0, 0, 0, 0};
    // Day of year counts from 1: 1 January gives 1, 31 December of a leap year gives 366.
    if (part == "dayofyear")
        return t.julianDay() - jan1.julianDay() + 1;
    // week: weeks begin on Sunday; the week of 1 January is week 1.
    return floorDiv(t.julianDay() + 1, 7) - floorDiv(jan1.julianDay() + 1, 7) + 1;
}

// tsql_datepart(part, d) and tsql_datename(part, d); YEAR, MONTH, DAY are datepart too.
void datePart(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) {
        sqlite3_result_null(ctx);
        return;
    }
    conv::DateTime t;
    // An unknown part yields the week number rather than an error.
    if (dateOf(ctx, argv[1], &t))
        sqlite3_result_int64(ctx, datePartOf(textOf(argv[0]), t));
}

void dateName(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) {
        sqlite3_result_null(ctx);
        return;
    }
    conv::DateTime t;
    if (!dateOf(ctx, argv[1], &t))
        return;
    const std::string_view part = textOf(argv[0]);
    // Only month and weekday have names; any other part comes back as its number in text, so the
    // day part of the 5th is '5'.
    if (part == "month")
        sqlite3_result_text(ctx, kMonths[t.month - 1], -1, SQLITE_STATIC);
    else if (part == "weekday")
        sqlite3_result_text(ctx, kWeekdays[weekdayOf(t) - 1], -1, SQLITE_STATIC);
    else
        resultText(ctx, std::to_string(datePartOf(part, t)));
}

// tsql_eomonth(d, months): the last day of the month, months later, as 'yyyy-mm-dd'.
void endOfMonth(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) {
        sqlite3_result_null(ctx);
        return;
    }
    conv::DateTime t;
    if (!dateOf(ctx, argv[0], &t))
        return;
    // Months are added as a count, as in tsql_dateadd, within the same January 1753 to December
    // 9999 limits; the day of the input date plays no part.
    const int64_t total = int64_t(t.year) * 12 + (t.month - 1) + sqlite3_value_int64(argv[1]);
    if (total < 1753 * 12 || total > 9999 * 12 + 11) {
        fail(ctx, QStringLiteral("Adding a value to a 'date' column caused an overflow."));
        return;
    }
    const int year = int(total / 12);
    const int month = int(total % 12) + 1;
    // Ten characters plus the terminator. 2024-01-15 with 1 month gives February 2024, written
    // '2024-02-29'.
    char out[11];
    std::snprintf(out, sizeof out, "%04d-%02d-%02d", year, month,
                  QDate(year, month, 1).daysInMonth());
    sqlite3_result_text(ctx, out, 10, SQLITE_TRANSIENT);
}

// tsql_replicate(s, n): s n times; NULL for a negative n. SPACE(n) is tsql_replicate(' ', n).
void replicate(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    // A negative count gives NULL before any text is read.
    if (anyNull(argc, argv) || sqlite3_value_int64(argv[1]) < 0) {
        sqlite3_result_null(ctx);
        return;
    }
    const std::string_view s = textOf(argv[0]);
    const sqlite3_int64 n = sqlite3_value_int64(argv[1]);
    // The limit is 32000 bytes of output, measured as byte length times count; a count of 0 gives
    // an empty text.
    if (sqlite3_int64(s.size()) * n > 8000 * 4) {
        fail(ctx, QStringLiteral("REPLICATE would make a text longer than 8000 characters"));
        return;
    }
    std::string out;
    out.reserve(s.size() * size_t(n));
    for (sqlite3_int64 i = 0; i < n; ++i)
        out.append(s);
    resultText(ctx, out);
}

// tsql_stuff(s, start, length, with): NULL for a start outside the text or a negative length.
void stuff(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // Only the first three arguments are checked, so the replacement text may be NULL.
    if (anyNull(3, argv)) {
        sqlite3_result_null(ctx);
        return;
    }
    QString s = qtext(argv[0]);
    const sqlite3_int64 start = sqlite3_value_int64(argv[1]);
    const sqlite3_int64 length = sqlite3_value_int64(argv[2]);
    // start is 1-based and counts UTF-16 units of the QString; it must fall on an existing unit,
    // so 'abc' accepts 1 to 3.
    if (start < 1 || start > s.size() || length < 0) {
        sqlite3_result_null(ctx);
        return;
    }
    // A NULL replacement deletes the span.
    const QString with = sqlite3_value_type(argv[3]) == SQLITE_NULL ? QString() : qtext(argv[3]);
    // The length is capped at the text's size; STUFF('abcdef', 2, 3, 'XY') replaces 'bcd' and
    // gives 'aXYef'.
    s.replace(qsizetype(start - 1), qsizetype(std::min<sqlite3_int64>(length, s.size())), with);
    const QByteArray utf8 = s.toUtf8();
    sqlite3_result_text(ctx, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

// tsql_patindex(pattern, s): the 1-based start of the first match of a LIKE pattern
// (% _ [set] [^set]) without regard to case; 0 when there is none.
void patIndex(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) {
        sqlite3_result_null(ctx);
        return;
    }
    // Both texts are decoded to QStrings, and likePosition does the matching.
    const QString pattern = qtext(argv[0]);
    const QString s = qtext(argv[1]);
    sqlite3_result_int64(ctx, likePosition(pattern, s));
}

// tsql_str(x, length, decimals): right-aligned in length characters, rounded to the
// decimals that fit; '*' * length when the integer part does not fit.
void str(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) {
        sqlite3_result_null(ctx);
        return;
    }
    // A length outside 1..8000 or negative decimals gives NULL.
    const sqlite3_int64 length = sqlite3_value_int64(argv[1]);
    sqlite3_int64 decimals = sqlite3_value_int64(argv[2]);
    if (length <= 0 || length > 8000 || decimals < 0) {
        sqlite3_result_null(ctx);
        return;
    }
    // The value is read as a double whatever its type; decimals above 16 are cut to 16 before
    // conv::numberToStr lays out the text.
    resultText(ctx, conv::numberToStr(sqlite3_value_double(argv[0]), int(length),
                                      int(std::min<sqlite3_int64>(decimals, 16))));
}

// SQLite's collation callback passes byte counts and pointers to texts that need not end in NUL,
// which collate handles through its lengths.
int collation(void*, int na, const void* a, int nb, const void* b) {
    return collate(static_cast<const char*>(a), na, static_cast<const char*>(b), nb);
}

// DB_NAME(): a database is named as its file, without folder and extension.
void dbName(sqlite3_context* ctx, int, sqlite3_value**) {
    // The path of the main database; a null pointer gives an empty name.
    const char* file = sqlite3_db_filename(sqlite3_context_db_handle(ctx), "main");
    // completeBaseName drops the folder and the last suffix: '/data/shop.db' gives 'shop', and
    // 'a.b.db' gives 'a.b'.
    const QByteArray name =
        file ? QFileInfo(QString::fromUtf8(file)).completeBaseName().toUtf8() : QByteArray();
    sqlite3_result_text(ctx, name.constData(), int(name.size()), SQLITE_TRANSIENT);
}

// Looks the name up among tables and views of the main schema only, ignoring ASCII case; a
// statement that fails to prepare counts as not found.
bool tableExists(sqlite3* db, const QString& name) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db,
                           "SELECT 1 FROM main.sqlite_master WHERE type IN ('table', 'view') "
                           "AND name = ?1 COLLATE NOCASE",
                           -1, &st, nullptr) != SQLITE_OK)
        return false;
    const QByteArray utf8 = name.toUtf8();
    sqlite3_bind_text(st, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    const bool found = sqlite3_step(st) == SQLITE_ROW;
    // The statement is finalized on every path after a successful prepare.
    sqlite3_finalize(st);
    return found;
}

// HAS_PERMS_BY_NAME(object, 'OBJECT', permission): a file grants reading to whoever opened
// it, and changing rows when it was opened for writing. NULL for an object that does not
// exist and for another class or permission, as the server answers.
void hasPermsByName(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    // Any NULL argument, or a class other than OBJECT with spaces and case ignored, gives NULL.
    if (anyNull(argc, argv) || qtext(argv[1]).trimmed().compare(u"OBJECT", Qt::CaseInsensitive)) {
        sqlite3_result_null(ctx);
        return;
    }
    // Only the last dot-separated part names the object, with one pair of brackets stripped:
    // 'dbo.[Orders]' becomes 'Orders'.
    QString name = qtext(argv[0]).section(QLatin1Char('.'), -1).trimmed();
    if (name.startsWith(QLatin1Char('[')) && name.endsWith(QLatin1Char(']')))
        name = name.mid(1, name.size() - 2);
    sqlite3* db = sqlite3_context_db_handle(ctx);
    const QString permission = qtext(argv[2]).trimmed().toUpper();
    const bool reading = permission == u"SELECT" || permission == u"ANY";
    const bool writing =
        permission == u"INSERT" || permission == u"UPDATE" || permission == u"DELETE";
    if (!tableExists(db, name) || (!reading && !writing)) {
        sqlite3_result_null(ctx);
        return;
    }
    // Reading is always granted; writing is granted unless SQLite reports main as read-only, since
    // any answer other than 1 counts as writable.
    sqlite3_result_int(ctx, reading || sqlite3_db_readonly(db, "main") != 1 ? 1 : 0);
}

// One row of the registration table: SQL name, argument count and implementation; deterministic
// marks functions whose result depends only on their arguments.
struct FunctionDef {
    const char* name;
    int args;
    void (*fn)(sqlite3_context*, int, sqlite3_value**);
    bool deterministic;
};

} // namespace

// Registers everything on one connection and returns SQLITE_OK, or the first failing code with
// errorMessage set when a pointer is given. The third argument is not read.
extern "C" int sqlite3_mestsql_init(sqlite3* db, char** errorMessage, const sqlite3_api_routines*) {
    // Names are registered per argument count, so tsql_to_numeric, tsql_to_text and tsql_charindex
    // appear twice and SQLite picks the row by how many arguments a call passes. Functions reading
    // the clock or the database are non-deterministic.
    static const FunctionDef functions[] = {
        {"tsql_add", 2, add, true},
        {"tsql_div", 2, div, true},
        {"tsql_mod", 2, mod, true},
        {"tsql_cmp", 2, compare, true},
        {"tsql_to_int", 1, toInt, true},
        {"tsql_to_bigint", 1, toBigInt, true},
        {"tsql_to_numeric", 1, toNumeric, true},
        {"tsql_to_numeric", 2, toNumeric, true},
        {"tsql_to_float", 1, toFloat, true},
        {"tsql_to_text", 3, toText, true},
        {"tsql_to_text", 4, toText, true},
        {"tsql_to_datetime", 1, toDateTime, true},
        {"tsql_datefmt", 4, dateFormat, true},
        {"tsql_getdate", 0, getDate, false},
        {"tsql_datediff", 3, dateDiff, true},
        {"tsql_dateadd", 3, dateAdd, true},
        {"tsql_left", 2, left, true},
        {"tsql_right", 2, right, true},
        {"tsql_charindex", 2, charIndex, true},
        {"tsql_charindex", 3, charIndex, true},
        {"tsql_replace", 3, replace, true},
        {"tsql_isnumeric", 1, isNumericFn, true},
        {"tsql_check_int", 1, checkInt, true},
        {"tsql_check_bigint", 1, checkBigInt, true},
        {"tsql_round", 2, roundFn, true},
        {"tsql_ceiling", 1, ceilingFn, true},
        {"tsql_floor", 1, floorFn, true},
        {"tsql_datepart", 2, datePart, true},
        {"tsql_datename", 2, dateName, true},
        {"tsql_eomonth", 2, endOfMonth, true},
        {"tsql_replicate", 2, replicate, true},
        {"tsql_stuff", 4, stuff, true},
        {"tsql_patindex", 2, patIndex, true},
        {"tsql_str", 3, str, true},
        {"tsql_db_name", 0, dbName, false},
        {"tsql_has_perms_by_name", 3, hasPermsByName, false},
    };
    // The translated text quotes names with '"': a misspelt column must fail instead of
    // silently becoming a text literal, in every host that runs the text.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    for (const FunctionDef& f : functions) {
        // SQLITE_INNOCUOUS lets the functions run in views, triggers and schema expressions when
        // the schema is not trusted; SQLITE_UTF8 hands them UTF-8 text.
        const int flags =
            SQLITE_UTF8 | SQLITE_INNOCUOUS | (f.deterministic ? SQLITE_DETERMINISTIC : 0);
        const int rc = sqlite3_create_function_v2(db, f.name, f.args, flags, nullptr, f.fn, nullptr,
                                                  nullptr, nullptr);
        // Registration stops at the first failure, and functions registered before it stay
        // registered.
        if (rc != SQLITE_OK) {
            if (errorMessage)
                *errorMessage = sqlite3_mprintf("cannot register %s", f.name);
            return rc;
        }
    }
    // The collation is registered last under tsql::kCollation, and its result is the entry point's
    // result.
    const int rc =
        sqlite3_create_collation_v2(db, tsql::kCollation, SQLITE_UTF8, nullptr, collation, nullptr);
    if (rc != SQLITE_OK && errorMessage)
        *errorMessage = sqlite3_mprintf("cannot register the collation");
    return rc;
}

/*
 * Sizes and saves a new work order. quantity() turns a remaining plan into a positive 32-bit
 * count, and save() numbers the order under the day's lock and inserts it in one batch.
 */
#include "domain/workorders/orderentry.h"

#include "core/modbas.h"
#include "core/moddb.h"

#include <cmath>
#include <limits>

namespace OrderEntry {

std::optional<qint32> quantity(const QVariant& remaining) {
    bool ok = false;
    const double d = remaining.toDouble(&ok);
    // Non-numbers, zero, negatives and NaN all give 1, because !(d > 0) is also true for NaN.
    if (!ok || !(d > 0))
        return 1;
    const double n = std::nearbyint(d);
    if (n > double(std::numeric_limits<qint32>::max()))
        return std::nullopt;
    // A fraction below one half rounds to 0; an order of 0 would never be listed.
    return n < 1 ? 1 : qint32(n);
}

// Unlike JobStart::run, no state is read: only a number that is not usable refuses, and Exhausted
// is the only refusal reported apart from Failed.
Saved save(JakupSql::NewOrder o, const QString& location) {
    const QString day = o.now.toString(QStringLiteral("yyyyMMdd"));
    DailyNumber::Check number = DailyNumber::Check::Invalid;
    const auto build = [&](const QString& prodNo, QStringList* batch) {
        number = DailyNumber::check(prodNo, day);
        if (number != DailyNumber::Check::Usable)
            return false;
        o.prodNo = prodNo;
        *batch = {JakupSql::orderInsert(o)};
        gsSQLs = *batch;
        return true;
    };
    gsSQLs.clear();
    const NumberedBatch r = gfEXEC_SQLS_NUMBERED(
        JakupSql::orderNumber(day, DailyNumber::Lock::Held), build, location, 1);
    if (r == NumberedBatch::Written)
        return Saved::Yes;
    if (r == NumberedBatch::Refused && number == DailyNumber::Check::Exhausted)
        return Saved::NumbersUsedUp;
    return Saved::Failed;
}

} // namespace OrderEntry

#pragma once

#include "domain/workorders/jakupsql.h"

#include <QString>
#include <QVariant>

#include <optional>

// Work order creation on the terminal: the quantity of a new order and its numbered save.
namespace OrderEntry {

// The order quantity for a remaining plan quantity: the value as a 32-bit integer (rounded
// half to even) when it is above 0, otherwise 1; none when it does not fit in 32 bits.
std::optional<qint32> quantity(const QVariant& remaining);

enum class Saved { Yes, NumbersUsedUp, Failed };
// Numbers the order as the next of its day (o.now) inside the save's transaction, so that
// the day's range stays locked until the insert commits, and writes it (exactly one row).
// Failures are reported by the statement helpers; the batch is left in gsSQLs.
Saved save(JakupSql::NewOrder o, const QString& location);

// What the worker is told when the 999 work order numbers of the day are used up.
inline QString numbersUsedUpMessage() {
    return QStringLiteral("오늘의 작업지시번호 999개를 모두 사용하여 더 등록할 수 없습니다.");
}

} // namespace OrderEntry

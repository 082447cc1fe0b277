#pragma once

#include "domain/common/dailynumber.h"

#include <QDate>
#include <QDateTime>
#include <QString>

// The statements of work order creation on the terminal (frm_S_Jakup).
namespace JakupSql {

// The products the equipment makes in the process, each with today's planned quantity
// (the plan's day column, day_1 to day_31) less today's good output, never below 0;
// narrowed to part numbers containing pumbun when it is not empty.
QString products(const QString& processCode, const QString& equipmentCode, const QString& pumbun,
                 const QDate& today);

// The next work order number of the day given as yyyymmdd (one above the day's highest, or
// day + "001"); with Lock::Held the day's range stays locked until the save commits.
QString orderNumber(const QString& yyyymmdd, DailyNumber::Lock lock = DailyNumber::Lock::None);

struct NewOrder {
    QString prodNo{};
    QString processCode{};
    QString equipmentCode{}; // trimmed
    QString productCode{};
    QString pumbun{};
    qint32 orderQty = 1;
    QString userId{};
    QDateTime now{}; // order date, audit date and time
};
// The new waiting order line; its seq is prod_no + "001", joined by the server.
QString orderInsert(const NewOrder& o);

} // namespace JakupSql

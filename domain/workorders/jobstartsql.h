#pragma once

#include "domain/common/dailynumber.h"

#include <QDateTime>
#include <QString>

// The statements that start a job on a work order line: the job number, the job's result
// row in P_SANGSAN_MASTER, and the order read and marking of the continue-input dialog.

struct JobStartValues {
    QString prodNo{};
    QString seq{};
    QString opSeq{};
    QString opSeqSub{};
    QString processCode{};
    QString equipmentCode{};
    QString productCode{};
    QString jisiQty{};  // plain decimal text
    QString jisiDate{}; // also the job's work date
    QString employeeSu{};
    QString employeeNo{};
    QString userId{};
    QDateTime now{}; // start date and time, audit date and time
};

namespace JobStartSql {

// The next OP_SEQ for work orders of the day given as yyyymmdd (one above the highest of
// that day, or day + "001"); with Lock::Held it is read inside the start's transaction and
// keeps the day's range locked until the start commits.
QString jobNumber(const QString& yyyymmdd, DailyNumber::Lock lock = DailyNumber::Lock::None);
// The job's row, every value as a quoted literal.
QString insert(const JobStartValues& v);

// The continue-input dialog's read of an order line by its sequence: prod_no, process_code,
// product_code, order_qty, jisi_date, employee_No, employee_su, equipment_code.
QString orderBySeq(const QString& seq);
// The continue-input dialog's marking of the order line running.
QString startOrderBySeq(const QString& seq);

} // namespace JobStartSql

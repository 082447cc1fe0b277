/*
 * Starts a job on a work order line. run() has the next job number of the order's date read under
 * a lock held through the transaction, checks the order's state again inside the build callback,
 * and writes the job row and the order's running mark as one batch. The helpers turn database
 * values into the text the statements take: the order date as yyyymmdd, crew sizes and quantities
 * as plain integers or decimals. continuedOrder reads an order line for the continue-input dialog,
 * and refusalMessage turns a refused outcome into the worker's message. The written batch is also
 * left in the shared gsSQLs.
 */
#include "domain/workorders/jobstart.h"

#include "core/modbas.h"
#include "core/moddb.h"
#include "core/platform/clock.h"
#include "domain/workorders/workordersql.h"

#include <QDate>
#include <QStringList>

#include <cmath>

namespace JobStart {

// A QDate value is used as it is; any other value is read as text and only its first 10 characters
// are parsed, so a "yyyy-MM-dd hh:mm:ss" text still yields its day. Text that does not parse gives
// an empty string.
QString day(const QVariant& jisiDate) {
    const QDate d = jisiDate.typeId() == QMetaType::QDate
                        ? jisiDate.toDate()
                        : QDate::fromString(jisiDate.toString().left(10), Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")) : QString();
}

bool runsSeveralJobs(const QString& equipmentCode) {
    static const QStringList codes = {
        QStringLiteral("R005"), QStringLiteral("R006"), QStringLiteral("R008"),
        QStringLiteral("R009"), QStringLiteral("R017"), QStringLiteral("R018"),
        QStringLiteral("R019"), QStringLiteral("R020"), QStringLiteral("R021")};
    return codes.contains(equipmentCode);
}

// "2.5" becomes "2", "3.0" becomes "3", and "abc" or a value of magnitude 2147483647 or more stays
// as it was written.
QString crewSize(const QString& text) {
    bool ok = false;
    const double d = text.toDouble(&ok);
    return ok && std::fabs(d) < 2147483647.0 ? QString::number(qlonglong(std::nearbyint(d))) : text;
}

QString plainNumber(const QVariant& value) {
    bool ok = false;
    const double d = value.toDouble(&ok);
    if (!ok)
        return value.toString();
    // A whole value below 1e15 prints as an integer, so 1200.0 gives "1200"; any other value takes
    // six decimals with its trailing zeros cut, so 12.5 gives "12.500000" and then "12.5".
    if (d == std::floor(d) && std::fabs(d) < 1e15)
        return QString::number(qlonglong(d));
    QString t = QString::number(d, 'f', 6);
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    return t;
}

namespace {
// What the order line's state, read under the lock, means for the start: Started when it
// may go on. The state is "" when the line has no row (or no state), invalid when the read
// failed.
Outcome refusal(const QVariant& state, From from) {
    if (!state.isValid())
        return Outcome::Failed;
    const QString s = state.toString();
    if (s.isEmpty())
        return Outcome::Gone;
    // Running is checked before the start kind, so both kinds of start refuse a line that is
    // already running.
    if (s == QLatin1String("2"))
        return Outcome::Running;
    // The continue-input dialog accepts any other non-empty state, "3" included.
    if (from == From::NotRunning)
        return Outcome::Started;
    // A start from the list needs a waiting line; "3" is reported as Done and any other text as
    // Failed.
    if (s == QLatin1String("1"))
        return Outcome::Started;
    return s == QLatin1String("3") ? Outcome::Done : Outcome::Failed;
}
} // namespace

Result run(const Request& request, const QString& location) {
    JobStartValues v = request.values;
    const QString jobDay = day(v.jisiDate);
    DailyNumber::Check number = DailyNumber::Check::Invalid;
    Outcome refused = Outcome::Failed;
    // number and refused are captured by reference, so after the call a used-up day or a refused
    // order can be told apart from a failed write; their initial values stand when build returns
    // early.
    const auto build = [&](const QString& opSeq, QStringList* batch) {
        // build receives the number the jobNumber statement read; a number that is not usable
        // stops the build before the order is even read.
        number = DailyNumber::check(opSeq, jobDay);
        if (number != DailyNumber::Check::Usable)
            return false;
        // The caller's view of the order may be stale: another terminal can have started or
        // cancelled it since.
        refused =
            refusal(gfGET_VALUE(WorkOrderSql::orderState(v.prodNo, v.seq), location), request.from);
        if (refused != Outcome::Started)
            return false;
        // The job's first sub-job is its number with "001" appended.
        v.opSeq = opSeq;
        v.opSeqSub = firstSubJob(opSeq);
        v.now = Clock::now();
        *batch = {JobStartSql::insert(v), request.from == From::Waiting
                                              ? WorkOrderSql::startOrder(v.prodNo, v.seq)
                                              : JobStartSql::startOrderBySeq(v.seq)};
        gsSQLs = *batch;
        return true;
    };
    // gsSQLs is cleared first, so after any refusal it stays empty, and after a build it holds
    // that build's batch.
    gsSQLs.clear();
    const NumberedBatch r = gfEXEC_SQLS_NUMBERED(
        JobStartSql::jobNumber(jobDay, DailyNumber::Lock::Held), build, location);
    if (r == NumberedBatch::Written)
        return {Outcome::Started, v.opSeqSub};
    if (r == NumberedBatch::Refused && number == DailyNumber::Check::Exhausted)
        return {Outcome::NumbersUsedUp, {}};
    // Any other refusal carries refusal()'s outcome; a number check that failed with a result
    // other than Exhausted leaves it at Failed.
    if (r == NumberedBatch::Refused)
        return {refused, {}};
    return {Outcome::Failed, {}};
}

// Takes row 0 of the recordset, with columns indexed 0 to 7 in orderBySeq's order; the recordset
// is closed on both paths before returning.
std::optional<JobStartValues> continuedOrder(const QString& seq, const QString& location) {
    if (!gfOPEN_RS(JobStartSql::orderBySeq(seq), false, location)) {
        gRs.close();
        return std::nullopt;
    }
    QVariantList order;
    for (int c = 0; c < 8; ++c)
        order << gRs->value(0, c);
    gRs.close();
    JobStartValues v;
    v.prodNo = order[0].toString();
    v.seq = seq;
    v.processCode = order[1].toString();
    v.productCode = order[2].toString();
    v.jisiQty = plainNumber(order[3]);
    v.jisiDate = order[4].toString();
    v.employeeNo = order[5].toString();
    v.employeeSu = order[6].toString();
    v.equipmentCode = order[7].toString();
    v.userId = gsUSER_ID;
    // The date is checked only after the values are filled: a jisi_date that day() cannot read
    // makes the whole result none.
    if (day(order[4]).isEmpty())
        return std::nullopt;
    return v;
}

// Started and Failed give empty text; every other outcome has a fixed message, and the used-up one
// comes from numbersUsedUpMessage.
QString refusalMessage(Outcome outcome) {
    switch (outcome) {
    case Outcome::NumbersUsedUp:
        return numbersUsedUpMessage();
    case Outcome::Running:
        return QStringLiteral("이미 진행중인 작업입니다.");
    case Outcome::Done:
        return QStringLiteral("이미 완료된 작업입니다.");
    case Outcome::Gone:
        return QStringLiteral("작업지시가 없습니다.");
    case Outcome::Started:
    case Outcome::Failed:
        break;
    }
    return QString();
}

} // namespace JobStart

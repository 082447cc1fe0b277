#pragma once

#include "domain/workorders/jobstartsql.h"

#include <QString>
#include <QVariant>

#include <optional>

// Starting a job on a work order line, from the work order list and from the
// continue-input dialog: one transaction that numbers the job, checks the order again and
// writes the job's row and the order's running state.
namespace JobStart {

// The work order date as the yyyymmdd its job numbers start with; empty when it is not a
// date ("yyyy-mm-dd" text or a date value).
QString day(const QVariant& jisiDate);
// OP_SEQ_SUB of the first sub-job of a job.
inline QString firstSubJob(const QString& opSeq) {
    return opSeq + QStringLiteral("001");
}

// Equipment that may run several jobs at once (the list does no busy check for it).
bool runsSeveralJobs(const QString& equipmentCode);
// The crew size as the integer the run row takes (rounded half to even); other text as it is.
QString crewSize(const QString& text);
// Plain decimal text: "1200", "12.5", never an exponent.
QString plainNumber(const QVariant& value);

// Which order lines a start takes; checked under the numbering lock.
enum class From {
    Waiting,   // the list: a waiting line (end_yn '1'), marked running by prod_no and seq
    NotRunning // the continue-input dialog: a further job on any line not running, by seq
};

struct Request {
    JobStartValues values; // the job number and the time are filled in by run()
    From from = From::Waiting;
};

enum class Outcome { Started, NumbersUsedUp, Running, Done, Gone, Failed };
struct Result {
    Outcome outcome = Outcome::Failed;
    QString opSeqSub{}; // the started job's, when Started
};

// Numbers the job as the next of its order date inside the start's transaction (the date's
// range stays locked until it commits, so no other terminal obtains the same number), reads
// the order's state under that lock (every start of an order of this date takes it, so two
// starts of one order cannot both pass), then writes the job's row and marks the order
// running. Refusals are rolled back silently; failures are reported by the statement
// helpers. The batch is left in gsSQLs.
Result run(const Request& request, const QString& location);

// The continue-input dialog's order line by its sequence: its values for a further job,
// the worker gsUSER_ID; none when it has no row or its date is not a date.
std::optional<JobStartValues> continuedOrder(const QString& seq, const QString& location);

// What the worker is told about a refused start; empty for a start and for a failure
// (the screens show their save failure).
QString refusalMessage(Outcome outcome);

// What the worker is told when the 999 job numbers of a work order date are used up.
inline QString numbersUsedUpMessage() {
    return QStringLiteral(
        "이 지시일자의 작업번호 999개를 모두 사용하여 작업을 시작할 수 없습니다.");
}

} // namespace JobStart

#pragma once

#include "domain/production/runningjob.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The middle end ("중간작업종료") and the end ("작업종료") of a running job as rules: whether
// it goes ahead, and the batch it writes, built from the job's values.
namespace Ending {

// One row of the material grid as its cells show it: "제품코드", "투입수량", "LOT NO".
struct MaterialCells {
    QString code{};
    QString quantity{};
    QString lot{};
};

// What an end takes besides the job.
struct Inputs {
    bool middle = false; // a middle end: the run goes on (end state 2, otherwise 3)
    QList<MaterialCells> materials;
    QString user{}; // gsUSER_ID
    QDateTime now{};
};

// Whether an end goes ahead, and what the worker is told first: the refusal, or the warning
// that the mould is due for its check (an end goes ahead after it).
struct Check {
    bool goes = false;
    QString message{};
};
// Nothing happens without a job; a finished product has no middle end; nothing is made (no
// production quantity) nothing is ended.
Check check(const RunningJob& job, bool middle);

// The batch of an end: the output lot and the statements in the order they run (stock
// postings and lot history, then the line, the run and the mould shots). A quantity that
// does not read as a number refuses it, with the message for the worker.
struct Batch {
    QString refusal{};
    QString lot{};
    QStringList statements{};
};
Batch batch(const RunningJob& job, const Inputs& inputs);

// The input quantity of a material row: the whole part rounded down, made positive; an
// empty cell counts 0; none when the cell is not a number.
std::optional<qint64> inputQuantity(const QString& cell);

} // namespace Ending

#pragma once

#include "domain/production/runningjob.h"

#include <QByteArray>
#include <QString>

#include <optional>

// What the report screen holds of a running job that is in no table yet: the good count,
// the worker and crew size, the start and end time, the automatic input state and the
// material grid. Everything else of the job is read again from the database.
namespace UnsavedJob {

// The unsaved fields of the job, as compact JSON; the run (opSeqSub) names them.
QByteArray toJson(const RunningJob& job);
// The unsaved fields read back onto an empty job; nothing when the text is not such JSON.
std::optional<RunningJob> fromJson(const QByteArray& json);
// Whether two jobs differ in what is unsaved.
bool differs(const RunningJob& a, const RunningJob& b);
// Whether kept state still applies to the job as the tables show it now: the same run, and
// no save of its good count since the state was kept (a middle end whose commit came just
// before a crash).
bool stillApplies(const RunningJob& kept, const RunningJob& loaded);
// The restored values, a line each, for the worker's message.
QString describe(const RunningJob& job);

} // namespace UnsavedJob

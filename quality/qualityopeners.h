#pragma once

struct RunningJob;

// How the quality sheets open on the report screen's running job.
namespace QualityOpeners {
// The quality check sheet, filled from the job.
void openCheckSheet(const RunningJob& job);
// A new mould condition sheet with the job as its context.
void openMould(const RunningJob& job);
} // namespace QualityOpeners

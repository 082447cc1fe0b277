/*
 * Keeps the screen's last noted job state in m_kept and writes it to the JobJournal only when it
 * changes, skipping notes while a load is under way. loading and loaded bracket each load. loaded
 * decides whether the journal's copy replaces what the tables gave, then restarts noting from the
 * screen's state. forget empties m_kept, after which note writes nothing until the next loaded.
 */
#include "production/dayreportjournal.h"

#include "domain/production/jobjournal.h"
#include "domain/production/unsavedjob.h"
#include "production/frm_s_dayreport.h"
#include "ui/common/frm_msg_001.h"

DayReportJournal::DayReportJournal(frm_S_dayReport* report, std::unique_ptr<JobJournal> journal)
    : QObject(report), m_report(report), m_journal(std::move(journal)) {}

DayReportJournal::~DayReportJournal() = default;

void DayReportJournal::tell(const QString& text) {
    showWorkerMessage(text, m_report);
}

void DayReportJournal::note() {
    if (m_loading)
        return;
    const RunningJob now = m_report->job();
    // A run id that is empty or differs from the kept one writes nothing.
    if (now.opSeqSub.isEmpty() || now.opSeqSub != m_kept.opSeqSub ||
        !UnsavedJob::differs(now, m_kept))
        return;
    m_kept = now;
    // m_kept moves on even when the write fails, and m_warned limits the message to once per run.
    if (m_journal->write(now) || m_warned.contains(now.opSeqSub))
        return;
    m_warned.insert(now.opSeqSub);
    tell(unwritableMessage());
}

void DayReportJournal::loading() {
    m_loading = true;
}

void DayReportJournal::loaded(const QString& requestedRun, bool found) {
    // The fields stay the loader's until the kept state is back on them: a note taken half
    // way (the automatic input buttons note their own change) would keep half of it.
    const RunningJob loaded = m_report->job();
    const std::optional<RunningJob> kept =
        found ? m_journal->read(loaded.opSeqSub) : std::optional<RunningJob>();
    const bool restore =
        kept && UnsavedJob::stillApplies(*kept, loaded) && UnsavedJob::differs(*kept, loaded);
    if (restore)
        m_report->restoreUnsaved(*kept);
    m_loading = false;
    m_kept = m_report->job();
    if (!found) {
        // A run that is not running but still has journal state loses that state, with a message.
        if (!requestedRun.isEmpty() && m_journal->read(requestedRun)) {
            m_journal->remove(requestedRun);
            tell(droppedMessage());
        }
        return;
    }
    if (kept && !UnsavedJob::stillApplies(*kept, loaded))
        m_journal->remove(loaded.opSeqSub);
    if (restore)
        tell(restoredMessage() + QLatin1Char('\n') + UnsavedJob::describe(m_kept));
}

void DayReportJournal::forget(const QString& opSeqSub) {
    if (!opSeqSub.isEmpty())
        m_journal->remove(opSeqSub);
    m_kept = RunningJob{};
}

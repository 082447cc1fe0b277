#pragma once

#include "domain/production/runningjob.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <memory>

class JobJournal;
class frm_S_dayReport;

// The report screen's unsaved state kept in the job journal. Every change the worker makes
// is written at once; a run opened again with kept state that the tables do not hold gets
// that state back, with a message; the state is dropped when the run is saved, cancelled or
// ended, or found no longer running. The journal's faults never stop the worker: a journal
// that cannot be written is told once per run.
class DayReportJournal : public QObject {
    Q_OBJECT
public:
    static QString restoredMessage() {
        return QStringLiteral("저장되지 않은 작업 내용을 복구했습니다.");
    }
    static QString droppedMessage() {
        return QStringLiteral(
            "종료되었거나 삭제된 작업입니다.\n저장되지 않은 작업 내용은 삭제했습니다.");
    }
    static QString unwritableMessage() {
        return QStringLiteral("작업 내용을 임시 저장할 수 없습니다.\n작업은 계속할 수 있습니다.");
    }

    DayReportJournal(frm_S_dayReport* report, std::unique_ptr<JobJournal> journal);
    ~DayReportJournal() override;

    // A change the worker may have made: written when the state differs from the last kept.
    void note();
    // While the screen loads a run its fields are not the worker's: nothing is noted.
    void loading();
    // The run the screen was asked for is loaded (found: running) or is not running.
    void loaded(const QString& requestedRun, bool found);
    // The run's unsaved state is in the tables now, or the run is gone.
    void forget(const QString& opSeqSub);

private:
    void tell(const QString& text);

    frm_S_dayReport* m_report;
    std::unique_ptr<JobJournal> m_journal;
    RunningJob m_kept;
    bool m_loading = false;
    QSet<QString> m_warned;
};

// Notes the screen's state when a worker's action ends, whichever way its handler returns.
class JournalNote {
public:
    explicit JournalNote(DayReportJournal* journal) : m_journal(journal) {}
    ~JournalNote() { m_journal->note(); }
    JournalNote(const JournalNote&) = delete;
    JournalNote& operator=(const JournalNote&) = delete;

private:
    DayReportJournal* m_journal;
};

#pragma once

#include "domain/production/runningjob.h"

#include <QString>

#include <optional>

struct sqlite3;

// The report screen's journal: per run, what the worker entered that no table holds yet
// (UnsavedJob), in a small SQLite file of the program folder (WAL, synchronous FULL), the
// run's row replaced in one statement on every change. Rows carry the PC that wrote them:
// a journal copied with a program folder restores nothing of another PC's. A file that is
// corrupt, unreadable or of another version is set aside beside it (".bad-<time>") and
// logged in the error log; a journal that cannot be written makes write() false.
class JobJournal {
public:
    static constexpr int kVersion = 1;

    JobJournal(QString file, QString pc);
    ~JobJournal();
    JobJournal(const JobJournal&) = delete;
    JobJournal& operator=(const JobJournal&) = delete;

    // The journal of the program folder for this PC.
    static QString defaultFile();

    bool write(const RunningJob& job);
    std::optional<RunningJob> read(const QString& opSeqSub);
    void remove(const QString& opSeqSub);
    // Why the last write failed.
    QString error() const { return m_error; }

private:
    bool open();
    bool openFile();
    bool usable();
    void setAside(const QString& why);
    void close();

    QString m_file;
    QString m_pc;
    QString m_error;
    sqlite3* m_db = nullptr;
};

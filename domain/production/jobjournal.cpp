/*
 * Keeps a local SQLite copy of each running job, keyed by run number and tagged with this PC, so
 * the job's state outlives the program. Every write, read and remove opens the file on demand.
 * Opening checks integrity, WAL mode and the stored version; a file that fails is renamed aside
 * with its -wal and -shm companions, and an empty one is started. The job is stored as
 * UnsavedJob's JSON, replaced whole on each write.
 */
#include "domain/production/jobjournal.h"

#include "core/modfn.h"
#include "core/platform/apppaths.h"
#include "core/platform/clock.h"
#include "domain/production/unsavedjob.h"

#include <QFile>

#include <sqlite3.h>

#include <utility>

namespace {

// journal_meta holds the file's version in one row; journal holds at most one job per run number.
const char* const kSchema = "CREATE TABLE IF NOT EXISTS journal_meta (version INTEGER NOT NULL);"
                            "CREATE TABLE IF NOT EXISTS journal (op_seq_sub TEXT PRIMARY KEY, "
                            "pc TEXT NOT NULL, saved_at TEXT NOT NULL, state TEXT NOT NULL);";

// One statement with text parameters, stepped to its end; the first row's first column.
bool run(sqlite3* db, const char* sql, const QStringList& params, QString* first = nullptr) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK)
        return false;
    // SQLITE_TRANSIENT makes SQLite copy each UTF-8 buffer, which is freed at the end of its loop
    // pass.
    for (int i = 0; i < params.size(); ++i) {
        const QByteArray utf8 = params[i].toUtf8();
        sqlite3_bind_text(st, i + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    int rc = sqlite3_step(st);
    // A NULL first column gives an empty string.
    if (rc == SQLITE_ROW && first)
        *first = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    // The remaining rows are stepped through so that a statement returning rows still ends in
    // SQLITE_DONE and counts as success.
    while (rc == SQLITE_ROW)
        rc = sqlite3_step(st);
    sqlite3_finalize(st);
    return rc == SQLITE_DONE;
}

QString message(sqlite3* db) {
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
}

} // namespace

JobJournal::JobJournal(QString file, QString pc) : m_file(std::move(file)), m_pc(std::move(pc)) {}

JobJournal::~JobJournal() {
    close();
}

QString JobJournal::defaultFile() {
    return AppPaths::file(QStringLiteral("job_journal.sqlite"));
}

void JobJournal::close() {
    sqlite3_close(m_db);
    m_db = nullptr;
}

bool JobJournal::openFile() {
    close();
    const QByteArray name = m_file.toUtf8();
    if (sqlite3_open_v2(name.constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
        m_error = message(m_db);
        close();
        return false;
    }
    // A statement waits up to two seconds on another connection's lock before failing as busy.
    sqlite3_busy_timeout(m_db, 2000);
    return true;
}

// A file this program can use: sound, of this version (a new file takes it), WAL.
bool JobJournal::usable() {
    QString check;
    QString version;
    // quick_check yields "ok" on a sound file; otherwise its first row becomes the error text.
    if (!run(m_db, "PRAGMA quick_check", {}, &check) || check != u"ok") {
        m_error = check.isEmpty() ? message(m_db) : check;
        return false;
    }
    QString journalMode;
    if (!run(m_db, "PRAGMA journal_mode=WAL", {}, &journalMode) ||
        !run(m_db, "PRAGMA synchronous=FULL", {}) ||
        sqlite3_exec(m_db, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK ||
        !run(m_db, "SELECT version FROM journal_meta", {}, &version)) {
        m_error = message(m_db);
        return false;
    }
    // A new file has no version row and takes this program's version. Any other stored version
    // makes the file unusable, so open sets it aside.
    if (version.isEmpty())
        return run(m_db, "INSERT INTO journal_meta (version) VALUES (?1)",
                   {QString::number(kVersion)});
    if (version != QString::number(kVersion)) {
        m_error = QStringLiteral("written by version %1, this program keeps version %2")
                      .arg(version)
                      .arg(kVersion);
        return false;
    }
    return true;
}

// Two attempts: the existing file, then a fresh file at the same path after the old one is set
// aside. If no file existed, nothing is renamed and the second attempt simply retries.
bool JobJournal::open() {
    if (m_db)
        return true;
    if (openFile() && usable())
        return true;
    // Set aside what cannot be used, and start a new journal.
    if (QFile::exists(m_file))
        setAside(m_error);
    if (openFile() && usable())
        return true;
    close();
    return false;
}

void JobJournal::setAside(const QString& why) {
    close();
    // The suffix is the local time to the second. The companions take the same suffix, so the WAL
    // stays beside its database.
    const QString aside =
        m_file + QStringLiteral(".bad-") + Clock::now().toString(QStringLiteral("yyyyMMddHHmmss"));
    QFile::rename(m_file, aside);
    for (const char* companion : {"-wal", "-shm"})
        QFile::rename(m_file + QLatin1String(companion), aside + QLatin1String(companion));
    appendErrLog(DbError::make(kGenericErrorNumber, why),
                 QStringLiteral("작업 임시저장 파일을 %1 (으)로 옮겼습니다.").arg(aside),
                 QStringLiteral("JobJournal"));
}

bool JobJournal::write(const RunningJob& job) {
    if (!open())
        return false;
    // INSERT OR REPLACE on the run-number key means a later write of the same run overwrites the
    // earlier row, pc included, whichever PC wrote it.
    if (run(m_db,
            "INSERT OR REPLACE INTO journal (op_seq_sub, pc, saved_at, state) "
            "VALUES (?1, ?2, ?3, ?4)",
            {job.opSeqSub, m_pc, Clock::now().toString(Qt::ISODate),
             QString::fromUtf8(UnsavedJob::toJson(job))}))
        return true;
    m_error = message(m_db);
    return false;
}

// A row stored for the same run by another PC is not returned. A missing row, an empty state and a
// failed open all give none.
std::optional<RunningJob> JobJournal::read(const QString& opSeqSub) {
    QString state;
    if (!open() ||
        !run(m_db, "SELECT state FROM journal WHERE op_seq_sub = ?1 AND pc = ?2", {opSeqSub, m_pc},
             &state) ||
        state.isEmpty())
        return std::nullopt;
    return UnsavedJob::fromJson(state.toUtf8());
}

// Deletes by run number alone, whatever the pc, unlike read.
void JobJournal::remove(const QString& opSeqSub) {
    if (open())
        run(m_db, "DELETE FROM journal WHERE op_seq_sub = ?1", {opSeqSub});
}

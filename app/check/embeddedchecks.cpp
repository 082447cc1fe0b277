/*
 * Checks the embedded SQLite file through its own handle: its columns against the schema
 * catalogue, each sample statement translated from T-SQL and prepared but never stepped, and
 * whether a write lock can be taken and given back.
 */
#include "app/check/embeddedchecks.h"

#include "app/check/schemacatalogue.h"
#include "core/data/sqliteconnection.h"
#include "core/embeddeddialect.h"
#include "core/tsql/tsqldialect.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

void EmbeddedChecks::schema() {
    sqlite3* db = m_con->handle();
    *m_lines << SchemaCatalogue::compare([db](const QString& table) {
        SchemaCatalogue::FoundColumns columns;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT name, type FROM pragma_table_info(?1, 'main')", -1, &st,
                               nullptr) != SQLITE_OK)
            return columns;
        const QByteArray name = table.toUtf8();
        sqlite3_bind_text(st, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        while (sqlite3_step(st) == SQLITE_ROW)
            columns.insert(
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)))
                    .toLower(),
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))));
        sqlite3_finalize(st);
        return columns;
    });
}

void EmbeddedChecks::statements(const QList<SampleStatement>& samples) {
    // When the embedded dialect is not a TsqlDialect, each sample gets a fail line, because no
    // statement can be translated.
    auto* dialect = dynamic_cast<TsqlDialect*>(embeddedDialect().get());
    for (const SampleStatement& s : samples) {
        QString sqlite;
        DbError e;
        if (!dialect || !dialect->translate(m_con->handle(), s.build(), &sqlite, &e))
            *m_lines << CheckLine::fail(
                QStringLiteral("statement ") + QString::fromLatin1(s.name),
                QStringLiteral("error %1: %2").arg(e.number).arg(e.description));
        else
            *m_lines << CheckLine::statement(s.name, prepareEach(sqlite));
    }
}

void EmbeddedChecks::rights() {
    const QString file = m_con->file();
    const QString what = QStringLiteral("rights");
    // A file marked read-only fails even for an account that could write it anyway.
    const QFileInfo info(file);
    // Writing is tested three ways: the account's access, the owner's write bit, and SQLite's own
    // read-only flag for the main database.
    if (!info.isWritable() || !info.permission(QFile::WriteOwner) ||
        sqlite3_db_readonly(m_con->handle(), "main") == 1) {
        *m_lines << CheckLine::fail(what,
                                    QStringLiteral("%1 cannot be opened for writing").arg(file));
        return;
    }
    char* message = nullptr;
    // BEGIN IMMEDIATE asks for the write lock without changing anything; the ROLLBACK below gives
    // it back at once, and its result is not checked.
    if (sqlite3_exec(m_con->handle(), "BEGIN IMMEDIATE", nullptr, nullptr, &message) != SQLITE_OK) {
        const QString why = QString::fromUtf8(message);
        sqlite3_free(message);
        *m_lines << CheckLine::fail(what, QStringLiteral("no write lock on %1: %2").arg(file, why));
        return;
    }
    sqlite3_exec(m_con->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    *m_lines << CheckLine::ok(
        what, QStringLiteral("%1 opens for writing, a write lock is granted").arg(file));
}

QString EmbeddedChecks::prepareEach(const QString& sqlite) {
    const QByteArray bytes = sqlite.toUtf8();
    const char* next = bytes.constData();
    // One translation may hold several statements: each prepare returns a tail after the statement
    // it read, and the loop goes on until the text ends, or until a prepare consumes nothing and
    // the tail stops moving.
    while (next && *next) {
        sqlite3_stmt* st = nullptr;
        const char* tail = nullptr;
        const int rc = sqlite3_prepare_v2(m_con->handle(), next, -1, &st, &tail);
        sqlite3_finalize(st);
        if (rc != SQLITE_OK)
            return QStringLiteral("error %1: %2")
                .arg(rc)
                .arg(QString::fromUtf8(sqlite3_errmsg(m_con->handle())));
        if (tail == next)
            break;
        next = tail;
    }
    return {};
}

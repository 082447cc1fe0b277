/*
 * Connects the T-SQL translator to SQLite connections. prepareHandle must run first on each
 * handle: it attaches a companion database for global temporary objects and registers a
 * HandleState in m_states, a map guarded by m_mutex; the other entry points look that state up by
 * handle. SQLite drops the state through a function destructor when the handle closes, and the
 * dialect's destructor clears each state's owner so a later close leaves the map alone. translate
 * turns T-SQL text into SQLite statements, reusing cached translations and templates held in the
 * state.
 */
#include "core/tsql/tsqldialect.h"

#include "core/data/sqlitesession.h"
#include "core/tsql/batchrunner.h"
#include "core/tsql/emitter.h"
#include "core/tsql/handlestate.h"
#include "core/tsql/lexer.h"
#include "core/tsql/parser.h"
#include "core/tsql/tsqlextension.h"

#include <sqlite3.h>

using namespace tsql;

namespace {

// Flattens blocks, writes IF and SET NOEXEC as comment markers around their parts, and ends every
// other statement with a semicolon; each nested branch is indented two more spaces.
void describe(Emitter& e, const Statement& s, QStringList& out, int depth) {
    const QString indent(depth * 2, QLatin1Char(' '));
    switch (s.kind) {
    case StatementKind::Block:
        for (const StatementPtr& b : s.body)
            describe(e, *b, out, depth);
        return;
    case StatementKind::If:
        out << indent + QStringLiteral("-- IF")
            << indent + e.condition(*s.condition) + QLatin1Char(';')
            << indent + QStringLiteral("-- THEN");
        describe(e, *s.thenBranch, out, depth + 1);
        if (s.elseBranch) {
            out << indent + QStringLiteral("-- ELSE");
            describe(e, *s.elseBranch, out, depth + 1);
        }
        out << indent + QStringLiteral("-- END IF");
        return;
    case StatementKind::SetNoexec:
        out << indent + (s.optionOn ? QStringLiteral("-- SET NOEXEC ON")
                                    : QStringLiteral("-- SET NOEXEC OFF"));
        return;
    default: {
        QString sql = e.statement(s);
        // Reserving the final size lets both the prepend and the semicolon fit without a second
        // allocation.
        sql.reserve(indent.size() + sql.size() + 1);
        sql.prepend(indent);
        sql += QLatin1Char(';');
        out << std::move(sql);
    }
    }
}

} // namespace

TsqlDialect::TsqlDialect() = default;

TsqlDialect::~TsqlDialect() {
    std::lock_guard lock(m_mutex);
    for (auto& [db, state] : m_states)
        state->owner = nullptr;
}

// For example, data/app.sqlite gives data/app.tempdb.sqlite and x.db gives x.db.tempdb.sqlite; an
// empty name or an in-memory database keeps its companion in memory too.
QString TsqlDialect::companionFile(const QString& databaseFile) {
    if (databaseFile.isEmpty() || databaseFile == u":memory:")
        return QStringLiteral(":memory:");
    QString base = databaseFile;
    if (base.endsWith(QLatin1String(".sqlite")))
        base.chop(7);
    return base + QStringLiteral(".tempdb.sqlite");
}

void TsqlDialect::forget(void* p) {
    // Called by SQLite when the handle closes; SQLite held its own reference to the state.
    auto* holder = static_cast<std::shared_ptr<HandleState>*>(p);
    // The copy keeps the state alive after the holder is deleted.
    const std::shared_ptr<HandleState> state = *holder;
    delete holder;
    TsqlDialect* owner = state->owner;
    if (!owner)
        return;
    std::lock_guard lock(owner->m_mutex);
    const auto it = owner->m_states.find(state->db);
    // Only the same state is erased, so a newer state registered under the same handle address
    // survives.
    if (it != owner->m_states.end() && it->second == state)
        owner->m_states.erase(it);
}

bool TsqlDialect::prepareHandle(sqlite3* db, const QString& databaseFile, DbError* err) {
    char* message = nullptr;
    // On failure SQLite's message becomes the error and is then freed.
    if (sqlite3_mestsql_init(db, &message, nullptr) != SQLITE_OK) {
        if (err)
            *err = DbError::make(kGenericErrorNumber, QString::fromUtf8(message));
        sqlite3_free(message);
        return false;
    }
    SqliteSession session(db);
    const QString companion = companionFile(databaseFile);
    // Single quotes in the path are doubled so the literal stays valid.
    QString attach = QStringLiteral("ATTACH DATABASE '%1' AS %2")
                         .arg(QString(companion).replace(QLatin1Char('\''), QLatin1String("''")),
                              QLatin1String(kGlobalTempSchema));
    if (!session.run(attach, nullptr, nullptr, err))
        return false;
    // WAL mode is set only for a companion file, not for an in-memory one.
    if (companion != u":memory:" &&
        !session.run(
            QStringLiteral("PRAGMA %1.journal_mode=WAL").arg(QLatin1String(kGlobalTempSchema)),
            nullptr, nullptr, err))
        return false;

    auto state = std::make_shared<HandleState>(std::make_unique<SqliteCatalog>(db));
    state->owner = this;
    state->db = db;
    // A function whose destructor runs when the handle closes tells us to drop the state.
    auto* holder = new std::shared_ptr<HandleState>(state);
    // The holder is the function's user data, and forget is its destructor, which receives it when
    // the handle closes.
    if (sqlite3_create_function_v2(db, "tsql_handle_state", 0, SQLITE_UTF8, holder, nullptr,
                                   nullptr, nullptr, &TsqlDialect::forget) != SQLITE_OK) {
        if (err)
            *err = SqliteSession::errorOf(db);
        return false;
    }
    std::lock_guard lock(m_mutex);
    // A second preparation of the same handle replaces the earlier state in the map.
    m_states[db] = std::move(state);
    return true;
}

// Returns a shared copy, so the caller keeps the state even if forget erases it meanwhile; null
// means the handle was never prepared.
std::shared_ptr<HandleState> TsqlDialect::stateOf(sqlite3* db) {
    std::lock_guard lock(m_mutex);
    const auto it = m_states.find(db);
    if (it != m_states.end())
        return it->second;
    return nullptr;
}

// Each recordset replaces the previous one, so a batch producing two recordsets leaves the second;
// a successful batch with none leaves an empty Recordset.
bool TsqlDialect::run(SqliteSession& session, const QString& text, Recordset* result,
                      qint64* affected, DbError* err) {
    bool any = false;
    const bool ok = runBatch(
        session, text,
        [&](Recordset& rs) {
            if (result)
                *result = std::move(rs);
            any = true;
        },
        affected, err);
    if (ok && result && !any)
        *result = Recordset();
    return ok;
}

bool TsqlDialect::runBatch(SqliteSession& session, const QString& text,
                           const std::function<void(Recordset&)>& onResult, qint64* affected,
                           DbError* err) {
    std::shared_ptr<HandleState> state = stateOf(session.handle());
    if (!state) {
        if (err)
            *err = DbError::make(
                kGenericErrorNumber,
                QStringLiteral("the T-SQL dialect was not prepared on this connection"));
        return false;
    }
    return tsql::runBatch(*state, session, text, onResult, affected, err);
}

// Does nothing for a handle that was never prepared.
void TsqlDialect::forgetTranslations(sqlite3* db) {
    if (std::shared_ptr<HandleState> state = stateOf(db)) {
        std::lock_guard lock(state->mutex);
        state->forgetTranslations();
    }
}

bool TsqlDialect::translate(sqlite3* db, const QString& text, QString* sqliteText, DbError* err) {
    std::shared_ptr<HandleState> state = stateOf(db);
    // The lock is declared outside the if so that it is held through the whole translation, not
    // just the cache lookup.
    std::unique_lock<std::recursive_mutex> lock;
    if (state) {
        lock = std::unique_lock(state->mutex);
        if (const QString* cached = state->translations.find(text)) {
            *sqliteText = *cached;
            return true;
        }
    }
    // Without a state a catalogue is built for this call only, and nothing is cached.
    SqliteCatalog fallback(db);
    Catalog& catalog = state ? static_cast<Catalog&>(*state->catalog) : fallback;
    try {
        literals::Shape shape;
        bool select = false;
        // A template match skips lexing and parsing; only the closing semicolon is added.
        if (state && fromTemplate(*state, text, &shape, sqliteText, &select)) {
            *sqliteText += QLatin1Char(';');
            return true;
        }
        const std::vector<Token> tokens = Lexer::tokenize(text);
        const Batch batch = Parser::parse(tokens);
        Emitter emitter(catalog);
        QStringList out;
        for (const StatementPtr& s : batch.statements)
            describe(emitter, *s, out, 0);
        // One line, the usual batch, is taken over as it stands.
        *sqliteText = out.size() == 1 ? std::move(out.front()) : out.join(QLatin1Char('\n'));
        // A table that does not exist yet may come from another connection; only what the
        // catalogue knows fully is kept, and the catalogue's changes clear it.
        if (state && !emitter.sawUnknownTable()) {
            state->translations.insert(text, *sqliteText);
            keepTemplate(*state, shape, batch, tokens);
        }
        return true;
    } catch (const TranslateError& e) {
        // A translation failure is reported through err and the function returns false.
        if (err)
            *err = translationError(e);
        return false;
    }
}

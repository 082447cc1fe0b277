/*
 * Opens the shared global recordset gRs from a statement and tears it down after a failure.
 */
#include "ui/common/bindread.h"

#include "core/data/recordset.h"
#include "core/modbas.h"
#include "core/moddb.h"
#include "core/modfn.h"
#include "core/notifier.h"
#include "core/statementtrace.h"

// An open gRs is refused with objectOpen, so callers must close it first; the select fills a local
// Recordset that is moved into gRs only on success, and the trace records the row count or the
// error either way.
bool BindRead::open(const QString& sql, const QString& caller, DbError* e) {
    if (gRs.isOpen()) {
        *e = DbError::objectOpen();
        return false;
    }
    Recordset rs;
    StatementTrace trace(caller, sql);
    const bool ok = gCon->setDefaultDatabase(gsDB_NAME, e) && gCon->select(sql, &rs, e);
    trace.finish(ok ? rs.rowCount() : 0, ok ? DbError{} : *e);
    if (ok)
        gRs.open(std::move(rs));
    return ok;
}

// Closes gRs, clears the busy state, reopens the database on the generic error number, logs the
// error, and always returns 0.
int BindRead::fail(const DbError& e, const QString& caller) {
    gRs.close();
    Notifier::current().setBusy(false);
    // The provider's general failure means the server connection dropped.
    if (e.number == kGenericErrorNumber)
        gfDB_OPEN();
    gfERR_LOG(e, QString(), caller);
    return 0;
}

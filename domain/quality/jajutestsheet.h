#pragma once

#include "domain/quality/jajutestsql.h"

#include <QString>

// What the check sheet takes from the running job and writes in its header.
namespace JajuTestSheet {

// The sheet's quantity: the job's order, good and defective quantities as the report screen
// shows them, added up; a text that is no whole number counts 0.
qint64 quantity(const QString& orderQty, const QString& goodQty, const QString& badQty);

// The header's result and counts: a passed sheet counts the whole quantity good, a failed
// one counts it bad.
void setResult(JajuTestSql::Header& h, bool pass, qint64 quantity);

} // namespace JajuTestSheet

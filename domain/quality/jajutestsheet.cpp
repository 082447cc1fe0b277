/*
 * Adds up the job's quantities for the check sheet and fills the header's result counts from the
 * pass flag.
 */
#include "domain/quality/jajutestsheet.h"

namespace JajuTestSheet {

namespace {
qint64 wholeNumber(const QString& text) {
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    // Blanks around the text are allowed, but decimals or separators make it count 0: "100", " 95
    // " and "5.0" add up to 195.
    return ok ? v : 0;
}
} // namespace

qint64 quantity(const QString& orderQty, const QString& goodQty, const QString& badQty) {
    return wholeNumber(orderQty) + wholeNumber(goodQty) + wholeNumber(badQty);
}

void setResult(JajuTestSql::Header& h, bool pass, qint64 quantity) {
    h.testSu = QString::number(quantity);
    h.result = pass ? QStringLiteral("1") : QStringLiteral("0");
    h.passSu = QString::number(pass ? quantity : 0);
    h.badSu = QString::number(pass ? 0 : quantity);
}

} // namespace JajuTestSheet

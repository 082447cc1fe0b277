#pragma once

#include <QHash>
#include <QString>

// The statements of the mould condition sheet (one row of Q_MOLDTEST_RESULT per work order
// line and day). Values are numbers spliced unquoted: only the values that pass
// MoldTestValues::numberText() go in; anything else counts as no value.
namespace MoldTestSql {

// The line's sheet of the day.
QString load(const QString& opSeqSub, const QString& testDate);
QString count(const QString& opSeqSub, const QString& testDate);
// Sets test_date and the non-empty values; empty ones keep what is stored.
QString update(const QString& opSeqSub, const QString& testDate,
               const QHash<QString, QString>& values);
// NULL for the empty values.
QString insert(const QString& opSeqSub, const QString& productCode, const QString& testDate,
               const QHash<QString, QString>& values);

} // namespace MoldTestSql

#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// The values of the mould condition sheet: its stored columns, where each shows on the
// sheet, what the worker calls it, and which texts are numbers that may be stored.
namespace MoldTestValues {

// The value columns in the order the load query and the insert name them.
const QStringList& columns();
// The field group and index a column belongs to, e.g. {"lbl_cylinder", 0} for cylinder1.
struct Field {
    QString group{};
    int index = 0;
};
Field fieldOf(const QString& column);
// What the worker sees for a column, e.g. "실린더 온도 (℃) HN".
QString caption(const QString& column);

// The text spliced for a value: the trimmed digits with an optional sign and point; none
// for anything else ("OK", "NG", a lone ".", letters).
std::optional<QString> numberText(const QString& value);
// The first column, in column order, whose value is not empty and not a number; none when
// all are.
std::optional<QString> firstNonNumber(const QHash<QString, QString>& values);

} // namespace MoldTestValues

#pragma once

#include "app/check/checkreport.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>

// The plant schema's tables and columns (db/schema.sql) and the comparison of a server's
// columns with them, by the way the program reads each column.
namespace SchemaCatalogue {

// A table's columns as the server declares them: lower-case name -> declared type
// ("varchar(20)" or "varchar"); empty when the table is missing.
using FoundColumns = QHash<QString, QString>;

// One line per table of the catalogue: ok, or every missing column and changed type.
QList<CheckLine> compare(const std::function<FoundColumns(const QString& table)>& columnsOf);

} // namespace SchemaCatalogue

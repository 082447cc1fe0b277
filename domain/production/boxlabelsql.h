#pragma once

#include <QString>

// The box label's product texts, built line by line (a line feed before every line) with the
// code through gfSQL_STR. The run's lot comes from TicketSql::runLot.
namespace BoxLabelSql {

// The product's name, part number and customer part number, empty texts for NULL.
QString product(const QString& productCode);

} // namespace BoxLabelSql

/*
 * Writes a target back in script form: Child as Window/name, Cell as Window/grid[row,col], and
 * Caption in quotes with inner quotes doubled.
 */
#include "ui/replay/replaytarget.h"

QString ReplayTarget::text() const {
    switch (kind) {
    case Kind::Caption: {
        QString caption = name;
        // Doubling keeps the caption readable back, e.g. Say "hi" becomes Window/"Say ""hi""".
        caption.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        return window + QStringLiteral("/\"") + caption + QLatin1Char('"');
    }
    case Kind::Cell:
        return window + QLatin1Char('/') + name + QLatin1Char('[') + QString::number(row) +
               QLatin1Char(',') + QString::number(col) + QLatin1Char(']');
    case Kind::Child:
        break;
    }
    return window + QLatin1Char('/') + name;
}

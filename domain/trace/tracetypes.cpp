/*
 * Hashes lot and edge keys over every field and prints quantities without trailing zeros.
 */
#include "domain/trace/tracetypes.h"

#include <QHashFunctions>

size_t qHash(const LotKey& k, size_t seed) {
    return qHashMulti(seed, k.product, k.lot);
}

size_t qHash(const TraceEdge& e, size_t seed) {
    return qHashMulti(seed, e.made, e.consumed, e.run);
}

QString quantityText(double v) {
    QString s = QString::number(v, 'f', 3);
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    // -0.0001 prints "-0.000", trims to "-0", and is shown as "0".
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

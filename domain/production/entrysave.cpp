/*
 * Decides what an entry-grid save does for each row and reads the grid and field numbers that feed
 * that decision.
 */
#include "domain/production/entrysave.h"

#include <limits>

// Insert is tested before Delete, so only a row with no idx and a non-zero value inserts. A cell
// reading exactly "0" deletes whether or not idx is set; " 0" or "0.0" do not match it.
EntrySave entrySaveAction(const QString& idxText, qint64 value, const QString& cellText) {
    if (idxText.isEmpty() && value != 0)
        return EntrySave::Insert;
    if (cellText == QLatin1String("0"))
        return EntrySave::Delete;
    if (!idxText.isEmpty())
        return EntrySave::Update;
    return EntrySave::None;
}

std::optional<qint32> entryNumber(const QVariant& value) {
    const std::optional<qint64> n = fieldNumber(value.toString());
    if (!n || *n < 0 || *n > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(*n);
}

std::optional<qint64> fieldNumber(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    if (ok)
        return n;
    // A whole number stored with a decimal part of zero ("15.0").
    const double d = t.toDouble(&ok);
    // The range test keeps the cast within qint64. "15.0" gives 15, while "15.5" fails the
    // equality and gives none.
    if (ok && d > -9.0e18 && d < 9.0e18 && d == double(qint64(d)))
        return qint64(d);
    return std::nullopt;
}

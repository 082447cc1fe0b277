#pragma once

#include <QSet>
#include <QString>

namespace tsql {

// The tables a batch reads, inserts into, updates and deletes from, by name as written (upper
// case). Aliases are resolved to their tables; names inside OBJECT_ID('..') are not uses. The
// target of an UPDATE or DELETE with a condition is read as well.
struct TableUse {
    QSet<QString> read;
    QSet<QString> inserted;
    QSet<QString> updated;
    QSet<QString> deleted;
};

// Parses the batch; throws TranslateError when it cannot be parsed.
TableUse tableUseOf(const QString& batch);

} // namespace tsql

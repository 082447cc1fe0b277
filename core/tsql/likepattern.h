#pragma once

#include <QString>

#include <optional>
#include <utility>

namespace tsql {

// Where a LIKE pattern (% _ [set] [a-z] [^set]) first matches in s, without regard to case,
// as PATINDEX gives it: 1-based, 0 when it does not. A pattern that does not begin with %
// must match from the first character; one that does not end with % must match to the last.
qsizetype likePosition(const QString& pattern, const QString& s);

// The range of a text column that holds every value a LIKE pattern with a fixed head of
// printable ASCII can match, under the dialect's collation (ASCII compared in lower case,
// trailing spaces ignored): from the lower-case head to the head with its last character one
// higher. SQLite cannot read LIKE from an index of that collation, but it reads the range;
// the LIKE stays and decides. Empty when the pattern starts with a wildcard or its head is
// not plain ASCII.
std::optional<std::pair<QString, QString>> likeHeadRange(const QString& pattern);

} // namespace tsql

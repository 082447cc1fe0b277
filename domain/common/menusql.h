#pragma once

#include <QString>

// The statements of the screens' rights (gfMENU_AUTHORITY).
namespace MenuSql {

// The latest menu version: the highest first five characters of B_MENU's form codes,
// "00000" when there is none.
QString version();
// The rights digits (select, insert, update, delete) of a screen in a menu version for a
// worker; the master code reads them for the screen whoever holds them.
QString authority(const QString& screenName, const QString& prefix, const QString& userId);

} // namespace MenuSql

// The master login code; it sees every button.
inline QString masterCode() {
    return QStringLiteral("ZEVRA");
}

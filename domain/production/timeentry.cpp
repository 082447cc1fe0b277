/*
 * Keypad entry of a time as "HH:MM". typed adds a digit and puts a colon after the second one,
 * backspaced drops the last character, and check judges the result.
 */
#include "domain/production/timeentry.h"

namespace TimeEntry {

QString typed(const QString& display, int digit) {
    const QString d = QString::number(digit);
    switch (display.size()) {
    case 0:
        return d;
    case 2:
        return display + QLatin1Char(':') + d;
    case 1:
    case 3:
    case 4:
        return display + d;
    default:
        // At five characters the display is full, so any further digit is ignored.
        return display;
    }
}

QString backspaced(const QString& display) {
    const qsizetype n = display.size();
    if (n <= 1)
        return QString();
    // "12:3" becomes "12:", and "12:" becomes "12", so the colon goes with its own press.
    if (n <= 5)
        return display.left(n - 1);
    return display;
}

Check check(const QString& display) {
    const QString last = display.right(2);
    bool isNumber = !last.isEmpty();
    for (const QChar c : last)
        isNumber = isNumber && c.isDigit();
    if (!isNumber)
        return Check::Incomplete;
    // The hour is compared as text, and the last two characters as minutes. "23:59" is accepted,
    // "24:00" is wrong, and "12:3" is incomplete because ":3" is not two digits.
    if (display.left(2) >= QLatin1String("24") || last.toInt() >= 60)
        return Check::Wrong;
    return Check::Accepted;
}

} // namespace TimeEntry

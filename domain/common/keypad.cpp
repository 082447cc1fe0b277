/*
 * Pure text transforms for the keypads' display; each returns the new display and keeps no state.
 */
#include "domain/common/keypad.h"

namespace Keypad {

QString backspace(const QString& display) {
    // On an empty display the count is -1, and left() of a negative count returns the whole text,
    // which is still empty.
    return display.left(display.size() - 1);
}

bool accepts(const QString& display) {
    return !display.isEmpty();
}

bool isJudgement(const QString& display) {
    return display == QLatin1String("OK") || display == QLatin1String("NG");
}

QString typeDigit(const QString& display, const QString& digit) {
    return (isJudgement(display) ? QString() : display) + digit;
}

QString typePoint(const QString& display) {
    const QString number = isJudgement(display) ? QString() : display;
    // For example, "12" gives "12.", while "OK" or an empty display gives empty text.
    return number.isEmpty() ? number : number + QLatin1Char('.');
}

QString judgementBackspace(const QString& display) {
    return isJudgement(display) ? QString() : backspace(display);
}

} // namespace Keypad

#pragma once

#include <QString>

// The on-screen keypads' rules on the display text, apart from their keys.
namespace Keypad {

// The backspace key: the last character goes.
QString backspace(const QString& display);
// The enter key takes the display only when it is not empty.
bool accepts(const QString& display);

// The quality value keypad, whose display holds a number or the judgement "OK" or "NG":
// a digit or the point typed over a judgement starts a new number, the point never begins
// one, and backspace clears a judgement whole.
bool isJudgement(const QString& display);
QString typeDigit(const QString& display, const QString& digit);
QString typePoint(const QString& display);
QString judgementBackspace(const QString& display);

} // namespace Keypad

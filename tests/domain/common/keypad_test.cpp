// The keypads' rules on the display text.
#include "domain/common/keypad.h"
#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

#include <functional>

// Each key maps the display text to the new display text; the digit key is bound to 7.
TEST(Keypad, KeysChangeTheDisplay) {
    using Key = std::function<QString(const QString&)>;
    const Key digit = [](const QString& d) { return Keypad::typeDigit(d, QStringLiteral("7")); };
    struct Case {
        const char* key;
        Key press;
        const char* before;
        const char* after;
    };
    // OK and NG are judgement texts that a digit replaces, while the lower-case ok is not and gets
    // the digit appended; the point does nothing on an empty display and clears OK; the judgement
    // backspace clears OK or NG whole but takes one character off a number.
    const Case cases[] = {
        {"backspace", Keypad::backspace, "123", "12"},
        {"backspace", Keypad::backspace, "1", ""},
        {"backspace", Keypad::backspace, "", ""},
        {"backspace", Keypad::backspace, "OK", "O"},
        {"digit", digit, "", "7"},
        {"digit", digit, "1.", "1.7"},
        {"digit", digit, "OK", "7"},
        {"digit", digit, "NG", "7"},
        {"digit", digit, "ok", "ok7"},
        {"point", Keypad::typePoint, "", ""},
        {"point", Keypad::typePoint, "12", "12."},
        {"point", Keypad::typePoint, "OK", ""},
        {"judgement backspace", Keypad::judgementBackspace, "NG", ""},
        {"judgement backspace", Keypad::judgementBackspace, "OK", ""},
        {"judgement backspace", Keypad::judgementBackspace, "12.5", "12."},
        {"judgement backspace", Keypad::judgementBackspace, "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.press(QString::fromLatin1(c.before)), QLatin1String(c.after))
            << c.key << " on '" << c.before << "'";
}

// Any text is accepted, a judgement like NG or a lone 0 included; only an empty display is
// refused.
TEST(Keypad, EnterTakesOnlyADisplayWithText) {
    EXPECT_FALSE(Keypad::accepts(QString()));
    EXPECT_TRUE(Keypad::accepts(QStringLiteral("0")));
    EXPECT_TRUE(Keypad::accepts(QStringLiteral("NG")));
}

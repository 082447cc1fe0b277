/*
 * Builds the inspection keypad on KeyboardBase's key grid and sends each key to a display edit.
 * Digits, point and backspace go through Keypad's helpers that know about a judgement on the
 * display, OK and NG replace the display outright, and enter and cancel use the base's accept and
 * cancel paths.
 */
#include "ui/common/frmkey2_jaju.h"

#include "domain/common/keypad.h"

#include <QPushButton>

frmKey2_jaju::frmKey2_jaju(QWidget* parent) : KeyboardBase(parent, QStringLiteral("frmKey2_jaju")) {
    for (int d = 1; d <= 9; ++d) {
        const QString digit = QString::number(d);
        // Row 2 - (d - 1) / 3 puts 1 to 3 on row 2 and 7 to 9 on row 0, as on a numeric keypad;
        // for example 5 gives row 1, column 1.
        QPushButton* key =
            addKey(QStringLiteral("cmd") + digit, digit, 2 - (d - 1) / 3, (d - 1) % 3);
        connect(key, &QPushButton::clicked, this, [this, digit] { typeDigit(digit); });
    }
    connect(addKey(QStringLiteral("cmd0"), QStringLiteral("0"), 3, 0), &QPushButton::clicked, this,
            [this] { typeDigit(QStringLiteral("0")); });
    connect(addKey(QStringLiteral("Command3"), QStringLiteral("."), 3, 1), &QPushButton::clicked,
            this, [this] { typePoint(); });
    connect(addKey(QStringLiteral("cmdBackSpace"), QStringLiteral("←"), 0, 3),
            &QPushButton::clicked, this, [this] { backspaceJudgement(); });
    // OK and NG set the whole display instead of appending, so it holds exactly the judgement word
    // that the other keys test for.
    connect(addKey(QStringLiteral("cmdOK"), QStringLiteral("OK"), 1, 3), &QPushButton::clicked,
            this, [this] { setDisplay(QStringLiteral("OK")); });
    connect(addKey(QStringLiteral("cmd_NG"), QStringLiteral("NG"), 2, 3), &QPushButton::clicked,
            this, [this] { setDisplay(QStringLiteral("NG")); });
    connect(addKey(QStringLiteral("Command14"), QStringLiteral("취소"), 3, 2),
            &QPushButton::clicked, this, [this] { cancel(); });
    connect(addKey(QStringLiteral("Command13"), QStringLiteral("확인"), 3, 3),
            &QPushButton::clicked, this, [this] { enter(); });
    resize(420, 440);
}

void frmKey2_jaju::typeDigit(const QString& digit) {
    setDisplay(Keypad::typeDigit(display(), digit));
}

void frmKey2_jaju::typePoint() {
    setDisplay(Keypad::typePoint(display()));
}

void frmKey2_jaju::backspaceJudgement() {
    setDisplay(Keypad::judgementBackspace(display()));
}

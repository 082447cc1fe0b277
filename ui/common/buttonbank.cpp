/*
 * Fills a fixed list of buttons from the shared recordset gRs, keeping each row's code in a
 * dynamic property of its button, and marks the choice through ButtonColor. No field records which
 * button is chosen: chosen reads it back from the palette colour that choose, chooseCode and clear
 * set.
 */
#include "ui/common/buttonbank.h"

#include "core/modbas.h"
#include "core/moddb.h"
#include "ui/common/buttoncolor.h"

#include <QPushButton>

namespace {
const char* const kTag = "Tag";
} // namespace

ButtonBank::ButtonBank(QList<QPushButton*> buttons) : m_buttons(std::move(buttons)) {}

int ButtonBank::fill(const QString& sql, const Fields& fields, const QString& location) {
    qsizetype n = 0;
    // With firstRowNeedsCode, an empty code in the first row counts as no rows; rows beyond the
    // number of buttons are never read.
    if (gfOPEN_RS(sql, false, location) &&
        !(fields.firstRowNeedsCode && gRs->field(fields.code).toString().isEmpty())) {
        for (; !gRs->eof() && n < m_buttons.size(); gRs->moveNext(), ++n) {
            QPushButton* b = m_buttons[n];
            b->setText(gRs->field(fields.text).toString());
            b->setProperty(kTag, gRs->field(fields.code).toString());
            b->show();
        }
    }
    // gRs is closed on every path, including a failed open, then the buttons from n on are hidden;
    // e.g. 3 rows into 5 buttons shows buttons 0 to 2 and hides 3 and 4.
    gRs.close();
    for (qsizetype i = n; i < m_buttons.size(); ++i)
        m_buttons[i]->hide();
    return int(n);
}

void ButtonBank::choose(QPushButton* chosen) {
    for (QPushButton* b : m_buttons)
        ButtonColor::set(b, b == chosen ? ButtonColor::selected() : ButtonColor::unselected());
}

QPushButton* ButtonBank::chooseCode(const QString& code) {
    QPushButton* last = nullptr;
    for (QPushButton* b : m_buttons) {
        // Hidden buttons never match, even when they still carry a tag from an earlier fill.
        const bool match = !b->isHidden() && codeOf(b) == code;
        ButtonColor::set(b, match ? ButtonColor::selected() : ButtonColor::unselected());
        if (match)
            last = b;
    }
    return last;
}

void ButtonBank::clear() {
    choose(nullptr);
}

QPushButton* ButtonBank::chosen() const {
    QPushButton* found = nullptr;
    for (QPushButton* b : m_buttons)
        if (!b->isHidden() && ButtonColor::of(b) != ButtonColor::unselected())
            found = b;
    return found;
}

QString ButtonBank::codeOf(const QPushButton* button) {
    return button->property(kTag).toString();
}

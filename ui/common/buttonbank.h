#pragma once

#include <QList>
#include <QString>

class QPushButton;

// A row of buttons filled from a statement: each shown button carries a row's name as its
// text and the row's code as its tag, the buttons past the last row are hidden, and the
// chosen one is orange (ButtonColor). The buttons stay the screen's own members.
class ButtonBank {
public:
    explicit ButtonBank(QList<QPushButton*> buttons = {});

    struct Fields {
        QString text; // the column shown on the button
        QString code; // the column kept as its tag
        // A result whose first row has no code shows no button (a statement that answers
        // one empty row when nothing matches).
        bool firstRowNeedsCode = false;
    };
    // Runs the statement and fills the bank; colours are left as they are. The number of
    // buttons shown; 0 when the statement fails (the failure is reported where it happens).
    int fill(const QString& sql, const Fields& fields, const QString& location);

    // The chosen button orange, every other one of the bank not.
    void choose(QPushButton* chosen);
    // Orange for the shown buttons whose tag is the code, the others not; the last such one.
    QPushButton* chooseCode(const QString& code);
    // No button orange.
    void clear();
    // The highest-index orange button among those shown; null when none.
    QPushButton* chosen() const;

    const QList<QPushButton*>& buttons() const { return m_buttons; }
    static QString codeOf(const QPushButton* button);

private:
    QList<QPushButton*> m_buttons;
};

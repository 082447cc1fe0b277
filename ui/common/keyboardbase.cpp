/*
 * Builds the modal keypad dialog the keyboards share: a read-only display line, Text2, above a
 * grid that subclasses fill with addKey. showModal clears the display, calls prepare and runs the
 * dialog. Keys change the display through setDisplay and append. enter stores the display in
 * KEYPAD_no and accepts only when Keypad::accepts allows it; cancel and reject clear KEYPAD_no.
 */
#include "ui/common/keyboardbase.h"

#include "domain/common/keypad.h"
#include "ui/common/modal.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Touch targets: a finger needs about 15 mm; captions readable at arm's length.
constexpr int kKeyPixels = 64;
constexpr int kKeyFontPixels = 26;
constexpr int kWordKeyFontPixels = 20; // Latin words (Shift, CLR) on keys one letter wide
constexpr int kDisplayFontPixels = 34;
} // namespace

KeyboardBase::KeyboardBase(QWidget* parent, const QString& name) : QDialog(parent) {
    setObjectName(name);
    setWindowTitle(name);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(8);
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setReadOnly(true);
    // Neither the display nor any key takes focus, so clicking a key never moves focus within the
    // dialog.
    Text2->setFocusPolicy(Qt::NoFocus);
    Text2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont f = Text2->font();
    f.setPixelSize(kDisplayFontPixels);
    f.setBold(true);
    Text2->setFont(f);
    Text2->setMinimumHeight(kKeyPixels);
    layout->addWidget(Text2);
    m_keys = new QGridLayout();
    m_keys->setSpacing(6);
    // Stretch 1 gives the key grid all the extra height when the dialog grows.
    layout->addLayout(m_keys, 1);
}

QPushButton* KeyboardBase::addKey(const QString& name, const QString& caption, int row, int col,
                                  int rowSpan, int colSpan) {
    auto* key = new QPushButton(caption, this);
    key->setObjectName(name);
    key->setFocusPolicy(Qt::NoFocus);
    // With auto-default off, no key becomes the default button that Return would press.
    key->setAutoDefault(false);
    key->setMinimumSize(kKeyPixels, kKeyPixels);
    key->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QFont f = key->font();
    // Captions longer than two characters that start with an ASCII character get the smaller font.
    // For example "Shift" gets 20 px, while "←" and "확인" get 26 px.
    const bool latinWord = caption.size() > 2 && caption.at(0).unicode() < 0x80;
    f.setPixelSize(latinWord ? kWordKeyFontPixels : kKeyFontPixels);
    f.setBold(true);
    key->setFont(f);
    m_keys->addWidget(key, row, col, rowSpan, colSpan);
    return key;
}

int KeyboardBase::showModal() {
    Text2->clear();
    prepare();
    return runModal(*this);
}

QString KeyboardBase::display() const {
    return Text2->text();
}

void KeyboardBase::setDisplay(const QString& text) {
    Text2->setText(text);
}

void KeyboardBase::append(const QString& text) {
    Text2->setText(Text2->text() + text);
}

void KeyboardBase::backspace() {
    setDisplay(Keypad::backspace(display()));
}

void KeyboardBase::enter() {
    // A display that Keypad::accepts refuses leaves the dialog open and KEYPAD_no unchanged.
    if (!Keypad::accepts(display()))
        return;
    KEYPAD_no = display();
    accept();
}

void KeyboardBase::cancel() {
    KEYPAD_no.clear();
    QDialog::reject();
}

// Escape and closing the window go through reject, so they clear KEYPAD_no just as the Cancel key
// does.
void KeyboardBase::reject() {
    cancel();
}

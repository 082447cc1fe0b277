/*
 * Shows a touch login window with employee-number and password boxes, a numeric keypad and a popup
 * keyboard. m_active is set by the event filter and is the box the keypad types into. On OK the
 * entries are upper-cased and either match the master code or are checked by a database query.
 * Three failures end the program. On success the user id is stored, and the registered after-login
 * hook, or the work-order list, is opened before the window closes.
 */
#include "workorders/frmlogin.h"
#include "ui/common/pixelfont.h"

#include "core/modbas.h"
#include "core/moddb.h"
#include "core/modfn.h"
#include "core/notifier.h"
#include "domain/workorders/loginsql.h"
#include "ui/common/frmkey2_englishandnum.h"
#include "ui/common/messagebox.h"
#include "ui/common/modfnwidgets.h"
#include "ui/common/navigator.h"
#include "workorders/frm_s_jakupjisi_list.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {
// A function-local static holds the after-login hook, so it is built on first use and shared by
// every FrmLogIn.
FrmLogIn::AfterLogin& afterLogin() {
    static FrmLogIn::AfterLogin open;
    return open;
}
// Keypad slot 10 is the backspace key; slots 0 to 9 type their own digit.
constexpr int kBackspace = 10;

bool isEnter(const QKeyEvent* e) {
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}
} // namespace

FrmLogIn::FrmLogIn(QWidget* parent)
    : QWidget(parent), txt_member_code(new QLineEdit(this)), txt_member_pass(new QLineEdit(this)),
      btn_ok(new QPushButton(QStringLiteral("로그인"), this)),
      btn_exit(new QPushButton(QStringLiteral("종료"), this)),
      Label1(new QLabel(QStringLiteral("VERSION 1.0"), this)),
      m_keyboard(new frmKey2_EnglishandNum(this)), m_active(txt_member_code) {
    setObjectName(QStringLiteral("FrmLogIn"));
    setWindowTitle(caption());
    txt_member_code->setObjectName(QStringLiteral("txt_member_code"));
    txt_member_pass->setObjectName(QStringLiteral("txt_member_pass"));
    // Password echo hides the characters, and the style sheet sets the mask character.
    txt_member_pass->setEchoMode(QLineEdit::Password);
    txt_member_pass->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    for (QLineEdit* box : {txt_member_code, txt_member_pass}) {
        box->setFont(pixelFont(font(), 30, true));
        box->setMinimumHeight(56);
        // The form filters both boxes' events to track the active box, open the keyboard on a tap
        // and catch Enter.
        box->installEventFilter(this);
    }
    for (int i = 0; i <= kBackspace; ++i) {
        auto* b = new QPushButton(i == kBackspace ? QStringLiteral("←") : QString::number(i), this);
        b->setObjectName(QStringLiteral("fpBtn_1(%1)").arg(i));
        b->setFocusPolicy(Qt::NoFocus);
        b->setMinimumSize(96, 72);
        b->setFont(pixelFont(font(), 30, true));
        connect(b, &QPushButton::clicked, this, [this, i] { fpBtn_1_Click(i); });
        fpBtn_1[std::size_t(i)] = b;
    }
    btn_ok->setObjectName(QStringLiteral("btn_ok"));
    btn_exit->setObjectName(QStringLiteral("btn_exit"));
    for (QPushButton* b : {btn_ok, btn_exit}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setMinimumHeight(72);
        b->setFont(pixelFont(font(), 26, true));
    }
    connect(btn_ok, &QPushButton::clicked, this, [this] { btn_ok_Click(); });
    // Exit ends the program with status 0 without asking.
    connect(btn_exit, &QPushButton::clicked, this, [] { Navigation::endProgram(0); });
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layOutControls();
    gfIME_ENGLISH(txt_member_code);
    txt_member_code->setFocus();
}

FrmLogIn::~FrmLogIn() = default;

void FrmLogIn::layOutControls() {
    auto* form = new QGridLayout;
    form->setHorizontalSpacing(16);
    form->setVerticalSpacing(12);
    const QList<std::pair<QString, QLineEdit*>> rows = {
        {QStringLiteral("사    번"), txt_member_code},
        {QStringLiteral("비밀번호"), txt_member_pass}};
    for (int r = 0; r < rows.size(); ++r) {
        auto* l = new QLabel(rows[r].first, this);
        l->setFont(pixelFont(font(), 26, true));
        form->addWidget(l, r, 0);
        form->addWidget(rows[r].second, r, 1);
    }
    auto* pad = new QGridLayout;
    pad->setSpacing(8);
    for (int d = 1; d <= 9; ++d)
        pad->addWidget(fpBtn_1[std::size_t(d)], (d - 1) / 3, (d - 1) % 3);
    pad->addWidget(fpBtn_1[0], 3, 0, 1, 2);
    pad->addWidget(fpBtn_1[kBackspace], 3, 2);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(16);
    buttons->addWidget(btn_ok, 1);
    buttons->addWidget(btn_exit, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 28, 32, 16);
    layout->setSpacing(20);
    layout->addLayout(form);
    layout->addLayout(pad, 1);
    layout->addLayout(buttons);
    layout->addWidget(Label1);
    resize(560, 720);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

bool FrmLogIn::gfMEMBER_CHECK(const QString& employeeNo, const QString& password) {
    // The statement is kept in gsSQL before it is opened.
    gsSQL = LoginSql::memberCheck(employeeNo, password);
    if (!gfOPEN_QUERY(gsSQL, false)) {
        // The query's failure was shown and logged; this adds where it happened.
        gfERR_LOG(DbError{}, QString(), caption());
        return false;
    }
    // Any returned row counts as a match, and the name comes from the third column of the first
    // row.
    const bool found = gRs->rowCount() >= 1;
    if (found)
        m_employeeName = gRs->value(0, 2).toString();
    gRs.close();
    // The busy flag is cleared after every completed query, whether or not a row matched.
    Notifier::current().setBusy(false);
    return found;
}

void FrmLogIn::btn_ok_Click() {
    const QString employeeNo = txt_member_code->text().toUpper();
    const QString password = txt_member_pass->text().toUpper();
    // The master code must be given as both number and password, after upper-casing. It skips the
    // query and greets with an empty name.
    const bool master = employeeNo == masterCode() && password == masterCode();
    if (master)
        m_employeeName.clear();
    if (!master && !gfMEMBER_CHECK(employeeNo, password))
        return loginFailed();
    gfMSG_INFO(m_employeeName + QStringLiteral("님 확인되었습니다."));
    gsUSER_ID = employeeNo;
    // The next screen is shown before the login closes, so the program never has no window.
    if (afterLogin())
        afterLogin()();
    else
        frm_S_jakupjisi_list::showList();
    close();
}

FrmLogIn::AfterLogin FrmLogIn::setAfterLogin(AfterLogin open) {
    // Hands back the previous hook so a caller can put it back later.
    AfterLogin previous = std::move(afterLogin());
    afterLogin() = std::move(open);
    return previous;
}

void FrmLogIn::loginFailed() {
    const QString title = QStringLiteral("로그인실패");
    // The count shown in the message is the value before the increment. Once it is above 2, the
    // result set and connection are released and the program ends with status 1.
    if (m_failures > 2) {
        MessageBox::critical(title,
                             QStringLiteral("비밀번호 3회 오류입니다. 프로그램을 종료합니다."));
        gRs.close();
        gCon.reset();
        Navigation::endProgram(1);
        return;
    }
    MessageBox::info(title, QStringLiteral("로그인실패! (") + QString::number(m_failures) +
                                QStringLiteral("회) 다시 확인하여 주시기 바랍니다."));
    ++m_failures;
}

void FrmLogIn::fpBtn_1_Click(int index) {
    QString text = m_active->text();
    // Chopping an empty box leaves it empty; otherwise "12" becomes "1", and pressing 3 on "12"
    // gives "123".
    if (index == kBackspace)
        text.chop(1);
    else
        text += QString::number(index);
    m_active->setText(text);
}

void FrmLogIn::openKeyboard(QLineEdit* box) {
    m_keyboard->showModal();
    // An empty keyboard result leaves the box's text as it was.
    if (!m_keyboard->KEYPAD_no.isEmpty())
        box->setText(m_keyboard->KEYPAD_no);
}

bool FrmLogIn::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box != txt_member_code && box != txt_member_pass)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    // Focus moves m_active, so keypad digits go to the box last focused.
    case QEvent::FocusIn:
        m_active = box;
        break;
    case QEvent::MouseButtonRelease: {
        const auto* e = static_cast<QMouseEvent*>(event);
        // Only a left-button release inside the box opens the keyboard, which fills that box.
        if (e->button() == Qt::LeftButton && box->rect().contains(e->position().toPoint())) {
            m_active = box;
            openKeyboard(box);
        }
        break;
    }
    case QEvent::KeyPress:
        if (isEnter(static_cast<QKeyEvent*>(event))) {
            btn_ok_Click();
            // Enter in either box starts the login and is consumed, so the box does not handle it
            // too.
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void FrmLogIn::keyPressEvent(QKeyEvent* event) {
    // Enter pressed while focus is on the form itself also starts the login.
    if (isEnter(event)) {
        btn_ok_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

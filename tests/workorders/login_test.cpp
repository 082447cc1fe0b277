// The worker's login driven by its controls: upper-casing, the master code, quotes in the
// number, the digit pad and the full keyboard, the three-attempt rule.
#include "core/modbas.h"
#include "core/moddb.h"
#include "domain/workorders/loginsql.h"
#include "tests/support/hostiletexts.h"
#include "tests/workorders/terminalfixture.h"
#include "ui/common/frmkey2_englishandnum.h"
#include "ui/common/screenlocator.h"
#include "workorders/frmlogin.h"

#include <QLineEdit>

namespace {
// The three workers have a plain code, a code with a quote, and ZEVRA, which the tests below also
// type as the master code. Passwords are stored in upper case.
const QString kEmployees = QStringLiteral(
    "INSERT INTO B_EMPLOYEE (employee_no, employee_name, pwd, emp_power) VALUES ('AB12', "
    "N'이영희', 'PW', 'USER');\n"
    "INSERT INTO B_EMPLOYEE (employee_no, employee_name, pwd, emp_power) VALUES ('O''NEIL', "
    "N'오닐', 'X1', 'USER');\n"
    "INSERT INTO B_EMPLOYEE (employee_no, employee_name, pwd, emp_power) VALUES ('ZEVRA', "
    "N'관리', 'PW', 'ADMIN');\n");

class LoginTest : public TerminalTest {
protected:
    // Every test gets the MES_TALVEN database with these workers and an open connection.
    void SetUp() override {
        TerminalTest::SetUp();
        createPlantDatabase(QStringLiteral("MES_TALVEN"), kEmployees);
        ASSERT_TRUE(gfDB_OPEN());
    }

    // Both boxes are cleared first because keyClicks appends to what is already there.
    static void enter(FrmLogIn& login, const QString& code, const QString& pass) {
        login.txt_member_code->clear();
        login.txt_member_pass->clear();
        QTest::keyClicks(login.txt_member_code, code);
        QTest::keyClicks(login.txt_member_pass, pass);
        QTest::mouseClick(login.btn_ok, Qt::LeftButton);
    }

    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

    // Returns nullptr while no list screen is open, which the failure tests check.
    static QWidget* list() { return findScreen(QStringLiteral("frm_S_jakupjisi_list")); }
};
} // namespace

TEST_F(LoginTest, SuccessfulLoginsGreetRecordTheNumberAndOpenTheList) {
    struct Case {
        QString code, pass;
        QString greeting;
        QString userId;
        bool queried; // the member check ran
    };
    const Case cases[] = {
        // Lower case typed, upper case stored.
        {QStringLiteral("ab12"), QStringLiteral("pw"), QStringLiteral("이영희님 확인되었습니다."),
         QStringLiteral("AB12"), true},
        // The master code in both boxes, in lower case, needs no query and has no name.
        {QStringLiteral("zevra"), QStringLiteral("zevra"), QStringLiteral("님 확인되었습니다."),
         QStringLiteral("ZEVRA"), false},
        // The master code in one box is an entry like any other: here a stored employee.
        {QStringLiteral("ZEVRA"), QStringLiteral("pw"), QStringLiteral("관리님 확인되었습니다."),
         QStringLiteral("ZEVRA"), true},
        // A quote is doubled in the statement only; the worker's number stays as typed.
        {QStringLiteral("o'neil"), QStringLiteral("x1"), QStringLiteral("오닐님 확인되었습니다."),
         QStringLiteral("O'NEIL"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        // The globals and the notifier are reset because each case is judged by what it leaves in
        // them.
        gsUSER_ID.clear();
        gsSQL.clear();
        notifier.shown.clear();
        FrmLogIn login;
        login.show();
        enter(login, c.code, c.pass);
        ASSERT_EQ(notifier.texts(), QStringList{c.greeting});
        EXPECT_EQ(notifier.shown.value(0).title, QStringLiteral("알림"));
        EXPECT_EQ(gsUSER_ID, c.userId);
        // The statement holds the upper-cased number and the upper-cased password, so the case in
        // which either is typed does not matter.
        EXPECT_EQ(gsSQL, c.queried ? LoginSql::memberCheck(c.userId, c.pass.toUpper()) : QString());
        EXPECT_TRUE(windows.isEmpty());
        EXPECT_TRUE(login.isHidden());
        ASSERT_NE(list(), nullptr);
        EXPECT_TRUE(list()->isVisible());
        // The list opened by this login is deleted so that the next case finds its own list.
        delete list();
    }
}

TEST_F(LoginTest, ThirdFailureEndsTheProgramAndReleasesTheConnection) {
    // All three attempts use one screen, so its failure count carries over from one attempt to the
    // next.
    FrmLogIn login;
    // The master code in one box only, then wrong passwords.
    enter(login, QStringLiteral("zevra"), QStringLiteral("1234"));
    // After two failures the program has not ended and the connection is still open.
    enter(login, QStringLiteral("ab12"), QStringLiteral("px"));
    EXPECT_TRUE(ends.isEmpty());
    ASSERT_NE(gCon, nullptr);
    // The third failure, here with an empty password, ends the program with code 1 and closes the
    // connection.
    enter(login, QStringLiteral("ab12"), QString());
    ASSERT_EQ(windows.size(), 3);
    const QString title = QStringLiteral("로그인실패");
    EXPECT_EQ(windowTexts(),
              (QStringList{QStringLiteral("로그인실패! (1회) 다시 확인하여 주시기 바랍니다."),
                           QStringLiteral("로그인실패! (2회) 다시 확인하여 주시기 바랍니다."),
                           QStringLiteral("비밀번호 3회 오류입니다. 프로그램을 종료합니다.")}));
    // The first two messages are informational and the third is critical; all three carry the same
    // title.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(windows[i].title, title);
        EXPECT_EQ(windows[i].icon, i < 2 ? QMessageBox::Information : QMessageBox::Critical);
    }
    EXPECT_EQ(ends, QList<int>{1});
    EXPECT_EQ(gCon, nullptr);
    EXPECT_TRUE(gsUSER_ID.isEmpty());
    EXPECT_EQ(list(), nullptr);
}

TEST_F(LoginTest, DatabaseFailureCountsAsAFailedAttempt) {
    // With the worker table gone, the member check fails in the database.
    ASSERT_TRUE(gfEXEC_SQL(QStringLiteral("DROP TABLE B_EMPLOYEE"), QString()));
    FrmLogIn login;
    enter(login, QStringLiteral("ab12"), QStringLiteral("pw"));
    ASSERT_EQ(notifier.shown.size(), 1); // the driver's message from the error reporter
    // The database failure is reported as the first failed login in a message window, like a wrong
    // password.
    EXPECT_EQ(windowTexts(),
              QStringList{QStringLiteral("로그인실패! (1회) 다시 확인하여 주시기 바랍니다.")});
    EXPECT_EQ(login.failureCount(), 2);
    // The error log names the login as the place of the error, followed by a CRLF line end.
    EXPECT_TRUE(readFile(QStringLiteral("202403.err"))
                    .contains(QStringLiteral("ERR LOCATION :  로그인 / \r\n")));
    EXPECT_TRUE(gsUSER_ID.isEmpty());
}

TEST_F(LoginTest, DigitPadTypesIntoTheBoxThatLastHadTheFocus) {
    FrmLogIn login;
    login.show();
    // A touch into a box opens the full keyboard; cancelling it leaves the box as it was
    // but makes the box the pad's target.
    answer = [](QDialog& d) { press(d, QStringLiteral("Command14")); };
    const auto pad = [&login](int i) { click(login.fpBtn_1[std::size_t(i)]); };
    // Before any box is touched, the pad types into the number box, giving 12.
    pad(1);
    pad(2);
    click(login.txt_member_pass);
    pad(10); // backspace on an empty box does nothing
    // Digits 3 and 4 now go to the password box, and the backspace that follows leaves 3.
    pad(3);
    pad(4);
    pad(10);
    EXPECT_EQ(login.txt_member_code->text(), QStringLiteral("12"));
    EXPECT_EQ(login.txt_member_pass->text(), QStringLiteral("3"));
    click(login.txt_member_code);
    // Three backspaces turn 12 into 1, then empty, then change nothing more; the 0 then makes the
    // box read 0.
    pad(10);
    pad(10);
    pad(10);
    pad(0);
    EXPECT_EQ(login.txt_member_code->text(), QStringLiteral("0"));
    EXPECT_EQ(login.txt_member_pass->text(), QStringLiteral("3"));
    // The two box touches opened the keyboard twice, which the fixture records as two windows.
    EXPECT_EQ(windows.size(), 2);
    EXPECT_EQ(windows.value(0).window, QStringLiteral("frmKey2_EnglishandNum"));
}

TEST_F(LoginTest, FullKeyboardReplacesTheTextOnlyWhenSomethingWasEntered) {
    FrmLogIn login;
    login.show();
    QStringList keys = {QStringLiteral("cmda"), QStringLiteral("cmdb"), QStringLiteral("cmd1"),
                        QStringLiteral("cmd2"), QStringLiteral("Command13")};
    // The lambda reads keys by reference, so each reassignment below changes what the next
    // keyboard gets.
    answer = [&keys](QDialog& d) {
        for (const QString& k : keys)
            press(d, k);
    };
    // Letter keys type upper case, so a, b, 1, 2 and Command13 give AB12.
    click(login.txt_member_code);
    EXPECT_EQ(login.txt_member_code->text(), QStringLiteral("AB12"));
    keys = {QStringLiteral("cmd9"), QStringLiteral("Command14")};
    // Command14 discards the 9 and leaves AB12 as it was.
    click(login.txt_member_code);
    EXPECT_EQ(login.txt_member_code->text(), QStringLiteral("AB12"));
    keys = {QStringLiteral("cmdp"), QStringLiteral("cmdw"), QStringLiteral("Command13")};
    click(login.txt_member_pass);
    EXPECT_EQ(login.txt_member_pass->text(), QStringLiteral("PW"));
    // The login uses the texts that the keyboard left in the boxes.
    click(login.btn_ok);
    EXPECT_EQ(gsUSER_ID, QStringLiteral("AB12"));
}

TEST_F(LoginTest, EnterLogsInFromTheBoxesAndTheScreen) {
    struct Case {
        bool onBox;
        Qt::Key key;
    };
    // Return is pressed on the password box and keypad Enter on the screen itself; both must log
    // in.
    for (const Case c : {Case{true, Qt::Key_Return}, Case{false, Qt::Key_Enter}}) {
        gsUSER_ID.clear();
        FrmLogIn login;
        login.show();
        QTest::keyClicks(login.txt_member_code, QStringLiteral("ab12"));
        QTest::keyClicks(login.txt_member_pass, QStringLiteral("pw"));
        QTest::keyClick(c.onBox ? static_cast<QWidget*>(login.txt_member_pass) : &login, c.key);
        EXPECT_EQ(gsUSER_ID, QStringLiteral("AB12")) << c.onBox;
        // Deleting the opened list lets the next iteration start without it.
        delete list();
    }
    // There is one greeting for each successful login.
    EXPECT_EQ(notifier.shown.size(), 2);
}

TEST_F(LoginTest, ExitEndsTheProgramWithoutAQuestion) {
    FrmLogIn login;
    click(login.btn_exit);
    // Exit ends the program with code 0 and shows no window.
    EXPECT_EQ(ends, QList<int>{0});
    EXPECT_TRUE(windows.isEmpty());
}

TEST_F(LoginTest, HostilePasswordsAreWrongPasswordsAndChangeNothing) {
    // The worker table is captured first, so any change made by an attempt shows up at the end.
    const QString workers = checkRows(QStringLiteral("SELECT * FROM B_EMPLOYEE"));
    QStringList passwords = hostileTexts();
    // This last text would make a condition always true if it reached the statement unquoted; it
    // must fail like the others.
    passwords << QStringLiteral("' OR '1'='1");
    for (const QString& pass : passwords) {
        SCOPED_TRACE(pass.toStdString());
        FrmLogIn login; // a fresh screen: every attempt is its first
        windows.clear();
        // Set, not typed: the test keyboard types ASCII only.
        login.txt_member_code->setText(QStringLiteral("AB12"));
        login.txt_member_pass->setText(pass);
        click(login.btn_ok);
        // Each password gives the first-failure message, sets no user and opens no list.
        EXPECT_EQ(windowTexts(),
                  QStringList{QStringLiteral("로그인실패! (1회) 다시 확인하여 주시기 바랍니다.")});
        EXPECT_TRUE(gsUSER_ID.isEmpty());
        EXPECT_EQ(list(), nullptr);
    }
    // No database error may occur for any of these passwords.
    EXPECT_TRUE(notifier.shown.isEmpty());
    EXPECT_EQ(checkRows(QStringLiteral("SELECT * FROM B_EMPLOYEE")), workers);
}

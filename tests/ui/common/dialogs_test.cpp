// The touch dialogs through the modal seam: texts, answers, placement, the countdown with
// a fast timer, and the continue-input dialog's batch against SQLite.
#include "tests/support/faultsweep.h"
#include "tests/support/testenv.h"

#include "core/modbas.h"
#include "core/moddb.h"
#include "ui/common/frm_msg_001.h"
#include "ui/common/frm_msg_002.h"
#include "ui/common/frm_msg_003.h"
#include "ui/common/frm_msg_004.h"
#include "ui/common/frm_msg_end.h"
#include "ui/common/frm_msg_start.h"
#include "ui/common/modal.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {
// Finds the button by object name anywhere under the dialog and clicks it. When the button is
// missing, ASSERT_NE returns only from this helper, so the calling test carries on and fails on
// its later expectations.
void press(QDialog& d, const char* name) {
    auto* b = d.findChild<QPushButton*>(QLatin1String(name));
    ASSERT_NE(b, nullptr) << name;
    QTest::mouseClick(b, Qt::LeftButton);
}

// Fixture for the dialog tests. screenNamed makes the named top-level windows the dialogs look
// for, and owner is the parent every dialog is built with.
class DialogTest : public TestEnv {
protected:
    // A stand-in for a screen the dialogs know by name.
    QWidget* screenNamed(const QString& name, const QRect& geometry = QRect(0, 0, 1200, 900)) {
        auto w = std::make_unique<QWidget>();
        w->setObjectName(name);
        w->setGeometry(geometry);
        w->show();
        // Kept in screens so the window lives to the end of the test, which keeps the pointer
        // returned next valid that long.
        screens.push_back(std::move(w));
        return screens.back().get();
    }
    std::vector<std::unique_ptr<QWidget>> screens;
    std::unique_ptr<QWidget> owner = std::make_unique<QWidget>();
};
} // namespace

TEST_F(DialogTest, MessageDialogShowsEachCallersTextAtAThirdOfTheListScreen) {
    const QRect list = screenNamed(QStringLiteral("frm_S_jakupjisi_list"), QRect(0, 0, 1200, 900))
                           ->frameGeometry();
    QStringList texts;
    QList<QPoint> places;
    Qt::WindowFlags flags;
    // Each modal opening inside this scope hands its dialog to the lambda instead of waiting for a
    // user, and what the lambda returns is what the tests read as the dialog's result.
    ScopedModalHandler scope([&](QDialog& d) {
        texts << d.findChild<QLabel*>(QStringLiteral("Lb_msg"))->text();
        places << d.pos();
        flags = d.windowFlags();
        press(d, "Command14");
        return d.result();
    });
    showWorkerMessage(QStringLiteral("공정을 먼저 선택하십시오."), owner.get());
    showWorkerMessage(QStringLiteral("작업지시가 없습니다."), owner.get());
    EXPECT_EQ(texts, (QStringList{QStringLiteral("공정을 먼저 선택하십시오."),
                                  QStringLiteral("작업지시가 없습니다.")}));
    // value(1) is the second opening and yields a null point if there was none. On the 1200x900
    // list screen the dialog sits 400,300 right of and below the frame's top-left corner.
    EXPECT_EQ(places.value(1), list.topLeft() + QPoint(list.width() / 3, list.height() / 3));
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
}

// With no window named frm_S_jakupjisi_list, placement falls back to the primary screen at 35% of
// each side, truncated: a 1920x1080 screen at the origin puts the dialog at 672,378.
TEST_F(DialogTest, WithoutTheListScreenThePrimaryScreenPlacesTheDialogs) {
    const QRect s = QGuiApplication::primaryScreen()->geometry();
    QPoint at;
    ScopedModalHandler scope([&](QDialog& d) {
        at = d.pos();
        return 0;
    });
    frm_MSG_002 d(owner.get());
    d.showModal();
    EXPECT_EQ(at, QPoint(s.left() + int(s.width() * 0.35), s.top() + int(s.height() * 0.35)));
}

TEST_F(DialogTest, ExitConfirmationAnswers) {
    const QRect list = screenNamed(QStringLiteral("frm_S_jakupjisi_list"), QRect(0, 0, 1000, 800))
                           ->frameGeometry();
    frm_MSG_002 d(owner.get());
    EXPECT_EQ(d.Lb_msg->text(), QStringLiteral("정말로 종료하시겠습니까?"));
    const char* button = "Command14";
    QPoint at;
    ScopedModalHandler scope([&](QDialog& dlg) {
        at = dlg.pos();
        // button chooses how the dialog closes: Command14 or Command1 is pressed by name, and null
        // closes it with Escape instead.
        if (button)
            press(dlg, button);
        else
            QTest::keyClick(&dlg, Qt::Key_Escape); // closed another way
        return dlg.result();
    });
    d.showModal();
    EXPECT_EQ(d.AA, QStringLiteral("Exit"));
    // 35% of the 1000x800 list frame, truncated, is 350,280 from its top-left corner.
    EXPECT_EQ(at, list.topLeft() + QPoint(int(list.width() * 0.35), int(list.height() * 0.35)));
    button = "Command1";
    d.showModal();
    EXPECT_EQ(d.AA, QStringLiteral("Cancel"));
    button = nullptr;
    d.showModal();
    EXPECT_EQ(d.AA, QString()); // a new opening starts without an answer
}

// frm_MSG_004 writes into the label named lbldelete_type on the window named frm_S_jajutest.
// Command14 leaves OK there, and a later Command1 leaves it empty again.
TEST_F(DialogTest, ConfirmationWritesTheInspectionScreensDeleteType) {
    QWidget* inspection = screenNamed(QStringLiteral("frm_S_jajutest"));
    auto* deleteType = new QLabel(inspection);
    deleteType->setObjectName(QStringLiteral("lbldelete_type"));
    const char* button = "Command14";
    QString text;
    ScopedModalHandler scope([&](QDialog& d) {
        text = d.findChild<QLabel*>(QStringLiteral("Lb_msg"))->text();
        press(d, button);
        return d.result();
    });
    frm_MSG_004 yes(owner.get());
    yes.showModal();
    EXPECT_EQ(text, QStringLiteral("초중종검사를 삭제하시겠습니까?"));
    EXPECT_EQ(yes.AA, QStringLiteral("Exit"));
    EXPECT_EQ(deleteType->text(), QStringLiteral("OK"));

    frm_MSG_004 no(owner.get());
    no.Lb_msg->setText(QStringLiteral("삭제하시겠습니까?"));
    button = "Command1";
    no.showModal();
    EXPECT_EQ(text, QStringLiteral("삭제하시겠습니까?")); // the caller's question
    EXPECT_EQ(no.AA, QStringLiteral("Cancel"));
    EXPECT_EQ(deleteType->text(), QString());
}

namespace {
// Runs a countdown dialog on a 1 ms timer; records Lb_Sec at opening and after every tick.
// cancelAt: the shown second at which cancel is pressed ("" for none).
struct Countdown {
    // Lb_Sec as seen at opening and after each tick, in order.
    QStringList shown;
    int interval = 0;
    QPoint at;
    int result = -1;
};

// Opens the countdown dialog and, inside the handler, spins a local event loop so Timer2 can tick.
// The loop ends when the dialog finishes or when the 5 s guard fires, and the handler returns the
// dialog's result.
Countdown runCountdown(CountdownDialog& d, const QString& cancelAt) {
    Countdown c;
    ScopedModalHandler scope([&](QDialog& dlg) {
        c.at = dlg.pos();
        // Read before it is forced to 1 ms, so the test can check the interval the dialog set for
        // itself.
        c.interval = d.Timer2->interval();
        d.Timer2->setInterval(1);
        c.shown << d.Lb_Sec->text();
        QEventLoop loop;
        QObject::connect(&dlg, &QDialog::finished, &loop, &QEventLoop::quit);
        // The expected lists show that each entry is the label after the dialog has handled that
        // tick, so a run left alone records 5, 4, 3, 2, 1, 0.
        QObject::connect(d.Timer2, &QTimer::timeout, &loop, [&] {
            c.shown << d.Lb_Sec->text();
            if (d.Lb_Sec->text() == cancelAt)
                press(dlg, "Command14");
        });
        QTimer::singleShot(5000, &loop, &QEventLoop::quit); // a guard, never reached when it works
        loop.exec();
        return dlg.result();
    });
    c.result = d.showModal();
    return c;
}
} // namespace

TEST_F(DialogTest, CountdownLeftAloneStartsOnTheTickThatShowsZero) {
    QWidget* list = screenNamed(QStringLiteral("frm_S_jakupjisi_list"), QRect(0, 0, 1200, 800));
    // Starts false, so the true checked later can only come from the dialog writing the list
    // window's property.
    list->setProperty("lvStartPop", false);
    frm_MSG_Start d(owner.get());
    EXPECT_EQ(d.Lb_msg->text(), QStringLiteral("선택한 작업이   초 후에 자동 시작됩니다.\n작업 "
                                               "시작을 원치 않으시면\n[취소]를 눌러주세요."));
    const Countdown c = runCountdown(d, QString());
    EXPECT_EQ(c.interval, 1000);
    EXPECT_EQ(c.shown,
              (QStringList{QStringLiteral("5"), QStringLiteral("4"), QStringLiteral("3"),
                           QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("0")}));
    EXPECT_EQ(c.result, QDialog::Accepted);
    EXPECT_TRUE(d.lvStartPop);
    EXPECT_EQ(list->property("lvStartPop"), QVariant(true));
    const QRect g = list->frameGeometry(); // the list screen's outer size, frame included
    // A quarter of the 1200x800 frame is 300,200 from its top-left corner.
    EXPECT_EQ(c.at, g.topLeft() + QPoint(g.width() / 4, g.height() / 4));
    EXPECT_FALSE(d.Timer2->isActive());

    // A second opening counts from 5 again.
    EXPECT_EQ(runCountdown(d, QString()).shown.size(), 6);
}

// Command14 is pressed on the tick that shows 1, so five entries are recorded (5, 4, 3, 2, 1), the
// dialog ends rejected and the report window's property is set to false.
TEST_F(DialogTest, CountdownCancelledAtOneEndsWithFalse) {
    QWidget* report = screenNamed(QStringLiteral("frm_S_dayReport"));
    // Starts true, so the false checked later must be written by frm_MSG_End on the window named
    // frm_S_dayReport.
    report->setProperty("lvStartPop", true);
    frm_MSG_End d(owner.get());
    EXPECT_TRUE(d.Lb_msg->text().startsWith(
        QStringLiteral("선택한 작업이   초 후에 자동 종료됩니다.\n작업 종료를 원치 않으시면\n")));
    const Countdown c = runCountdown(d, QStringLiteral("1"));
    EXPECT_EQ(c.shown.last(), QStringLiteral("1"));
    EXPECT_EQ(c.shown.size(), 5);
    EXPECT_EQ(c.result, QDialog::Rejected);
    EXPECT_FALSE(d.lvStartPop);
    EXPECT_EQ(report->property("lvStartPop"), QVariant(false));
    EXPECT_FALSE(d.Timer2->isActive());
}

namespace {
// Seed data: one order, S0001, and its one existing production row, with op_seq 20240305001 and
// op_seq_sub 20240305001001. The yes tests expect the next row to take op_seq 20240305002 and
// op_seq_sub 20240305002001, which is that op_seq followed by 001.
const QString kOrders = QStringLiteral(
    "INSERT INTO B_JAKUPJISI_MASTER (prod_no, seq, process_code, equipment_code, product_code, "
    "order_qty, end_yn, "
    "employee_su, employee_no, jisi_date) VALUES ('P240305-01', 'S0001', 'P10', 'R001', 'A-100', "
    "1200, '3', 2, 'E07', '2024-03-05');\n"
    "INSERT INTO P_SANGSAN_MASTER (prod_no, seq, op_seq, op_seq_sub, jisi_date) "
    "VALUES ('P240305-01', 'S0001', '20240305001', '20240305001001', '2024-03-05');\n");

// Continue-input tests on a plant database seeded with kOrders. Each test opens the connection and
// sets the user id that appears as the new row's user_id.
class ContinueTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        createPlantDatabase(QStringLiteral("plant"), kOrders);
        ASSERT_TRUE(gfDB_OPEN());
        gsUSER_ID = QStringLiteral("E07");
    }
    // Presses yes on frm_MSG_003 for the sequence; records message boxes, the texts of
    // message dialogs and whether it closed.
    void answerYes(const QString& seq) {
        // Three kinds of dialog reach this handler. Message boxes are recorded as title|text with
        // their icon and answered Ok, and other message dialogs are recorded by their Lb_msg text
        // and closed with Command14. frm_MSG_003 itself gets yes pressed once.
        ScopedModalHandler scope([&](QDialog& d) {
            if (auto* box = qobject_cast<QMessageBox*>(&d)) {
                boxes << box->windowTitle() + QLatin1Char('|') + box->text();
                icons << box->icon();
                return int(QMessageBox::Ok);
            }
            if (d.objectName() != QLatin1String("frm_MSG_003")) {
                boxes << d.findChild<QLabel*>(QStringLiteral("Lb_msg"))->text();
                press(d, "Command14");
                return d.result();
            }
            int closes = 0;
            // Counting finished shows whether yes closed the dialog; a failed save must leave it
            // open, with no finished emitted.
            QObject::connect(&d, &QDialog::finished, &d, [&closes] { ++closes; });
            press(d, "Command14");
            closed = closes > 0;
            // Disconnected before closes goes out of scope, so a finished emitted after the
            // handler returns cannot write to a dead local.
            QObject::disconnect(&d, &QDialog::finished, &d, nullptr);
            return d.result();
        });
        frm_MSG_003 d(owner.get());
        EXPECT_EQ(d.Lb_msg->text(), QStringLiteral("계속 입력을 하시겠습니까?"));
        // lblseq is hidden and carries the order sequence the test sets just before opening.
        EXPECT_TRUE(d.lblseq->isHidden());
        d.lblseq->setText(seq);
        d.showModal();
        aa = d.AA;
    }
    // A check through the connection (the plant schema's collation lives there).
    static QString q(const QString& sql) {
        // Joins the values gfGET_ROW returns for the statement with |, so a whole row compares as
        // one string.
        QStringList out;
        for (const QVariant& v : gfGET_ROW(sql, QStringLiteral("check")))
            out << v.toString();
        return out.join(QLatin1Char('|'));
    }

    QStringList boxes;
    QList<QMessageBox::Icon> icons;
    bool closed = false;
    QString aa;
};
} // namespace

// Yes on S0001: no message appears, the dialog closes and end_yn goes from 3 to 2. One row is
// inserted that copies prod_no, seq, process, equipment, product, order_qty 1200, employee_su 2
// and employee_no from the order, with qty and bad_qty 0 and edate and etime empty.
TEST_F(ContinueTest, YesStartsTheNextJobAndMarksTheOrderRunning) {
    answerYes(QStringLiteral("S0001"));
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(closed);
    EXPECT_EQ(aa, QStringLiteral("Exit"));
    EXPECT_EQ(q(QStringLiteral("SELECT end_yn FROM B_JAKUPJISI_MASTER WHERE seq = 'S0001'")),
              QStringLiteral("2"));
    EXPECT_EQ(q(QStringLiteral("SELECT prod_no, seq, op_seq, process_code, equipment_code, "
                               "product_code, jisiqty, qty, bad_qty, sdate, "
                               "edate, stime, etime, min, jisi_date, jakup_date, employee_su, "
                               "employee_no, last_date, last_time, user_id "
                               "FROM P_SANGSAN_MASTER WHERE op_seq_sub = '20240305002001'")),
              QStringLiteral("P240305-01|S0001|20240305002|P10|R001|A-100|1200|0|0|2024-03-05||10:"
                             "00||0|2024-03-05|2024-03-05|2|E07|"
                             "2024-03-05|100000|E07"));
}

TEST_F(ContinueTest, FailuresWriteNothingAndKeepTheDialogOpen) {
    // The next job number is taken already: the batch fails and is rolled back.
    ASSERT_TRUE(gfEXEC_SQL(
        QStringLiteral(
            "INSERT INTO P_SANGSAN_MASTER (op_seq, op_seq_sub) VALUES ('X', '20240305002001')"),
        QStringLiteral("set-up")));
    // All three values must fail the same way. With the next op_seq_sub already taken every save
    // fails, and the third value, which carries quotes, must write nothing either.
    for (const QString& seq :
         {QStringLiteral("S0001"), QStringLiteral("NONE"), QStringLiteral("S0001' OR ''='")}) {
        boxes.clear();
        notifier.shown.clear();
        answerYes(seq);
        EXPECT_EQ(boxes, QStringList{QStringLiteral("오류|저장실패")}) << seq.toStdString();
        EXPECT_EQ(icons.value(0), QMessageBox::Critical);
        EXPECT_FALSE(closed) << seq.toStdString();
        EXPECT_EQ(aa, QString()) << seq.toStdString();
        EXPECT_EQ(q(QStringLiteral("SELECT end_yn FROM B_JAKUPJISI_MASTER WHERE seq = 'S0001'")),
                  QStringLiteral("3"));
        // Two rows: the seeded one and the set-up row that holds the taken op_seq_sub.
        EXPECT_EQ(q(QStringLiteral("SELECT COUNT(*) FROM P_SANGSAN_MASTER")), QStringLiteral("2"));
    }
}

// Another terminal started the order since the dialog opened: the start, checked again under
// the numbering lock, is refused and the dialog stays open.
TEST_F(ContinueTest, AnOrderRunningAlreadyIsNotStartedTwice) {
    ASSERT_TRUE(
        gfEXEC_SQL(QStringLiteral("UPDATE B_JAKUPJISI_MASTER SET end_yn = '2' WHERE seq = 'S0001'"),
                   QStringLiteral("set-up")));
    answerYes(QStringLiteral("S0001"));
    // This text comes from a message dialog, recorded through the handler's second branch, not
    // from a message box.
    EXPECT_EQ(boxes, QStringList{QStringLiteral("이미 진행중인 작업입니다.")});
    EXPECT_FALSE(closed);
    EXPECT_EQ(aa, QString());
    EXPECT_EQ(q(QStringLiteral("SELECT COUNT(*) FROM P_SANGSAN_MASTER")), QStringLiteral("1"));
}

// Command1 on frm_MSG_003: the test expects AA to read Cancel and the table to still hold one
// production row.
TEST_F(ContinueTest, NoAnswersCancelAndWritesNothing) {
    ScopedModalHandler scope([&](QDialog& d) {
        press(d, "Command1");
        return d.result();
    });
    frm_MSG_003 d(owner.get());
    d.lblseq->setText(QStringLiteral("S0001"));
    d.showModal();
    EXPECT_EQ(d.AA, QStringLiteral("Cancel"));
    EXPECT_EQ(q(QStringLiteral("SELECT COUNT(*) FROM P_SANGSAN_MASTER")), QStringLiteral("1"));
}

TEST_F(ContinueTest, EveryStatementOfTheNextJobsStartFailsItAsAWhole) {
    // FaultSweep over the database file. run takes a reset step, the action, and a check that
    // receives a description of where the fault was put.
    FaultSweep sweep(dbFile());
    sweep.run({[this] {
                   boxes.clear();
                   notifier.shown.clear();
               },
               [this] { answerYes(QStringLiteral("S0001")); },
               [this](const std::string& where) {
                   // Each injected fault must reach the notifier and end as the one save-failure
                   // box, with the dialog left open.
                   EXPECT_TRUE(notifier.texts().contains(QStringLiteral("injected fault")))
                       << where;
                   EXPECT_EQ(boxes, QStringList{QStringLiteral("오류|저장실패")}) << where;
                   EXPECT_FALSE(closed) << where;
               }});
}

// The work order list's actions on its active row against a plant database: the start's
// checks in their order, the job numbering, the start batch, cancel, reopen and register.
#include "tests/support/faultsweep.h"
#include "tests/workorders/workorderfixture.h"

#include "core/data/sqliteconnection.h"
#include "core/embeddeddialect.h"
#include "core/platform/clock.h"
#include "db/dbscripts.h"
#include "domain/workorders/jobstart.h"
#include "ui/common/clsspread.h"
#include "ui/common/spreadview.h"
#include "workorders/frm_s_jakup.h"
#include "workorders/workorderactions.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>

#include <functional>

namespace {
// Passed to every action as the list screen's name, and to gfEXEC_SQL along with the test's own
// statements.
const QString kList = QStringLiteral("frm_S_jakupjisi_list");

// Three waiting orders: two dated 2024-03-05 on EQ1 and R017, one dated 2024-03-06; one
// running order on each of EQ9 and R017.
const QString kOrders = QStringLiteral(
    "INSERT INTO B_JAKUPJISI_MASTER (prod_no, seq, equipment_code, end_yn, jisi_date) VALUES "
    "('20240305001', '20240305001001', 'EQ1', '1', '2024-03-05'),"
    "('20240305002', '20240305002001', 'R017', '1', '2024-03-05'),"
    "('20240306001', '20240306001001', 'EQ1', '1', '2024-03-06'),"
    "('20240305003', '20240305003001', 'EQ9', '2', '2024-03-05'),"
    "('20240305004', '20240305004001', 'R017', '2', '2024-03-05');\n");

// Every test starts from kOrders. In end_yn, '1' marks a waiting order and '2' a running one; the
// tests below also use '3' for a finished one.
class ActionsTest : public WorkOrderFixture {
protected:
    void SetUp() override {
        WorkOrderFixture::SetUp();
        open(kOrders);
    }
    // Both helpers return the query's value as text through q, so counts and states compare as
    // strings such as "0" or "2".
    static QString endYn(const QString& prodNo) {
        return q(QStringLiteral("SELECT end_yn FROM B_JAKUPJISI_MASTER WHERE prod_no = '") +
                 prodNo + QLatin1Char('\''));
    }
    static QString runs() { return q(QStringLiteral("SELECT COUNT(*) FROM P_SANGSAN_MASTER")); }
};
} // namespace

// Each case starts from a valid waiting selection and breaks one or more fields, so the single
// message shows which check runs first. With no process, no rows and no equipment, only the
// process message appears. An empty list whose state says running gets the empty-list message. A
// finished order with no equipment gets the finished message. This puts the checks in the order
// process, rows, state, equipment, busy equipment.
TEST_F(ActionsTest, StartChecksRefuseInTheirOrderAndWriteNothing) {
    struct Case {
        const char* why;
        std::function<void(ListSelection&)> change;
        QString message;
    };
    const Case cases[] = {
        {"no process, and nothing else right either",
         [](ListSelection& s) {
             s.processSelected = false;
             s.rowCount = 0;
             s.equipmentSelected = false;
         },
         QStringLiteral("공정을 먼저 선택하십시오.")},
        {"empty list",
         [](ListSelection& s) {
             s.rowCount = 0;
             s.state = QStringLiteral("진행중");
         },
         QStringLiteral("작업지시가 없습니다.")},
        {"running", [](ListSelection& s) { s.state = QStringLiteral("진행중"); },
         QStringLiteral("이미 진행중인 작업입니다.")},
        {"done",
         [](ListSelection& s) {
             s.state = QStringLiteral("완료");
             s.equipmentSelected = false;
         },
         QStringLiteral("이미 완료된 작업입니다.")},
        {"no equipment", [](ListSelection& s) { s.equipmentSelected = false; },
         QStringLiteral("설비를 선택해주십시오.")},
        {"equipment busy", [](ListSelection& s) { s.equipmentCode = QStringLiteral("EQ9"); },
         QStringLiteral("이미 가동중인 설비입니다.")},
        {"no active row",
         [](ListSelection& s) {
             // Resets every field and then turns back on only process, equipment and a row count,
             // so the selection has rows but no active one.
             s = ListSelection();
             s.processSelected = s.equipmentSelected = true;
             s.rowCount = 3;
         },
         QStringLiteral("작업지시를 먼저 선택하십시오.")},
    };
    for (const Case& c : cases) {
        ListSelection s = waiting(QStringLiteral("20240305001"), QStringLiteral("EQ1"),
                                  QStringLiteral("2024-03-05"));
        c.change(s);
        messages.clear();
        // A refused start must leave its out parameter alone, so this marker must survive every
        // case.
        QString job = QStringLiteral("untouched");
        EXPECT_FALSE(WorkOrderActions::startJob(s, kList, &job)) << c.why;
        EXPECT_EQ(messages, QStringList{c.message}) << c.why;
        EXPECT_EQ(job, QStringLiteral("untouched")) << c.why;
    }
    // After all the refusals, no run row exists and the order is still waiting.
    EXPECT_EQ(runs(), QStringLiteral("0"));
    EXPECT_EQ(endYn(QStringLiteral("20240305001")), QStringLiteral("1"));
}

// startJob checks the order's state in the database again, not only the state the list showed. The
// changes build on each other: the order is set running, then finished, then deleted.
TEST_F(ActionsTest, StartOfAnOrderChangedSinceTheListWasLoadedIsRefused) {
    // The list still shows the order waiting; another terminal started, ended or cancelled it.
    // R017 may run several jobs, so the busy check does not see the start.
    const struct {
        const char* change;
        QString message;
    } cases[] = {
        {"UPDATE B_JAKUPJISI_MASTER SET end_yn = '2' WHERE prod_no = '20240305002'",
         QStringLiteral("이미 진행중인 작업입니다.")},
        {"UPDATE B_JAKUPJISI_MASTER SET end_yn = '3' WHERE prod_no = '20240305002'",
         QStringLiteral("이미 완료된 작업입니다.")},
        {"DELETE FROM B_JAKUPJISI_MASTER WHERE prod_no = '20240305002'",
         QStringLiteral("작업지시가 없습니다.")},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(gfEXEC_SQL(QString::fromUtf8(c.change), kList)) << c.change;
        messages.clear();
        QString job;
        EXPECT_FALSE(WorkOrderActions::startJob(waiting(QStringLiteral("20240305002"),
                                                        QStringLiteral("R017"),
                                                        QStringLiteral("2024-03-05")),
                                                kList, &job))
            << c.change;
        EXPECT_EQ(messages, QStringList{c.message}) << c.change;
        // job starts empty here, so this only shows that a refused start puts no number in it.
        EXPECT_TRUE(job.isEmpty()) << c.change;
    }
    EXPECT_EQ(runs(), QStringLiteral("0"));
}

// As the expected numbers show, a job number is the order's date followed by the next three-digit
// count among runs of that date, and the run's sub-number adds "001". No runs yet gives
// 20240305001. After it, the next order of that date gets 20240305002 even when started two days
// later, and the first order of 2024-03-06 gets 20240306001.
TEST_F(ActionsTest, JobsAreNumberedPerOrderDateNotPerStartDay) {
    QString job;
    ASSERT_TRUE(WorkOrderActions::startJob(
        waiting(QStringLiteral("20240305001"), QStringLiteral("EQ1"), QStringLiteral("2024-03-05")),
        kList, &job));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(job, QStringLiteral("20240305001001"));
    EXPECT_EQ(endYn(QStringLiteral("20240305001")), QStringLiteral("2"));
    // The start date, the start time and the HHmmss time come from the fixture's clock; the end
    // date and end time stay empty. The process, product, quantity and worker fields come from the
    // selection that waiting() builds.
    EXPECT_EQ(
        q(QStringLiteral("SELECT prod_no, seq, op_seq, process_code, equipment_code, product_code, "
                         "jisiqty, qty, bad_qty, sdate, edate, stime, etime, min, jisi_date, "
                         "jakup_date, employee_su, employee_no, last_date, last_time, user_id "
                         "FROM P_SANGSAN_MASTER WHERE op_seq_sub = '20240305001001'")),
        QStringLiteral("20240305001|20240305001001|20240305001|P10|EQ1|A-100|1200|0|0|"
                       "2024-03-05||10:00||0|2024-03-05|2024-03-05|2|E07|2024-03-05|"
                       "100000|E07"));

    // Two days later: the next order of 2024-03-05 continues that date's numbers, an order of
    // 2024-03-06 starts its own.
    Clock::setFixed(QDateTime(QDate(2024, 3, 7), QTime(14, 5, 9)));
    // R017 already has a running order, but it may run several jobs, so this start goes through.
    ASSERT_TRUE(
        WorkOrderActions::startJob(waiting(QStringLiteral("20240305002"), QStringLiteral("R017"),
                                           QStringLiteral("2024-03-05")),
                                   kList, &job));
    EXPECT_EQ(job, QStringLiteral("20240305002001"));
    // EQ2 has no running order in kOrders, so the busy check lets the 2024-03-06 order start.
    ASSERT_TRUE(WorkOrderActions::startJob(
        waiting(QStringLiteral("20240306001"), QStringLiteral("EQ2"), QStringLiteral("2024-03-06")),
        kList, &job))
        << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(job, QStringLiteral("20240306001001"));
    // On the later day, sdate and stime take the clock's 2024-03-07 14:05, and last_time takes
    // 140509. jakup_date keeps the order's date 2024-03-05.
    EXPECT_EQ(q(QStringLiteral("SELECT sdate, stime, jakup_date, last_time FROM P_SANGSAN_MASTER "
                               "WHERE op_seq_sub = '20240305002001'")),
              QStringLiteral("2024-03-07|14:05|2024-03-05|140509"));
}

TEST_F(ActionsTest, OnlyTheListedEquipmentRunsSeveralJobsAtOnce) {
    // R017 and EQ9 both have a running order already.
    struct Case {
        QString equipment;
        bool started;
    };
    // The same waiting order is tried on each machine. R017 starts it despite its running order;
    // EQ9 refuses it and gives one message.
    for (const Case& c : {Case{QStringLiteral("R017"), true}, Case{QStringLiteral("EQ9"), false}}) {
        messages.clear();
        ListSelection s =
            waiting(QStringLiteral("20240305002"), c.equipment, QStringLiteral("2024-03-05"));
        // A null job pointer is accepted when the caller does not need the number.
        EXPECT_EQ(WorkOrderActions::startJob(s, kList, nullptr), c.started)
            << c.equipment.toStdString();
        EXPECT_EQ(messages.isEmpty(), c.started) << messages.join(QLatin1Char('\n')).toStdString();
    }
    // The R017 case set the order running, and the EQ9 refusal did not change it back.
    EXPECT_EQ(endYn(QStringLiteral("20240305002")), QStringLiteral("2"));
}

// The set-up run is filed under op_seq 'X', so it is not counted among the runs of 2024-03-05. The
// start therefore computes 20240305001001, and the insert clashes with the existing sub-number.
TEST_F(ActionsTest, AFailedInsertLeavesTheOrderWaiting) {
    // The next job's sub-number is taken by a run filed under another job number.
    ASSERT_TRUE(gfEXEC_SQL(QStringLiteral("INSERT INTO P_SANGSAN_MASTER (op_seq, op_seq_sub) "
                                          "VALUES ('X', '20240305001001')"),
                           QStringLiteral("set-up")));
    EXPECT_FALSE(WorkOrderActions::startJob(
        waiting(QStringLiteral("20240305001"), QStringLiteral("EQ1"), QStringLiteral("2024-03-05")),
        kList, nullptr));
    EXPECT_EQ(messages, QStringList{QStringLiteral("오류|저장실패")});
    // icons records each message box's icon in step with messages.
    EXPECT_EQ(icons.value(0), QMessageBox::Critical);
    // The driver's message came first, from the error reporter.
    EXPECT_FALSE(notifier.shown.isEmpty());
    // The order is still waiting and only the set-up row remains, so no part of the start was
    // kept.
    EXPECT_EQ(endYn(QStringLiteral("20240305001")), QStringLiteral("1"));
    EXPECT_EQ(runs(), QStringLiteral("1"));
}

// The highest run number for 2024-03-05 already ends in 999, so the next would need four digits
// and the start is refused before anything is written.
TEST_F(ActionsTest, TheThousandthJobOfADateIsRefused) {
    ASSERT_TRUE(gfEXEC_SQL(QStringLiteral("INSERT INTO P_SANGSAN_MASTER (op_seq, op_seq_sub) "
                                          "VALUES ('20240305999', '20240305999001')"),
                           QStringLiteral("set-up")));
    QString job;
    EXPECT_FALSE(WorkOrderActions::startJob(
        waiting(QStringLiteral("20240305001"), QStringLiteral("EQ1"), QStringLiteral("2024-03-05")),
        kList, &job));
    EXPECT_EQ(messages, QStringList{JobStart::numbersUsedUpMessage()});
    EXPECT_TRUE(job.isEmpty());
    EXPECT_EQ(endYn(QStringLiteral("20240305001")), QStringLiteral("1"));
    EXPECT_EQ(runs(), QStringLiteral("1"));
    // The transaction is over: the next write is not blocked.
    EXPECT_TRUE(gfEXEC_SQL(QStringLiteral("DELETE FROM P_SANGSAN_MASTER"), QStringLiteral("x")));
}

// cancelOrder decides from the list's state: a running or finished state is refused with one
// message and deletes nothing. A waiting order is deleted. A number with no row in the table
// deletes nothing and reports failure. Of the five kOrders rows, only the one cancelled is gone,
// which leaves 4.
TEST_F(ActionsTest, CancelDeletesOnlyAWaitingOrder) {
    struct Case {
        QString prodNo;
        QString state;
        bool cancelled;
        QString message;
        QString rowsLeft; // orders of that number afterwards
    };
    const Case cases[] = {
        {QStringLiteral("20240305001"), QStringLiteral("미완료"), true,
         QStringLiteral("작업취소가 완료되었습니다."), QStringLiteral("0")},
        {QStringLiteral("20240305003"), QStringLiteral("진행중"), false,
         QStringLiteral("이미 진행,완료 된 품번입니다."), QStringLiteral("1")},
        {QStringLiteral("20240305003"), QStringLiteral("완료"), false,
         QStringLiteral("이미 진행,완료 된 품번입니다."), QStringLiteral("1")},
        {QStringLiteral("20240305999"), QStringLiteral("미완료"), false,
         QStringLiteral("취소 실패"), QStringLiteral("0")},
    };
    for (const Case& c : cases) {
        messages.clear();
        ListSelection s = waiting(c.prodNo, QStringLiteral("EQ1"), QStringLiteral("2024-03-05"));
        // The state comes from the list rather than the database. 20240305003 is running in the
        // table but is refused as "완료" when the list says so.
        s.state = c.state;
        EXPECT_EQ(WorkOrderActions::cancelOrder(s, kList), c.cancelled) << c.prodNo.toStdString();
        EXPECT_EQ(messages, QStringList{c.message}) << c.prodNo.toStdString();
        EXPECT_EQ(q(QStringLiteral("SELECT COUNT(*) FROM B_JAKUPJISI_MASTER WHERE prod_no = '") +
                    c.prodNo + QLatin1Char('\'')),
                  c.rowsLeft);
    }
    EXPECT_EQ(q(QStringLiteral("SELECT COUNT(*) FROM B_JAKUPJISI_MASTER")), QStringLiteral("4"));
}

// The database is rebuilt without the order table's primary key and its unique index on seq, so
// the same order line can be stored twice. A cancel that would delete two rows must delete neither
// and report failure.
TEST_F(ActionsTest, ACancelMatchingTwoRowsDeletesNothing) {
    // A plant database whose order table lacks its keys holds the same order line twice.
    QString schema = DbScripts::schema();
    const QString key =
        QStringLiteral(",\n    CONSTRAINT PK_B_JAKUPJISI_MASTER PRIMARY KEY (prod_no, seq)");
    const QString unique = QStringLiteral(
        "CREATE UNIQUE INDEX UX_B_JAKUPJISI_MASTER_seq ON B_JAKUPJISI_MASTER (seq);");
    // Checks that both pieces are present verbatim; otherwise remove() would leave the schema
    // unchanged and the duplicate insert would fail instead.
    ASSERT_TRUE(schema.contains(key) && schema.contains(unique));
    schema.remove(key).remove(unique);
    // The global connection is dropped and the database name changed before the new file is
    // written; gfDB_OPEN then opens that file for the action.
    gCon.reset();
    gsDB_NAME = QStringLiteral("nokeys");
    {
        // The direct connection lives only in this block, so it is closed before gfDB_OPEN opens
        // the same file.
        SqliteConnection c(QString(), QString(), embeddedDialect());
        c.setFile(dbFile());
        c.setCreateIfMissing(true);
        DbError e;
        ASSERT_TRUE(
            c.open(&e) &&
            c.execute(schema + QStringLiteral("\nINSERT INTO B_JAKUPJISI_MASTER (prod_no, seq, "
                                              "end_yn) VALUES ('20240305001', '20240305001001', "
                                              "'1'), ('20240305001', '20240305001001', '1');"),
                      nullptr, &e))
            << e.description.toStdString();
    }
    ASSERT_TRUE(gfDB_OPEN());
    EXPECT_FALSE(WorkOrderActions::cancelOrder(
        waiting(QStringLiteral("20240305001"), QStringLiteral("EQ1"), QStringLiteral("2024-03-05")),
        kList));
    EXPECT_EQ(messages, QStringList{QStringLiteral("취소 실패")});
    EXPECT_EQ(q(QStringLiteral("SELECT COUNT(*) FROM B_JAKUPJISI_MASTER")), QStringLiteral("2"));
}

// The set-up run carries the running order 20240305003's seq but another job's numbers, so
// reopening that order must return the run's sub-number 20240305001001. A waiting or finished
// state is refused with a message. A running order without a run, and an empty list, both succeed
// with an empty job and no message.
TEST_F(ActionsTest, ReopenFindsTheRunOfARunningOrderOnly) {
    ASSERT_TRUE(gfEXEC_SQL(QStringLiteral("INSERT INTO P_SANGSAN_MASTER (seq, op_seq, op_seq_sub) "
                                          "VALUES ('20240305003001', '20240305001', "
                                          "'20240305001001')"),
                           QStringLiteral("set-up")));
    struct Case {
        QString prodNo;
        QString state;
        bool reopened;
        QString job;
        QStringList messages;
    };
    const Case cases[] = {
        {QStringLiteral("20240305001"),
         QStringLiteral("미완료"),
         false,
         QStringLiteral("-"),
         {QStringLiteral("미완료인 품번은 작업시작을 눌러주세요.")}},
        {QStringLiteral("20240305001"),
         QStringLiteral("완료"),
         false,
         QStringLiteral("-"),
         {QStringLiteral("완료된 품번입니다.")}},
        {QStringLiteral("20240305003"),
         QStringLiteral("진행중"),
         true,
         QStringLiteral("20240305001001"),
         {}},
        // A running order whose run is missing, and an empty list.
        {QStringLiteral("20240305004"), QStringLiteral("진행중"), true, QString(), {}},
        {QString(), QString(), true, QString(), {}},
    };
    for (const Case& c : cases) {
        messages.clear();
        ListSelection s = waiting(c.prodNo, QStringLiteral("EQ9"), QStringLiteral("2024-03-05"));
        s.state = c.state;
        // The "-" marker stays only in the refused cases; a successful reopen overwrites it, even
        // with an empty job.
        QString job = QStringLiteral("-");
        EXPECT_EQ(WorkOrderActions::reopenJob(s, kList, &job), c.reopened)
            << c.prodNo.toStdString();
        EXPECT_EQ(job, c.job) << c.prodNo.toStdString();
        EXPECT_EQ(messages, c.messages) << c.prodNo.toStdString();
    }
}

// registerOrder refuses without a process or without equipment. Otherwise it opens frm_S_Jakup as
// a separate window parented to the given widget, and fills it from the selection's jakup fields.
// The inserted car, product and equipment-time rows are the data the grid shows.
TEST_F(ActionsTest, RegisterOpensTheCreationScreenForTheListsSelection) {
    ASSERT_TRUE(gfEXEC_SQL(
        QStringLiteral("INSERT INTO B_CAR (car_code, car_name) VALUES ('C1', N'차1');\n"
                       "INSERT INTO B_PRODUCT_MASTER (product_code, pumbun, product_name, "
                       "car_code) VALUES ('A-100', 'PN-A', N'커버', 'C1');\n"
                       "INSERT INTO B_EQUIPMENT_TIME (equipment_code, process_code, "
                       "product_code) VALUES ('EQ1', 'P10', 'A-100')"),
        QStringLiteral("set-up")));
    // The order fields are empty, since registering needs only the process and equipment chosen on
    // the list.
    ListSelection s = waiting(QString(), QString(), QString());
    s.jakupProcode = QStringLiteral("P10");
    s.jakupProname = QStringLiteral("사출");
    s.jakupEquipcode = QStringLiteral("EQ1");
    s.jakupEquipname = QStringLiteral("사출기 1호");
    for (auto [process, equipment, message] :
         {std::tuple{false, true, QStringLiteral("공정을 먼저 선택하십시오.")},
          std::tuple{true, false, QStringLiteral("설비를 선택해주십시오.")}}) {
        messages.clear();
        s.processSelected = process;
        s.equipmentSelected = equipment;
        // A null parent is fine here because both refusals return before any screen is made.
        EXPECT_FALSE(WorkOrderActions::registerOrder(s, nullptr));
        EXPECT_EQ(messages, QStringList{message});
    }
    s.processSelected = s.equipmentSelected = true;
    QWidget list;
    ASSERT_TRUE(WorkOrderActions::registerOrder(s, &list));
    // The screen is found as a child of the list widget even though it is shown as its own window.
    QPointer<frm_S_Jakup> screen = list.findChild<frm_S_Jakup*>();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_TRUE(screen->isWindow());
    EXPECT_EQ(screen->txtprocess_code->text() + QLatin1Char('|') + screen->txtprocess_name->text() +
                  QLatin1Char('|') + screen->txtequipment_code->text() + QLatin1Char('|') +
                  screen->txtequipment_name->text(),
              QStringLiteral("P10|사출|EQ1|사출기 1호"));
    EXPECT_EQ(screen->grid()->MaxRows(), 1);
    // Clicking Command14 closes the screen; after the deferred deletions run, the cleared QPointer
    // shows the screen deleted itself.
    screen->Command14->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(screen);
}

// The start (its number read included) and the cancel, with a failure at each statement and
// at the commit: the order keeps its state and the worker is told.
TEST_F(ActionsTest, EveryStatementOfTheStartAndTheCancelFailsThemAsAWhole) {
    // Each action has a name for the trace, the call itself, and the message its failure must end
    // with. A cancel starts from the R017 order that the list shows waiting.
    const struct {
        const char* name;
        std::function<bool()> act;
        QString failure;
    } actions[] = {
        {"start",
         [] {
             return WorkOrderActions::startJob(waiting(QStringLiteral("20240305001"),
                                                       QStringLiteral("EQ1"),
                                                       QStringLiteral("2024-03-05")),
                                               kList, nullptr);
         },
         QStringLiteral("오류|저장실패")},
        {"cancel",
         [] {
             ListSelection s = waiting(QStringLiteral("20240305002"), QStringLiteral("R017"),
                                       QStringLiteral("2024-03-05"));
             s.state = QStringLiteral("미완료");
             return WorkOrderActions::cancelOrder(s, kList);
         },
         QStringLiteral("취소 실패")},
    };
    for (const auto& a : actions) {
        SCOPED_TRACE(a.name);
        FaultSweep sweep(dbFile());
        // The first callback clears what earlier runs recorded, the second performs the action,
        // and the third checks each faulted run. In that check, where names the point that failed.
        sweep.run({[this] {
                       messages.clear();
                       notifier.shown.clear();
                   },
                   [&] { a.act(); },
                   [&](const std::string& where) {
                       EXPECT_TRUE(notifier.texts().contains(QStringLiteral("injected fault")))
                           << where;
                       // value() returns an empty string when no message was shown, so a missing
                       // failure message fails this comparison instead of reading out of range.
                       EXPECT_EQ(messages.value(messages.size() - 1), a.failure) << where;
                   }});
    }
}

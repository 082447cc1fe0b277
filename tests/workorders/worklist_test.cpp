// The work order list against a small plant: which orders it lists and how it colours them,
// the two button banks, the row click, the exit confirmation and its statements' text.
#include "core/modbas.h"
#include "core/moddb.h"
#include "core/platform/clock.h"
#include "tests/workorders/terminalfixture.h"
#include "ui/common/buttoncolor.h"
#include "ui/common/clsspread.h"
#include "ui/common/spreadmodel.h"
#include "ui/common/spreadview.h"
#include "workorders/frm_s_jakupjisi_list.h"

#include <QLabel>
#include <QLineEdit>

namespace {
// Each call to order() appends one value tuple to this column list.
const QString kOrderColumns = QStringLiteral(
    "INSERT INTO B_JAKUPJISI_MASTER (prod_no, seq, process_code, equipment_code, product_code, "
    "order_qty, qty, bad_qty, end_yn, employee_su, employee_no, juya_gubun, jisi_date) VALUES ");

// seq is prodNo followed by 001, and employee_no is always W1. A null shift is written as SQL
// NULL.
QString order(const char* prodNo, const char* process, const char* equipment, const char* product,
              int qty, int done, int bad, const char* endYn, int crew, const char* shift,
              const char* date) {
    // Values are quoted without doubling apostrophes, so the arguments here contain none.
    const auto q = [](const QString& v) { return QLatin1Char('\'') + v + QLatin1Char('\''); };
    const QString p = QString::fromLatin1(prodNo);
    const QStringList values = {q(p),
                                q(p + QStringLiteral("001")),
                                q(QString::fromLatin1(process)),
                                q(QString::fromLatin1(equipment)),
                                q(QString::fromLatin1(product)),
                                QString::number(qty),
                                QString::number(done),
                                QString::number(bad),
                                q(QString::fromLatin1(endYn)),
                                QString::number(crew),
                                q(QStringLiteral("W1")),
                                shift ? q(QString::fromLatin1(shift)) : QStringLiteral("NULL"),
                                q(QString::fromLatin1(date))};
    return kOrderColumns + QLatin1Char('(') + values.join(QStringLiteral(", ")) +
           QStringLiteral(");\n");
}

// Today is 2024-03-05. This terminal (10.0.0.5) serves E1, E2 (press), E3 (injection) and E4
// (assembly); E9 belongs to another PC.
QString plant() {
    QString s = QStringLiteral(
        "INSERT INTO B_PROCESS (process_code, process_name) VALUES ('P10', N'프레스');\n"
        "INSERT INTO B_PROCESS (process_code, process_name) VALUES ('P20', N'사출');\n"
        "INSERT INTO B_PROCESS (process_code, process_name) VALUES ('P30', N'조립');\n"
        "INSERT INTO B_CAR (car_code, car_name) VALUES ('C1', N'K5');\n"
        "INSERT INTO B_PRODUCT_MASTER (product_code, pumbun, product_name, car_code) VALUES "
        "('A', 'PN-A', N'브라켓', 'C1');\n"
        "INSERT INTO B_PRODUCT_MASTER (product_code, pumbun, product_name, car_code) VALUES "
        "('B', 'PN-B', N'하우징', 'C1');\n"
        "INSERT INTO B_METALLIC (mold_no, product_code) VALUES ('M-B1', 'B');\n"
        "INSERT INTO B_EMPLOYEE (employee_no, employee_name, pwd) VALUES ('W1', N'김작업', "
        "'1');\n");
    // E9 has another terminal's address and must never appear on this terminal's list or buttons.
    const char* const equipment[][4] = {{"E1", "프레스 1호기", "P10", "10.0.0.5"},
                                        {"E2", "프레스 2호기", "P10", "10.0.0.5"},
                                        {"E3", "사출기", "P20", "10.0.0.5"},
                                        {"E4", "조립라인", "P30", "10.0.0.5"},
                                        {"E9", "원격 조립", "P30", "10.0.0.9"}};
    // Every machine gets an equipment-time row for product A, which ties it to its process for the
    // buttons.
    for (const auto& e : equipment) {
        s +=
            QStringLiteral("INSERT INTO B_EQUIPMENT (equipment_code, equipment_name, process_code, "
                           "ipaddress) VALUES ('%1', N'%2', '%3', '%4');\n")
                .arg(QString::fromUtf8(e[0]), QString::fromUtf8(e[1]), QString::fromUtf8(e[2]),
                     QString::fromUtf8(e[3]));
        s += QStringLiteral("INSERT INTO B_EQUIPMENT_TIME (equipment_code, process_code, "
                            "product_code) VALUES ('%1', '%2', 'A');\n")
                 .arg(QString::fromUtf8(e[0]), QString::fromUtf8(e[2]));
    }
    // In the expected rows, end_yn '1' shows as 미완료, '2' as 진행중 and '3' as 완료. Shift '0' shows as
    // 야간, '1' as 주간, and NULL as 주간.
    s += order("20240305001", "P10", "E1", "A", 1500, 0, 0, "1", 2, nullptr, "2024-03-05");
    // Yesterday's finished order on E3 uses product B, whose mold M-B1 the grid shows.
    s += order("20240304001", "P20", "E3", "B", 200, 190, 10, "3", 1, "1", "2024-03-04");
    // An older order that is running, so it is listed. Its job row below gives it a crew of 4.
    s += order("20240302001", "P10", "E1", "A", 300, 120, 0, "2", 1, "0", "2024-03-02");
    // An older waiting order and an older finished one (next line) are not listed.
    s += order("20240302002", "P10", "E1", "A", 300, 0, 0, "1", 1, "1", "2024-03-02");
    s += order("20240302003", "P10", "E2", "A", 300, 300, 0, "3", 1, "1", "2024-03-02");
    // Today's order with quantity 0 and the order on E9 (next line) are not listed.
    s += order("20240305002", "P10", "E2", "A", 0, 0, 0, "1", 1, "1", "2024-03-05");
    s += order("20240305003", "P30", "E9", "A", 100, 0, 0, "1", 1, "1", "2024-03-05");
    // Today's night-shift order on E2, the only one the E2 button leaves.
    s += order("20240305004", "P10", "E2", "A", 80, 0, 0, "1", 3, "0", "2024-03-05");
    // The running order's job has a bigger crew than the order.
    s += QStringLiteral("INSERT INTO P_SANGSAN_MASTER (op_seq_sub, seq, employee_no, employee_su) "
                        "VALUES ('20240302001001', '20240302001001', 'W1', 4);\n");
    return s;
}

class WorkListTest : public TerminalTest {
protected:
    void SetUp() override {
        TerminalTest::SetUp();
        // The clock is fixed before the database and any list exist, so "today" is 2024-03-05 in
        // every query and label.
        Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
        createPlantDatabase(QStringLiteral("MES_TALVEN"), plant());
        ASSERT_TRUE(gfDB_OPEN());
    }

    // One text per row: order number, shift, state, crew, produced as shown.
    static QStringList rows(const frm_S_jakupjisi_list& l) {
        QStringList out;
        const clsSpread& s = *l.spread();
        // Grid rows are 1-based.
        for (int r = 1; r <= s.MaxRows(); ++r) {
            QStringList cells;
            for (const char* id : {"작업지시번호", "구분", "완료여부", "작업인원", "생산수량"})
                cells << s.TextWithColID(QString::fromUtf8(id), r);
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }

    // isHidden is used instead of isVisible because the list is often never shown, and then no
    // button counts as visible.
    static QStringList shownCaptions(const QList<QPushButton*>& buttons) {
        QStringList out;
        for (const QPushButton* b : buttons)
            if (!b->isHidden())
                out << b->text();
        return out;
    }
    static QStringList processCaptions(const frm_S_jakupjisi_list& l) {
        return shownCaptions({l.btnEquipment.begin(), l.btnEquipment.end()});
    }
    static QStringList equipmentCaptions(const frm_S_jakupjisi_list& l) {
        return shownCaptions({l.btnEquipment2.begin(), l.btnEquipment2.end()});
    }
    // The captions of the orange buttons of a bank.
    static QStringList orange(const QList<QPushButton*>& buttons) {
        QStringList out;
        for (const QPushButton* b : buttons)
            if (ButtonColor::of(b) == ButtonColor::selected())
                out << b->text();
        return out;
    }
    static QStringList orangeProcesses(const frm_S_jakupjisi_list& l) {
        return orange({l.btnEquipment.begin(), l.btnEquipment.end()});
    }
    static QStringList orangeEquipment(const frm_S_jakupjisi_list& l) {
        return orange({l.btnEquipment2.begin(), l.btnEquipment2.end()});
    }

    // row is a 1-based grid row, while the model index is 0-based. The click lands at the centre
    // of the 구분 cell. The list must be shown for visualRect to be valid, which choose() ensures.
    static void clickRow(frm_S_jakupjisi_list& l, int row) {
        const int col = l.spread()->ColumnNumber(QStringLiteral("구분"));
        const QRect cell = l.ss->visualRect(l.ss->model()->index(row - 1, col - 1));
        ASSERT_TRUE(cell.isValid());
        QTest::mouseClick(l.ss->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // Row and column are 1-based, as in the grid.
    static QColor rowColour(const frm_S_jakupjisi_list& l, int row, int col) {
        return l.ss->model()->index(row - 1, col - 1).data(Qt::BackgroundRole).value<QColor>();
    }
};
} // namespace

TEST_F(WorkListTest, ListsTodaysAndYesterdaysOrdersAndOlderRunningOnesColouredByState) {
    frm_S_jakupjisi_list list;
    // The day before yesterday: only the running order; quantity 0 and the other PC's
    // equipment never. A NULL shift shows as day shift; the crew of a running order is its
    // job's.
    EXPECT_EQ(rows(list), (QStringList{QStringLiteral("20240302001|야간|진행중|4|120"),
                                       QStringLiteral("20240304001|주간|완료|1|200"),
                                       QStringLiteral("20240305001|주간|미완료|2|0"),
                                       QStringLiteral("20240305004|야간|미완료|3|0")}));
    const int last = list.spread()->MaxCols();
    // Both the first and last columns are checked, so the colour covers the whole row. The running
    // order is green, the finished one is (255,128,128), and the waiting one is neither.
    for (int col : {1, last}) {
        EXPECT_EQ(rowColour(list, 1, col), QColor(0, 192, 0));
        EXPECT_EQ(rowColour(list, 2, col), QColor(255, 128, 128));
        EXPECT_NE(rowColour(list, 3, col), QColor(255, 128, 128));
        EXPECT_NE(rowColour(list, 3, col), QColor(0, 192, 0));
    }
    // The grid shows the quantity with a thousands separator, while the selection keeps the raw
    // 1500.
    EXPECT_EQ(list.spread()->TextWithColID(QStringLiteral("작업지시수량"), 3),
              QStringLiteral("1,500"));
    // The mold number comes from B_METALLIC through the row's product B.
    EXPECT_EQ(list.spread()->TextWithColID(QStringLiteral("금형번호"), 2), QStringLiteral("M-B1"));
    EXPECT_EQ(processCaptions(list), (QStringList{QStringLiteral("프레스"), QStringLiteral("사출"),
                                                  QStringLiteral("조립")}));
    // The Tag property holds the process code behind a caption.
    EXPECT_EQ(list.btnEquipment[0]->property("Tag").toString(), QStringLiteral("P10"));
    EXPECT_TRUE(orangeProcesses(list).isEmpty());
    EXPECT_TRUE(equipmentCaptions(list).isEmpty());
    EXPECT_EQ(ButtonColor::of(list.btnFind), ButtonColor::selected());
    EXPECT_EQ(ButtonColor::of(list.btnJakupJisi), ButtonColor::selected());
    EXPECT_EQ(list.lblWC_name->text(), QStringLiteral("작업 전체조회"));
    EXPECT_EQ(list.lblDate->text(), QStringLiteral("2024-03-05"));
    EXPECT_EQ(list.lblTime->text(), QStringLiteral("14:07:09"));
    // Calling the timer slot directly after moving the clock past midnight shows that the date
    // label updates too, not only the time.
    Clock::setFixed(QDateTime(QDate(2024, 3, 6), QTime(0, 0, 1)));
    list.Timer1_Timer();
    EXPECT_EQ(list.lblDate->text() + QLatin1Char(' ') + list.lblTime->text(),
              QStringLiteral("2024-03-06 00:00:01"));
    // Screens the navigator does not reach have no button on the list.
    for (const QPushButton* b :
         {list.btnDayReport, list.btnBadList, list.btnBigadongList, list.btnJakupList})
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
    EXPECT_TRUE(windows.isEmpty());
}

TEST_F(WorkListTest, ProcessAndEquipmentButtonsNarrowTheList) {
    frm_S_jakupjisi_list list;
    // The first process button is 프레스 (P10), following the caption order checked in the previous
    // test.
    QTest::mouseClick(list.btnEquipment[0], Qt::LeftButton);
    EXPECT_EQ(orangeProcesses(list), QStringList{QStringLiteral("프레스")});
    EXPECT_EQ(ButtonColor::of(list.btnFind), ButtonColor::unselected());
    EXPECT_EQ(list.lblWC_name->text(), QStringLiteral("프레스"));
    EXPECT_EQ(list.lvJakup_procode + list.lvJakup_proname, QStringLiteral("P10프레스"));
    // The equipment bank shows only the chosen process's machines on this terminal.
    EXPECT_EQ(equipmentCaptions(list),
              (QStringList{QStringLiteral("프레스 1호기"), QStringLiteral("프레스 2호기")}));
    EXPECT_TRUE(orangeEquipment(list).isEmpty());
    // The process's orders, with the order's own crew size.
    EXPECT_EQ(rows(list), (QStringList{QStringLiteral("20240302001|야간|진행중|1|120"),
                                       QStringLiteral("20240305001|주간|미완료|2|0"),
                                       QStringLiteral("20240305004|야간|미완료|3|0")}));

    // The second equipment button is E2.
    QTest::mouseClick(list.btnEquipment2[1], Qt::LeftButton);
    EXPECT_EQ(orangeEquipment(list), QStringList{QStringLiteral("프레스 2호기")});
    EXPECT_EQ(list.lblWC_name->text(), QStringLiteral("프레스 (프레스 2호기)"));
    EXPECT_EQ(list.lvJakup_equipcode + list.lvJakup_equipname, QStringLiteral("E2프레스 2호기"));
    // Of E2's orders, the zero-quantity one and the older finished one are still filtered out.
    EXPECT_EQ(rows(list), QStringList{QStringLiteral("20240305004|야간|미완료|3|0")});

    // Another process with one machine: the second equipment button goes away.
    QTest::mouseClick(list.btnEquipment[1], Qt::LeftButton);
    EXPECT_EQ(equipmentCaptions(list), QStringList{QStringLiteral("사출기")});
    // Changing the process clears the equipment choice.
    EXPECT_FALSE(list.selection().equipmentSelected);

    // "All" clears the filter but keeps the values registration reads.
    QTest::mouseClick(list.btnFind, Qt::LeftButton);
    EXPECT_EQ(list.spread()->MaxRows(), 4);
    EXPECT_TRUE(equipmentCaptions(list).isEmpty());
    EXPECT_TRUE(orangeProcesses(list).isEmpty());
    EXPECT_EQ(list.lblWC_name->text(), QStringLiteral("작업 전체조회"));
    // The values stay on P20 from the last process click and on E2 from the earlier equipment
    // click.
    EXPECT_EQ(list.lvJakup_procode + list.lvJakup_equipcode, QStringLiteral("P20E2"));
    const ListSelection s = list.selection();
    EXPECT_FALSE(s.processSelected);
    EXPECT_FALSE(s.equipmentSelected);
}

TEST_F(WorkListTest, RowClickSelectsItsProcessAndEquipmentWithoutReloading) {
    frm_S_jakupjisi_list list;
    list.show();
    QTest::mouseClick(list.btnEquipment[2], Qt::LeftButton); // assembly: no order here
    QTest::mouseClick(list.btnFind, Qt::LeftButton);
    // A new order after the load: a reload would show it.
    ASSERT_TRUE(gfEXEC_SQL(
        order("20240305009", "P20", "E3", "A", 5, 0, 0, "1", 1, "1", "2024-03-05"), QString()));
    // Row 2 is yesterday's finished order on E3.
    clickRow(list, 2);
    // The order inserted above is not listed, so the row click did not reload.
    EXPECT_EQ(list.spread()->MaxRows(), 4);
    EXPECT_EQ(orangeProcesses(list), QStringList{QStringLiteral("사출")});
    // A row click fills the equipment bank with the row's machine alone, not with every machine of
    // its process.
    EXPECT_EQ(equipmentCaptions(list), QStringList{QStringLiteral("사출기")});
    EXPECT_EQ(orangeEquipment(list), QStringList{QStringLiteral("사출기")});
    EXPECT_EQ(list.lblWC_name->text(), QStringLiteral("사출 (사출기)"));
    EXPECT_EQ(ButtonColor::of(list.btnFind), ButtonColor::unselected());
    // Registration gets what the banks show, not the earlier process button.
    EXPECT_EQ(list.lvJakup_procode + list.lvJakup_equipcode, QStringLiteral("P20E3"));

    ListSelection s = list.selection();
    EXPECT_TRUE(s.processSelected);
    EXPECT_TRUE(s.equipmentSelected);
    EXPECT_EQ(s.rowCount, 4);
    EXPECT_EQ(s.prodNo + QLatin1Char('/') + s.seq, QStringLiteral("20240304001/20240304001001"));
    EXPECT_EQ(s.state, QStringLiteral("완료"));
    EXPECT_EQ(s.processCode + s.equipmentCode + s.productCode, QStringLiteral("P20E3B"));
    EXPECT_EQ(s.jisiDate, QStringLiteral("2024-03-04"));
    EXPECT_EQ(s.moldNo, QStringLiteral("M-B1"));
    EXPECT_EQ(s.employeeNo, QStringLiteral("W1"));

    // Row 3 is 20240305001 on E1. Only 프레스 1호기 is offered, although the process has two machines.
    clickRow(list, 3);
    s = list.selection();
    EXPECT_EQ(orangeProcesses(list), QStringList{QStringLiteral("프레스")});
    EXPECT_EQ(equipmentCaptions(list), QStringList{QStringLiteral("프레스 1호기")});
    EXPECT_EQ(list.lblWC_name->text(), QStringLiteral("프레스 (프레스 1호기)"));
    EXPECT_EQ(s.orderQty, QStringLiteral("1500")); // shown as 1,500
    EXPECT_EQ(s.employeeSu, QStringLiteral("2"));
    EXPECT_EQ(s.state, QStringLiteral("미완료"));
}

TEST_F(WorkListTest, ProcessButtonsFollowTheProcessesOfThisTerminal) {
    // n = 0 leaves every process button hidden. Larger n are capped at kProcessButtons.
    for (int n : {0, 3, 35, 36}) {
        SCOPED_TRACE(n);
        QString data;
        // Codes are zero-padded to two digits (5 → Q05). The captions below show the processes in
        // code order, from 공정01.
        for (int i = 1; i <= n; ++i)
            data += QStringLiteral(
                        "INSERT INTO B_PROCESS (process_code, process_name) VALUES ('Q%1', "
                        "N'공정%1');\n"
                        "INSERT INTO B_EQUIPMENT (equipment_code, equipment_name, process_code, "
                        "ipaddress) VALUES ('X%1', N'설비%1', 'Q%1', '10.0.0.5');\n"
                        "INSERT INTO B_EQUIPMENT_TIME (equipment_code, process_code, product_code) "
                        "VALUES ('X%1', 'Q%1', 'A');\n")
                        .arg(i, 2, 10, QLatin1Char('0'));
        // One more process on another PC.
        data += QStringLiteral(
            "INSERT INTO B_PROCESS (process_code, process_name) VALUES ('Z', N'다른 PC');\n"
            "INSERT INTO B_EQUIPMENT (equipment_code, process_code, ipaddress) VALUES ('Y', 'Z', "
            "'10.0.0.9');\n"
            "INSERT INTO B_EQUIPMENT_TIME (equipment_code, process_code, product_code) VALUES "
            "('Y', 'Z', 'A');\n");
        // A separate database name for each n keeps the iterations' data apart. It is reopened
        // before the list is built.
        createPlantDatabase(QStringLiteral("MES_N%1").arg(n), data);
        ASSERT_TRUE(gfDB_OPEN());
        frm_S_jakupjisi_list list;
        const int shown = std::min(n, frm_S_jakupjisi_list::kProcessButtons);
        const QStringList captions = processCaptions(list);
        ASSERT_EQ(captions.size(), shown);
        // Exactly the buttons past the shown count are hidden.
        for (int i = 0; i < frm_S_jakupjisi_list::kProcessButtons; ++i)
            EXPECT_EQ(list.btnEquipment[std::size_t(i)]->isHidden(), i >= shown) << i;
        if (shown > 0) {
            EXPECT_EQ(captions.first(), QStringLiteral("공정01"));
            EXPECT_EQ(captions.last(),
                      QStringLiteral("공정%1").arg(shown, 2, 10, QLatin1Char('0')));
        }
        // These databases hold no orders, so the grid is empty.
        EXPECT_EQ(list.spread()->MaxRows(), 0);
    }
}

TEST_F(WorkListTest, ExitEndsTheProgramOnlyAfterYes) {
    struct Case {
        QString press; // empty: the dialog is closed without a button
        QList<int> ends;
    };
    // Only pressing Command14 records an end, with code 0. Command1 and closing the dialog end
    // nothing.
    const Case cases[] = {
        {QStringLiteral("Command14"), {0}}, {QStringLiteral("Command1"), {}}, {QString(), {}}};
    // One list serves all cases, so each exit attempt must leave it usable.
    frm_S_jakupjisi_list list;
    for (const Case& c : cases) {
        // Clearing the windows leaves each case only its own dialog to check.
        windows.clear();
        // A fresh list, not a cleared one: Qt 6.4 compares an empty list that keeps its
        // storage with one that has none by handing memcmp a null pointer.
        ends = {};
        // c is captured by reference and answer is replaced in each pass, so the dialog always
        // gets the current case's button.
        answer = [&c](QDialog& d) {
            if (!c.press.isEmpty())
                press(d, c.press);
        };
        QTest::mouseClick(list.btnExit, Qt::LeftButton);
        ASSERT_EQ(windows.size(), 1);
        EXPECT_EQ(windows[0].window, QStringLiteral("frm_MSG_002"));
        EXPECT_EQ(windows[0].text, QStringLiteral("정말로 종료하시겠습니까?"));
        // The navigator records the end instead of leaving the loop, so the test keeps running
        // after code 0.
        EXPECT_EQ(ends, c.ends) << c.press.toStdString();
    }
}

TEST_F(WorkListTest, CountdownFlagReachesThePublicMember) {
    frm_S_jakupjisi_list list;
    EXPECT_FALSE(list.lvStartPop);
    // Setting it by name reaches the member only because it is declared as a Qt property; a
    // dynamic property would leave the member false.
    list.setProperty("lvStartPop", true);
    EXPECT_TRUE(list.lvStartPop);
}

namespace {
class ListActionsTest : public WorkListTest {
protected:
    // Gives the first column of the first row as text.
    static QString value(const QString& sql) { return gfGET_VALUE(sql, QString()).toString(); }
    void choose(frm_S_jakupjisi_list& list, int row) {
        list.show();
        clickRow(list, row);
    }
};
} // namespace

TEST_F(ListActionsTest, StartWritesTheRunAndMarksTheOrderRunningWithoutReloading) {
    // The apostrophe must reach P_SANGSAN_MASTER unchanged, so the insert has to quote it.
    gsUSER_ID = QStringLiteral("O'NEIL");
    frm_S_jakupjisi_list list;
    choose(list, 4); // 20240305004 on E2, waiting
    QTest::mouseClick(list.btnStart, Qt::LeftButton);
    EXPECT_TRUE(windows.isEmpty()) << windowTexts().join(QLatin1Char('/')).toStdString();
    // The new job gets the first job number of 2024-03-05, since the only existing job belongs to
    // 2024-03-02. The job records the order's machine E2 and the user.
    EXPECT_EQ(value(QStringLiteral("SELECT op_seq_sub + '|' + equipment_code + '|' + user_id FROM "
                                   "P_SANGSAN_MASTER WHERE seq = '20240305004001'")),
              QStringLiteral("20240305001001|E2|O'NEIL"));
    EXPECT_EQ(value(QStringLiteral("SELECT end_yn FROM B_JAKUPJISI_MASTER WHERE prod_no = "
                                   "'20240305004'")),
              QStringLiteral("2"));
    // The database says running, but the grid still shows 미완료 because the list was not reloaded.
    EXPECT_EQ(list.spread()->TextWithColID(QStringLiteral("완료여부"), 4),
              QStringLiteral("미완료"));
}

TEST_F(ListActionsTest, StartRefusalsReachTheWorker) {
    struct Case {
        int row; // 0: no row clicked
        QString message;
    };
    // With no row there is no process. Row 1 is the running order and row 2 the finished one.
    const Case cases[] = {{0, QStringLiteral("공정을 먼저 선택하십시오.")},
                          {1, QStringLiteral("이미 진행중인 작업입니다.")},
                          {2, QStringLiteral("이미 완료된 작업입니다.")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        windows.clear();
        // A fresh list per case keeps an earlier selection from carrying over.
        frm_S_jakupjisi_list list;
        if (c.row > 0)
            choose(list, c.row);
        QTest::mouseClick(list.btnStart, Qt::LeftButton);
        ASSERT_EQ(windows.size(), 1);
        EXPECT_EQ(windows[0].window, QStringLiteral("frm_MSG_001"));
        EXPECT_EQ(windows[0].text, c.message);
    }
    // Only the seeded job remains, so no refusal wrote a job.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM P_SANGSAN_MASTER")), QStringLiteral("1"));
}

TEST_F(ListActionsTest, CancelDeletesAWaitingOrderAndReloadsTheList) {
    frm_S_jakupjisi_list list;
    // The refusal comes first in windowTexts below.
    choose(list, 1); // running: refused
    QTest::mouseClick(list.btnCancel, Qt::LeftButton);
    choose(list, 3); // 20240305001, waiting
    QTest::mouseClick(list.btnCancel, Qt::LeftButton);
    EXPECT_EQ(windowTexts(), (QStringList{QStringLiteral("이미 진행,완료 된 품번입니다."),
                                          QStringLiteral("작업취소가 완료되었습니다.")}));
    // The waiting order is gone, while the refused running order remains.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM B_JAKUPJISI_MASTER WHERE prod_no IN "
                                   "('20240305001', '20240302001')")),
              QStringLiteral("1"));
    // Cancelling reloads the whole list: three rows and the "all" view selected.
    EXPECT_EQ(rows(list).size(), 3);
    EXPECT_EQ(ButtonColor::of(list.btnFind), ButtonColor::selected());
    EXPECT_EQ(list.lblWC_name->text(), QStringLiteral("작업 전체조회"));
}

TEST_F(ListActionsTest, RegisterOpensWorkOrderCreationForTheShownSelection) {
    frm_S_jakupjisi_list list;
    QTest::mouseClick(list.btnJakup, Qt::LeftButton);
    // Without a process chosen, registration refuses and opens no creation screen.
    EXPECT_EQ(windowTexts(), QStringList{QStringLiteral("공정을 먼저 선택하십시오.")});
    EXPECT_EQ(list.findChild<QWidget*>(QStringLiteral("frm_S_Jakup")), nullptr);
    // 사출 is chosen first, so the test can show that the row click's process replaces it.
    QTest::mouseClick(list.btnEquipment[1], Qt::LeftButton); // 사출
    QTest::mouseClick(list.btnFind, Qt::LeftButton);
    choose(list, 1); // the running press order: the banks now show 프레스 (프레스 1호기)
    QTest::mouseClick(list.btnJakup, Qt::LeftButton);
    auto* screen = list.findChild<QWidget*>(QStringLiteral("frm_S_Jakup"));
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isVisible());
    QStringList boxes;
    for (const char* name :
         {"txtprocess_code", "txtprocess_name", "txtequipment_code", "txtequipment_name"})
        boxes << screen->findChild<QLineEdit*>(QLatin1String(name))->text();
    // The creation screen receives the process and machine that the banks show after the row
    // click, not the earlier 사출 button.
    EXPECT_EQ(boxes, (QStringList{QStringLiteral("P10"), QStringLiteral("프레스"),
                                  QStringLiteral("E1"), QStringLiteral("프레스 1호기")}));
}

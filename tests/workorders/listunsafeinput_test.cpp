// The work order list over master data whose codes and names hold hostile texts: its banks,
// its row click and its start, reopen and cancel read and write only the intended rows.
#include "core/modbas.h"
#include "core/moddb.h"
#include "core/platform/clock.h"
#include "tests/support/hostiletexts.h"
#include "tests/support/tablesnapshot.h"
#include "tests/workorders/terminalfixture.h"
#include "ui/common/clsspread.h"
#include "ui/common/spreadview.h"
#include "workorders/frm_s_jakupjisi_list.h"

namespace {
// Wraps v as an N'...' literal with every single quote doubled, so O'N becomes N'O''N'. QString(v)
// makes a copy because replace changes the string in place.
QString lit(const QString& v) {
    return QStringLiteral("N'") + QString(v).replace(QLatin1Char('\''), QStringLiteral("''")) +
           QLatin1Char('\'');
}

// One terminal (10.0.0.5) with one process, two machines, one product with a mould and one
// worker, every code and name built from the text h. Two waiting orders of today on the first
// machine, yesterday's running order on the second.
QString plant(const QString& h) {
    // Each code is its letter prefix plus h. n, the bare text, serves as every name and also as
    // the car code, pumbun, eono and standard.
    const QString p = lit(QStringLiteral("P") + h), e = lit(QStringLiteral("E") + h),
                  f = lit(QStringLiteral("F") + h), a = lit(QStringLiteral("A") + h),
                  w = lit(QStringLiteral("W") + h), n = lit(h);
    // The multi-argument arg() fills all markers in one pass, so a % sequence inside h is not
    // replaced again.
    QString s =
        QStringLiteral("INSERT INTO B_PROCESS (process_code, process_name) VALUES (%1, %2);\n"
                       "INSERT INTO B_CAR (car_code, car_name) VALUES (%2, %2);\n"
                       "INSERT INTO B_PRODUCT_MASTER (product_code, pumbun, product_name, "
                       "car_code, eono, standard) VALUES (%3, %2, %2, %2, %2, %2);\n"
                       "INSERT INTO B_METALLIC (mold_no, product_code) VALUES (%4, %3);\n"
                       "INSERT INTO B_EMPLOYEE (employee_no, employee_name) VALUES "
                       "(%5, %2);\n")
            .arg(p, n, a, lit(QStringLiteral("M") + h), w);
    // Both machines sit on the same process and terminal address, and both may make the product.
    for (const QString& machine : {e, f})
        s += QStringLiteral("INSERT INTO B_EQUIPMENT (equipment_code, equipment_name, "
                            "process_code, ipaddress) VALUES (%1, %2, %3, '10.0.0.5');\n"
                            "INSERT INTO B_EQUIPMENT_TIME (equipment_code, process_code, "
                            "product_code) VALUES (%1, %3, %4);\n")
                 .arg(machine, n, p, a);
    // Each row gives prod_no, machine letter, end_yn and jisi_date. The two rows with 1 are
    // today's waiting orders on E, and the row with 2 is yesterday's running order on F. seq is
    // prod_no with 001 appended.
    const char* const orders[][4] = {{"20240305001", "E", "1", "2024-03-05"},
                                     {"20240305002", "E", "1", "2024-03-05"},
                                     {"20240304001", "F", "2", "2024-03-04"}};
    for (const auto& o : orders)
        s += QStringLiteral("INSERT INTO B_JAKUPJISI_MASTER (prod_no, seq, process_code, "
                            "equipment_code, product_code, order_qty, qty, bad_qty, end_yn, "
                            "employee_su, employee_no, jisi_date) VALUES ('%1', '%8', %2, %3, "
                            "%4, 100, 0, 0, '%5', 2, %6, '%7');\n")
                 .arg(QLatin1String(o[0]), p, lit(QLatin1String(o[1]) + h), a, QLatin1String(o[2]),
                      w, QLatin1String(o[3]), QLatin1String(o[0]) + QStringLiteral("001"));
    // The running order already has its run, keyed by its seq, with the same codes and two
    // workers.
    s += QStringLiteral("INSERT INTO P_SANGSAN_MASTER (op_seq_sub, seq, process_code, "
                        "equipment_code, product_code, employee_no, employee_su) VALUES "
                        "('20240304001001', '20240304001001', %1, %2, %3, %4, 2);\n")
             .arg(p, f, a, w);
    return s;
}

// These are the tables the plant fills; comparing snapshots of them shows which tables an action
// changed.
const QStringList kTables = {
    QStringLiteral("B_PROCESS"),        QStringLiteral("B_CAR"),
    QStringLiteral("B_PRODUCT_MASTER"), QStringLiteral("B_METALLIC"),
    QStringLiteral("B_EMPLOYEE"),       QStringLiteral("B_EQUIPMENT"),
    QStringLiteral("B_EQUIPMENT_TIME"), QStringLiteral("B_JAKUPJISI_MASTER"),
    QStringLiteral("P_SANGSAN_MASTER")};

class ListUnsafeInputTest : public TerminalTest {
protected:
    void SetUp() override {
        TerminalTest::SetUp();
        // Fixing the clock at 2024-03-05 09:00 makes the 0305 orders today's and the 0304 order
        // yesterday's.
        Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
        // Each report opening is appended to openings, so the test can read what reached the
        // report screen.
        navigator.report = [this](const ReportOpening& o) { openings << o; };
    }

    static TableRows snapshot() { return snapshotTables(kTables, &TestEnv::checkRows); }

    // Returns the first visible button of the bank whose Tag property equals tag, or nullptr.
    // Hidden buttons never match.
    static QPushButton* taggedButton(const QList<QPushButton*>& bank, const QString& tag) {
        for (QPushButton* b : bank)
            if (!b->isHidden() && b->property("Tag").toString() == tag)
                return b;
        return nullptr;
    }

    // Clicks the centre of the order row's 구분 cell through the viewport, as a user would.
    // ColumnNumber and the rows count from 1 while the model counts from 0. A missing row is
    // recorded as a failure without stopping the test.
    static void clickOrder(frm_S_jakupjisi_list& l, const QString& prodNo) {
        const clsSpread& s = *l.spread();
        for (int r = 1; r <= s.MaxRows(); ++r) {
            if (s.TextWithColID(QStringLiteral("작업지시번호"), r) != prodNo)
                continue;
            const int col = s.ColumnNumber(QStringLiteral("구분"));
            const QRect cell = l.ss->visualRect(l.ss->model()->index(r - 1, col - 1));
            QTest::mouseClick(l.ss->viewport(), Qt::LeftButton, {}, cell.center());
            return;
        }
        ADD_FAILURE() << "no row " << prodNo.toStdString();
    }

    QList<ReportOpening> openings;
};
} // namespace

TEST_F(ListUnsafeInputTest, BanksRowsAndActionsOverHostileMasterData) {
    int i = 0;
    // Each hostile text gets its own database (plant1, plant2 and so on) and cleared recorders, so
    // no pass sees another pass's rows or messages.
    for (const QString& h : hostileTexts()) {
        SCOPED_TRACE(h.left(40).toStdString());
        windows.clear();
        openings.clear();
        notifier.shown.clear();
        createPlantDatabase(QStringLiteral("plant%1").arg(++i), plant(h));
        ASSERT_TRUE(gfDB_OPEN());
        // This snapshot, taken before any action, is the base for the later changed-tables check.
        const TableRows before = snapshot();
        const QString p = QStringLiteral("P") + h, e = QStringLiteral("E") + h;
        const QString a = QStringLiteral("A") + h, w = QStringLiteral("W") + h;

        frm_S_jakupjisi_list list;
        list.show();
        // All three orders are listed before any bank is used.
        EXPECT_EQ(list.spread()->MaxRows(), 3);
        QPushButton* process =
            taggedButton({list.btnEquipment.begin(), list.btnEquipment.end()}, p);
        ASSERT_NE(process, nullptr);
        // The process button carries the code as its tag and the name, the bare text, as its
        // label.
        EXPECT_EQ(process->text(), h);
        QTest::mouseClick(process, Qt::LeftButton);
        // Both machines belong to the chosen process, so choosing it still lists all three orders.
        EXPECT_EQ(list.spread()->MaxRows(), 3);
        QPushButton* machine =
            taggedButton({list.btnEquipment2.begin(), list.btnEquipment2.end()}, e);
        ASSERT_NE(machine, nullptr);
        QTest::mouseClick(machine, Qt::LeftButton);
        // Choosing machine E leaves only its two waiting orders.
        EXPECT_EQ(list.spread()->MaxRows(), 2);
        QTest::mouseClick(list.btnFind, Qt::LeftButton);

        // Start the first waiting order: its run carries the codes as written.
        clickOrder(list, QStringLiteral("20240305001"));
        EXPECT_EQ(list.lvJakup_procode + QLatin1Char('|') + list.lvJakup_equipcode,
                  p + QLatin1Char('|') + e);
        QTest::mouseClick(list.btnStart, Qt::LeftButton);
        // Starting changes exactly the order table and the run table, and the new run row is keyed
        // by the order's seq.
        EXPECT_EQ(changedTables(before, snapshot()),
                  (QStringList{QStringLiteral("B_JAKUPJISI_MASTER"),
                               QStringLiteral("P_SANGSAN_MASTER")}));
        EXPECT_EQ(checkRows(QStringLiteral("SELECT process_code, equipment_code, product_code, "
                                           "employee_no FROM P_SANGSAN_MASTER WHERE seq = "
                                           "'20240305001001'")),
                  QStringList({p, e, a, w}).join(QLatin1Char('|')));

        // Reopen yesterday's running order: its run and mould reach the report screen.
        clickOrder(list, QStringLiteral("20240304001"));
        // By this point the list must show yesterday's order on machine F again; otherwise
        // clickOrder records a failure.
        QTest::mouseClick(list.btnDayReport, Qt::LeftButton);
        // The first opening came from the start above, and the second is this reopen.
        ASSERT_EQ(openings.size(), 2);
        EXPECT_EQ(openings[1].opSeqSub, QStringLiteral("20240304001001"));
        EXPECT_EQ(openings[1].moldNo, QStringLiteral("M") + h);
        EXPECT_EQ(openings[1].equipmentCode, QStringLiteral("F") + h);

        // Cancel the other waiting order: that row and no other goes.
        clickOrder(list, QStringLiteral("20240305002"));
        QTest::mouseClick(list.btnCancel, Qt::LeftButton);
        EXPECT_EQ(windowTexts(), QStringList{QStringLiteral("작업취소가 완료되었습니다.")});
        // The cancelled order's row is gone, while the started order now reads end_yn 2 next to
        // yesterday's running order.
        EXPECT_EQ(checkRows(QStringLiteral("SELECT prod_no, end_yn FROM B_JAKUPJISI_MASTER "
                                           "ORDER BY prod_no")),
                  QStringLiteral("20240304001|2;20240305001|2"));
        EXPECT_EQ(list.spread()->MaxRows(), 2);
        // The worker table still holds exactly its one worker, W followed by the text.
        EXPECT_EQ(checkRows(QStringLiteral("SELECT employee_no FROM B_EMPLOYEE")), w);
        EXPECT_TRUE(notifier.shown.isEmpty())
            << notifier.texts().join(QLatin1Char('\n')).toStdString();
    }
}

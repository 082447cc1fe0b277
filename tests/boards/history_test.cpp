// The three terminal history screens against a small plant: what each lists for this PC and
// today, the process buttons and their filters, the production history's date picker, the
// navigation between the screens and the exit question.
#include "boards/frm_s_report_badqty.h"
#include "boards/frm_s_report_bigadong.h"
#include "boards/frm_s_report_sangsan.h"
#include "boards/historyscreens.h"
#include "core/moddb.h"
#include "core/platform/clock.h"
#include "tests/workorders/terminalfixture.h"
#include "ui/common/buttoncolor.h"
#include "ui/common/clsspread.h"
#include "ui/common/screenlocator.h"
#include "ui/common/spreadview.h"
#include "workorders/frm_s_jakupjisi_list.h"

#include <QDateEdit>
#include <QFile>
#include <QLabel>

namespace {
// Today is 2024-03-05; this terminal is 10.0.0.5. Processes: 사출 (E3), 조립 (E4) and 프레스
// (E1) here, E9 on another PC. The press order is today's and finished; the injection order
// dates from three days ago and still runs; the assembly order of that day is finished.
QString plant() {
    // end_yn '3' marks a finished order and '2' a running one. Defects: 10 on E1, 3 on E3 and 1 on
    // the other PC's E9. Downtime: today 12 min on E1, an open stop on E3 with no code, end or
    // minutes, yesterday 30 min on E1, and 5 min on E9. Production: press 1200 good and 10 bad,
    // injection 40 good and 3 bad.
    return QStringLiteral(
        "INSERT INTO B_PROCESS (process_code, process_name) VALUES ('P10', N'프레스');\n"
        "INSERT INTO B_PROCESS (process_code, process_name) VALUES ('P20', N'사출');\n"
        "INSERT INTO B_PROCESS (process_code, process_name) VALUES ('P30', N'조립');\n"
        "INSERT INTO B_EQUIPMENT (equipment_code, equipment_name, process_code, ipaddress) "
        "VALUES ('E1', N'프레스 1호기', 'P10', '10.0.0.5');\n"
        "INSERT INTO B_EQUIPMENT (equipment_code, equipment_name, process_code, ipaddress) "
        "VALUES ('E3', N'사출기', 'P20', '10.0.0.5');\n"
        "INSERT INTO B_EQUIPMENT (equipment_code, equipment_name, process_code, ipaddress) "
        "VALUES ('E4', N'조립라인', 'P30', '10.0.0.5');\n"
        "INSERT INTO B_EQUIPMENT (equipment_code, equipment_name, process_code, ipaddress) "
        "VALUES ('E9', N'원격 프레스', 'P10', '10.0.0.9');\n"
        "INSERT INTO B_CAR (car_code, car_name) VALUES ('C1', N'K5');\n"
        "INSERT INTO B_PRODUCT_TYPE (product_type_code, product_type_name) VALUES ('T1', "
        "N'완제품');\n"
        "INSERT INTO B_PRODUCT_MASTER (product_code, pumbun, product_name, car_code, "
        "product_type_code) VALUES ('A', 'PN-A', N'브라켓', 'C1', 'T1');\n"
        "INSERT INTO B_EMPLOYEE (employee_no, employee_name, pwd) VALUES ('W1', N'김작업', '1');\n"
        "INSERT INTO B_PROCESSBAD (processbad_code, processbad_name) VALUES ('D01', N'버');\n"
        "INSERT INTO B_PROCESSBAD (processbad_code, processbad_name) VALUES ('D02', N'미성형');\n"
        "INSERT INTO B_BIGADONG (bigadong_code, bigadong_name) VALUES ('B01', N'금형교체');\n"
        "INSERT INTO B_JAKUPJISI_MASTER (prod_no, seq, process_code, equipment_code, "
        "product_code, order_qty, end_yn, jisi_date) VALUES "
        "('20240305001', '20240305001001', 'P10', 'E1', 'A', 100, '3', '2024-03-05'), "
        "('20240302001', '20240302001001', 'P20', 'E3', 'A', 300, '2', '2024-03-02'), "
        "('20240302002', '20240302002001', 'P30', 'E4', 'A', 50, '3', '2024-03-02'), "
        "('20240305009', '20240305009001', 'P10', 'E9', 'A', 70, '1', '2024-03-05');\n"
        "INSERT INTO P_SANGSAN_MASTER (prod_no, seq, op_seq, op_seq_sub, process_code, "
        "equipment_code, product_code, jisiqty, qty, bad_qty, jisi_date, jakup_date, edate, "
        "employee_no, lot_no) VALUES "
        "('20240305001', '20240305001001', '20240305001', '20240305001001', 'P10', 'E1', 'A', "
        "100, 1200, 10, '2024-03-05', '2024-03-05', '2024-03-05', 'W1', 'L0305'), "
        "('20240302001', '20240302001001', '20240302001', '20240302001001', 'P20', 'E3', 'A', "
        "300, 40, 3, '2024-03-02', '2024-03-05', NULL, 'W1', NULL), "
        "('20240305009', '20240305009001', '20240305009', '20240305009001', 'P10', 'E9', 'A', "
        "70, 7, 1, '2024-03-05', '2024-03-05', NULL, 'W1', NULL);\n"
        "INSERT INTO P_BADQTY (op_seq_sub, processbad_code, bad_qty, process_code, "
        "equipment_code) VALUES "
        "('20240305001001', 'D01', 10, 'P10', 'E1'), ('20240302001001', 'D02', 3, 'P20', 'E3'), "
        "('20240305009001', 'D01', 1, 'P10', 'E9');\n"
        "INSERT INTO P_BIGADONG (op_seq_sub, equipment_code, bigadong_code, biga_date, stime, "
        "etime, min) VALUES "
        "('20240305001001', 'E1', 'B01', '2024-03-05', '08:10', '08:22', 12), "
        "('20240302001001', 'E3', '', '2024-03-05', '09:40', NULL, NULL), "
        "('20240305001001', 'E1', 'B01', '2024-03-04', '15:00', '15:30', 30), "
        "('20240305009001', 'E9', 'B01', '2024-03-05', '07:00', '07:05', 5);\n");
}

// One text per row, the cells of the given column IDs joined by '|'.
QStringList rows(const HistoryFrame& screen, const QStringList& ids) {
    // Rows run from 1 to MaxRows, so an empty grid gives an empty list; each listed cell is read
    // through its column ID, so column order on the screen does not matter.
    QStringList out;
    const clsSpread& s = *screen.spread();
    for (int r = 1; r <= s.MaxRows(); ++r) {
        QStringList cells;
        for (const QString& id : ids)
            cells << s.TextWithColID(id, r);
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

// Uses isHidden rather than isVisible, so the check also works on screens that were never shown;
// buttons keep their array order, which is what the tests index into.
QStringList shownProcesses(const HistoryFrame& screen) {
    QStringList out;
    for (const QPushButton* b : screen.btnEquipment)
        if (!b->isHidden())
            out << b->text() + QLatin1Char('/') + b->property("Tag").toString();
    return out;
}

// Sorting the names makes the result independent of the order of findChildren.
QStringList orange(const HistoryFrame& screen) {
    QStringList out;
    for (const QPushButton* b : screen.findChildren<QPushButton*>())
        if (ButtonColor::of(b) == ButtonColor::selected())
            out << b->objectName();
    out.sort();
    return out;
}

// A 14:07:09 clock on 2024-03-05 decides "today" for every screen; gfDB_OPEN must succeed before
// any screen is built in a test.
class HistoryTest : public TerminalTest {
protected:
    void SetUp() override {
        TerminalTest::SetUp();
        // Only dates on 2024-03-05 count as today, so yesterday's 30-minute stop falls outside the
        // lists.
        Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
        createPlantDatabase(QStringLiteral("MES_TALVEN"), plant());
        ASSERT_TRUE(gfDB_OPEN());
    }
};
} // namespace

TEST_F(HistoryTest, DefectsOfTodayOnThisTerminalNarrowedByProcess) {
    frm_S_Report_badqty screen;
    const QStringList ids = {QStringLiteral("작업지시번호"), QStringLiteral("공정명"),
                             QStringLiteral("불량코드"), QStringLiteral("불량명"),
                             QStringLiteral("불량수량")};
    // The other PC's defect is never listed.
    EXPECT_EQ(rows(screen, ids).size(), 2);
    // The press defect, 10 of D01 on the finished press order.
    EXPECT_TRUE(rows(screen, ids).contains(QStringLiteral("20240305001|프레스|D01|버|10")));
    EXPECT_TRUE(rows(screen, ids).contains(QStringLiteral("20240302001|사출|D02|미성형|3")));
    // The injection order three days old still runs: its process has a button; the finished
    // assembly order of that day gives none. Buttons in name order.
    EXPECT_EQ(shownProcesses(screen),
              (QStringList{QStringLiteral("사출/P20"), QStringLiteral("프레스/P10")}));
    // Loading lists all processes without marking a filter.
    EXPECT_EQ(orange(screen), QStringList{QStringLiteral("btnBadList")});
    EXPECT_TRUE(screen.lblWC_name->text().isEmpty());
    EXPECT_EQ(screen.lblDate->text() + QLatin1Char(' ') + screen.lblTime->text(),
              QStringLiteral("2024-03-05 14:07:09"));

    // Index 1 is the press button, because buttons come in name order after injection; clicking it
    // filters the list and writes the process name into the label.
    QTest::mouseClick(screen.btnEquipment[1], Qt::LeftButton);
    EXPECT_EQ(rows(screen, ids), QStringList{QStringLiteral("20240305001|프레스|D01|버|10")});
    EXPECT_EQ(orange(screen),
              (QStringList{QStringLiteral("btnBadList"), QStringLiteral("btnEquipment(1)")}));
    EXPECT_EQ(screen.lblWC_name->text(), QStringLiteral("프레스"));

    // Once the old order is finished too, its process loses its button at the next query;
    // the orange mark of the current filter survives the refill.
    gfEXEC_SQL(QStringLiteral("UPDATE B_JAKUPJISI_MASTER SET end_yn = '3' WHERE seq = "
                              "'20240302001001'"),
               QStringLiteral("test"));
    // Clicking requeries the screen; the button list is rebuilt, and only the press button
    // remains.
    QTest::mouseClick(screen.btnEquipment[1], Qt::LeftButton);
    EXPECT_EQ(shownProcesses(screen), QStringList{QStringLiteral("프레스/P10")});
    EXPECT_TRUE(windows.isEmpty());
}

TEST_F(HistoryTest, DowntimeOfTodayIncludesTheOpenStop) {
    frm_S_Report_bigadong screen;
    const QStringList ids = {QStringLiteral("공정명"), QStringLiteral("설비명"),
                             QStringLiteral("비가동명"), QStringLiteral("경과시간")};
    // Yesterday's stop and the other PC's are not listed; the open stop shows its minutes as
    // stored (none yet).
    QStringList all = rows(screen, ids);
    all.sort();
    // The open stop has an empty code and NULL minutes, so its name and elapsed cells are empty.
    EXPECT_EQ(all, (QStringList{QStringLiteral("사출|사출기||"),
                                QStringLiteral("프레스|프레스 1호기|금형교체|12")}));
    EXPECT_EQ(orange(screen), QStringList{QStringLiteral("btnBigadongList")});
    // Index 0 is injection, which leaves only its open stop.
    QTest::mouseClick(screen.btnEquipment[0], Qt::LeftButton);
    EXPECT_EQ(rows(screen, ids), QStringList{QStringLiteral("사출|사출기||")});
    EXPECT_EQ(screen.lblWC_name->text(), QStringLiteral("사출"));
}

TEST_F(HistoryTest, ResultsFollowThePickedDateOnlyAtTheNextQuery) {
    frm_S_Report_Sangsan screen;
    // The picker opens on the fixed clock's date.
    EXPECT_EQ(screen.dtpSt_date->date(), QDate(2024, 3, 5));
    const QStringList ids = {QStringLiteral("작업지시번호"), QStringLiteral("생산실적순번"),
                             QStringLiteral("설비명"),       QStringLiteral("생산수량"),
                             QStringLiteral("양품수량"),     QStringLiteral("성명"),
                             QStringLiteral("종료날짜")};
    // Production 1,210 is 1200 good plus 10 bad, and the figures carry thousands separators. The
    // injection run, worked today but ordered on 03-02, is not listed for today, and neither is
    // the other PC's run.
    EXPECT_EQ(rows(screen, ids),
              QStringList{QStringLiteral(
                  "20240305001|20240305001001|프레스 1호기|1,210|1,200|김작업|2024-03-05")});
    const clsSpread& s = *screen.spread();
    // Without a label port the six label columns and the sequence column are hidden; ColumnNumber
    // counts from 1 while isColumnHidden counts from 0.
    for (const char* id : {"소포장수량", "소출력수", "바코드소포장", "대포장수량", "대출력수",
                           "바코드대포장", "생산실적순번"})
        EXPECT_TRUE(screen.ss->isColumnHidden(s.ColumnNumber(QString::fromUtf8(id)) - 1)) << id;

    // Changing the date alone does not requery: the list still shows the 03-05 press row.
    screen.dtpSt_date->setDate(QDate(2024, 3, 2));
    EXPECT_EQ(rows(screen, ids).size(), 1);
    EXPECT_TRUE(rows(screen, ids).first().startsWith(QStringLiteral("20240305001|")));
    QTest::mouseClick(screen.btnFind, Qt::LeftButton);
    // 43 is 40 good plus 3 bad; the end date is empty because edate is NULL.
    EXPECT_EQ(rows(screen, ids),
              QStringList{QStringLiteral("20240302001|20240302001001|사출기|43|40|김작업|")});
    EXPECT_EQ(orange(screen),
              (QStringList{QStringLiteral("btnFind"), QStringLiteral("btnJakupList")}));
}

TEST_F(HistoryTest, ArrivingFromAnotherScreenShowsAllProcessesAgain) {
    // Routes the history buttons to the real screens, so that navigation opens or reuses actual
    // windows.
    navigator.history = [](HistoryScreen screen) { HistoryScreens::open(screen); };
    HistoryFrame* defects = HistoryScreens::open(HistoryScreen::Defects);
    // Filtering to injection leaves one defect row, which the return visit below must drop.
    QTest::mouseClick(defects->btnEquipment[0], Qt::LeftButton);
    ASSERT_EQ(defects->spread()->MaxRows(), 1);
    QTest::mouseClick(defects->btnJakupList, Qt::LeftButton);
    auto* results = qobject_cast<HistoryFrame*>(findScreen(QStringLiteral("frm_S_Report_Sangsan")));
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->isVisible());
    // Returning reuses the existing defects screen and reloads it unfiltered: two rows, with the
    // title text in the label.
    QTest::mouseClick(results->btnBadList, Qt::LeftButton);
    EXPECT_EQ(findScreen(QStringLiteral("frm_S_Report_badqty")), defects);
    EXPECT_EQ(defects->spread()->MaxRows(), 2);
    EXPECT_EQ(defects->lblWC_name->text(), QStringLiteral("불량내역 전체조회"));
    // The screen's own button does nothing.
    QTest::mouseClick(defects->btnEquipment[0], Qt::LeftButton);
    QTest::mouseClick(defects->btnBadList, Qt::LeftButton);
    // After the filter click, the screen's own list button leaves the single filtered row in
    // place.
    EXPECT_EQ(defects->spread()->MaxRows(), 1);

    // The work order list shows its history buttons once the navigator reaches them.
    frm_S_jakupjisi_list* list = frm_S_jakupjisi_list::showList();
    ASSERT_FALSE(list->btnBigadongList->isHidden());
    QTest::mouseClick(list->btnBigadongList, Qt::LeftButton);
    QWidget* downtime = findScreen(QStringLiteral("frm_S_Report_bigadong"));
    ASSERT_NE(downtime, nullptr);
    EXPECT_TRUE(downtime->isVisible());
}

TEST_F(HistoryTest, ExitEndsTheProgramOnlyOnExit) {
    frm_S_Report_bigadong screen;
    QTest::mouseClick(screen.btnEquipment[0], Qt::LeftButton);
    // Answering the exit question with Command1 ends nothing and keeps the filtered row.
    answer = [](QDialog& d) { press(d, QStringLiteral("Command1")); };
    QTest::mouseClick(screen.btnExit, Qt::LeftButton);
    EXPECT_TRUE(ends.isEmpty());
    EXPECT_EQ(screen.spread()->MaxRows(), 1);
    // Command14 ends the program with exit code 0.
    answer = [](QDialog& d) { press(d, QStringLiteral("Command14")); };
    QTest::mouseClick(screen.btnExit, Qt::LeftButton);
    EXPECT_EQ(ends, QList<int>{0});
}

TEST_F(HistoryTest, LabelColumnsOfferedWithALabelPort) {
    // Any existing file at the label port path is enough to make the label columns appear.
    const QString port = path(QStringLiteral("ttyLabel"));
    QFile(port).open(QIODevice::WriteOnly);
    // The port must be set before the screen is built, since column visibility is decided at
    // construction.
    LocalSettings::current().labelPort = port;
    frm_S_Report_Sangsan screen;
    const clsSpread& s = *screen.spread();
    const QStringList ids = {QStringLiteral("소포장수량"),   QStringLiteral("소출력수"),
                             QStringLiteral("바코드소포장"), QStringLiteral("대포장수량"),
                             QStringLiteral("대출력수"),     QStringLiteral("바코드대포장")};
    for (const QString& id : ids)
        EXPECT_FALSE(screen.ss->isColumnHidden(s.ColumnNumber(id) - 1)) << id.toStdString();
    // The counts follow every reload: without pack quantities they are "0".
    QTest::mouseClick(screen.btnFind, Qt::LeftButton);
    // Without pack quantities, each count reads "0" and each barcode cell reads 출력; the pack
    // quantity cells stay empty.
    EXPECT_EQ(rows(screen, ids), QStringList{QStringLiteral("|0|출력||0|출력")});
    // A double touch on a count corrects it on the keypad.
    answer = [](QDialog& d) {
        press(d, QStringLiteral("cmd3"));
        press(d, QStringLiteral("Command13"));
    };
    // The column number from ColumnNumber is passed as the first signal argument and row 1 as the
    // second.
    emit screen.ss->cellDoubleClicked(s.ColumnNumber(QStringLiteral("대출력수")), 1);
    EXPECT_EQ(screen.spread()->TextWithColID(QStringLiteral("대출력수"), 1), QStringLiteral("3"));
}

TEST_F(HistoryTest, AProcessCodeWithQuotesAndCommentsFiltersEachScreen) {
    // P'2-- holds a quote and a comment marker, which would break a statement if spliced into SQL
    // unquoted; the same code is written into every table that carries process_code.
    for (const char* table :
         {"B_PROCESS", "B_EQUIPMENT", "B_JAKUPJISI_MASTER", "P_SANGSAN_MASTER", "P_BADQTY"})
        ASSERT_TRUE(gfEXEC_SQL(QStringLiteral("UPDATE %1 SET process_code = 'P''2--' WHERE "
                                              "process_code = 'P20'")
                                   .arg(QLatin1String(table)),
                               QStringLiteral("test")));
    frm_S_Report_badqty defects;
    frm_S_Report_bigadong downtime;
    frm_S_Report_Sangsan results;
    // The injection run's results are of the day its order was given.
    results.dtpSt_date->setDate(QDate(2024, 3, 2));
    QTest::mouseClick(results.btnFind, Qt::LeftButton);
    const std::pair<HistoryFrame*, QString> screens[] = {{&defects, QStringLiteral("공정명")},
                                                         {&downtime, QStringLiteral("설비명")},
                                                         {&results, QStringLiteral("설비명")}};
    for (const auto& [screen, column] : screens) {
        SCOPED_TRACE(screen->objectName().toStdString());
        // Injection still sorts first by name, and its Tag carries the code exactly as stored.
        ASSERT_EQ(shownProcesses(*screen).value(0), QStringLiteral("사출/P'2--"));
        QTest::mouseClick(screen->btnEquipment[0], Qt::LeftButton);
        // Defects name the process and the other screens name the machine; each listed text starts
        // with 사출 (the process name or 사출기).
        const QStringList listed = rows(*screen, {column});
        EXPECT_EQ(listed.size(), 1);
        EXPECT_TRUE(listed.value(0).startsWith(QStringLiteral("사출")))
            << listed.join(u'|').toStdString();
    }
    EXPECT_TRUE(windows.isEmpty());
}

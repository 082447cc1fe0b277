// The report screen: how the opener loads a job, the machine buttons, the
// clock with the elapsed minutes, counting, progress, the mould shot check, navigation.
#include "core/platform/clock.h"
#include "domain/production/dayreportrules.h"
#include "domain/production/runningjob.h"
#include "tests/production/reportfixture.h"
#include "ui/common/buttoncolor.h"
#include "ui/common/clickablelabel.h"
#include "ui/common/clsspread.h"
#include "ui/common/spreadview.h"
#include "workorders/frm_s_jakupjisi_list.h"

#include <QPushButton>
#include <QTimer>

namespace {
// The label's Window palette colour, which the mould shot check sets to red or white.
QColor background(const QLabel* l) {
    return l->palette().color(QPalette::Window);
}

// Lists visible machine buttons as "caption=Tag"; the Tag property holds the machine code that a
// click selects.
QStringList shownMachines(const frm_S_dayReport& r) {
    QStringList names;
    for (const QPushButton* b : r.btnEquipment)
        if (!b->isHidden())
            names << b->text() + QLatin1Char('=') + b->property("Tag").toString();
    return names;
}
} // namespace

// Opening with the default run fills every field from the database. The expected values are
// consistent with these rules: production is good plus defective (50 + 2 = 52), lblJisi_Cnt is the
// remaining quantity, and progress is the whole percent of good over remaining (50 × 100 / 35 =
// 142).
TEST_F(ReportTest, OpenerLoadsTheRunIntoTheFields) {
    createPlant();
    frm_S_dayReport* r = open();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->isVisible());
    const std::pair<QLabel*, const char*> fields[] = {
        {r->lblJakupdate, "2024-03-05"},
        {r->lbl_juya, "주간"}, // juya_gubun NULL reads as the day shift
        {r->lblEmployee_name, "김작업"},
        {r->lblJakupsu, "2"},
        {r->lbl_jakupjisi_num, "20240305001001"},
        {r->lblseq, "20240305001001"},
        {r->lblOp_seq_sub, "20240305001001"},
        {r->lblWC_code, "P10"},
        {r->lblWC_name, "프레스 (프레스 1호기)"},
        {r->lblEquipment_code, "E1"},
        {r->lblProduct_code, "A"},
        {r->lblPumbun, "PN-A"},
        {r->lblProduct_name, "브라켓"},
        {r->lblCar_name, "K5"},
        {r->lblStandard, "ST-1"},
        {r->lblJisi_Cnt, "35"},
        {r->lblOk_Cnt, "50"},
        {r->lblOk_Cnt2, "50"},
        {r->lblBad_Cnt, "2"},
        {r->lblBad_Cnt2, "2"},
        {r->lblJakup_Cnt, "52"},
        {r->lblStDate, "2024-03-05"},
        {r->lblStTime, "08:00"},
        {r->lblEdTime, ""},
        {r->lblProduct_Gubun, "완제품"},
        {r->lblProduct_type_code, "T1"},
        {r->lblemployee_no, "W1"},
        {r->lblProcess_code, "P10"},
        {r->lbl_okcnt2, "60"}, // both runs of the line
        {r->lbl_badcnt2, "5"},
        {r->lblProgress, "142%"},
    };
    // Streaming the object name makes a failure say which label was wrong.
    for (const auto& [label, text] : fields)
        EXPECT_EQ(label->text(), QString::fromUtf8(text)) << label->objectName().toStdString();
    // The process code of the run becomes the filter clause used for the machine buttons, which is
    // why only the press machines E1 and E2 are shown.
    EXPECT_EQ(r->lvSerchSQL, QStringLiteral("AND B_PR.process_code = 'P10'"));
    EXPECT_EQ(shownMachines(*r),
              (QStringList{QStringLiteral("프레스 1호기=E1"), QStringLiteral("프레스 2호기=E2")}));
    EXPECT_EQ(ButtonColor::of(r->btnEquipment[0]), ButtonColor::selected());
    EXPECT_EQ(ButtonColor::of(r->btnEquipment[1]), ButtonColor::unselected());
    EXPECT_EQ(ButtonColor::of(r->btnDayReport), ButtonColor::selected());
    EXPECT_TRUE(r->autoInput());
    // Timer2 refreshes the line totals every 5000 ms. Automatic input starts on, yet the lamp
    // stays red until "연결하기" is pressed.
    EXPECT_EQ(r->Timer2->interval(), 5000);
    EXPECT_EQ(r->lampColour(), QColor(255, 0, 0));
    // One screen per program run: the next opening reloads the same one.
    EXPECT_EQ(open(QStringLiteral("E2"), QStringLiteral("20240304001001"), QString(),
                   QStringLiteral("20240304001001")),
              r);
    // The reloaded run is on the night shift. 120 already done against 100 ordered leaves 0 rather
    // than a negative remainder.
    EXPECT_EQ(r->lbl_juya->text(), QStringLiteral("야간"));
    EXPECT_EQ(r->lblJisi_Cnt->text(), QStringLiteral("0")); // 120 done of 100
    EXPECT_TRUE(windows.isEmpty());
}

TEST_F(ReportTest, AnotherMachineClearsTheJob) {
    createPlant();
    frm_S_dayReport* r = open();
    // Connecting first makes the lamp blue, so the later checks show that switching machines does
    // not reset it.
    r->btnConnect->click();
    QTest::mouseClick(r->btnEquipment[1], Qt::LeftButton);
    EXPECT_EQ(r->lvEquipment_code, QStringLiteral("E2"));
    EXPECT_EQ(ButtonColor::of(r->btnEquipment[1]), ButtonColor::selected());
    EXPECT_EQ(ButtonColor::of(r->btnEquipment[0]), ButtonColor::unselected());
    for (QLabel* l :
         {static_cast<QLabel*>(r->lblEmployee_name), r->lblOp_seq_sub, r->lblPumbun, r->lblStDate,
          static_cast<QLabel*>(r->lblStTime), r->lblMin, r->lblseq, r->lblProgress})
        EXPECT_EQ(l->text(), QString()) << l->objectName().toStdString();
    for (QLabel* l : {r->lblJisi_Cnt, r->lblJakup_Cnt, static_cast<QLabel*>(r->lblOk_Cnt),
                      static_cast<QLabel*>(r->lblBad_Cnt), r->lbl_okcnt2, r->lbl_badcnt2})
        EXPECT_EQ(l->text(), QStringLiteral("0")) << l->objectName().toStdString();
    // The line name keeps the process and takes the newly chosen machine's name.
    EXPECT_EQ(r->lblWC_name->text(), QStringLiteral("프레스 (프레스 2호기)"));
    EXPECT_FALSE(r->autoInput());
    // The lamp and the buttons keep what "연결하기" set.
    EXPECT_EQ(r->lampColour(), QColor(0, 0, 255));
    EXPECT_FALSE(r->btnConnect->isEnabled());
}

TEST_F(ReportTest, AFailedLoadKeepsTheJobShown) {
    createPlant();
    frm_S_dayReport* r = open();
    // Dropping a table that the load query reads makes lsQuery fail partway through.
    dbExec(QStringLiteral("DROP TABLE B_CAR"));
    r->lsQuery();
    // The failure may be reported through the notifier or through a window; either one counts.
    EXPECT_FALSE(notifier.shown.isEmpty() && windows.isEmpty()); // the failure was reported
    EXPECT_EQ(r->lblOp_seq_sub->text(), QString::fromLatin1(kRun1));
    EXPECT_EQ(r->lblOk_Cnt->text(), QStringLiteral("50"));
    EXPECT_TRUE(r->autoInput());
}

TEST_F(ReportTest, NoRunningLinesNoMachineButtons) {
    // With every running order marked ended, no line is running, and the line name keeps only the
    // process with an empty machine part.
    createPlant(QStringLiteral("UPDATE B_JAKUPJISI_MASTER SET end_yn = '3' WHERE end_yn = '2';"));
    frm_S_dayReport* r = open();
    EXPECT_TRUE(shownMachines(*r).isEmpty());
    EXPECT_EQ(r->lblOp_seq_sub->text(), QString());
    EXPECT_EQ(r->lblWC_name->text(), QStringLiteral("프레스 ()"));
}

TEST_F(ReportTest, ElapsedMinutesUnderTheShiftRules) {
    createPlant();
    frm_S_dayReport* r = open();
    // The start is 08:00 and the clock reads 10:00:59, which gives 120: the seconds do not round
    // the minutes up.
    Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(10, 0, 59)));
    r->Timer1_Timer();
    EXPECT_EQ(r->lblDate->text() + QLatin1Char(' ') + r->lblTime->text(),
              QStringLiteral("2024-03-05 10:00:59"));
    EXPECT_EQ(r->lblMin->text(), QStringLiteral("120분"));
    r->lblEdTime->setText(QStringLiteral("17:30"));
    r->Timer1_Timer();
    // A day shift with an end time measures up to the end: 08:00 to 17:30 is 570 minutes.
    EXPECT_EQ(r->lblMin->text(), QStringLiteral("570분"));
    // A night shift with an end time keeps the value last computed.
    r->lbl_juya->setText(QStringLiteral("야간"));
    r->lblEdTime->setText(QStringLiteral("02:00"));
    r->Timer1_Timer();
    EXPECT_EQ(r->lblMin->text(), QStringLiteral("570분"));
    // Without a start date nothing after the clock runs.
    r->lblStDate->clear();
    r->lblMin->setText(QStringLiteral("x"));
    r->Timer1_Timer();
    EXPECT_EQ(r->lblMin->text(), QStringLiteral("x"));
}

TEST_F(ReportTest, CounterRuleFollowsAutomaticInput) {
    createPlant();
    frm_S_dayReport* r = open();
    r->lblJakup_Cnt->setText(QStringLiteral("100"));
    r->lblBad_Cnt->setText(QStringLiteral("3"));
    r->Timer1_Timer();
    // With automatic input on, good is production minus defective (100 − 3 = 97), and progress
    // becomes 97 × 100 / 35 = 277%.
    EXPECT_EQ(r->lblOk_Cnt->text(), QStringLiteral("97"));
    EXPECT_EQ(r->lblJakup_Cnt->text(), QStringLiteral("100"));
    EXPECT_EQ(r->lblProgress->text(), QStringLiteral("277%"));
    r->btnDisconnect->click();
    r->lblOk_Cnt->setText(QStringLiteral("100"));
    r->Timer1_Timer();
    // With automatic input off, production is good plus defective instead (100 + 3 = 103).
    EXPECT_EQ(r->lblJakup_Cnt->text(), QStringLiteral("103"));
    // Large counts do not wrap.
    r->lblOk_Cnt->setText(QStringLiteral("3000000000"));
    r->Timer1_Timer();
    EXPECT_EQ(r->lblJakup_Cnt->text(), QStringLiteral("3000000003"));
}

TEST_F(ReportTest, AutomaticInputButtonsAndLamp) {
    createPlant();
    frm_S_dayReport* r = open();
    EXPECT_TRUE(r->btnConnect->isEnabled());
    EXPECT_TRUE(r->btnDisconnect->isEnabled());
    const struct {
        QPushButton* button;
        bool autoInput;
        QColor lamp;
        bool connectEnabled;
        bool disconnectEnabled;
    } steps[] = {{r->btnDisconnect, false, QColor(255, 0, 0), true, false},
                 {r->btnConnect, true, QColor(0, 0, 255), false, true}};
    for (const auto& s : steps) {
        QTest::mouseClick(s.button, Qt::LeftButton);
        EXPECT_EQ(r->autoInput(), s.autoInput) << s.button->text().toStdString();
        EXPECT_EQ(r->lampColour(), s.lamp);
        EXPECT_EQ(r->btnConnect->isEnabled(), s.connectEnabled);
        EXPECT_EQ(r->btnDisconnect->isEnabled(), s.disconnectEnabled);
    }
}

TEST_F(ReportTest, GoodQuantityOnTheKeypad) {
    createPlant();
    frm_S_dayReport* r = open();
    r->btnConnect->click();
    // The fixture's keypad will return "100" for the next click on the good count.
    keypadAnswers(QStringLiteral("100"));
    QTest::mouseClick(r->lblOk_Cnt, Qt::LeftButton);
    EXPECT_EQ(r->lblOk_Cnt->text(), QStringLiteral("100"));
    // 100 good plus 2 defective gives 102, and 100 × 100 / 35 gives 285%. Typing a value turns
    // automatic input off.
    EXPECT_EQ(r->lblJakup_Cnt->text(), QStringLiteral("102"));
    EXPECT_EQ(r->lblProgress->text(), QStringLiteral("285%"));
    EXPECT_FALSE(r->autoInput());
    EXPECT_EQ(r->lampColour(), QColor(255, 0, 0));
    EXPECT_TRUE(r->btnConnect->isEnabled());
    EXPECT_FALSE(r->btnDisconnect->isEnabled());
    // A cancelled keypad switches automatic input on and changes no quantity.
    keypadAnswers(QString());
    QTest::mouseClick(r->lblOk_Cnt, Qt::LeftButton);
    EXPECT_TRUE(r->autoInput());
    EXPECT_EQ(r->lblOk_Cnt->text(), QStringLiteral("100"));
    // Typed 0: production becomes the defective count.
    keypadAnswers(QStringLiteral("0"));
    QTest::mouseClick(r->lblOk_Cnt, Qt::LeftButton);
    EXPECT_EQ(r->lblJakup_Cnt->text(), QStringLiteral("2"));
    // Nothing happens without a job.
    r->lblOp_seq_sub->clear();
    windows.clear();
    QTest::mouseClick(r->lblOk_Cnt, Qt::LeftButton);
    EXPECT_TRUE(windows.isEmpty());
}

TEST_F(ReportTest, ProgressReadsZeroWhenNothingRemains) {
    // Raising the ordered quantity to 120 leaves nothing remaining, and progress then reads 0%
    // rather than dividing by the zero remainder.
    createPlant(QStringLiteral("UPDATE B_JAKUPJISI_MASTER SET qty = 120 WHERE seq = "
                               "'20240305001001';"));
    frm_S_dayReport* r = open();
    EXPECT_EQ(r->lblJisi_Cnt->text(), QStringLiteral("0"));
    EXPECT_EQ(r->lblProgress->text(), QStringLiteral("0%"));
}

TEST_F(ReportTest, MouldShotCheck) {
    // %1 is the shot count and %2 its work date. Each template ends in a newline, so several can
    // be joined and split back into single statements.
    const QString count = QStringLiteral(
        "INSERT INTO B_METALLIC_COUNT (mold_no, product_code, qty, jakup_date) VALUES "
        "('M1', 'A', %1, '%2')\n");
    const QString repair =
        QStringLiteral("INSERT INTO B_METALLIC_REPAIR (mold_no, product_code, repair_date) VALUES "
                       "('M1', 'A', '%1')\n");
    const QColor red(255, 0, 0);
    const QColor white(255, 255, 255);
    const struct {
        const char* name;
        QString data;
        const char* interval;
        const char* shots;
        QColor colour;
    } cases[] = {
        {"500 of 500",
         repair.arg(QStringLiteral("2024-01-01")) +
             count.arg(500).arg(QStringLiteral("2024-02-01")),
         "500", "500", white},
        {"501 of 500",
         repair.arg(QStringLiteral("2024-01-01")) +
             count.arg(501).arg(QStringLiteral("2024-02-01")),
         "500", "501", red},
        {"no repair", count.arg(1).arg(QStringLiteral("2024-02-01")), "0", "1", red},
        {"repair 2013-05-10",
         repair.arg(QStringLiteral("2012-01-01")) + repair.arg(QStringLiteral("2013-05-10")) +
             count.arg(400).arg(QStringLiteral("2013-05-10")) +
             count.arg(7).arg(QStringLiteral("2013-05-11")) +
             count.arg(8).arg(QStringLiteral("2013-06-01")),
         "500", "15", white},
        {"no shots", repair.arg(QStringLiteral("2024-01-01")), "500", "0", white},
    };
    createPlant();
    // The third argument names mould M1; without it, the mould fields are left alone, as
    // MouldFieldsKeptWithoutAMould shows.
    frm_S_dayReport* r =
        open(QStringLiteral("E1"), QString::fromLatin1(kSeq1), QStringLiteral("M1"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both mould tables are emptied so that each case sees only its own rows.
        dbExec(QStringLiteral("DELETE FROM B_METALLIC_REPAIR"));
        dbExec(QStringLiteral("DELETE FROM B_METALLIC_COUNT"));
        for (const QString& statement : c.data.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            dbExec(statement);
        r->lsQuery();
        EXPECT_EQ(r->lblMold_chk->text(), QString::fromLatin1(c.interval));
        EXPECT_EQ(r->lblMold_cnt->text(), QString::fromLatin1(c.shots));
        EXPECT_EQ(background(r->lblMold_cnt), c.colour);
    }
}

TEST_F(ReportTest, MouldFieldsKeptWithoutAMould) {
    createPlant();
    frm_S_dayReport* r = open();
    r->lblMold_chk->setText(QStringLiteral("500"));
    r->lblMold_cnt->setText(QStringLiteral("12"));
    r->lsQuery();
    EXPECT_EQ(r->lblMold_chk->text(), QStringLiteral("500"));
    EXPECT_EQ(r->lblMold_cnt->text(), QStringLiteral("12"));
}

TEST_F(ReportTest, RefreshReadsTheLineTotals) {
    createPlant();
    frm_S_dayReport* r = open();
    // Two runs of this line match the update, so each total is twice the row value. 80000 and
    // 60000 are beyond 16-bit counts.
    dbExec(QStringLiteral("UPDATE P_SANGSAN_MASTER SET qty = 40000, bad_qty = 30000 "
                          "WHERE op_seq_sub LIKE '20240305%'"));
    r->Timer2_Timer();
    // Totals beyond 16 bits.
    EXPECT_EQ(r->lbl_okcnt2->text(), QStringLiteral("80000"));
    EXPECT_EQ(r->lbl_badcnt2->text(), QStringLiteral("60000"));
    EXPECT_TRUE(windows.isEmpty());
}

// The screen is built directly with no plant or job, yet both quality buttons are visible. The
// first click, with an empty seq, opens nothing. Once seq is L1, each button hands the job to its
// navigator hook.
TEST_F(ReportTest, QualitySheetButtonsOpenTheSheetsForAJobWithALine) {
    QStringList opened;
    const auto recorder = [&opened](const char* name) {
        return [&opened, name](QualitySheet, const RunningJob& job) {
            opened << QLatin1String(name) + QLatin1Char(' ') + job.seq;
        };
    };
    navigator.qualityCheck = recorder("check");
    navigator.qualityMould = recorder("mould");
    {
        // The scoped screen is destroyed before the recorded calls are checked.
        frm_S_dayReport report;
        EXPECT_FALSE(report.btnJajuTest->isHidden());
        EXPECT_EQ(report.btnMoldTest->text(), QStringLiteral("성형검사 등록"));
        EXPECT_FALSE(report.btnMoldTest->isHidden());
        QTest::mouseClick(report.btnJajuTest, Qt::LeftButton);
        report.lblseq->setText(QStringLiteral("L1"));
        QTest::mouseClick(report.btnJajuTest, Qt::LeftButton);
        QTest::mouseClick(report.btnMoldTest, Qt::LeftButton);
    }
    EXPECT_EQ(opened, (QStringList{QStringLiteral("check L1"), QStringLiteral("mould L1")}));
}

TEST_F(ReportTest, NavigationAndExit) {
    createPlant();
    frm_S_dayReport* r = open();
    // Buttons of screens and actions this terminal does not have are not shown.
    for (const QPushButton* b :
         {r->btnBadList, r->btnBigadongList, r->btnJakupList, r->btnJajuTest, r->btnMoldTest})
        EXPECT_TRUE(b->isHidden()) << b->text().toStdString();
    for (const QPushButton* b :
         {r->btnExit, r->btnJakupJisi, r->btnDayReport, r->btnConnect, r->btnDisconnect,
          r->btnBigadong, r->btnStop, r->btnRun, r->btnLotAdd, r->btnLotCancel, r->btnJobSwitch,
          r->btnMiddleEnd, r->btnEnd, r->btnJobCancel, r->btnForceEnd})
        EXPECT_FALSE(b->isHidden()) << b->text().toStdString();
    QTest::mouseClick(r->btnJakupJisi, Qt::LeftButton);
    bool listShown = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        listShown = listShown ||
                    (w->objectName() == QStringLiteral("frm_S_jakupjisi_list") && w->isVisible());
    EXPECT_TRUE(listShown);
    EXPECT_EQ(r->lblOp_seq_sub->text(), QString::fromLatin1(kRun1)); // left unchanged
    // The auto-end countdown writes lvStartPop by name.
    r->setProperty("lvStartPop", true);
    EXPECT_TRUE(r->lvStartPop);
    // "종료": the confirmation decides; only "Exit" ends the program.
    answer = [](QDialog& d) { press(d, QStringLiteral("Command1")); };
    QTest::mouseClick(r->btnExit, Qt::LeftButton);
    EXPECT_TRUE(ends.isEmpty());
    answer = [](QDialog& d) { press(d, QStringLiteral("Command14")); };
    QTest::mouseClick(r->btnExit, Qt::LeftButton);
    EXPECT_EQ(ends, QList<int>{0});
    EXPECT_EQ(windows.back().window, QStringLiteral("frm_MSG_002"));
}

TEST_F(ReportTest, TheListStartsAndReopensJobsOnTheReportScreen) {
    createPlant();
    frm_S_jakupjisi_list list;
    EXPECT_FALSE(list.btnDayReport->isHidden());
    const auto clickRowOf = [&list](const char* equipment) {
        for (int row = 1; row <= list.spread()->MaxRows(); ++row) {
            if (list.spread()->TextWithColID(QStringLiteral("설비코드"), row) !=
                QString::fromLatin1(equipment))
                continue;
            // Spread rows are 1-based and model rows 0-based, hence row − 1. Column 4 is simply
            // the cell that gets clicked.
            const QRect cell = list.ss->visualRect(list.ss->model()->index(row - 1, 4));
            QTest::mouseClick(list.ss->viewport(), Qt::LeftButton, {}, cell.center());
            return;
        }
        FAIL() << equipment;
    };
    clickRowOf("E3");
    QTest::mouseClick(list.btnStart, Qt::LeftButton);
    // Starting E3's order must raise no message, and the report screen must then show that run.
    ASSERT_TRUE(windows.isEmpty()) << windowTexts().join(QLatin1Char('|')).toStdString();
    frm_S_dayReport* r = frm_S_dayReport::existing();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->isVisible());
    EXPECT_EQ(r->lblOp_seq_sub->text(), QStringLiteral("20240305002001"));
    EXPECT_EQ(r->lblEquipment_code->text(), QStringLiteral("E3"));
    EXPECT_EQ(r->lblWC_name->text(), QStringLiteral("사출 (사출기)"));
    EXPECT_EQ(r->lvSerchSQL, QStringLiteral("AND B_PR.process_code = 'P20'"));
    EXPECT_EQ(r->lblStTime->text(), QStringLiteral("10:00"));
    // Reopening a running order shows the line's first run, on the same screen.
    clickRowOf("E1");
    QTest::mouseClick(list.btnDayReport, Qt::LeftButton);
    EXPECT_EQ(frm_S_dayReport::existing(), r);
    EXPECT_EQ(r->lvEquipment_code, QStringLiteral("E1"));
    // Reopening E1's order loads the line's first run, 20240305000001, into the same screen
    // instance.
    EXPECT_EQ(r->lblOp_seq_sub->text(), QStringLiteral("20240305000001"));
    EXPECT_EQ(r->lblOk_Cnt->text(), QStringLiteral("10"));
}

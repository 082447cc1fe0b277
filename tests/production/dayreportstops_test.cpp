// The downtime and defect actions on the report screen: the stop buttons and their states,
// the entry screens opened with the job's fields, and the screen's follow-up after the
// defect entry.
#include "tests/production/productionfixture.h"

#include "core/moddb.h"
#include "core/platform/clock.h"
#include "production/frm_s_badqty.h"
#include "production/frm_s_bigadong2.h"
#include "production/frm_s_dayreport.h"
#include "ui/common/clickablelabel.h"
#include "ui/common/clsspread.h"
#include "ui/common/spreadview.h"

#include <QTest>

#include <memory>

namespace {
// Run R1 of line S1 on EQ1 in P10: 100 good so far; D01 and D02 are its process's defects.
const QString kRows = QStringLiteral(
    "INSERT INTO REAL_TIME (equipment_code, bigadong) VALUES ('EQ1', 'FALSE');\n"
    "INSERT INTO B_BIGADONG (bigadong_code, bigadong_name) VALUES ('B01', N'금형교체');\n"
    "INSERT INTO B_PROCESSBAD (processbad_code, processbad_name) VALUES ('D01', N'버'), "
    "('D02', N'미성형');\n"
    "INSERT INTO B_PROCESSBAD1 (process_code, processbad_code) VALUES ('P10', 'D01'), "
    "('P10', 'D02');\n"
    "INSERT INTO P_SANGSAN_MASTER (op_seq_sub, seq, qty, bad_qty) VALUES ('R1', 'S1', 100, 0);");

// Every test starts from a shown report screen for run R1 of line S1 on EQ1 in P10, with 100 good,
// 0 defective, 100 produced and 3 workers, over the rows of kRows. The buttons read their job from
// these labels, which is why clearing lblOp_seq_sub gives the no-job case.
class DayReportStopsTest : public ProductionFixture {
protected:
    // The labels are filled before show(), so the screen is already loaded with the job when it
    // appears.
    void SetUp() override {
        ProductionFixture::SetUp();
        open(kRows);
        report = std::make_unique<frm_S_dayReport>();
        report->lblOp_seq_sub->setText(QStringLiteral("R1"));
        report->lbl_jakupjisi_num->setText(QStringLiteral("S1"));
        report->lblJakupdate->setText(QStringLiteral("2024-03-05"));
        report->lblEquipment_code->setText(QStringLiteral("EQ1"));
        report->lblWC_code->setText(QStringLiteral("P10"));
        report->lblProduct_code->setText(QStringLiteral("A-100"));
        report->lblJakupsu->setText(QStringLiteral("3"));
        report->lblStDate->setText(QStringLiteral("2024-03-05"));
        report->lblStTime->setText(QStringLiteral("08:00"));
        report->lblOk_Cnt->setText(QStringLiteral("100"));
        report->lblBad_Cnt->setText(QStringLiteral("0"));
        report->lblJakup_Cnt->setText(QStringLiteral("100"));
        report->show();
    }
    void TearDown() override {
        // The screen is destroyed before the fixture's own teardown, the reverse of the order
        // SetUp built them in.
        report.reset();
        ProductionFixture::TearDown();
    }
    // Encodes the two buttons as two letters: S for an enabled stop, R for an enabled run, a dash
    // for a disabled one. After SetUp it reads "SR", after a stop "-R", and after a run "S-".
    QString states() const {
        return QString(QLatin1Char(report->btnStop->isEnabled() ? 'S' : '-')) +
               QLatin1Char(report->btnRun->isEnabled() ? 'R' : '-');
    }
    // The three quantities: good, defective, production.
    QString counts() const {
        // Joins good, defective and production with "|", for example "100|0|100" right after
        // SetUp.
        return report->lblOk_Cnt->text() + QLatin1Char('|') + report->lblBad_Cnt->text() +
               QLatin1Char('|') + report->lblJakup_Cnt->text();
    }

    std::unique_ptr<frm_S_dayReport> report;
};
} // namespace

// A stop disables the stop button, opens a P_BIGADONG row with no etime and marks REAL_TIME TRUE.
// A run then closes that row and marks REAL_TIME FALSE.
TEST_F(DayReportStopsTest, StopAndRunSwitchTheButtonsAndTheMachinesState) {
    EXPECT_EQ(states(), QStringLiteral("SR"));
    report->btnStop->click();
    EXPECT_EQ(states(), QStringLiteral("-R"));
    // biga_date and sdate match the job's date labels, and stime is 10:00, the time the fixture's
    // clock gives before this test fixes it.
    EXPECT_EQ(q(QStringLiteral("SELECT op_seq_sub, equipment_code, biga_date, sdate, stime FROM "
                               "P_BIGADONG WHERE etime IS NULL")),
              QStringLiteral("R1|EQ1|2024-03-05|2024-03-05|10:00"));
    EXPECT_EQ(q(QStringLiteral("SELECT bigadong FROM REAL_TIME")), QStringLiteral("TRUE"));
    // With the clock at 10:25, the run's etime is 10:25 and min is 25, the span from the stop at
    // 10:00.
    Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(10, 25)));
    report->btnRun->click();
    EXPECT_EQ(states(), QStringLiteral("S-"));
    EXPECT_EQ(q(QStringLiteral("SELECT etime, min FROM P_BIGADONG")), QStringLiteral("10:25|25"));
    EXPECT_EQ(q(QStringLiteral("SELECT bigadong FROM REAL_TIME")), QStringLiteral("FALSE"));
    // Without a job a stop does nothing; the state stays for the next job.
    report->lblOp_seq_sub->clear();
    report->btnStop->click();
    EXPECT_EQ(states(), QStringLiteral("S-"));
    EXPECT_EQ(q(QStringLiteral("SELECT COUNT(*) FROM P_BIGADONG")), QStringLiteral("1"));
    EXPECT_TRUE(screensShown.isEmpty());
}

TEST_F(DayReportStopsTest, DowntimeEntryOpensWithTheJobsFields) {
    QStringList fields;
    // onScreen receives each dialog as it opens. It records five labels, puts 15 minutes on row 1
    // and saves.
    onScreen = [&fields](QDialog& d) {
        auto* e = qobject_cast<frm_S_bigadong2*>(&d);
        ASSERT_NE(e, nullptr);
        for (QLabel* l : {e->lblProduct_code, e->lblOp_seq_sub, e->lblprocess_code,
                          e->lblEquipment_code, e->lblEmployee_su})
            fields << l->text();
        // Row 1 of the downtime grid. The saved row carries B01, the only downtime code in kRows.
        e->grid()->ValueWithColID(QStringLiteral("분"), 1, 15);
        e->cmdSave->click();
    };
    report->btnBigadong->click();
    EXPECT_EQ(screensShown, QStringList{QStringLiteral("frm_S_bigadong2")});
    // The dialog is filled from the screen's product, run, process, equipment and worker-count
    // labels, in that order.
    EXPECT_EQ(fields.join(QLatin1Char('|')), QStringLiteral("A-100|R1|P10|EQ1|3"));
    EXPECT_EQ(q(QStringLiteral("SELECT bigadong_code, min, employee_su FROM P_BIGADONG")),
              QStringLiteral("B01|15|3"));
    // Saving downtime leaves the three counts as they were.
    EXPECT_EQ(counts(), QStringLiteral("100|0|100"));
    // Without a run number the button opens no second dialog.
    report->lblOp_seq_sub->clear();
    report->btnBigadong->click();
    EXPECT_EQ(screensShown.size(), 1);
}

// Good 100, production 100; 3 defects saved in two codes. With automatic input the
// production quantity counted the pieces made and stays; once the worker typed the good
// count it stays and production grows by the defects. Either way the lots follow production
// at once, and the next tick keeps the counts.
TEST_F(DayReportStopsTest, DefectsSavedFollowTheCountingRule) {
    // A-100 takes 2 of M1 a piece; lot L1 holds 1000.
    ASSERT_TRUE(gfEXEC_SQLS(
        {QStringLiteral("INSERT INTO B_CAR (car_code, car_name) VALUES ('C1', N'K5')"),
         QStringLiteral("INSERT INTO B_PRODUCT_MASTER (product_code, car_code) VALUES ('A-100', "
                        "'C1'), ('M1', 'C1')"),
         QStringLiteral("INSERT INTO B_BOM (bom_code, high_bom_code, product_code, usage) VALUES "
                        "('BA', NULL, 'A-100', 1), ('BA-1', 'BA', 'M1', 2)"),
         QStringLiteral("INSERT INTO S_PRODUCT_STORE (product_code, lot_no, ipgo_su, culgo_su, "
                        "jego_su, reg_date) VALUES ('M1', 'L1', 1000, 0, 1000, '2024-03-01')")},
        QStringLiteral("test")));
    // Each case starts from good 100 and production 100 and saves 3 defects. m1 is the input of
    // lot L1 in the grid, and A-100 takes 2 of M1 a piece. With automatic input on, production
    // stays 100, so good is 97 and m1 is 200. With it off, good stays 100, production is 103 and
    // m1 is 206. In the typed case, good is 120, production 123 and m1 246.
    const struct {
        const char* name;
        bool autoInput;
        // Keys fed to the keypad in order; the third case's keys enter 120.
        QStringList typed; // keypad keys on the good count before the defects
        const char* counts;
        const char* m1;
    } cases[] = {
        {"automatic input on: production stays", true, {}, "97|3|100", "200"},
        {"automatic input off: good stays", false, {}, "100|3|103", "206"},
        {"good 120 typed on the keypad",
         true,
         {QStringLiteral("cmd1"), QStringLiteral("cmd2"), QStringLiteral("cmd0"),
          QStringLiteral("Command13")},
         "120|3|123",
         "246"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The defects and the labels are reset before each case, so every case starts from the
        // same 100|0|100 with no saved defects.
        ASSERT_TRUE(gfEXEC_SQLS({QStringLiteral("DELETE FROM P_BADQTY"),
                                 QStringLiteral("UPDATE P_SANGSAN_MASTER SET bad_qty = 0")},
                                QStringLiteral("test")));
        report->lblOk_Cnt->setText(QStringLiteral("100"));
        report->lblBad_Cnt->setText(QStringLiteral("0"));
        report->lblJakup_Cnt->setText(QStringLiteral("100"));
        report->setAutoInput(c.autoInput);
        if (!c.typed.isEmpty()) {
            keys = c.typed;
            // A touch on the good count with keys waiting opens the keypad, and typing a count
            // switches automatic input off.
            QTest::mouseClick(report->lblOk_Cnt, Qt::LeftButton);
            EXPECT_FALSE(report->autoInput());
        }
        screensShown.clear();
        // The defect screen opens showing 0 defects, gets 2 on row 1 and 1 on row 2 (3 in all) and
        // saves.
        onScreen = [](QDialog& d) {
            auto* e = qobject_cast<frm_S_badqty*>(&d);
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->lblBad_Cnt->text(), QStringLiteral("0"));
            e->grid()->ValueWithColID(QStringLiteral("수량"), 1, 2);
            e->grid()->ValueWithColID(QStringLiteral("수량"), 2, 1);
            e->cmdSave->click();
        };
        QTest::mouseClick(report->lblBad_Cnt, Qt::LeftButton);
        EXPECT_EQ(screensShown, QStringList{QStringLiteral("frm_S_badqty")});
        // After the defect entry, automatic input is on again in every case, including the case
        // that began with it off.
        EXPECT_TRUE(report->autoInput());
        EXPECT_EQ(counts(), QString::fromUtf8(c.counts));
        EXPECT_EQ(report->lbl_badcnt2->text(), QStringLiteral("3"));
        EXPECT_EQ(q(QStringLiteral("SELECT bad_qty FROM P_SANGSAN_MASTER")), QStringLiteral("3"));
        // The lot grid holds one row, L1, with input equal to production times 2.
        clsSpread* lots = report->lotSpread();
        ASSERT_EQ(lots->MaxRows(), 1);
        EXPECT_EQ(lots->TextWithColID(QStringLiteral("LOT NO"), 1), QStringLiteral("L1"));
        EXPECT_EQ(lots->TextWithColID(QStringLiteral("투입수량"), 1), QString::fromUtf8(c.m1));
        // One timer tick afterwards keeps the counts as the defect entry left them.
        report->Timer1_Timer();
        EXPECT_EQ(counts(), QString::fromUtf8(c.counts));
    }
}

// Automatic input is off and good is changed to 90 before the defect screen is closed without
// saving.
TEST_F(DayReportStopsTest, DefectEntryClosedUnsavedStillFollowsUp) {
    report->setAutoInput(false);
    report->lblOk_Cnt->setText(QStringLiteral("90"));
    // static_cast assumes the dialog is the defect screen, which the screensShown check after the
    // touch confirms.
    onScreen = [](QDialog& d) { static_cast<frm_S_badqty&>(d).Command14->click(); };
    QTest::mouseClick(report->lblBad_Cnt, Qt::LeftButton);
    EXPECT_EQ(screensShown, QStringList{QStringLiteral("frm_S_badqty")});
    EXPECT_TRUE(report->autoInput());
    // Even without a save, production follows the good count to 90 and automatic input comes back
    // on. lbl_okcnt2 keeps the loaded 100.
    EXPECT_EQ(counts(), QStringLiteral("90|0|90"));
    EXPECT_EQ(report->lbl_okcnt2->text(), QStringLiteral("100"));
    // Without a job the touch does nothing.
    report->lblOp_seq_sub->clear();
    // Without a run number, a touch on the defect count opens no second screen.
    QTest::mouseClick(report->lblBad_Cnt, Qt::LeftButton);
    EXPECT_EQ(screensShown.size(), 1);
}

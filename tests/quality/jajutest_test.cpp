// The inspection sheet (frm_S_jajutest) against a plant database: opening from a job, the
// grid and its judgement colours, the inspector, the picture, numbering, save and delete.
#include "tests/quality/qualityfixture.h"
#include "tests/support/faultsweep.h"
#include "tests/support/hostiletexts.h"
#include "tests/support/tablesnapshot.h"

#include "core/localsettings.h"
#include "quality/frm_s_jajutest.h"
#include "quality/jajutestopening.h"
#include "ui/common/clickablelabel.h"
#include "ui/common/clsspread.h"
#include "ui/common/frmimgshow.h"
#include "ui/common/spreadview.h"

#include <QCheckBox>
#include <QImage>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace {
// A-100 has standard S1 in force (an older S0 is not) with a two-sided, a max-only and a
// visual item; B-200 has S2 with one item; C-300 has none. Lines J1 and J2 (B-200).
const QString kRows = QStringLiteral(
    "INSERT INTO B_CAR (car_code, car_name) VALUES ('C1', N'차1');\n"
    "INSERT INTO B_PRODUCT_MASTER (product_code, pumbun, product_name, car_code) VALUES "
    "('A-100', 'P-A', N'핸들', 'C1'), ('B-200', 'P-B', N'브라켓', 'C1'), "
    "('C-300', 'P-C', N'커버', 'C1');\n"
    "INSERT INTO B_TESTLIST_TYPE (testlist_type_code, testlist_type_name) VALUES "
    "('T1', N'치수'), ('T3', N'외관');\n"
    "INSERT INTO B_TESTLIST (testlist_code, testlist_name, testlist_type_code) VALUES "
    "('L1', N'길이', 'T1'), ('L2', N'작동력', 'T1'), ('L3', N'외관 상태', 'T3');\n"
    "INSERT INTO Q_CHOJUNGJONGTEST_STD (process_test_num, product_code, reg_yn, path) VALUES "
    "('S0', 'A-100', '0', ''), ('S1', 'A-100', '1', '%1'), ('S2', 'B-200', '1', '');\n"
    "INSERT INTO Q_CHOJUNGJONGTEST_STD_SUB (process_test_num, process_test_num_sub, "
    "testlist_code, spec_std, spec_min, spec_max, spec_unit, process_test_gu, "
    "process_siryo_su, sortby) VALUES "
    "('S1', 'S1-02', 'L2', N'5 이하', '', '5', 'N', N'게이지', 1, 2), "
    "('S1', 'S1-01', 'L1', N'15 ± 5', '10', '20', 'mm', N'캘리퍼스', 1, 1), "
    "('S1', 'S1-03', 'L3', N'흠 없을 것', '', '', '', N'육안', 1, 3), "
    "('S0', 'S0-01', 'L1', N'old', '0', '1', 'mm', '', 1, 1), "
    "('S2', 'S2-01', 'L1', N'3', '2', '4', 'mm', '', 1, 1);\n"
    "INSERT INTO B_EMPLOYEE (employee_no, employee_name) VALUES ('E1', N'김작업'), "
    "('Q1', N'윤검사');\n"
    "INSERT INTO B_JAKUPJISI_MASTER (prod_no, seq, product_code, employee_no) VALUES "
    "('20240305001', 'J1', 'A-100', 'E1'), ('20240305002', 'J2', 'B-200', 'E1');\n");

// Compared with fore(); x2 is checked against it with EXPECT_NE, meaning any colour but red.
const QString kRed = QStringLiteral("255");

class JajutestTest : public QualityFixture {
protected:
    // The picture file has to exist before the rows are seeded, because S1's path column takes its
    // name. The share settings are in place before the sheet is made and any job is opened.
    void SetUp() override {
        QualityFixture::SetUp();
        // A 40x20 image, so the opening test can tell from the size that this file is the one
        // loaded.
        pictureFile = path(QStringLiteral("s1.png"));
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::blue);
        // If the image cannot be written, SetUp fails and the tests never run against a missing
        // picture.
        ASSERT_TRUE(image.save(pictureFile));
        // The only %1 in kRows is S1's path; S0 and S2 have empty paths.
        open(kRows.arg(pictureFile));
        // In C++ source these escapes give the text \\files\qc; the first test expects path, user
        // and password joined by '|' as the share's first call.
        LocalSettings::current().fileShare = QStringLiteral("\\\\files\\qc");
        LocalSettings::current().fileShareUser = QStringLiteral("qc");
        LocalSettings::current().fileSharePass = QStringLiteral("pw");
        // A sheet with no parent, owned by the fixture, and shown so that clicks on it reach it.
        sheet = std::make_unique<frm_S_jajutest>(nullptr);
        sheet->show();
    }
    void TearDown() override {
        // The sheet is destroyed before the base fixture tears down its own state.
        sheet.reset();
        QualityFixture::TearDown();
    }

    // Defaults describe line J1 of A-100 on the day shift. Part number and product name are the
    // same whatever product is passed. The sheet shows 142 in these tests, which equals order 100
    // plus good 40 plus bad 2.
    static InspectionJob job(const QString& seq = u"J1"_qs, const QString& product = u"A-100"_qs,
                             const QString& juya = u"주간"_qs) {
        InspectionJob j;
        j.seq = seq;
        j.productCode = product;
        j.pumbun = QStringLiteral("P-A");
        j.productName = QStringLiteral("핸들");
        j.employeeName = QStringLiteral("김작업");
        j.employeeNo = QStringLiteral("E1");
        j.orderQty = QStringLiteral("100");
        j.goodQty = QStringLiteral("40");
        j.badQty = QStringLiteral("2");
        j.juya = juya;
        return j;
    }
    bool openJob(const InspectionJob& j = job()) {
        // True only when the opening produced a sheet; the product without a standard returns
        // false.
        return JajuTestOpening::fill(sheet.get(), j) != nullptr;
    }
    clsSpread* g() const { return sheet->grid(); }
    // A touch on a cell of the grid, answering the keypad with the keys.
    void touch(const QString& colId, int row, const QStringList& keyNames) {
        // The keys are set only for this one click, so the keypad opened by this touch is the only
        // one that uses them.
        keys = keyNames;
        SpreadView* v = g()->Spr();
        // Grid rows and column numbers are 1-based while model indexes are 0-based, hence both -1.
        const QModelIndex i = v->model()->index(row - 1, g()->ColumnNumber(colId) - 1);
        // Scrolls the cell into view first, otherwise visualRect could point outside the viewport
        // and the click would miss.
        v->scrollTo(i);
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(i).center());
        keys.clear();
    }
    // The text colour as decimal text: "255" red, "0" black.
    QString fore(const QString& colId, int row) const {
        return g()->GetForeColor(g()->ColumnNumber(colId), row);
    }
    void read(int row, const QStringList& x) {
        // Writes x1, x2 and so on directly into the cells, without the keypad; the readings test
        // shows this is judged the same way.
        for (int i = 0; i < x.size(); ++i)
            g()->TextWithColID(QStringLiteral("x%1").arg(i + 1), row, x[i]);
    }
    static QString headers() {
        // q returns rows joined by ';' and fields by '|', as the expected strings show; sorted by
        // number, then shift.
        return q(QStringLiteral("SELECT seq, product_code, process_test_num, process_num, "
                                "process_juya, process_test_result, process_test_check, "
                                "process_test_su, process_pass_su, process_bad_su, "
                                "process_tester_id FROM Q_CHOJUNGJONGTEST_RESULT ORDER BY "
                                "process_num, process_juya"));
    }

    QString pictureFile;
    std::unique_ptr<frm_S_jajutest> sheet;
};
} // namespace

TEST_F(JajutestTest, OpeningFillsTheSheetFromTheJobAndTheStandardInForce) {
    ASSERT_TRUE(openJob());
    // S1 is A-100's standard marked in force (reg_yn '1'); S0, marked '0', is passed over.
    EXPECT_EQ(sheet->lbltest_num->text(), QStringLiteral("S1"));
    EXPECT_EQ(sheet->lblipha_su->text(), QStringLiteral("142"));
    // An empty number means a new sheet that has not yet been saved.
    EXPECT_EQ(sheet->lbl_jaju_num->text(), QString());
    EXPECT_TRUE(sheet->optPass->isChecked());
    EXPECT_FALSE(sheet->optCheck->isChecked());
    // The items in their order, the job's worker as the inspector of a new sheet.
    ASSERT_EQ(g()->MaxRows(), 3);
    EXPECT_EQ(g()->MaxCols(), 25);
    EXPECT_EQ(g()->TextWithColID(QStringLiteral("항목명"), 1), QStringLiteral("길이"));
    EXPECT_EQ(g()->TextWithColID(QStringLiteral("MAX"), 2), QStringLiteral("5"));
    EXPECT_EQ(g()->TextWithColID(QStringLiteral("유형명"), 3), QStringLiteral("외관"));
    EXPECT_EQ(sheet->lbl_employee->text(), QStringLiteral("김작업"));
    // The number stays empty even though the name shows the job's worker, so a save without
    // picking an inspector stores no inspector id.
    EXPECT_EQ(sheet->lblemployee_no->text(), QString());
    // The shown columns are the item, its standard and limits, samples, the three readings and the
    // result.
    QStringList shown;
    // ColumnNumber and GetColID are 1-based, isColumnHidden is 0-based.
    for (int c = 1; c <= g()->MaxCols(); ++c)
        if (!g()->Spr()->isColumnHidden(c - 1))
            shown << g()->GetColID(c);
    EXPECT_EQ(shown.join(QLatin1Char(',')),
              QStringLiteral("유형명,항목명,기준,MIN,MAX,단위,시료수,x1,x2,x3,판정"));
    // The share is connected with the configured account and the picture is loaded.
    EXPECT_EQ(share.calls.value(0), QStringLiteral("\\\\files\\qc|qc|pw"));
    // A non-null 40x20 picture proves the file named in S1's path was loaded.
    EXPECT_EQ(sheet->picture().size(), QSize(40, 20));
    // A touch on the picture shows it in the viewer.
    QTest::mouseClick(sheet->imgProduct, Qt::LeftButton);
    ASSERT_NE(currentImageViewer(), nullptr);
    // The viewer is closed so it does not stay open after the test.
    currentImageViewer()->close();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('/')).toStdString();
}

TEST_F(JajutestTest, AProductWithoutAStandardIsNotOpened) {
    // C-300 has no standard row at all, so fill returns null and only the missing-standard message
    // is shown.
    EXPECT_FALSE(openJob(job(u"J9"_qs, u"C-300"_qs)));
    EXPECT_EQ(messages, QStringList{QStringLiteral("기준서 등록이 되어있지 않는 품번입니다.")});
}

TEST_F(JajutestTest, AMissingPictureIsReportedAndTheSheetStaysUsable) {
    // Without the file, loading the picture is reported with the share-connection error text.
    QFile::remove(pictureFile);
    ASSERT_TRUE(openJob());
    EXPECT_EQ(messages, QStringList{QStringLiteral("연결오류: 파일서버 연결중에 오류가 "
                                                   "발생하였습니다.\r\n검사화면을 다시 켜주시기 "
                                                   "바랍니다.")});
    EXPECT_TRUE(sheet->picture().isNull());
    // Keys 1, 5, enter still put 15 in the cell, so the grid works without a picture.
    touch(QStringLiteral("x1"), 1, {u"cmd1"_qs, u"cmd5"_qs, u"Command13"_qs});
    EXPECT_EQ(g()->TextWithColID(QStringLiteral("x1"), 1), QStringLiteral("15"));
}

TEST_F(JajutestTest, KeypadReadingsAreJudgedWithTheirColours) {
    ASSERT_TRUE(openJob());
    // Row 1 is length, min 10 and max 20. Reading 9 is below and 21 is above, so both turn red; 15
    // is inside. One bad reading fails the item (불합격, in red) and switches the sheet to not
    // passed.
    touch(QStringLiteral("x1"), 1, {u"cmd9"_qs, u"Command13"_qs});
    touch(QStringLiteral("x2"), 1, {u"cmd1"_qs, u"cmd5"_qs, u"Command13"_qs});
    touch(QStringLiteral("x3"), 1, {u"cmd2"_qs, u"cmd1"_qs, u"Command13"_qs});
    EXPECT_EQ(g()->TextWithColID(QStringLiteral("판정"), 1), QStringLiteral("불합격"));
    EXPECT_EQ(fore(QStringLiteral("판정"), 1), kRed);
    EXPECT_EQ(fore(QStringLiteral("x1"), 1), kRed);
    EXPECT_NE(fore(QStringLiteral("x2"), 1), kRed);
    EXPECT_EQ(fore(QStringLiteral("x3"), 1), kRed);
    EXPECT_TRUE(sheet->optNotpass->isChecked());
    // A cancelled keypad leaves the cell; a corrected reading passes the item and the sheet.
    touch(QStringLiteral("x1"), 1, {u"cmd1"_qs, u"Command14"_qs});
    EXPECT_EQ(g()->TextWithColID(QStringLiteral("x1"), 1), QStringLiteral("9"));
    touch(QStringLiteral("x1"), 1, {u"cmd1"_qs, u"cmd2"_qs, u"Command13"_qs});
    // With 12, 15 and 20 the item passes (합격), so a reading equal to MAX counts as inside the
    // limits.
    touch(QStringLiteral("x3"), 1, {u"cmd2"_qs, u"cmd0"_qs, u"Command13"_qs});
    EXPECT_EQ(g()->TextWithColID(QStringLiteral("판정"), 1), QStringLiteral("합격"));
    EXPECT_TRUE(sheet->optPass->isChecked());
    // Column 0 of the edited row carries the grid's changed mark.
    EXPECT_EQ(g()->GetText(0, 1), clsSpread::markChanged());
    // A locked column opens no keypad.
    touch(QStringLiteral("MIN"), 1, {u"cmd1"_qs, u"Command13"_qs});
    EXPECT_EQ(g()->TextWithColID(QStringLiteral("MIN"), 1), QStringLiteral("10"));
}

TEST_F(JajutestTest, EveryThreeReadingsSetInputComplete) {
    ASSERT_TRUE(openJob());
    // Rows 1 and 2 have all three readings, but row 3 has none, so input complete stays off.
    read(1, {u"12"_qs, u"13"_qs, u"14"_qs});
    read(2, {u"1"_qs, u"2"_qs, u"3"_qs});
    EXPECT_FALSE(sheet->optCheck->isChecked());
    // Typing straight into a cell judges as the keypad does.
    read(3, {u"OK"_qs, u"양호"_qs, u"NG"_qs});
    EXPECT_TRUE(sheet->optCheck->isChecked());
    EXPECT_EQ(g()->TextWithColID(QStringLiteral("판정"), 3), QStringLiteral("불합격"));
    EXPECT_TRUE(sheet->optNotpass->isChecked());
}

TEST_F(JajutestTest, TheInspectorIsPicked) {
    ASSERT_TRUE(openJob());
    onDialog = [](QDialog& d) {
        auto* grid = d.findChild<SpreadView*>(QStringLiteral("ss"));
        // Sets the picker's active cell before its Save button is clicked.
        grid->setActiveCell(3, 2); // 윤검사 after 김작업 by name
        d.findChild<QPushButton*>(QStringLiteral("cmdSave"))->click();
    };
    QTest::mouseClick(sheet->lbl_employee, Qt::LeftButton);
    // The pick sets both the inspector's name and number.
    EXPECT_EQ(sheet->lbl_employee->text(), QStringLiteral("윤검사"));
    EXPECT_EQ(sheet->lblemployee_no->text(), QStringLiteral("Q1"));
}

TEST_F(JajutestTest, NewSheetsAreNumberedPerInspectionDate) {
    // Another day's sheets do not count.
    ASSERT_TRUE(
        gfEXEC_SQL(QStringLiteral("INSERT INTO Q_CHOJUNGJONGTEST_RESULT (seq, product_code, "
                                  "process_num, process_juya, process_test_date) VALUES "
                                  "('J0', 'A-100', '20240304007', 1, '2024-03-04')"),
                   QString()));
    ASSERT_TRUE(openJob());
    read(1, {u"12"_qs});
    // Sets the inspector number directly, bypassing the picker; the second sheet gets none and
    // stores an empty tester id.
    sheet->lblemployee_no->setText(QStringLiteral("Q1"));
    sheet->btn_Savejaju_Click();
    EXPECT_EQ(messages, QStringList{QStringLiteral("저장이 완료되었습니다.")});
    // The next new sheet of the date, of another product and shift.
    ASSERT_TRUE(openJob(job(u"J2"_qs, u"B-200"_qs, u"야간"_qs)));
    sheet->btn_Savejaju_Click();
    // Each new header has result 1, check 0, 142 tested, 142 passed, 0 bad. Only the first has an
    // inspector id.
    EXPECT_EQ(headers(), QStringLiteral("J0|A-100||20240304007|1||||||;"
                                        "J1|A-100|S1|20240305001|1|1|0|142|142|0|Q1;"
                                        "J2|B-200|S2|20240305002|0|1|0|142|142|0|"));
    // Every item of a standard gets a result row: S1's three and S2's one. Only S1-01, read as 12,
    // has a judgement (합격).
    EXPECT_EQ(q(QStringLiteral("SELECT process_num, process_test_num_sub, x1, "
                               "process_test_result_sub, process_juya FROM "
                               "Q_CHOJUNGJONGTEST_RESULT_SUB ORDER BY process_num, "
                               "process_test_num_sub")),
              QStringLiteral("20240305001|S1-01|12|합격|1;20240305001|S1-02|||1;"
                             "20240305001|S1-03|||1;20240305002|S2-01|||0"));
}

// The sheet opened is the line's sheet of the job's shift; a new header always takes a new
// number of its own inspection date, counted only among the numbers of that date.
TEST_F(JajutestTest, ANewSheetNeverTakesAnotherSheetsOrAnotherDaysNumber) {
    // Each case stores one header, opens J1 on a shift, saves a single reading and compares all
    // headers afterwards.
    struct Case {
        const char* name;
        QString stored;  // a header before the opening: seq, product, standard, number, shift,
                         // date, result
        QString juya;    // the job's shift on line J1
        bool deleted;    // the stored header is deleted after the opening
        QString shown;   // the number shown on opening
        QString number;  // the new header's number
        QString headers; // seq|number|shift|date, by date and number
    };
    // Worked cases. A sheet of the other shift, or of another day, is not opened. A header dated
    // today but numbered under another date's prefix does not count, so the counter restarts at
    // 001. A shown sheet that another terminal deletes before the save is not recreated under its
    // old number; a new number of today is taken instead.
    const Case cases[] = {
        {"yesterday's day sheet of the line, the night shift opens",
         u"'J1', 'A-100', 'S1', '20240304005', 1, '2024-03-04', '0'"_qs,
         u"야간"_qs,
         false,
         {},
         u"20240305001"_qs,
         u"J1|20240304005|1|2024-03-04;J1|20240305001|0|2024-03-05"_qs},
        {"today's day sheet of the line, the night shift opens",
         u"'J1', 'A-100', 'S1', '20240305001', 1, '2024-03-05', '0'"_qs,
         u"야간"_qs,
         false,
         {},
         u"20240305002"_qs,
         u"J1|20240305001|1|2024-03-05;J1|20240305002|0|2024-03-05"_qs},
        {"a header of today under yesterday's number",
         u"'J2', 'B-200', 'S2', '20240304005', 0, '2024-03-05', '1'"_qs,
         u"주간"_qs,
         false,
         {},
         u"20240305001"_qs,
         u"J2|20240304005|0|2024-03-05;J1|20240305001|1|2024-03-05"_qs},
        {"the shift's sheet of yesterday, deleted by another terminal before the save",
         u"'J1', 'A-100', 'S1', '20240304005', 1, '2024-03-04', '1'"_qs, u"주간"_qs, true,
         u"20240304005"_qs, u"20240305001"_qs, u"J1|20240305001|1|2024-03-05"_qs},
    };
    const auto exec = [](const QString& sql) { return gfEXEC_SQL(sql, QString()); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both result tables are emptied, so every case starts from its own stored header only.
        ASSERT_TRUE(exec(u"DELETE FROM Q_CHOJUNGJONGTEST_RESULT"_qs));
        ASSERT_TRUE(exec(u"DELETE FROM Q_CHOJUNGJONGTEST_RESULT_SUB"_qs));
        ASSERT_TRUE(exec(u"INSERT INTO Q_CHOJUNGJONGTEST_RESULT (seq, product_code, "
                         "process_test_num, process_num, process_juya, process_test_date, "
                         "process_test_result) VALUES ("_qs +
                         c.stored + QLatin1Char(')')));
        ASSERT_TRUE(openJob(job(u"J1"_qs, u"A-100"_qs, c.juya)));
        EXPECT_EQ(sheet->lbl_jaju_num->text(), c.shown);
        // A sheet not yet saved starts as passed, whatever another sheet's result.
        if (c.shown.isEmpty()) {
            EXPECT_TRUE(sheet->optPass->isChecked());
        }
        if (c.deleted) {
            // Deletes the shown header after the opening, as another terminal would.
            ASSERT_TRUE(exec(u"DELETE FROM Q_CHOJUNGJONGTEST_RESULT"_qs));
        }
        read(1, {u"12"_qs});
        messages.clear();
        sheet->btn_Savejaju_Click();
        EXPECT_EQ(messages, QStringList{QStringLiteral("저장이 완료되었습니다.")});
        EXPECT_EQ(q(QStringLiteral("SELECT seq, process_num, process_juya, process_test_date "
                                   "FROM Q_CHOJUNGJONGTEST_RESULT ORDER BY process_test_date, "
                                   "process_num")),
                  c.headers);
        // Each save writes all three S1 items under the new number, and only under it.
        EXPECT_EQ(q(QStringLiteral("SELECT process_num, COUNT(*) FROM "
                                   "Q_CHOJUNGJONGTEST_RESULT_SUB GROUP BY process_num")),
                  c.number + QStringLiteral("|3"));
    }
}

TEST_F(JajutestTest, SavingAgainUpdatesTheSheetAndKeepsItsNumber) {
    ASSERT_TRUE(openJob());
    // 25 is above MAX 20, so the first save stores a failed sheet.
    read(1, {u"12"_qs, u"25"_qs});
    sheet->btn_Savejaju_Click();
    ASSERT_TRUE(openJob());
    // Reopening the line finds the saved sheet, with its number, its failed state and its
    // readings.
    EXPECT_EQ(sheet->lbl_jaju_num->text(), QStringLiteral("20240305001"));
    EXPECT_TRUE(sheet->optNotpass->isChecked());
    EXPECT_EQ(g()->TextWithColID(QStringLiteral("x2"), 1), QStringLiteral("25"));
    read(1, {u"12"_qs, u"15"_qs, u"18"_qs});
    sheet->btn_Savejaju_Click();
    // Still one header with its original number; its result now shows the passing save, and the
    // tester id stays empty because none was set.
    EXPECT_EQ(headers(), QStringLiteral("J1|A-100|S1|20240305001|1|1|0|142|142|0|"));
    EXPECT_EQ(q(QStringLiteral("SELECT x1, x2, x3, process_test_result_sub FROM "
                               "Q_CHOJUNGJONGTEST_RESULT_SUB WHERE process_test_num_sub = "
                               "'S1-01'")),
              QStringLiteral("12|15|18|합격"));
    // Items are updated in place: three rows, not six.
    EXPECT_EQ(q(QStringLiteral("SELECT COUNT(*) FROM Q_CHOJUNGJONGTEST_RESULT_SUB")),
              QStringLiteral("3"));
}

TEST_F(JajutestTest, AnEmptyGridSavesNothing) {
    // B-200's line J1 does not exist: the standard is there, the grid has no rows.
    ASSERT_TRUE(openJob(job(u"J1"_qs, u"B-200"_qs)));
    ASSERT_EQ(g()->MaxRows(), 0);
    sheet->btn_Savejaju_Click();
    // No message either: an empty grid is skipped silently.
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(q(QStringLiteral("SELECT COUNT(*) FROM Q_CHOJUNGJONGTEST_RESULT")),
              QStringLiteral("0"));
}

TEST_F(JajutestTest, DeleteAsksFirst) {
    ASSERT_TRUE(openJob());
    read(1, {u"12"_qs});
    sheet->btn_Savejaju_Click();
    ASSERT_TRUE(openJob());
    // Shown again, so the final isVisible check reflects the delete alone.
    sheet->show();
    messages.clear();
    confirm = false;
    // Refusing the question keeps every row and reports the delete as cancelled.
    sheet->btn_deletejaju_Click();
    EXPECT_EQ(messages, QStringList{QStringLiteral("삭제가 취소되었습니다.")});
    EXPECT_EQ(q(QStringLiteral("SELECT COUNT(*) FROM Q_CHOJUNGJONGTEST_RESULT_SUB")),
              QStringLiteral("3"));
    messages.clear();
    confirm = true;
    // Confirmed, the delete removes the header and all its items, then hides the sheet.
    sheet->btn_deletejaju_Click();
    EXPECT_EQ(messages, QStringList{QStringLiteral("초중종검사가 삭제되었습니다.")});
    EXPECT_EQ(q(QStringLiteral("SELECT (SELECT COUNT(*) FROM Q_CHOJUNGJONGTEST_RESULT) + "
                               "(SELECT COUNT(*) FROM Q_CHOJUNGJONGTEST_RESULT_SUB)")),
              QStringLiteral("0"));
    EXPECT_FALSE(sheet->isVisible());
}

TEST_F(JajutestTest, AFailingItemStatementWritesNoHeaderAndKeepsTheSheet) {
    ASSERT_TRUE(openJob());
    read(1, {u"12"_qs});
    // Dropping the item table makes the item statements fail during the save.
    ASSERT_TRUE(gfEXEC_SQL(QStringLiteral("DROP TABLE Q_CHOJUNGJONGTEST_RESULT_SUB"), QString()));
    sheet->btn_Savejaju_Click();
    // No header is left behind when its items could not be written.
    EXPECT_EQ(q(QStringLiteral("SELECT COUNT(*) FROM Q_CHOJUNGJONGTEST_RESULT")),
              QStringLiteral("0"));
    EXPECT_TRUE(sheet->isVisible());
    // The sheet stays open with the typed reading, so the user can save again.
    EXPECT_EQ(g()->TextWithColID(QStringLiteral("x1"), 1), QStringLiteral("12"));
    EXPECT_FALSE(messages.contains(QStringLiteral("저장이 완료되었습니다.")));
}

TEST_F(JajutestTest, TheDaysNumbersUsedUpSaveNothing) {
    // A stored number ending in 999 on the inspection date leaves no counter value for a new
    // sheet.
    ASSERT_TRUE(
        gfEXEC_SQL(QStringLiteral("INSERT INTO Q_CHOJUNGJONGTEST_RESULT (seq, product_code, "
                                  "process_num, process_juya, process_test_date) VALUES "
                                  "('J0', 'A-100', '20240305999', 1, '2024-03-05')"),
                   QString()));
    ASSERT_TRUE(openJob());
    read(1, {u"12"_qs});
    sheet->btn_Savejaju_Click();
    // The save is refused with the message that all 999 numbers of the day are used.
    EXPECT_EQ(messages, QStringList{QStringLiteral("오늘의 초중종검사번호 999개를 모두 사용하여 "
                                                   "더 등록할 수 없습니다.")});
    // Nothing is written, and the sheet stays open.
    EXPECT_EQ(q(QStringLiteral("SELECT COUNT(*) FROM Q_CHOJUNGJONGTEST_RESULT_SUB")),
              QStringLiteral("0"));
    EXPECT_TRUE(sheet->isVisible());
}

TEST_F(JajutestTest, ReadingsAndInspectorWithQuotesAreStoredAsTyped) {
    // Master tables that a save must never touch, snapshotted before the loop.
    const QStringList masters = {u"B_EMPLOYEE"_qs, u"B_JAKUPJISI_MASTER"_qs,
                                 u"Q_CHOJUNGJONGTEST_STD"_qs, u"Q_CHOJUNGJONGTEST_STD_SUB"_qs};
    const TableRows before = snapshotTables(masters, &TestEnv::checkRows);
    for (const QString& text : hostileTexts()) {
        SCOPED_TRACE(text.toStdString());
        // Reopens the same line on every pass, so each save updates the one sheet rather than
        // adding a new one.
        ASSERT_TRUE(openJob());
        // The grid's text cells keep at most 60 characters.
        read(3, {text, text, text});
        // An inspector number with a quote and a comment marker, which must be stored exactly as
        // written.
        sheet->lblemployee_no->setText(QStringLiteral("Q'1--"));
        messages.clear();
        sheet->btn_Savejaju_Click();
        EXPECT_EQ(messages, QStringList{QStringLiteral("저장이 완료되었습니다.")});
        // Each of the three readings is stored as typed, cut to its first 60 characters.
        EXPECT_EQ(q(QStringLiteral("SELECT x1, x2, x3 FROM Q_CHOJUNGJONGTEST_RESULT_SUB WHERE "
                                   "process_test_num_sub = 'S1-03'")),
                  QStringList(3, text.left(60)).join(QLatin1Char('|')));
        // One sheet, saved again each time; its other items untouched.
        EXPECT_EQ(q(QStringLiteral("SELECT COUNT(*), MAX(process_tester_id) FROM "
                                   "Q_CHOJUNGJONGTEST_RESULT")),
                  QStringLiteral("1|Q'1--"));
        EXPECT_EQ(q(QStringLiteral("SELECT COUNT(*) FROM Q_CHOJUNGJONGTEST_RESULT_SUB")),
                  QStringLiteral("3"));
    }
    EXPECT_EQ(changedTables(before, snapshotTables(masters, &TestEnv::checkRows)), QStringList());
}

// A new sheet (its number read in the batch), the same sheet saved again, and its delete,
// each with a failure at each statement and at the commit.
TEST_F(JajutestTest, EveryStatementOfTheSavesAndTheDeleteFailsThemAsAWhole) {
    // Checks that the action failed as a whole: the injected fault was reported, the sheet stays
    // visible, and no success message for a save or a delete appears.
    const auto failed = [this](const std::string& where) {
        EXPECT_TRUE(notifier.texts().contains(QStringLiteral("injected fault"))) << where;
        EXPECT_TRUE(sheet->isVisible()) << where;
        EXPECT_FALSE(messages.contains(QStringLiteral("저장이 완료되었습니다."))) << where;
        EXPECT_FALSE(messages.contains(QStringLiteral("초중종검사가 삭제되었습니다."))) << where;
    };
    // Reopens J1, shows the sheet, types two readings and clears earlier messages, so every
    // failing run starts from the same state.
    const auto reading = [this] {
        ASSERT_TRUE(openJob());
        sheet->show();
        read(1, {u"12"_qs, u"15"_qs});
        messages.clear();
        notifier.shown.clear();
    };
    {
        SCOPED_TRACE("new sheet");
        FaultSweep sweep(dbFile());
        // The three callables are, in order, the preparation, the action under fault and the
        // checks that expect a failure.
        sweep.run({reading, [this] { sheet->btn_Savejaju_Click(); }, failed});
    }
    {
        SCOPED_TRACE("saved again");
        FaultSweep sweep(dbFile());
        sweep.run({reading, [this] { sheet->btn_Savejaju_Click(); }, failed});
    }
    {
        SCOPED_TRACE("delete");
        // With the question confirmed, the delete goes on to its statements, where the faults are
        // injected.
        confirm = true;
        FaultSweep sweep(dbFile());
        sweep.run({reading, [this] { sheet->btn_deletejaju_Click(); }, failed});
    }
}

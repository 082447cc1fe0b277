// The mould condition sheet (frm_S_test) against a plant database: load, the keypad on the
// fields, insert with NULLs, update of the filled fields only, and the refusals.
#include "tests/quality/qualityfixture.h"
#include "tests/support/faultsweep.h"
#include "tests/support/hostiletexts.h"
#include "tests/support/tablesnapshot.h"

#include "quality/frm_s_test.h"
#include "ui/common/clickablelabel.h"

#include <QTest>

#include <memory>

namespace {
// Line J1 has a sheet of the day before; line J2 has two of 2024-03-05; line J3 has one of
// the day before and, stored after it, one of 2024-03-05.
const QString kRows = QStringLiteral(
    "INSERT INTO Q_MOLDTEST_RESULT (op_seq_sub, product_code, test_date, cylinder1, sacul2, "
    "time_h_ya) VALUES ('J1', 'A-100', '2024-03-04', 210, 80, 12.5), "
    "('J2', 'B-200', '2024-03-05', 1, NULL, NULL), ('J2', 'B-200', '2024-03-05', 2, NULL, "
    "NULL), ('J3', 'A-100', '2024-03-04', 210, 80, 12.5), "
    "('J3', 'A-100', '2024-03-05', 300, NULL, 9);\n");

// SetUp opens the database with kRows and builds the sheet without a parent. It then loads J1 for
// 2024-03-05, a day with no row, so every test starts from an empty sheet.
class MoldtestTest : public QualityFixture {
protected:
    void SetUp() override {
        QualityFixture::SetUp();
        open(kRows);
        sheet = std::make_unique<frm_S_test>(nullptr);
        load(QStringLiteral("J1"));
    }
    void TearDown() override {
        sheet.reset();
        QualityFixture::TearDown();
    }
    // Shows the sheet and calls Form_Load with the line, product A-100 and the date. The date
    // chooses which stored sheet appears.
    void load(const QString& seq, const QString& date = u"2024-03-05"_qs) {
        sheet->show();
        sheet->Form_Load({seq, QStringLiteral("A-100"), QStringLiteral("핸들"),
                          QStringLiteral("P-A"), date, QString(), QString()});
    }
    // `keys` names the keypad buttons pressed on the keypad that the field's click opens. It is
    // cleared afterwards so later dialogs press nothing.
    void touch(const QString& column, const QStringList& keyNames) {
        keys = keyNames;
        QTest::mouseClick(sheet->field(column), Qt::LeftButton);
        keys.clear();
    }
    // Columns are joined with '|' and NULL reads as empty, so a row reads e.g.
    // "A-100|210||80|12.5|". The arguments go into the SQL unescaped, so a quote in seq must be
    // doubled by the caller.
    static QString stored(const QString& seq, const QString& date) {
        return q(QStringLiteral("SELECT product_code, cylinder1, cylinder2, sacul2, time_h_ya, "
                                "gadong_ya3 FROM Q_MOLDTEST_RESULT WHERE op_seq_sub = '%1' AND "
                                "test_date = '%2'")
                     .arg(seq, date));
    }

    std::unique_ptr<frm_S_test> sheet;
};
} // namespace

// The field's control names carry their array index, e.g. lbl_cylinder(0). On the keypad, cmd2,
// Command3, cmd5 and Command13 give "2.5": Command3 types the point and Command13 confirms.
TEST_F(MoldtestTest, LoadsTheLinesSheetAndTakesValuesOnTheKeypad) {
    load(QStringLiteral("J1"), QStringLiteral("2024-03-04"));
    EXPECT_EQ(sheet->field(QStringLiteral("cylinder1"))->text(), QStringLiteral("210"));
    EXPECT_EQ(sheet->field(QStringLiteral("time_h_ya"))->text(), QStringLiteral("12.5"));
    EXPECT_EQ(sheet->field(QStringLiteral("mm5"))->text(), QString());
    EXPECT_EQ(sheet->field(QStringLiteral("cylinder1"))->objectName(),
              QStringLiteral("lbl_cylinder(0)"));
    EXPECT_EQ(sheet->field(QStringLiteral("time_h_ya"))->objectName(),
              QStringLiteral("lbltime_h(1)"));
    EXPECT_EQ(sheet->field(QStringLiteral("gadong_ya3"))->objectName(),
              QStringLiteral("lbl_gadong_ya(2)"));
    touch(QStringLiteral("cylinder2"), {u"cmd2"_qs, u"Command3"_qs, u"cmd5"_qs, u"Command13"_qs});
    EXPECT_EQ(sheet->field(QStringLiteral("cylinder2"))->text(), QStringLiteral("2.5"));
    // A cancelled keypad empties the field.
    touch(QStringLiteral("cylinder1"), {u"cmd1"_qs, u"Command14"_qs});
    EXPECT_EQ(sheet->field(QStringLiteral("cylinder1"))->text(), QString());
}

// The sheet shown and saved is the one of the line and the job's day, never another day's.
TEST_F(MoldtestTest, EachDayShowsAndSavesOnlyItsOwnSheet) {
    struct Case {
        const char* line;
        QString shown;  // cylinder1|sacul2|time_h_ya on the screen
        QString stored; // the day's row after a save with cylinder2 = 215
    };
    const Case cases[] = {
        // A new day: nothing shown, the first save stores NULL but for the value entered.
        {"J1", u"||"_qs, u"A-100||215|||"_qs},
        // The day's sheet is shown and saved back, not the earlier day's stored before it.
        {"J3", u"300||9"_qs, u"A-100|300|215||9|"_qs},
    };
    // Each case loads 2024-03-05. J1 has no row that day, so nothing is shown, and the save
    // inserts NULL everywhere but cylinder2 = 215 (cmd2, cmd1, cmd5). J3 shows its own 03-05 row
    // (300, NULL, 9), not the 03-04 row stored before it. The save updates that row and closes the
    // sheet.
    for (const Case& c : cases) {
        const QString line = QLatin1String(c.line);
        load(line);
        EXPECT_EQ(
            QStringList({sheet->field(u"cylinder1"_qs)->text(), sheet->field(u"sacul2"_qs)->text(),
                         sheet->field(u"time_h_ya"_qs)->text()})
                .join(QLatin1Char('|')),
            c.shown)
            << c.line;
        touch(QStringLiteral("cylinder2"), {u"cmd2"_qs, u"cmd1"_qs, u"cmd5"_qs, u"Command13"_qs});
        messages.clear();
        sheet->btnSave_Click();
        EXPECT_EQ(messages, QStringList{QStringLiteral("저장이 완료되었습니다.")}) << c.line;
        EXPECT_FALSE(sheet->isVisible()) << c.line;
        EXPECT_EQ(stored(line, u"2024-03-05"_qs), c.stored) << c.line;
        // The earlier day's sheet is never changed.
        EXPECT_EQ(stored(line, u"2024-03-04"_qs), QStringLiteral("A-100|210||80|12.5|")) << c.line;
    }
}

// The first save inserts sacul2 = 75, and the reload shows it. The second save fills cylinder1 =
// 200 and gadong_ya3 = 8, while sacul2 is cancelled to empty. The stored row keeps 75, so an
// update writes only the filled fields and an empty field leaves the column as it was.
TEST_F(MoldtestTest, ASecondSaveOfTheDayKeepsWhatEmptyFieldsDoNotSay) {
    touch(QStringLiteral("sacul2"), {u"cmd7"_qs, u"cmd5"_qs, u"Command13"_qs});
    sheet->btnSave_Click();
    load(QStringLiteral("J1"));
    EXPECT_EQ(sheet->field(QStringLiteral("sacul2"))->text(), QStringLiteral("75"));
    touch(QStringLiteral("cylinder1"), {u"cmd2"_qs, u"cmd0"_qs, u"cmd0"_qs, u"Command13"_qs});
    touch(QStringLiteral("sacul2"), {u"Command14"_qs});
    touch(QStringLiteral("gadong_ya3"), {u"cmd8"_qs, u"Command13"_qs});
    messages.clear();
    sheet->btnSave_Click();
    EXPECT_EQ(messages, QStringList{QStringLiteral("저장이 완료되었습니다.")});
    EXPECT_EQ(stored(u"J1"_qs, u"2024-03-05"_qs), QStringLiteral("A-100|200||75||8"));
    EXPECT_EQ(stored(u"J1"_qs, u"2024-03-04"_qs), QStringLiteral("A-100|210||80|12.5|"));
}

TEST_F(MoldtestTest, ATextValueNamesItsFieldAndNothingIsWritten) {
    struct Case {
        const char* column;
        QStringList keys;
        QString message;
    };
    // The message names the field's label, then the raw text. cmdOK types "OK" and cmd_NG types
    // "NG", as the expected messages show.
    const Case cases[] = {
        {"cylinder5",
         {u"cmdOK"_qs, u"Command13"_qs},
         u"실린더 온도 (℃) 쿠션량 값이 숫자가 아닙니다: OK"_qs},
        {"time_n_ya", {u"cmd_NG"_qs, u"Command13"_qs}, u"냉각 시간 야 값이 숫자가 아닙니다: NG"_qs},
        {"shot_ju2", {}, u"주 생산 SHOT수 2 값이 숫자가 아닙니다: ."_qs},
    };
    for (const Case& c : cases) {
        load(QStringLiteral("J1"));
        // A lone point is typed as text: the keypad does not end on it.
        if (c.keys.isEmpty())
            sheet->field(QLatin1String(c.column))->setText(QStringLiteral("."));
        else
            touch(QLatin1String(c.column), c.keys);
        messages.clear();
        sheet->btnSave_Click();
        EXPECT_EQ(messages, QStringList{c.message}) << c.column;
        // A refused save leaves the sheet open.
        EXPECT_TRUE(sheet->isVisible()) << c.column;
    }
    // None of the three refusals wrote a row for the day.
    EXPECT_EQ(stored(u"J1"_qs, u"2024-03-05"_qs), QString());
}

// J2 has two rows for 2024-03-05. The save is refused with a message giving the count, and both
// rows keep cylinder1 1 and 2.
TEST_F(MoldtestTest, TwoSheetsOfTheLineAndDaySaveNothing) {
    load(QStringLiteral("J2"));
    touch(QStringLiteral("cylinder1"), {u"cmd5"_qs, u"Command13"_qs});
    sheet->btnSave_Click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("2건"))) << messages[0].toStdString();
    EXPECT_EQ(q(QStringLiteral("SELECT cylinder1 FROM Q_MOLDTEST_RESULT WHERE op_seq_sub = 'J2' "
                               "ORDER BY cylinder1")),
              QStringLiteral("1;2"));
}

TEST_F(MoldtestTest, EveryTextThatIsNoNumberIsRefusedByName) {
    // Snapshots of both tables before and after must match. Every non-empty hostile text in
    // cylinder5 must be refused by name and change no row in either table.
    const QStringList tables = {u"Q_MOLDTEST_RESULT"_qs, u"B_EMPLOYEE"_qs};
    const TableRows before = snapshotTables(tables, &TestEnv::checkRows);
    for (const QString& text : hostileTexts()) {
        if (text.isEmpty())
            continue; // an empty field is no value
        load(QStringLiteral("J1"));
        sheet->field(QStringLiteral("cylinder5"))->setText(text);
        messages.clear();
        sheet->btnSave_Click();
        EXPECT_EQ(messages, QStringList{u"실린더 온도 (℃) 쿠션량 값이 숫자가 아닙니다: "_qs + text})
            << text.toStdString();
        EXPECT_TRUE(sheet->isVisible()) << text.toStdString();
    }
    EXPECT_EQ(changedTables(before, snapshotTables(tables, &TestEnv::checkRows)), QStringList());
}

TEST_F(MoldtestTest, ALineAndProductWithQuotesAndCommentsSaveTheirOwnSheet) {
    // The quoted line and the product holding SQL text are stored as given, in one new row.
    // stored() is called with the quote doubled to find that row.
    const QString line = QStringLiteral("J'1--");
    sheet->show();
    sheet->Form_Load({line, QStringLiteral("'; DELETE FROM B_EMPLOYEE; --"),
                      QStringLiteral("핸'들"), QStringLiteral("P'A"), u"2024-03-05"_qs, QString(),
                      QString()});
    sheet->field(QStringLiteral("cylinder1"))->setText(QStringLiteral("7"));
    // The count is taken before the save so exactly one added row can be checked.
    const QString others = q(QStringLiteral("SELECT COUNT(*) FROM Q_MOLDTEST_RESULT"));
    sheet->btnSave_Click();
    EXPECT_EQ(messages, QStringList{QStringLiteral("저장이 완료되었습니다.")});
    EXPECT_EQ(stored(u"J''1--"_qs, u"2024-03-05"_qs),
              QStringLiteral("'; DELETE FROM B_EMPLOYEE; --|7||||"));
    EXPECT_EQ(q(QStringLiteral("SELECT COUNT(*) FROM Q_MOLDTEST_RESULT")),
              QString::number(others.toInt() + 1));
}

TEST_F(MoldtestTest, EveryStatementOfTheSaveFailsItAsAWhole) {
    FaultSweep sweep(dbFile());
    // For each fault the sweep injects into the save, the check must see the "injected fault"
    // notice, an open sheet and no completion message. The setup step reloads J1 and types
    // cylinder2 = 2 each time.
    sweep.run({[this] {
                   load(QStringLiteral("J1"));
                   touch(QStringLiteral("cylinder2"), {u"cmd2"_qs, u"Command13"_qs});
                   messages.clear();
                   // Both recorders are cleared so a check sees only its own run's dialogs.
                   notifier.shown.clear();
               },
               [this] { sheet->btnSave_Click(); },
               [this](const std::string& where) {
                   EXPECT_TRUE(notifier.texts().contains(QStringLiteral("injected fault")))
                       << where;
                   EXPECT_TRUE(sheet->isVisible()) << where;
                   EXPECT_FALSE(messages.contains(QStringLiteral("저장이 완료되었습니다.")))
                       << where;
               }});
}

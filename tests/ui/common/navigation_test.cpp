// The button bank over a real statement, and the navigation seam without and with a navigator.
#include "tests/support/testenv.h"
#include "tests/support/testnavigator.h"

#include "core/modbas.h"
#include "core/moddb.h"
#include "domain/production/runningjob.h"
#include "ui/common/buttonbank.h"
#include "ui/common/buttoncolor.h"

#include <QPushButton>
#include <QWidget>

namespace {
// Fixture: a plant database whose table p holds three coded rows ordered by n and a fourth row, n
// = 4, with empty code and name, plus three buttons on a shown screen.
class ButtonBankTest : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        createDatabase(QStringLiteral("plant"),
                       QStringLiteral("CREATE TABLE p (code TEXT, name TEXT, n INTEGER);"
                                      "INSERT INTO p VALUES ('P10', '사출', 1);"
                                      "INSERT INTO p VALUES ('P20', '프레스', 2);"
                                      "INSERT INTO p VALUES ('P30', '조립', 3);"
                                      "INSERT INTO p VALUES ('', '', 4);"));
        ASSERT_TRUE(gfDB_OPEN());
        for (int i = 0; i < 3; ++i)
            buttons << new QPushButton(&screen);
        screen.show();
    }
    // Lists only the visible buttons, as caption=code, so what a test compares is what the bank
    // shows.
    QStringList shown() const {
        QStringList out;
        for (const QPushButton* b : buttons)
            if (!b->isHidden())
                out << b->text() + QLatin1Char('=') + ButtonBank::codeOf(b);
        return out;
    }
    QWidget screen;
    QList<QPushButton*> buttons;
    const ButtonBank::Fields fields{QStringLiteral("name"), QStringLiteral("code")};
};
} // namespace

TEST_F(ButtonBankTest, FillsShowsHidesAndChooses) {
    ButtonBank bank(buttons);
    // More rows than buttons: the bank is full; fewer: the rest hidden.
    EXPECT_EQ(bank.fill(QStringLiteral("SELECT code, name FROM p ORDER BY n"), fields, {}), 3);
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("사출=P10"), QStringLiteral("프레스=P20"),
                                    QStringLiteral("조립=P30")}));
    EXPECT_EQ(bank.fill(QStringLiteral("SELECT code, name FROM p WHERE n = 2"), fields, {}), 1);
    EXPECT_EQ(shown(), QStringList{QStringLiteral("프레스=P20")});
    // fill leaves the shared recordset gRs closed.
    EXPECT_FALSE(gRs.isOpen());

    // A result whose first row has no code shows nothing when the bank asks for one.
    const QString emptyFirst = QStringLiteral("SELECT code, name FROM p ORDER BY n DESC");
    // Descending order puts the empty-coded row first. With the third field set, fill returns 0
    // and shows no button.
    EXPECT_EQ(bank.fill(emptyFirst, {fields.text, fields.code, true}, {}), 0);
    EXPECT_TRUE(shown().isEmpty());

    bank.fill(QStringLiteral("SELECT code, name FROM p ORDER BY n"), fields, {});
    bank.choose(buttons[1]);
    EXPECT_EQ(ButtonColor::of(buttons[1]), ButtonColor::selected());
    EXPECT_EQ(ButtonColor::of(buttons[0]), ButtonColor::unselected());
    EXPECT_EQ(bank.chosen(), buttons[1]);
    // chooseCode picks the visible button with that code and returns it, and the former choice
    // turns back to unselected.
    EXPECT_EQ(bank.chooseCode(QStringLiteral("P30")), buttons[2]);
    EXPECT_EQ(ButtonColor::of(buttons[1]), ButtonColor::unselected());
    // A hidden button is never the chosen one.
    buttons[2]->hide();
    EXPECT_EQ(bank.chosen(), nullptr);
    EXPECT_EQ(bank.chooseCode(QStringLiteral("P30")), nullptr);
    bank.clear();
    for (const QPushButton* b : buttons)
        EXPECT_EQ(ButtonColor::of(b), ButtonColor::unselected());
}

// A statement that fails makes fill return 0 and hide the buttons the earlier fill showed. It also
// writes an error line naming the screen given as the third argument.
TEST_F(ButtonBankTest, AFailedStatementHidesTheBankAndIsReported) {
    ButtonBank bank(buttons);
    bank.fill(QStringLiteral("SELECT code, name FROM p"), fields, {});
    EXPECT_EQ(bank.fill(QStringLiteral("SELECT code, name FROM missing"), fields,
                        QStringLiteral("frm_S_x")),
              0);
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_TRUE(readFile(QStringLiteral("202403.err")).contains(QStringLiteral("frm_S_x")));
}

// TestNavigator is the current navigator only while it lives, since current is null both before
// and after the block. With report and qualityMould set, only Report is reached. openHistory and
// the Check sheet record nothing, the Mould sheet records its job's product code, and endProgram's
// code lands in ends.
TEST(NavigationTest, GoesToTheRegisteredNavigatorOnly) {
    // Without a navigator nothing is reached and opening does nothing.
    ASSERT_EQ(Navigator::current(), nullptr);
    EXPECT_FALSE(Navigation::reaches(Navigator::Destination::Report));
    // Both calls must return without effect when there is no navigator to call.
    Navigation::openReport({});
    Navigation::openHistory(HistoryScreen::Defects);
    {
        TestNavigator nav;
        QStringList seen;
        nav.report = [&](const ReportOpening& o) { seen << QStringLiteral("report ") + o.seq; };
        nav.qualityMould = [&](QualitySheet, const RunningJob& j) {
            seen << QStringLiteral("mould ") + j.productCode;
        };
        EXPECT_TRUE(Navigation::reaches(Navigator::Destination::Report));
        EXPECT_FALSE(Navigation::reaches(Navigator::Destination::History));
        EXPECT_FALSE(Navigation::reaches(Navigator::Destination::QualityCheck));
        Navigation::openReport({.seq = QStringLiteral("S1")});
        Navigation::openHistory(HistoryScreen::Defects); // not reached: nothing happens
        Navigation::openQualitySheet(QualitySheet::Check, RunningJob{});
        Navigation::openQualitySheet(QualitySheet::Mould,
                                     RunningJob{.productCode = QStringLiteral("P1")});
        Navigation::endProgram(3);
        EXPECT_EQ(seen, (QStringList{QStringLiteral("report S1"), QStringLiteral("mould P1")}));
        EXPECT_EQ(nav.ends, QList<int>{3});
    }
    EXPECT_EQ(Navigator::current(), nullptr);
}

/*
 * Checks the order/shipment board and the production board against a small plant database, with
 * the clock fixed at 2024-12-10 08:30 so that the previous, current and next month (or day)
 * windows fall on the seeded dates. Each test builds a board and then runs lsQuery or drives the
 * Timer1_Timer and Timer2_Timer slots directly. It reads the results back from the summary grid
 * and the ChartView. The cycle test checks the order a board must follow: it fills at tick 100,
 * hands over at tick 200, stops, and is deleted later. A modal handler counts every dialog in
 * `boxes` so that each test can require that none appeared.
 */
#include "boards/boardcycle.h"
#include "boards/frm_s_imgshow_sangsan.h"
#include "boards/frm_s_imgshow_suju.h"
#include "core/modbas.h"
#include "core/moddb.h"
#include "core/platform/clock.h"
#include "tests/support/testenv.h"
#include "ui/common/chartview.h"
#include "ui/common/clsspread.h"
#include "ui/common/modal.h"
#include "ui/common/spreadview.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QScroller>
#include <QTimer>

#include <algorithm>

namespace {
// Orders and shipments around December 2024 and work around 2024-12-10.
const QString kData = QStringLiteral(
    "INSERT INTO P_PRODUCT_SUJU_TALVEN (chulha_date, balju_su) VALUES ('2024-11-30', 1000);\n"
    "INSERT INTO P_PRODUCT_SUJU_TALVEN (chulha_date, balju_su) VALUES ('2024-11-01', 500);\n"
    "INSERT INTO P_PRODUCT_SUJU_TALVEN (chulha_date, balju_su) VALUES ('2024-12-31', 42000);\n"
    "INSERT INTO P_PRODUCT_SUJU_TALVEN (chulha_date, balju_su) VALUES ('2025-01-15', 300);\n"
    "INSERT INTO P_PRODUCT_SUJU_TALVEN (chulha_date, balju_su) VALUES ('2025-02-01', 999);\n"
    "INSERT INTO P_PRODUCT_CULHA (culha_date, culha_su) VALUES ('2024-11-15', 1400);\n"
    "INSERT INTO P_PRODUCT_CULHA (culha_date, culha_su) VALUES ('2024-12-01', NULL);\n"
    "INSERT INTO B_JAKUPJISI_MASTER (seq, prod_no, jisi_date, order_qty) VALUES ('20241209001001', "
    "'20241209001', '2024-12-09', 700);\n"
    "INSERT INTO B_JAKUPJISI_MASTER (seq, prod_no, jisi_date, order_qty) VALUES ('20241211001001', "
    "'20241211001', '2024-12-11', 90);\n"
    "INSERT INTO P_SANGSAN_MASTER (op_seq_sub, jakup_date, qty) VALUES ('20241209001001', "
    "'2024-12-09', 650);\n"
    "INSERT INTO P_SANGSAN_MASTER (op_seq_sub, jakup_date, qty) VALUES ('20241210001001', "
    "'2024-12-10', 120);\n");

// Shared fixture: a fixed clock, the kData plant and an open connection, then helpers that read
// totals and drive the refresh timer without an event loop.
class BoardTest : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        // Every date window the boards compute comes from this instant, so the totals asserted
        // below follow from kData only while the clock stays fixed here.
        Clock::setFixed(QDateTime(QDate(2024, 12, 10), QTime(8, 30, 0)));
        createPlantDatabase(QStringLiteral("MES_TALVEN"), kData);
        // An ASSERT in SetUp ends the test before any board queries a closed connection.
        ASSERT_TRUE(gfDB_OPEN());
    }
    // Reads columns 1 to 5 of summary row 1 as numbers, in column order, so one list comparison
    // covers the whole summary.
    static QList<double> totals(TotalsBoard& b) {
        QList<double> out;
        for (int c = 1; c <= 5; ++c)
            out << b.summary()->GetValue(c, 1).toDouble();
        return out;
    }
    // Calls the slot directly, n times in a row; at the 100 ms interval checked later, 100 ticks
    // stand for ten seconds of wall time.
    static void tick(ImgShowBoard& b, int n) {
        for (int i = 0; i < n; ++i)
            b.Timer1_Timer();
    }
    int boxes = 0;
    // The handler answers every dialog with 0 and counts it, so a test asserting boxes == 0 proves
    // no dialog was raised.
    ScopedModalHandler modal{[this](QDialog&) { return ++boxes, 0; }};
};
} // namespace

TEST_F(BoardTest, OrderBoardTotalsChartAndFixedScale) {
    frm_S_ImgSHow_Suju board;
    board.lsQuery();
    // Worked through kData: November orders 1000 + 500 = 1500, November shipments 1400, December
    // orders 42000, December shipments only a NULL row giving 0, January orders 300; the February
    // row lies outside the three-month window.
    EXPECT_EQ(totals(board), (QList<double>{1500, 1400, 42000, 0, 300}));
    EXPECT_EQ(board.summary()->GetText(4, 1), QStringLiteral("0")); // no shipments: 0, not empty
    const ChartView& c = *board.cc1;
    EXPECT_EQ(c.seriesCount(), 2);
    // Three points, for the previous, current and next month, each with an order value and a
    // shipment value.
    EXPECT_EQ(c.pointCount(), 3);
    EXPECT_EQ(c.value(0, 0), 1500);
    EXPECT_EQ(c.value(0, 1), 42000);
    EXPECT_EQ(c.value(0, 2), 300);
    EXPECT_EQ(c.value(1, 0), 1400);
    EXPECT_EQ(c.value(1, 1), 0);
    EXPECT_EQ(c.value(1, 2), 0); // the next month's shipment point is always 0
    EXPECT_EQ(c.pointLabel(0), QStringLiteral("전월"));
    EXPECT_EQ(c.pointLabel(2), QStringLiteral("명월"));
    EXPECT_EQ(c.seriesName(0), QStringLiteral("수주량"));
    EXPECT_EQ(c.seriesName(1), QStringLiteral("출하량"));
    EXPECT_EQ(c.seriesColor(0), QColor(200, 200, 0));
    EXPECT_EQ(c.seriesColor(1), QColor(0, 200, 0));
    EXPECT_TRUE(c.legendVisible());
    // The scale stays fixed although a total is above it.
    EXPECT_EQ(c.axisMin(), 0);
    EXPECT_EQ(c.axisMax(), 20000);
    // The fixed axis runs from 0 to 20000 in ten steps of 2000, with no decimals, whatever the
    // data.
    EXPECT_EQ(c.axisStep(), 2000);
    EXPECT_EQ(c.axisDecimals(), 0);
    EXPECT_EQ(c.valueAxisTitle(), QStringLiteral("단위 : (EA)"));
    EXPECT_EQ(c.topTitle(), QStringLiteral("한길 hatch Oper Assy 발주 및 출하량"));
    // A query that succeeds raises no dialog.
    EXPECT_EQ(boxes, 0);
}

TEST_F(BoardTest, ProductionBoardYesterdayTodayTomorrow) {
    frm_S_ImgSHow_Sangsan board;
    EXPECT_EQ(board.lblTitle->text(), QStringLiteral("지시대비 생산현황"));
    board.lsQuery();
    // Day windows around 2024-12-10: yesterday's order 700 and production 650, no order today (0),
    // 120 produced today, tomorrow's order 90.
    EXPECT_EQ(totals(board), (QList<double>{700, 650, 0, 120, 90}));
    EXPECT_EQ(board.cc1->value(1, 2), 0);
    EXPECT_EQ(board.cc1->axisMax(), 2000);
    EXPECT_EQ(board.cc1->axisStep(), 200);
    EXPECT_EQ(board.cc1->seriesName(0), QStringLiteral("지시량"));
    // The negative row numbers read header texts rather than data rows; the production board uses
    // its own labels there.
    EXPECT_EQ(board.summary()->GetText(1, -1000), QStringLiteral("전일"));
    EXPECT_EQ(board.summary()->GetText(2, -999), QStringLiteral("생산수량"));
    EXPECT_EQ(board.summary()->GetColID(5), QStringLiteral("명일지시"));
}

TEST_F(BoardTest, CycleFillsAtHundredTicksAndHandsOverAtTwoHundred) {
    // The cycle starts with the order board; both boards in this test come from this one factory.
    std::unique_ptr<BoardCycle> cycle(BoardCycle::ordersAndProduction());
    auto* first = qobject_cast<frm_S_ImgSHow_Suju*>(cycle->start());
    ASSERT_NE(first, nullptr);
    QPointer<ImgShowBoard> firstAlive(first);
    QPointer<ImgShowBoard> next;
    // The lambda records whichever board takes over; using the cycle as the context object ties
    // the connection's lifetime to the cycle.
    QObject::connect(cycle.get(), &BoardCycle::handedOver, cycle.get(),
                     [&next](ImgShowBoard* b) { next = b; });
    EXPECT_EQ(first->form_Start(), QStringLiteral("GO"));
    EXPECT_TRUE(first->Timer1->isActive());
    EXPECT_EQ(first->Timer1->interval(), 100);
    // After 99 ticks the grid is still unfilled and the progress bar equals the tick count.
    tick(*first, 99);
    EXPECT_EQ(first->summary()->MaxRows(), 0); // empty for the first ten seconds
    EXPECT_EQ(first->ProgressBar1->value(), 99);
    // Tick 100 fills the grid and restarts the progress bar at 0, while cycleCount keeps counting.
    tick(*first, 1);
    EXPECT_EQ(first->summary()->MaxRows(), 1);
    EXPECT_EQ(first->cycleCount(), 100);
    EXPECT_EQ(first->ProgressBar1->value(), 0);
    tick(*first, 99);
    EXPECT_TRUE(next.isNull());
    // Tick 200 triggers the hand-over signal; tick 199 did not.
    tick(*first, 1);
    ASSERT_FALSE(next.isNull());
    auto* production = qobject_cast<frm_S_ImgSHow_Sangsan*>(next.data());
    ASSERT_NE(production, nullptr);
    // The old board clears its start flag and stops its timer, so it no longer refreshes.
    EXPECT_TRUE(first->form_Start().isEmpty());
    EXPECT_FALSE(first->Timer1->isActive());
    EXPECT_EQ(next->form_Start(), QStringLiteral("GO"));
    EXPECT_TRUE(next->Timer1->isActive());
    EXPECT_EQ(next->cycleCount(), 0);
    EXPECT_EQ(production->summary()->MaxRows(), 0); // the new board starts empty
    EXPECT_EQ(production->cc1->seriesCount(), 0);
    // A tick that still reaches the old board changes nothing, because its start flag is empty.
    first->Timer1_Timer(); // a stray tick after hand-over does nothing
    EXPECT_EQ(first->ProgressBar1->value(), 0);
    // The old board is removed through deleteLater, so only after posted DeferredDelete events are
    // delivered does the QPointer become null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(firstAlive.isNull()); // closed and unloaded
    EXPECT_EQ(cycle->current(), next.data());

    // The production board hands back to a new order/shipment board.
    QPointer<ImgShowBoard> second = next;
    // The production board follows the same 200-tick rule and hands back to a fresh order board.
    tick(*second, 200);
    ASSERT_FALSE(next.isNull());
    EXPECT_NE(qobject_cast<frm_S_ImgSHow_Suju*>(next.data()), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(second.isNull());
    delete next.data();
}

TEST_F(BoardTest, FailingStatementOrClosedConnectionLeavesTheBoardEmpty) {
    frm_S_ImgSHow_Suju board;
    // Dropping a table the order query reads makes its statement fail at the database.
    execNative(dbFile(), QStringLiteral("DROP TABLE P_PRODUCT_CULHA"));
    board.lsQuery();
    EXPECT_EQ(board.summary()->MaxRows(), 0);
    EXPECT_EQ(board.cc1->seriesCount(), 0);
    // The failure is logged to a file named after the fixed clock's year and month, under the
    // location text shown.
    EXPECT_TRUE(readFile(QStringLiteral("202412.err"))
                    .contains(QStringLiteral("ERR LOCATION : 일자별 생산현황 / ")));
    // With the connection closed, a second query must also leave the grid empty without raising a
    // dialog or notification.
    gCon->close();
    board.lsQuery();
    EXPECT_EQ(board.summary()->MaxRows(), 0);
    EXPECT_EQ(boxes, 0);
    EXPECT_TRUE(notifier.shown.isEmpty()) << notifier.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(BoardTest, ClockShowsDateAndTime) {
    frm_S_ImgSHow_Sangsan board;
    // Calling the clock slot once formats the fixed clock into the date and time labels.
    board.Timer2_Timer();
    EXPECT_EQ(board.lblDate->text(), QStringLiteral("2024-12-10"));
    EXPECT_EQ(board.lblTime->text(), QStringLiteral("08:30:00"));
    EXPECT_EQ(board.Timer2->interval(), 1000);
    EXPECT_EQ(board.windowTitle(), QStringLiteral("일자별 생산현황"));
}

// Every grid scrolls by touch once shown, except a wall board's: nobody touches a wall, and
// each grab leaves Qt a little memory that a board made every 20 seconds would pile up.
TEST_F(BoardTest, WallBoardGridsTakeNoTouchGesture) {
    SpreadView touched(nullptr);
    SpreadView untouched(nullptr);
    // A default grid gains a QScroller when it is first shown; turning touch scrolling off
    // beforehand keeps it from ever getting one.
    untouched.setTouchScrolling(false);
    for (SpreadView* g : {&touched, &untouched}) {
        EXPECT_FALSE(QScroller::hasScroller(g->viewport()));
        g->show();
    }
    EXPECT_TRUE(QScroller::hasScroller(touched.viewport()));
    EXPECT_FALSE(QScroller::hasScroller(untouched.viewport()));

    frm_S_ImgSHow_Sangsan board;
    board.show();
    const QList<SpreadView*> grids = board.findChildren<SpreadView*>();
    // At least one grid must be visible, so that the loop below checks a shown grid and not only
    // hidden ones.
    EXPECT_TRUE(std::any_of(grids.begin(), grids.end(),
                            [](const SpreadView* g) { return g->isVisible(); }));
    for (SpreadView* g : grids)
        EXPECT_FALSE(QScroller::hasScroller(g->viewport()));
}

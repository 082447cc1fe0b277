// The real program on a fresh demo plant in the boards' role, started on the production list
// and quality boards, the product picture board, the monthly report and the lot trace, each
// walked through by its script of tests/scripts.
#include "tests/app/demoplanttest.h"

namespace {
using BoardsReplayTest = DemoPlantTest;
} // namespace

TEST_F(BoardsReplayTest, ListAndQualityBoardsAlternate) {
    const ProgramRun r =
        replay({QStringLiteral("--board"), QStringLiteral("list")}, "board_list.replay");
    EXPECT_EQ(r.status, 0) << r.err.toStdString() << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("expect frm_S_Pumzil_Chart_Show/ss[1,2] 5")))
        << r.out.toStdString();
}

TEST_F(BoardsReplayTest, PictureBoardShowsTheRunningProduct) {
    const ProgramRun r =
        replay({QStringLiteral("--board"), QStringLiteral("picture")}, "board_picture.replay");
    EXPECT_EQ(r.status, 0) << r.err.toStdString() << r.out.toStdString();
    EXPECT_FALSE(r.out.contains(QStringLiteral("연결오류"))) << r.out.toStdString();
}

TEST_F(BoardsReplayTest, MonthlyReportAfterTheLogin) {
    const ProgramRun r =
        replay({QStringLiteral("--report"), QStringLiteral("monthly")}, "report_monthly.replay");
    EXPECT_EQ(r.status, 0) << r.err.toStdString() << r.out.toStdString();
}

TEST_F(BoardsReplayTest, LotTraceAfterTheLogin) {
    const ProgramRun r =
        replay({QStringLiteral("--report"), QStringLiteral("trace")}, "report_trace.replay");
    EXPECT_EQ(r.status, 0) << r.err.toStdString() << r.out.toStdString();
}

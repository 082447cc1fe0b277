// Every screen of the demo plant, opened by the real program on displays of the plant's panel
// sizes and wider ones, must fit: the scripts check each screen with expect-fit (no control
// outside the display or its window, no caption without room for its text, no grid header or
// demo value cut) and fail at the first one that does not.
#include "tests/app/demoplanttest.h"

#include <QFile>

namespace {

struct Display {
    int width;
    int height;
};

class ScreenFitTest : public DemoPlantTest, public ::testing::WithParamInterface<Display> {
protected:
    void SetUp() override {
        DemoPlantTest::SetUp();
        // The offscreen platform takes its screen from a configuration file.
        const QString config = path(QStringLiteral("display.json"));
        QFile f(config);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("{\"windowFrameMargins\": false, \"screens\": [{\"name\": "
                               "\"panel\", \"x\": 0, \"y\": 0, "
                               "\"width\": %1, \"height\": %2, \"logicalDpi\": 96, "
                               "\"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                    .arg(GetParam().width)
                    .arg(GetParam().height)
                    .toUtf8());
        f.close();
        platform = QStringLiteral("offscreen:configfile=") + config;
    }
};
} // namespace

TEST_P(ScreenFitTest, EveryTerminalScreenFits) {
    const ProgramRun r = replay({QStringLiteral("--terminal")}, "fit_terminal.replay");
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
}

TEST_P(ScreenFitTest, EveryBoardTheReportsAndTheSiteChoiceFit) {
    const std::pair<QStringList, const char*> runs[] = {
        {{}, "fit_boards.replay"},
        {{QStringLiteral("--board"), QStringLiteral("list")}, "fit_boards_list.replay"},
        {{QStringLiteral("--report"), QStringLiteral("monthly")}, "fit_monthly.replay"},
        {{QStringLiteral("--report"), QStringLiteral("trace")}, "fit_trace.replay"},
        {{QStringLiteral("--board"), QStringLiteral("picture")}, "fit_picture.replay"},
        {{QStringLiteral("--site")}, "fit_site.replay"}};
    for (const auto& [role, script] : runs) {
        const ProgramRun r = replay(role, script);
        EXPECT_EQ(r.status, 0) << script << "\n" << r.err.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, ScreenFitTest,
                         ::testing::Values(Display{1024, 768}, Display{1280, 1024},
                                           Display{1366, 768}, Display{1920, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

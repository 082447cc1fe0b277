// The display scaler and the fit check on a small window: what scales with the display, what
// keeps its design size, and what the check reports.
#include "ui/common/clsspread.h"
#include "ui/common/displayscaler.h"
#include "ui/common/screenfit.h"
#include "ui/common/spreadheaderview.h"
#include "ui/common/spreadview.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtMath>

namespace {
// A screen over a 1280x1024 design display: a caption, a fixed-size lamp and a grid whose
// second column is specified narrower than its header.
struct Screen {
    QWidget window;
    QLabel* caption = new QLabel(QStringLiteral("투입 LOT 선택"), &window);
    QPushButton* lamp = new QPushButton(&window);
    SpreadView* grid = new SpreadView(&window);
    clsSpread* ss = new clsSpread(&window);

    Screen() {
        QFont f = caption->font();
        f.setPixelSize(20);
        caption->setFont(f);
        lamp->setFixedSize(40, 40);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(caption);
        layout->addWidget(lamp);
        layout->addWidget(grid);
        ss->Spr(grid);
        // One row 30 units high, 12 pt text, the 20 pt header of 60 units.
        ss->SetInit(1, 2, 30, 0, 12, false, true, false, QStringLiteral("1"), false);
        ss->SetColType(1, QStringLiteral("품번"), QStringLiteral("a"), 20, QString(), 1, 60, 0,
                       false, 0, 2, false, true, false, false);
        ss->SetColType(2, QStringLiteral("작업인원"), QStringLiteral("b"), 3, QString(), 1, 10, 0,
                       false, 0, 2, false, true, false, false);
        window.resize(DisplayScaler::designDisplay());
    }
};
} // namespace

TEST(DisplayScalerTest, AScreenOverTheDisplayScalesFontsSizesAndColumns) {
    Screen s;
    const int widthAtDesign = s.grid->columnWidth(0);
    EXPECT_EQ(widthAtDesign, SpreadView::widthPixels(20));
    // The header "작업인원" does not fit 3 units: the column takes its header's width.
    EXPECT_GT(s.grid->columnWidth(1), SpreadView::widthPixels(3));
    EXPECT_EQ(s.grid->columnWidth(1), s.grid->headerTextWidth(1));

    s.window.resize(1024, 768);
    DisplayScaler::scaleWindow(&s.window, QSize(1024, 768));
    EXPECT_DOUBLE_EQ(DisplayScaler::factor(&s.window), 0.75);
    EXPECT_EQ(s.caption->font().pixelSize(), 15);
    EXPECT_EQ(s.lamp->size(), QSize(30, 30));
    // Columns follow the width (1024 / 1280), rows and fonts the smaller ratio.
    EXPECT_EQ(s.grid->columnWidth(0), qRound(widthAtDesign * 0.8));
    EXPECT_EQ(s.grid->verticalHeader()->defaultSectionSize(),
              qCeil(SpreadView::heightPixels(30) * 0.75));
    EXPECT_GE(s.grid->columnWidth(1), s.grid->headerTextWidth(1));

    // Back on the design display everything is as laid out: scaling never compounds.
    s.window.resize(DisplayScaler::designDisplay());
    DisplayScaler::scaleWindow(&s.window, DisplayScaler::designDisplay());
    EXPECT_EQ(s.caption->font().pixelSize(), 20);
    EXPECT_EQ(s.lamp->size(), QSize(40, 40));
    EXPECT_EQ(s.grid->columnWidth(0), widthAtDesign);
}

TEST(DisplayScalerTest, ADialogKeepsItsSizeWhileItFitsAndShrinksOtherwise) {
    struct Case {
        QSize display;
        QSize expected;
    };
    const Case cases[] = {
        {{1920, 1080}, {600, 400}}, {{1024, 768}, {600, 400}}, {{480, 400}, {480, 320}}};
    for (const Case& c : cases) {
        QDialog dialog;
        dialog.resize(600, 400);
        DisplayScaler::scaleWindow(&dialog, c.display);
        EXPECT_EQ(dialog.size(), c.expected) << c.display.width();
    }
}

TEST(DisplayScalerTest, TheFitCheckNamesWhatIsCut) {
    Screen s;
    s.window.resize(700, 500); // inside the test platform's display
    s.window.show();
    EXPECT_EQ(ScreenFit::problems(&s.window), QStringList()) << s.window.size().width();
    // A caption squeezed below its text's width, and a cell value wider than its column.
    s.caption->setFixedWidth(30);
    s.ss->SetText(1, 1, QStringLiteral("81230-KX100-LONG-PART-NUMBER-0001"));
    const QString found = ScreenFit::problems(&s.window).join(QLatin1Char('\n'));
    EXPECT_TRUE(found.contains(QStringLiteral("has no room for \"투입 LOT 선택\"")))
        << found.toStdString();
    EXPECT_TRUE(found.contains(QStringLiteral("cell [1,1] cuts"))) << found.toStdString();
}

TEST(DisplayScalerTest, AFittedListShowsEveryColumnNoneNarrowerThanItsHeaderOrValues) {
    Screen s;
    s.ss->SetText(1, 1, QStringLiteral("81230-KX100"));
    s.grid->setFitToWidth(true);
    const int least0 = std::max(s.grid->headerTextWidth(0), s.grid->contentWidth(0));
    // Room for less than the two columns' 160 + header pixels: both narrow, neither below
    // its header and values.
    s.window.resize(260, 300);
    s.window.show();
    const int room = s.grid->columnsRoom();
    ASSERT_LT(room, SpreadView::widthPixels(20) + s.grid->headerTextWidth(1));
    EXPECT_LE(s.grid->columnWidth(0) + s.grid->columnWidth(1),
              std::max(room, least0 + s.grid->headerTextWidth(1)));
    EXPECT_GE(s.grid->columnWidth(0), least0);
    EXPECT_GE(s.grid->columnWidth(1), s.grid->headerTextWidth(1));
    // With room again the specified widths come back.
    s.window.resize(700, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(s.grid->columnWidth(0), SpreadView::widthPixels(20));
}

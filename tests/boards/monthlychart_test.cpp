// The rates chart of the monthly statistics as a worker sees it: the report at its own size
// on a month of 31 days of the demo plant. Every text drawn in the chart (title, legend, axis
// texts, day and value labels) has room of its own, and every day has its whole label inside
// its slot of the label axis, at a legible size.
#include "boards/frm_s_report_suju_chulha.h"
#include "core/modbas.h"
#include "db/demoplant.h"
#include "tests/support/testenv.h"
#include "ui/common/chartview.h"
#include "ui/common/modfnwidgets.h"

#include <QAbstractSeries>
#include <QChart>
#include <QComboBox>
#include <QDateEdit>
#include <QFontInfo>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

#include <algorithm>
#include <map>

namespace {

struct DrawnText {
    QString text;
    QRectF box; // in the chart's coordinates
    int pixels;
};

// A text item's box without the empty margin of its document.
QRectF inkBox(const QGraphicsItem* item) {
    QRectF r = item->boundingRect();
    if (const auto* t = dynamic_cast<const QGraphicsTextItem*>(item)) {
        const qreal m = t->document()->documentMargin();
        r.adjust(m, m, -m, -m);
    }
    return r;
}

// The visible, non-blank texts of the chart.
std::vector<DrawnText> drawnTexts(QChart* chart) {
    std::vector<DrawnText> out;
    for (QGraphicsItem* item : chart->scene()->items()) {
        QString text;
        QFont font;
        if (const auto* t = dynamic_cast<const QGraphicsTextItem*>(item)) {
            text = t->toPlainText();
            font = t->font();
        } else if (const auto* s = dynamic_cast<const QGraphicsSimpleTextItem*>(item)) {
            text = s->text();
            font = s->font();
        } else {
            continue;
        }
        text.remove(QChar(0x200B));
        if (!item->isVisible() || text.trimmed().isEmpty())
            continue;
        const QRectF box = chart->mapRectFromScene(item->mapRectToScene(inkBox(item)));
        out.push_back({text, box, QFontInfo(font).pixelSize()});
    }
    return out;
}

class MonthlyChartTest : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        // Production from the 8th to the 30th of March 2024, none before and after.
        createPlantDatabase(QStringLiteral("plant"), DemoPlant::sql(QDate(2024, 3, 29)));
        gsUSER_ID = masterCode();
    }

    // Shows the report of March 2024 at the given size (its own size when empty).
    void report(frm_S_Report_Suju_Chulha& s, QSize size) {
        if (size.isValid())
            s.resize(size);
        s.move(0, 0);
        s.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&s));
        s.dtpReg_date->setDate(QDate(2024, 3, 15));
        s.btnFind->click();
        QTest::qWait(50);
        ASSERT_EQ(s.cc1->pointCount(), 32);
        ASSERT_EQ(s.cc1->chart()->series().size(), 1);
        ASSERT_GT(s.cc1->value(0, 20).value_or(0), 50.0); // a day with production
    }

    // No two texts overlap and none is cut off; returns the drawn point labels by text,
    // each checked to be at least 10 px high and under the plot within `room` points' width
    // about its own point.
    static std::map<QString, DrawnText> checkTexts(ChartView* view, qreal room) {
        QChart* chart = view->chart();
        const std::vector<DrawnText> texts = drawnTexts(chart);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const DrawnText& a = texts[i];
            EXPECT_TRUE(chart->rect().contains(a.box)) << a.text.toStdString() << " is cut off";
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                const QRectF both = a.box.intersected(texts[j].box);
                EXPECT_FALSE(both.width() > 0.5 && both.height() > 0.5)
                    << '"' << a.text.toStdString() << "\" overlaps \""
                    << texts[j].text.toStdString() << '"';
            }
        }
        QAbstractSeries* bars = chart->series().first();
        const auto at = [&](qreal point) {
            return chart->mapToPosition(QPointF(point, 0), bars).x();
        };
        std::map<QString, DrawnText> labels;
        for (int p = 0; p < view->pointCount(); ++p) {
            const QString label = view->pointLabel(p);
            const auto found = std::find_if(texts.begin(), texts.end(),
                                            [&](const DrawnText& t) { return t.text == label; });
            if (found == texts.end())
                continue;
            const std::string name = label.toStdString();
            EXPECT_GE(found->pixels, 10) << name;
            EXPECT_GE(found->box.left(), at(p - room / 2) - 0.5) << name;
            EXPECT_LE(found->box.right(), at(p + room / 2) + 0.5) << name;
            EXPECT_GE(found->box.top(), chart->plotArea().bottom()) << name;
            labels[label] = *found;
        }
        return labels;
    }
};

} // namespace

// At the report's own size every point has its whole label; clearing the chart takes them
// away with the bars.
TEST_F(MonthlyChartTest, EveryDayHasItsWholeLabelAndNoTextsOverlap) {
    frm_S_Report_Suju_Chulha s;
    report(s, QSize());
    const std::map<QString, DrawnText> labels = checkTexts(s.cc1, 1);
    for (int p = 0; p < 32; ++p) {
        const QString label =
            p < 31 ? QString::number(p + 1) + QStringLiteral("일") : QStringLiteral("평균");
        EXPECT_EQ(s.cc1->pointLabel(p), label);
        EXPECT_TRUE(labels.count(label)) << "no whole label " << label.toStdString();
    }

    s.dtpReg_date->setDate(QDate(2024, 2, 15));
    QTest::qWait(50);
    for (const DrawnText& t : drawnTexts(s.cc1->chart()))
        EXPECT_FALSE(t.text.endsWith(QStringLiteral("일"))) << t.text.toStdString();
}

// A window too narrow for every label at 10 px keeps every other day's label and the month's,
// each whole and apart.
TEST_F(MonthlyChartTest, NarrowWindowThinsTheDayLabels) {
    frm_S_Report_Suju_Chulha s;
    report(s, QSize(400, 645));
    const std::map<QString, DrawnText> labels = checkTexts(s.cc1, 2);
    for (const char* label : {"1일", "3일", "29일", "평균"})
        EXPECT_TRUE(labels.count(QString::fromUtf8(label))) << label;
    EXPECT_EQ(labels.size(), 16u);
}

/*
 * A wall board with a chart over one summary row of five totals. The constructor adds the chart
 * and the visible grid to the base's content, binds both clsSpreads and lays out their columns.
 * lsQuery, run by the base's cycle, loads the five totals as rows of the hidden one-column ss2. It
 * copies them by column id into the single row of ss, and fillChart then draws two series over
 * three points from that row.
 */
#include "boards/totalsboard.h"

#include "ui/common/chartview.h"
#include "ui/common/clsspread.h"
#include "ui/common/spreadcelltype.h"
#include "ui/common/spreadview.h"

#include <QHeaderView>

namespace {
constexpr int kRight = 1;
constexpr int kVCenter = 2;
const QColor kSeries0(200, 200, 0);
const QColor kSeries1(0, 200, 0);
} // namespace

TotalsBoard::TotalsBoard(BoardTexts texts, QWidget* parent)
    : ImgShowBoard(caption(), texts.title, texts.sizePx, parent), cc1(new ChartView(this)),
      ss(new SpreadView(this)), ss2(new SpreadView(this)), m_texts(std::move(texts)),
      m_ss(new clsSpread(this)), m_ss2(new clsSpread(this)) {
    cc1->setObjectName(QStringLiteral("cc1"));
    ss->setObjectName(QStringLiteral("ss"));
    ss2->setObjectName(QStringLiteral("ss2"));
    // The summary grid gets 5 number columns with row height 60 and font size 15.
    ss2->hide(); // it only carries the five totals to the summary grid
    addContent(cc1, 92);
    addContent(ss, 36);

    m_ss->Spr(ss);
    m_ss2->Spr(ss2);
    // A wall board cannot be scrolled.
    ss->setFitToWidth(true);
    ss2->setFitToWidth(true);
    layOutGrids();
    // On a wall board the five totals share the whole width.
    ss->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    cc1->clearData(7);
}

TotalsBoard::~TotalsBoard() = default;

void TotalsBoard::layOutGrids() {
    m_ss->SetInit(0, 5, 60, 0, 15, false, true, false, QStringLiteral("2"), true);
    for (int c = 1; c <= 5; ++c)
        m_ss->SetColType(c, m_texts.headerTexts.at(c - 1), m_texts.colIds.at(c - 1), 17, QString(),
                         SpreadCellType::Number, 60, 0, true, kRight, kVCenter, false, true, false,
                         false, QColor(), QStringLiteral("-999"));
    m_ss->SPCellSpan(QStringLiteral("1"), 2, m_texts.groupTexts.at(0), QStringLiteral("-1000"),
                     QStringLiteral("1"));
    m_ss->SPCellSpan(QStringLiteral("3"), 2, m_texts.groupTexts.at(1), QStringLiteral("-1000"),
                     QStringLiteral("1"));
    m_ss->SPCellSpan(QStringLiteral("5"), 1, m_texts.groupTexts.at(2), QStringLiteral("-1000"),
                     QStringLiteral("1"));
    m_ss2->SetInit(0, 1, 20, 0, 10, false, true, false, QStringLiteral("1"), true);
    m_ss2->SetColType(1, QStringLiteral("수량"), QStringLiteral("수량"), 10, QString(),
                      SpreadCellType::Number, 60, 0, true, kRight, kVCenter, false, true, false,
                      false, QColor(), QStringLiteral("-1000"));
}

void TotalsBoard::lsQuery() {
    cc1->clearData(7);
    m_ss2->SetbindRS(statement(), caption());
    // An empty result leaves the board as it is, apart from the chart cleared above; any row count
    // other than five is reported as a failure.
    if (m_ss2->MaxRows() == 0)
        return;
    if (m_ss2->MaxRows() != 5)
        return queryFailed();
    // Setting 0 and then 1 drops the previous row and gives a fresh one.
    m_ss->SetMaxRows(0);
    m_ss->SetMaxRows(1);
    for (int i = 1; i <= 5; ++i) {
        bool ok = false;
        const double v = m_ss2->GetValue(1, i).toDouble(&ok);
        // A total that does not parse as a number stops the copy and reports the failure.
        if (!ok)
            return queryFailed();
        m_ss->ValueWithColID(m_texts.colIds.at(i - 1), 1, v);
    }
    fillChart();
}

void TotalsBoard::fillChart() {
    // The chart reads its values back from the summary grid's single row.
    const auto total = [this](int col) { return m_ss->GetValue(col, 1).toDouble(); };
    cc1->clearData(0);
    // Two series over three points, which matches the three header groups.
    cc1->openData(2, 3);
    // Series 0 takes columns 1, 3 and 5; series 1 takes columns 2 and 4, and 0 for the third
    // point, whose group has only one column.
    cc1->setValue(0, 0, total(1));
    cc1->setValue(0, 1, total(3));
    cc1->setValue(0, 2, total(5));
    cc1->setValue(1, 0, total(2));
    cc1->setValue(1, 1, total(4));
    cc1->setValue(1, 2, 0);
    for (int p = 0; p < 3; ++p)
        cc1->setPointLabel(p, m_texts.pointLabels.at(p));
    cc1->setSeriesColor(0, kSeries0);
    cc1->setSeriesColor(1, kSeries1);
    cc1->setSeriesName(0, m_texts.series0);
    cc1->setSeriesName(1, m_texts.series1);
    cc1->setLegendVisible(true);
    cc1->setValueAxis(0, m_texts.axisMax, m_texts.axisStep, 0, QStringLiteral("단위 : (EA)"));
    cc1->setLabelAxis(0, QString());
    cc1->setTopTitle(m_texts.chartTitle);
    // Closed only after every value, label, colour and axis is set.
    cc1->closeData();
}

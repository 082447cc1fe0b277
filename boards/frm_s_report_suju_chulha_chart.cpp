/*
 * Formats a ChartView's rates chart for the monthly report and keeps upright day labels under its
 * plot, drawn as items of its own. The constructor hides the chart's value labels and horizontal
 * axis labels, and sets the fonts and margins. fitValueAxis scales the value axis before the data
 * block closes; showLabels then creates one text item per point and writes each series' month rate
 * into its legend marker. Every change of the plot area calls place, which picks a font through
 * fitFont, makes room under the plot, positions each label and thins them out when a day is too
 * narrow.
 */
#include "boards/frm_s_report_suju_chulha_chart.h"
#include "ui/common/pixelfont.h"

#include "ui/common/chartview.h"

#include <QAbstractAxis>
#include <QAbstractSeries>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLegendMarker>

#include <algorithm>
#include <cmath>

namespace {
// fitFont tries these sizes from the largest down; when none fits, the labels keep the smallest.
constexpr int kLargestPixels = 14;
constexpr int kSmallestPixels = 10;
constexpr qreal kAxisGap = 6; // between the axis line and the labels
// Between two labels' lines, which hold the font's leading already.
constexpr qreal kLabelGap = 1;
constexpr int kTitlePixels = 20;
constexpr int kTextPixels = 14;
// Example: a largest rate of 130 gives ceil(130 / 25) * 25 = 150 as the top of the axis.
constexpr double kStep = 25; // percent between two lines of the value axis

} // namespace

MonthlyRateChart::MonthlyRateChart(ChartView* chart) : QObject(chart), m_chart(chart) {
    QChart* c = m_chart->chart();
    m_chart->setValueLabelsVisible(false);
    for (QAbstractAxis* axis : c->axes(Qt::Horizontal))
        axis->setLabelsVisible(false);
    for (QAbstractAxis* axis : c->axes(Qt::Vertical)) {
        axis->setLabelsFont(pixelFont(kTextPixels));
        axis->setTitleFont(pixelFont(kTextPixels, true));
    }
    c->setTitleFont(pixelFont(kTitlePixels, true));
    c->legend()->setFont(pixelFont(kTextPixels));
    c->layout()->setContentsMargins(0, 0, 0, 0);
    c->setBackgroundRoundness(0);
    c->setMargins(QMargins(4, 4, 8, 0));
    // place sets the bottom margin only when it differs, so a call with unchanged labels does not
    // resize the plot again.
    connect(m_chart->chart(), &QChart::plotAreaChanged, this, [this] { place(); });
}

void MonthlyRateChart::fitValueAxis(const QString& title) {
    // Starting at 100 keeps the scale from ending below 100 %; a missing value counts as 0.
    double top = 100;
    for (int s = 0; s < m_chart->seriesCount(); ++s)
        for (int p = 0; p < m_chart->pointCount(); ++p)
            top = std::max(top, std::ceil(m_chart->value(s, p).value_or(0) / kStep) * kStep);
    m_chart->setValueAxis(0, top, kStep, 0, title);
}

void MonthlyRateChart::clear() {
    // Deleting the items also removes them from the chart's scene; emptying the list keeps place
    // from touching deleted pointers.
    qDeleteAll(m_labels);
    m_labels.clear();
}

void MonthlyRateChart::showLabels() {
    // Drops the items of a previous fill, so that each point has exactly one label.
    clear();
    const int points = m_chart->pointCount();
    for (int p = 0; p < points; ++p) {
        // Each item is a child of the chart, so it moves with it; the rotation of -90 makes the
        // text read upwards.
        auto* item = new QGraphicsSimpleTextItem(m_chart->pointLabel(p), m_chart->chart());
        item->setRotation(-90);
        // Gives the labels the colour that the hidden axis labels would have.
        item->setBrush(m_chart->chart()->axes(Qt::Horizontal).value(0)->labelsBrush());
        m_labels << item;
    }
    const QList<QLegendMarker*> markers = m_chart->chart()->legend()->markers();
    // Only markers that have a series are relabelled. The last point holds the month, so a month
    // value of 97.5 yields the series name followed by " 97.5%", in the format of valueText.
    for (int s = 0; s < std::min(int(markers.size()), m_chart->seriesCount()); ++s) {
        const double month = m_chart->value(s, points - 1).value_or(0);
        markers[s]->setLabel(m_chart->seriesName(s) + QLatin1Char(' ') + m_chart->valueText(month) +
                             QLatin1Char('%'));
    }
    place();
}

// Gives the labels the largest font whose line, with a gap, fits a point's width (the smallest
// when none does); returns that width.
qreal MonthlyRateChart::fitFont() {
    QChart* c = m_chart->chart();
    QAbstractSeries* bars = c->series().first();
    // slot is the pixel distance between points 0 and 1 of the first series, which is one day's
    // width.
    const qreal slot =
        c->mapToPosition(QPointF(1, 0), bars).x() - c->mapToPosition(QPointF(0, 0), bars).x();
    for (int px = kLargestPixels; px >= kSmallestPixels; --px) {
        qreal line = 0;
        for (QGraphicsSimpleTextItem* item : m_labels) {
            item->setFont(pixelFont(px));
            line = std::max(line, item->boundingRect().height());
        }
        // Example: if a 12 px line is 15 px high and the slot is 16 px, then 15 + 1 fits and 12 px
        // is kept.
        if (line + kLabelGap <= slot)
            break;
    }
    return slot;
}

void MonthlyRateChart::place() {
    QChart* c = m_chart->chart();
    // There is nothing to place before showLabels, or without a series to measure positions from.
    if (m_labels.isEmpty() || c->series().isEmpty())
        return;
    const qreal slot = fitFont();
    qreal longest = 0, line = 0;
    for (QGraphicsSimpleTextItem* item : m_labels) {
        longest = std::max(longest, item->boundingRect().width());
        line = std::max(line, item->boundingRect().height());
    }
    // The number of slots one label line needs. Example: a line of 13 px plus the 1 px gap in 5 px
    // slots gives ceil(2.8) = 3, so every third label is shown.
    const int step = std::max(1, int(std::ceil((line + kLabelGap) / slot)));
    // Room under the plot for the longest label.
    QMargins margins = c->margins();
    // The upright labels stand as tall as their text is wide. Example: a longest width of 40 gives
    // a bottom margin of 52.
    const int bottom = int(std::ceil(longest + 2 * kAxisGap));
    if (margins.bottom() != bottom) {
        margins.setBottom(bottom);
        c->setMargins(margins);
    }
    const QRectF plot = c->plotArea();
    QAbstractSeries* bars = c->series().first();
    const int last = int(m_labels.size()) - 1;
    // Example with step 3: when last is 30, labels 0, 3, …, 27 and 30 show. When last is 31, label
    // 30 hides (31 - 30 < 3) and 31 shows.
    for (int p = 0; p <= last; ++p) {
        QGraphicsSimpleTextItem* item = m_labels[p];
        const QRectF box = item->boundingRect();
        const qreal x = c->mapToPosition(QPointF(p, 0), bars).x();
        // Turned upright about its origin, the text's end lies at the top.
        item->setPos(x - box.height() / 2, plot.bottom() + kAxisGap + box.width());
        // Thinned from the first day on; the month's label stays, its neighbour yields.
        item->setVisible(p == last || (p % step == 0 && last - p >= step));
    }
}

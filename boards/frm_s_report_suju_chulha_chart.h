#pragma once

#include <QList>
#include <QObject>

class ChartView;
class QGraphicsSimpleTextItem;

// Keeps the rates chart of the monthly statistics readable at the report's size. A day gets
// three bars a few pixels wide, far narrower than their numbers: value labels over them
// would run into each other, so the chart shows none (the grid above holds every figure) and
// the legend carries the month's rates instead. Written across, a day label is wider than its
// day, so the labels are drawn upright, reading upwards, in the largest font from 10 to 14 px
// whose line fits a day's width; should even 10 px not fit, only every second (third, ...)
// day label is drawn. Titles, legend and value axis take desk-report sizes rather than those of
// the wall boards, and the scale ends at 100 % unless a rate lies above, so that the bars get
// the height.
class MonthlyRateChart : public QObject {
public:
    explicit MonthlyRateChart(ChartView* chart);

    // Before the chart's block is closed: a value axis from 0 to 100 in steps of 25, or to the
    // next step above the largest rate.
    void fitValueAxis(const QString& title);
    // After the chart's block is closed: the point labels and the legend with the month's
    // rates (the last point).
    void showLabels();
    // Removes the point labels; called with every clear of the chart's data.
    void clear();

private:
    void place();
    qreal fitFont();

    ChartView* m_chart;
    QList<QGraphicsSimpleTextItem*> m_labels;
};

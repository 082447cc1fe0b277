/*
 * Base window of the wall boards: a title and clock on top, the content that subclasses add
 * through addContent, and a progress bar at the bottom. Timer2 refreshes the clock every second.
 * Timer1 ticks every 100 ms and moves the bar one step, so the bar fills after 100 ticks. On the
 * first full bar the subclass's lsQuery runs; on the second, endCycle stops Timer1 and emits
 * cycleEnded.
 */
#include "boards/imgshowboard.h"

#include "core/platform/clock.h"
#include "ui/common/messagebox.h"
#include "ui/common/spreadview.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

ImgShowBoard::ImgShowBoard(const QString& caption, const QString& title, QSize sizePx,
                           QWidget* parent)
    : QWidget(parent), lblTitle(new QLabel(this)), lblDate(new QLabel(this)),
      lblTime(new QLabel(this)), ProgressBar1(new QProgressBar(this)), Timer1(new QTimer(this)),
      Timer2(new QTimer(this)), m_layout(new QVBoxLayout(this)) {
    setWindowTitle(caption);
    // The window is deleted when it is closed.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(sizePx);
    // The window keeps its horizontal position and moves to the top edge.
    move(x(), 0);
    setStyleSheet(QStringLiteral("ImgShowBoard { background: #10233a; } QLabel { color: white; }"));
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setText(title);
    // Fonts rather than style sheets, so that the display scaler can scale them.
    QFont titleFont = lblTitle->font();
    titleFont.setPixelSize(44);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    QFont clockFont = lblDate->font();
    clockFont.setPixelSize(26);
    for (QLabel* l : {lblDate, lblTime})
        l->setFont(clockFont);
    lblDate->setObjectName(QStringLiteral("lblDate"));
    lblTime->setObjectName(QStringLiteral("lblTime"));
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setFixedHeight(18);

    auto* clock = new QVBoxLayout;
    clock->addWidget(lblDate, 0, Qt::AlignRight);
    clock->addWidget(lblTime, 0, Qt::AlignRight);
    auto* top = new QHBoxLayout;
    top->addStretch(1);
    top->addWidget(lblTitle, 0, Qt::AlignCenter);
    top->addStretch(1);
    top->addLayout(clock);
    m_layout->addLayout(top);
    m_layout->addWidget(ProgressBar1);

    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &ImgShowBoard::Timer1_Timer);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1000);
    connect(Timer2, &QTimer::timeout, this, &ImgShowBoard::Timer2_Timer);
    // Timer1_Timer does nothing unless this is "GO"; endCycle clears it.
    m_formStart = QStringLiteral("GO");
    Timer1->start();
    Timer2->start();
    // Called once by hand so that the clock is not blank during the first second.
    Timer2_Timer();
}

ImgShowBoard::~ImgShowBoard() = default;

void ImgShowBoard::addContent(QWidget* widget, int stretch) {
    // Each widget is inserted just above the progress bar, so widgets stack in the order of the
    // calls and the bar stays last.
    m_layout->insertWidget(m_layout->indexOf(ProgressBar1), widget, stretch);
    // A wall board is never touched: its grids take no touch gesture.
    QList<SpreadView*> grids = widget->findChildren<SpreadView*>();
    // findChildren looks only below the widget, so the widget itself is added when it is a grid.
    if (auto* grid = qobject_cast<SpreadView*>(widget))
        grids << grid;
    for (SpreadView* grid : grids)
        grid->setTouchScrolling(false);
}

void ImgShowBoard::Timer2_Timer() {
    const QDateTime now = Clock::now();
    lblDate->setText(now.toString(QStringLiteral("yyyy-MM-dd")));
    lblTime->setText(now.toString(QStringLiteral("HH:mm:ss")));
}

void ImgShowBoard::Timer1_Timer() {
    if (m_formStart != QLatin1String("GO"))
        return;
    // Example: the bar reaches 100 after about 10 s, is reset, and m_cycle becomes 100, so lsQuery
    // runs. About 10 s later m_cycle reaches 200 and the cycle ends.
    ProgressBar1->setValue(ProgressBar1->value() + 1);
    if (ProgressBar1->value() < 100)
        return;
    ProgressBar1->setValue(0);
    m_cycle += 100;
    if (m_cycle == 200)
        endCycle();
    else
        lsQuery();
}

void ImgShowBoard::endCycle() {
    m_formStart.clear();
    // Leaves the counter at zero and Timer1 stopped, so further ticks cannot run lsQuery.
    m_cycle = 0;
    Timer1->stop();
    emit cycleEnded();
}

void ImgShowBoard::queryFailed() {
    MessageBox::critical(QStringLiteral("연결오류"),
                         QStringLiteral("현황판 조회 중 오류가 발생하였습니다.\n"
                                        "프로그램을 다시 켜주시기 바랍니다."));
}

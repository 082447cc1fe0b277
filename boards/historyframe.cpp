/*
 * Builds the frame shared by the history screens and drives their loading. The constructor creates
 * the navigation buttons, the clock labels, the grid, seven hidden process buttons grouped in a
 * ButtonBank, and a one-second timer, then wires and lays them out. A subclass calls Form_Load
 * once its own controls exist. Every reload, whether by btnFind or by a process button, sets
 * m_extraFilter first, then refills the process buttons, rebinds the grid with the subclass's
 * listSql, and ends in afterReload. m_kind chooses which navigation button is marked and left
 * without an action.
 */
#include "boards/historyframe.h"
#include "ui/common/pixelfont.h"

#include "boards/historyscreens.h"
#include "core/modbas.h"
#include "core/moddb.h"
#include "core/modip.h"
#include "core/platform/clock.h"
#include "domain/boards/historysql.h"
#include "ui/common/buttonbank.h"
#include "ui/common/buttoncolor.h"
#include "ui/common/clsspread.h"
#include "ui/common/navigator.h"
#include "ui/common/spreadview.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

HistoryFrame::HistoryFrame(HistoryScreen kind, const QString& name, const QString& findCaption,
                           QWidget* parent)
    : QWidget(parent), lblDate(new QLabel(this)), lblTime(new QLabel(this)),
      lblWC_name(new QLabel(this)), ss(new SpreadView(this)), Timer1(new QTimer(this)),
      m_kind(kind), m_ss(new clsSpread(this)), m_actions(new QHBoxLayout) {
    // loadList also passes the object name to SetbindRS as the location.
    setObjectName(name);
    setWindowTitle(caption());
    btnExit = makeButton(QStringLiteral("btnExit"), QStringLiteral("종료"), 20);
    btnJakupJisi = makeButton(QStringLiteral("btnJakupJisi"), QStringLiteral("작업지시목록"), 20);
    btnDayReport = makeButton(QStringLiteral("btnDayReport"), QStringLiteral("생산작업현황"), 20);
    btnBadList = makeButton(QStringLiteral("btnBadList"), QStringLiteral("불량내역"), 20);
    btnBigadongList =
        makeButton(QStringLiteral("btnBigadongList"), QStringLiteral("비가동내역"), 20);
    btnJakupList = makeButton(QStringLiteral("btnJakupList"), QStringLiteral("실적내역"), 20);
    btnFind = makeButton(QStringLiteral("btnFind"), findCaption, 22);
    // Hidden until Form_Load shows it.
    btnFind->hide();
    lblDate->setObjectName(QStringLiteral("lblDate"));
    lblTime->setObjectName(QStringLiteral("lblTime"));
    lblWC_name->setObjectName(QStringLiteral("lblWC_name"));
    lblWC_name->setFont(pixelFont(font(), 30, true));
    lblWC_name->setAlignment(Qt::AlignCenter);
    for (QLabel* l : {lblDate, lblTime})
        l->setFont(pixelFont(font(), 24, true));
    ss->setObjectName(QStringLiteral("ss"));
    ss->setSelectionBehavior(QAbstractItemView::SelectRows);
    ss->setSelectionMode(QAbstractItemView::SingleSelection);
    // Each button's click passes its index to processClicked; fillProcessButtons gives the buttons
    // their captions and codes.
    for (int i = 0; i < kProcessButtons; ++i) {
        QPushButton* b =
            makeButton(QStringLiteral("btnEquipment(%1)").arg(i), QStringLiteral("설비명"), 20);
        b->hide();
        connect(b, &QPushButton::clicked, this, [this, i] { processClicked(i); });
        btnEquipment[std::size_t(i)] = b;
    }
    // Built only after the array is filled, because it takes the button pointers as they stand.
    m_processes = ButtonBank({btnEquipment.begin(), btnEquipment.end()});
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    connect(btnFind, &QPushButton::clicked, this, [this] { btnFind_Click(); });
    connectNavigation();
    layOutControls();
}

HistoryFrame::~HistoryFrame() = default;

QPushButton* HistoryFrame::makeButton(const QString& name, const QString& text, int pixels) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(name);
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumHeight(56);
    b->setFont(pixelFont(font(), pixels, true));
    return b;
}

void HistoryFrame::layOutControls() {
    // The six navigation buttons share equal stretch; the date and time sit at the right end.
    auto* top = new QHBoxLayout;
    for (QPushButton* b :
         {btnExit, btnJakupJisi, btnDayReport, btnBadList, btnBigadongList, btnJakupList})
        top->addWidget(b, 1);
    top->addStretch(1);
    top->addWidget(lblDate);
    top->addSpacing(16);
    top->addWidget(lblTime);
    // btnFind comes first in the action row; subclasses append their own controls to it through
    // actionRow.
    m_actions->addWidget(btnFind, 1);
    auto* processes = new QHBoxLayout;
    processes->setSpacing(4);
    for (QPushButton* b : btnEquipment)
        processes->addWidget(b, 1);
    // Giving the vertical layout this widget makes it the widget's layout; the nested layouts
    // added to it, m_actions among them, come under its ownership.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(top);
    layout->addWidget(lblWC_name);
    layout->addWidget(ss, 1);
    layout->addLayout(m_actions);
    layout->addLayout(processes);
}

// Results, like any value the switch does not catch, falls through to the results button.
QPushButton* HistoryFrame::ownButton() const {
    switch (m_kind) {
    case HistoryScreen::Defects:
        return btnBadList;
    case HistoryScreen::Downtime:
        return btnBigadongList;
    case HistoryScreen::Results:
        break;
    }
    return btnJakupList;
}

void HistoryFrame::connectNavigation() {
    connect(btnExit, &QPushButton::clicked, this, [this] { btnExit_Click(); });
    connect(btnJakupJisi, &QPushButton::clicked, this, [] { Navigation::showWorkOrderList(); });
    connect(btnDayReport, &QPushButton::clicked, this, [this] { btnDayReport_Click(); });
    // The lambda copies screen, so each button opens its own screen.
    const std::pair<QPushButton*, HistoryScreen> others[] = {
        {btnBadList, HistoryScreen::Defects},
        {btnBigadongList, HistoryScreen::Downtime},
        {btnJakupList, HistoryScreen::Results}};
    // The screen's own button has no action.
    for (const auto& [button, screen] : others)
        if (screen != m_kind)
            connect(button, &QPushButton::clicked, this,
                    [screen = screen] { HistoryScreens::open(screen); });
}

// The order matters: the grid is bound before the subclass lays out its columns, and the columns
// exist before the list is loaded.
void HistoryFrame::Form_Load() {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    // After filling the available area, the window is put at the top-left corner.
    move(0, 0);
    m_ss->Spr(ss);
    ss->setFitToWidth(true);
    btnFind->show();
    layOutGrid(*m_ss);
    loadList();
    ButtonColor::set(ownButton(), ButtonColor::selected());
    // Called once by hand so that the labels are not blank during the first second.
    Timer1_Timer();
    Timer1->start();
}

void HistoryFrame::Timer1_Timer() {
    const QDateTime now = Clock::now();
    lblDate->setText(now.toString(QStringLiteral("yyyy-MM-dd")));
    lblTime->setText(now.toString(QStringLiteral("HH:mm:ss")));
}

void HistoryFrame::fillProcessButtons() {
    // The process buttons are queried by screen kind, local IP and today's date. Their names and
    // codes come from PROCESS_NAME and PROCESS_CODE.
    m_processes.fill(HistorySql::processButtons(m_kind, gfGET_LOCAL_IP(), Clock::today()),
                     {QStringLiteral("PROCESS_NAME"), QStringLiteral("PROCESS_CODE")}, caption());
}

void HistoryFrame::loadList() {
    fillProcessButtons();
    m_ss->SetbindRS(listSql(), objectName());
}

// The filter is cleared before loadList, since listSql reads it. The process choice is cleared
// only after the buttons are refilled.
void HistoryFrame::btnFind_Click() {
    m_extraFilter.clear();
    loadList();
    ButtonColor::set(btnFind, ButtonColor::selected());
    m_processes.clear();
    lblWC_name->setText(btnFind->text());
    afterReload();
}

// Unmarks btnFind, marks the chosen button and titles the strip with its name.
void HistoryFrame::processClicked(int i) {
    QPushButton* chosen = btnEquipment[std::size_t(i)];
    ButtonColor::set(btnFind, ButtonColor::unselected());
    m_processes.choose(chosen);
    lblWC_name->setText(chosen->text());
    // The filter is built from the button's code and must be set before loadList.
    m_extraFilter = HistorySql::processFilter(m_kind, ButtonBank::codeOf(chosen));
    loadList();
    afterReload();
}

// The running-job screen is shown as it is, not reloaded (an opening without a run).
void HistoryFrame::btnDayReport_Click() {
    Navigation::openReport({});
}

void HistoryFrame::btnExit_Click() {
    Navigation::exitAfterQuestion(this);
}

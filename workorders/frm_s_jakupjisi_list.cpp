/*
 * Shows the day's work orders for this PC's address in a grid, with a bank of process buttons and
 * a bank of equipment buttons that narrow it, plus a row of command buttons. The constructor
 * builds the widgets, lays them out and then runs Form_Load, which fills the process bank, loads
 * the full list and starts the clock. A process click sets m_extraFilter and refills the equipment
 * bank, and an equipment click narrows that filter further. A row click moves both banks to that
 * row's codes. selection() packs the banks, the lvJakup_* fields and the active row for
 * WorkOrderActions.
 */
#include "workorders/frm_s_jakupjisi_list.h"
#include "ui/common/pixelfont.h"

#include "core/modbas.h"
#include "core/moddb.h"
#include "core/modip.h"
#include "core/platform/clock.h"
#include "domain/workorders/workorderlistsql.h"
#include "ui/common/buttoncolor.h"
#include "ui/common/clsspread.h"
#include "ui/common/navigator.h"
#include "ui/common/spreadview.h"
#include "workorders/workorderactions.h"
#include "workorders/workorderlistgrid.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Buttons go in rows of seven, so the 35 process buttons take five rows and the 14 equipment
// buttons take two.
constexpr int kBankColumns = 7;
constexpr int kBankButtonHeight = 46;
constexpr int kCommandButtonHeight = 64;
// Row background for orders whose state cell reads as finished; the next colour marks running
// ones.
const QColor kDoneRow(255, 128, 128);
const QColor kRunningRow(0, 192, 0);

// Reads the code that ButtonBank keeps on a button; every filter, label and lvJakup_* code comes
// from it.
QString tagOf(const QPushButton* b) {
    return ButtonBank::codeOf(b);
}
} // namespace

// All child widgets, the timer and m_ss exist from the initialiser list, so buildControls,
// layOutControls and Form_Load can run in that order in the body.
frm_S_jakupjisi_list::frm_S_jakupjisi_list(QWidget* parent)
    : QWidget(parent), lblDate(new QLabel(this)), lblTime(new QLabel(this)),
      lblWC_name(new QLabel(this)), ss(new SpreadView(this)), Timer1(new QTimer(this)),
      m_ss(new clsSpread(this)) {
    setObjectName(QStringLiteral("frm_S_jakupjisi_list"));
    setWindowTitle(caption());
    buildControls();
    layOutControls();
    Form_Load();
}

frm_S_jakupjisi_list::~frm_S_jakupjisi_list() = default;

frm_S_jakupjisi_list* frm_S_jakupjisi_list::showList() {
    // The one list while it lives.
    static QPointer<frm_S_jakupjisi_list> list;
    // WA_DeleteOnClose deletes a closed list, and the QPointer then reads null, so the next call
    // builds and loads a fresh one.
    if (!list) {
        list = new frm_S_jakupjisi_list();
        list->setAttribute(Qt::WA_DeleteOnClose);
    }
    list->show();
    list->raise();
    list->activateWindow();
    return list;
}

QPushButton* frm_S_jakupjisi_list::commandButton(const QString& name, const QString& text) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(name);
    // NoFocus keeps a press from taking keyboard focus away from the grid.
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumHeight(kCommandButtonHeight);
    b->setFont(pixelFont(font(), 22, true));
    return b;
}

void frm_S_jakupjisi_list::buildControls() {
    lblDate->setObjectName(QStringLiteral("lblDate"));
    lblTime->setObjectName(QStringLiteral("lblTime"));
    lblWC_name->setObjectName(QStringLiteral("lblWC_name"));
    lblWC_name->setFont(pixelFont(font(), 30, true));
    for (QLabel* l : {lblDate, lblTime})
        l->setFont(pixelFont(font(), 24, true));
    // Each process button starts hidden, and its lambda captures its slot index so processClicked
    // knows which button fired.
    for (int i = 0; i < kProcessButtons; ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("btnEquipment(%1)").arg(i));
        b->setFocusPolicy(Qt::NoFocus);
        b->setMinimumHeight(kBankButtonHeight);
        b->setFont(pixelFont(font(), 20, true));
        b->hide();
        connect(b, &QPushButton::clicked, this, [this, i] { processClicked(i); });
        btnEquipment[std::size_t(i)] = b;
    }
    for (int j = 0; j < kEquipmentButtons; ++j) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("btnEquipment2(%1)").arg(j));
        b->setFocusPolicy(Qt::NoFocus);
        b->setMinimumHeight(kBankButtonHeight);
        b->setFont(pixelFont(font(), 18, true));
        b->hide();
        connect(b, &QPushButton::clicked, this, [this, j] { equipmentClicked(j); });
        btnEquipment2[std::size_t(j)] = b;
    }
    // The banks are built only after both arrays hold their buttons, because they take the
    // pointers present at this moment.
    m_processes = ButtonBank({btnEquipment.begin(), btnEquipment.end()});
    m_equipment = ButtonBank({btnEquipment2.begin(), btnEquipment2.end()});
    ss->setObjectName(QStringLiteral("ss"));
    ss->setSelectionBehavior(QAbstractItemView::SelectRows);
    ss->setSelectionMode(QAbstractItemView::SingleSelection);
    // clsSpread counts rows from 1, so the view's 0-based row is shifted by one; a click on the
    // top row reaches rowClicked as row 1.
    connect(ss, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& i) { rowClicked(i.row() + 1); });
    btnFind = commandButton(QStringLiteral("btnFind"), QStringLiteral("작업 전체조회"));
    btnJakup = commandButton(QStringLiteral("btnJakup"), QStringLiteral("작업등록"));
    btnCancel = commandButton(QStringLiteral("btnCancel"), QStringLiteral("작업취소"));
    btnStart = commandButton(QStringLiteral("btnStart"), QStringLiteral("작업시작"));
    btnJakupJisi = commandButton(QStringLiteral("btnJakupJisi"), QStringLiteral("작업지시목록"));
    btnDayReport = commandButton(QStringLiteral("btnDayReport"), QStringLiteral("생산작업현황"));
    btnBadList = commandButton(QStringLiteral("btnBadList"), QStringLiteral("불량내역"));
    btnBigadongList =
        commandButton(QStringLiteral("btnBigadongList"), QStringLiteral("비가동내역"));
    btnJakupList = commandButton(QStringLiteral("btnJakupList"), QStringLiteral("실적내역"));
    btnExit = commandButton(QStringLiteral("btnExit"), QStringLiteral("종료"));
    // The history screens and the running-job screen are reached through the navigator: a
    // program without them keeps their buttons hidden rather than doing nothing.
    for (QPushButton* b : {btnBadList, btnBigadongList, btnJakupList})
        b->setVisible(Navigation::reaches(Navigator::Destination::History));
    btnDayReport->setVisible(Navigation::reaches(Navigator::Destination::Report));
    // Pairs each history button with its screen; the init-capture copies the screen value, because
    // a structured binding cannot be named directly in the lambda.
    const std::pair<QPushButton*, HistoryScreen> history[] = {
        {btnBadList, HistoryScreen::Defects},
        {btnBigadongList, HistoryScreen::Downtime},
        {btnJakupList, HistoryScreen::Results}};
    for (const auto& [button, screen] : history)
        connect(button, &QPushButton::clicked, this,
                [screen = screen] { Navigation::openHistory(screen); });
    connect(btnFind, &QPushButton::clicked, this, [this] { btnFind_Click(); });
    // This button stands for the list itself, so it only brings this window forward and does not
    // reload.
    connect(btnJakupJisi, &QPushButton::clicked, this, [this] {
        show();
        raise();
        activateWindow();
    });
    connect(btnExit, &QPushButton::clicked, this, [this] { btnExit_Click(); });
    connect(btnStart, &QPushButton::clicked, this, [this] { btnStart_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    connect(btnDayReport, &QPushButton::clicked, this, [this] { btnDayReport_Click(); });
    // Registration reads selection() at click time, so it sees whichever banks and row are chosen
    // at that moment.
    connect(btnJakup, &QPushButton::clicked, this,
            [this] { WorkOrderActions::registerOrder(selection(), this); });
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // A one-second tick, enough for the seconds shown in lblTime.
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

void frm_S_jakupjisi_list::layOutControls() {
    auto* top = new QHBoxLayout;
    top->addWidget(lblWC_name, 1);
    top->addWidget(lblDate);
    top->addSpacing(16);
    top->addWidget(lblTime);
    auto* processes = new QGridLayout;
    processes->setSpacing(4);
    for (int i = 0; i < kProcessButtons; ++i)
        processes->addWidget(btnEquipment[std::size_t(i)], i / kBankColumns, i % kBankColumns);
    auto* equipment = new QGridLayout;
    equipment->setSpacing(4);
    for (int j = 0; j < kEquipmentButtons; ++j)
        equipment->addWidget(btnEquipment2[std::size_t(j)], j / kBankColumns, j % kBankColumns);
    // Equal stretch makes every column the same width, so both banks line up even when a row is
    // only partly used.
    for (int c = 0; c < kBankColumns; ++c) {
        processes->setColumnStretch(c, 1);
        equipment->setColumnStretch(c, 1);
    }
    auto* commands = new QHBoxLayout;
    for (QPushButton* b : {btnFind, btnJakup, btnCancel, btnStart, btnDayReport, btnJakupJisi,
                           btnBadList, btnBigadongList, btnJakupList})
        commands->addWidget(b, 1);
    // The spacing keeps Exit apart from the other commands.
    commands->addSpacing(24);
    commands->addWidget(btnExit, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(top);
    layout->addLayout(processes);
    layout->addLayout(equipment);
    layout->addWidget(ss, 1);
    layout->addLayout(commands);
}

void frm_S_jakupjisi_list::Form_Load() {
    // The form fills the primary screen's available area; with no primary screen it keeps its
    // size.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    // The spread is tied to the view and its columns laid out before any query binds rows to it.
    m_ss->Spr(ss);
    ss->setFitToWidth(true);
    layOutWorkOrderGrid(*m_ss);
    fillProcessButtons();
    // Loads the unfiltered list and marks Find as the chosen command.
    btnFind_Click();
    ButtonColor::set(btnJakupJisi, ButtonColor::selected());
    // Called once directly, so the date and time show before the first tick a second later.
    Timer1_Timer();
    Timer1->start();
}

void frm_S_jakupjisi_list::Timer1_Timer() {
    const QDateTime now = Clock::now();
    lblDate->setText(now.toString(QStringLiteral("yyyy-MM-dd")));
    lblTime->setText(now.toString(QStringLiteral("HH:mm:ss")));
}

void frm_S_jakupjisi_list::fillProcessButtons() {
    // The process list depends on this PC's local IP. Each button's caption comes from the
    // process-name column and its code from the process-code column.
    m_processes.fill(WorkOrderListSql::processButtons(gfGET_LOCAL_IP()),
                     {QStringLiteral("PROCESS_NAME"), QStringLiteral("PROCESS_CODE")}, caption());
}

void frm_S_jakupjisi_list::fillEquipmentButtons(const QString& sql) {
    // The bank is cleared straight after filling, so no equipment button stays chosen from an
    // earlier process or row.
    m_equipment.fill(sql, {QStringLiteral("설비명"), QStringLiteral("설비코드"), true}, caption());
    m_equipment.clear();
}

void frm_S_jakupjisi_list::loadList(bool filtered) {
    // Always asks for today's orders for this PC's IP; only when filtered is true does the extra
    // filter narrow them.
    m_ss->SetbindRS(
        WorkOrderListSql::orders(Clock::today(), gfGET_LOCAL_IP(), filtered, m_extraFilter),
        objectName());
    // Colouring comes after binding, since binding loads a new set of rows.
    colourRows();
}

void frm_S_jakupjisi_list::colourRows() {
    const QString col = QStringLiteral("완료여부");
    // Paints each whole row, from column 1 to the last, by its state cell; other states keep their
    // colour, and an empty grid skips the loop.
    for (int r = 1; r <= m_ss->MaxRows(); ++r) {
        const QString state = m_ss->TextWithColID(col, r);
        if (state == QStringLiteral("완료"))
            m_ss->SetColor(1, m_ss->MaxCols(), r, r, kDoneRow);
        else if (state == QStringLiteral("진행중"))
            m_ss->SetColor(1, m_ss->MaxCols(), r, r, kRunningRow);
    }
}

void frm_S_jakupjisi_list::btnFind_Click() {
    // Clearing the filter here means a later filtered load cannot reuse a stale process or
    // equipment filter.
    m_extraFilter.clear();
    loadList(false);
    ButtonColor::set(btnFind, ButtonColor::selected());
    // The process buttons are refilled and unchosen, and the equipment bank is emptied and hidden,
    // since no process is chosen after "all".
    fillProcessButtons();
    m_processes.clear();
    m_equipment.clear();
    for (QPushButton* b : btnEquipment2)
        b->hide();
    lblWC_name->setText(btnFind->text());
}

void frm_S_jakupjisi_list::processClicked(int i) {
    QPushButton* chosen = btnEquipment[std::size_t(i)];
    ButtonColor::set(btnFind, ButtonColor::unselected());
    m_processes.choose(chosen);
    lblWC_name->setText(chosen->text());
    // The list filter follows the clicked process alone. The equipment bank is refilled for that
    // process before the filtered reload.
    m_extraFilter = WorkOrderListSql::processFilter(tagOf(chosen));
    lvJakup_procode = tagOf(chosen);
    lvJakup_proname = chosen->text();
    fillEquipmentButtons(WorkOrderListSql::equipmentButtons(gfGET_LOCAL_IP(), tagOf(chosen)));
    loadList(true);
}

void frm_S_jakupjisi_list::equipmentClicked(int j) {
    QPushButton* chosen = btnEquipment2[std::size_t(j)];
    ButtonColor::set(btnFind, ButtonColor::unselected());
    m_equipment.choose(chosen);
    const QPushButton* process = m_processes.chosen();
    // With no process chosen, the filter gets an empty process code and the label starts with an
    // empty name.
    const QString processCode = process ? tagOf(process) : QString();
    const QString processName = process ? process->text() : QString();
    m_extraFilter = WorkOrderListSql::equipmentFilter(tagOf(chosen), processCode);
    // The label reads process and equipment as "name (equipment)", for example "P1 (M3)".
    lblWC_name->setText(processName + QStringLiteral(" (") + chosen->text() + QLatin1Char(')'));
    lvJakup_equipcode = tagOf(chosen);
    lvJakup_equipname = chosen->text();
    loadList(true);
}

void frm_S_jakupjisi_list::rowClicked(int row) {
    // Clicks outside 1..MaxRows, including on an empty grid, change nothing.
    if (row < 1 || row > m_ss->MaxRows())
        return;
    const QString processCode = m_ss->TextWithColID(QStringLiteral("공정코드"), row);
    const QString equipmentCode = m_ss->TextWithColID(QStringLiteral("설비코드"), row);
    const QString jisiDate = m_ss->TextWithColID(QStringLiteral("지시일자"), row);
    // Chooses the process button whose code matches the row; a null result means no button carries
    // it.
    const QPushButton* process = m_processes.chooseCode(processCode);
    // The equipment bank is refilled for this row before its equipment is chosen, or chooseCode
    // would search the previous process's buttons.
    fillEquipmentButtons(
        WorkOrderListSql::rowEquipment(gfGET_LOCAL_IP(), processCode, equipmentCode, jisiDate));
    const QPushButton* equipment = m_equipment.chooseCode(equipmentCode);
    // A missing button leaves an empty part; with neither found the label reads " ()".
    lblWC_name->setText((process ? process->text() : QString()) + QStringLiteral(" (") +
                        (equipment ? equipment->text() : QString()) + QLatin1Char(')'));
    ButtonColor::set(btnFind, ButtonColor::unselected());
    // The values registration reads name what the banks now show.
    if (process) {
        lvJakup_procode = tagOf(process);
        lvJakup_proname = process->text();
    }
    if (equipment) {
        lvJakup_equipcode = tagOf(equipment);
        lvJakup_equipname = equipment->text();
    }
}

// A started job opens on the running-job screen; the list itself is not reloaded.
void frm_S_jakupjisi_list::btnStart_Click() {
    const ListSelection s = selection();
    QString opSeqSub;
    // startJob fills opSeqSub through the pointer, and only a successful start opens the report
    // with it.
    if (WorkOrderActions::startJob(s, objectName(), &opSeqSub))
        Navigation::openReport({s.processCode, s.equipmentCode, s.seq, s.moldNo, opSeqSub});
}

void frm_S_jakupjisi_list::btnCancel_Click() {
    // After a successful cancel the view returns to the unfiltered list, with both banks cleared.
    if (WorkOrderActions::cancelOrder(selection(), objectName()))
        btnFind_Click();
}

void frm_S_jakupjisi_list::btnDayReport_Click() {
    const ListSelection s = selection();
    QString opSeqSub;
    // Reopens the selected job and, on success, opens the report screen like a start does.
    if (WorkOrderActions::reopenJob(s, objectName(), &opSeqSub))
        Navigation::openReport({s.processCode, s.equipmentCode, s.seq, s.moldNo, opSeqSub});
}

void frm_S_jakupjisi_list::btnExit_Click() {
    Navigation::exitAfterQuestion(this);
}

ListSelection frm_S_jakupjisi_list::selection() const {
    // The bank flags, the row count and the lvJakup_* values are always filled. The row fields
    // stay default when no active row lies in 1..rowCount.
    ListSelection s;
    s.processSelected = m_processes.chosen() != nullptr;
    s.equipmentSelected = m_equipment.chosen() != nullptr;
    s.rowCount = m_ss->MaxRows();
    s.jakupProcode = lvJakup_procode;
    s.jakupProname = lvJakup_proname;
    s.jakupEquipcode = lvJakup_equipcode;
    s.jakupEquipname = lvJakup_equipname;
    const int r = m_ss->ActiveRow();
    if (r < 1 || r > s.rowCount)
        return s;
    const auto text = [this, r](const char* id) {
        return m_ss->TextWithColID(QString::fromUtf8(id), r);
    };
    s.prodNo = text("작업지시번호");
    s.seq = text("지시순번");
    s.processCode = text("공정코드");
    s.equipmentCode = text("설비코드");
    s.productCode = text("제품코드");
    // The quantity and headcount are read as cell values and turned into text, not taken from the
    // displayed text as the other fields are.
    s.orderQty = m_ss->ValueWithColID(QStringLiteral("작업지시수량"), r).toString();
    s.jisiDate = text("지시일자");
    s.employeeSu = m_ss->ValueWithColID(QStringLiteral("작업인원"), r).toString();
    s.employeeNo = text("작업자코드");
    s.state = text("완료여부");
    s.moldNo = text("금형번호");
    return s;
}

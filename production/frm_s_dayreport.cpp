/*
 * Shows today's job for one machine of this station and keeps its counts current. The constructor
 * builds the labels, buttons and lot grid, attaches DayReportStops, DayReportEnding and the
 * journal, and only then runs Form_Load, which starts the timers. A machine button sets
 * lvEquipment_code, and lsQuery reads the job into the labels through the shared recordset gRs,
 * which each read closes before opening. Timer1 ticks each second for the clock, elapsed minutes,
 * counter rule, progress and journal note. Timer2 reloads line totals every 5 seconds, and its
 * running state is the auto-input flag that applyCounterRule follows.
 */
#include "production/frm_s_dayreport.h"

#include "core/modbas.h"
#include "core/moddb.h"
#include "core/modip.h"
#include "core/platform/clock.h"
#include "domain/production/dayreportrules.h"
#include "domain/production/dayreportsql.h"
#include "domain/production/jobjournal.h"
#include "production/dayreportending.h"
#include "production/dayreportjournal.h"
#include "production/dayreportstops.h"
#include "ui/common/buttoncolor.h"
#include "ui/common/clickablelabel.h"
#include "ui/common/navigator.h"
#include "workorders/frm_s_jakupjisi_list.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {
// QPointer turns null when the widget is deleted, so instance() then builds a new screen.
QPointer<frm_S_dayReport> g_instance;
// Reads a column of the row gRs is on; callers use it only after gfOPEN_RS found a row and before
// gRs.close().
QString fieldText(const char* name) {
    return gRs->field(QString::fromUtf8(name)).toString();
}

} // namespace

frm_S_dayReport::frm_S_dayReport(QWidget* parent)
    : QWidget(parent), Timer1(new QTimer(this)), Timer2(new QTimer(this)) {
    setObjectName(QStringLiteral("frm_S_dayReport"));
    setWindowTitle(caption());
    buildFields();
    buildButtons();
    buildLotGrid();
    layOutControls();
    connectControls();
    // Neither object is kept in a member; DayReportStops takes the screen as its Qt parent and
    // connects to its request signals.
    new DayReportStops(this);
    new DayReportEnding(this);
    // m_journal must exist before Form_Load, whose first Timer1_Timer call notes the journal.
    m_journal = new DayReportJournal(
        this, std::make_unique<JobJournal>(JobJournal::defaultFile(), gfGET_LOCAL_IP()));
    Form_Load();
}

frm_S_dayReport::~frm_S_dayReport() = default;

// Returns null when no screen exists, without creating one.
frm_S_dayReport* frm_S_dayReport::existing() {
    return g_instance.data();
}

frm_S_dayReport* frm_S_dayReport::instance() {
    if (!g_instance)
        g_instance = new frm_S_dayReport();
    return g_instance.data();
}

void frm_S_dayReport::Form_Load() {
    // At the top-left corner, over the whole display like the work order list.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    lsSpreadInit();
    lsEquipButton();
    ButtonColor::set(btnDayReport, ButtonColor::selected());
    setLamp(false);
    // Timer2 running is the auto-input flag, so the screen starts with automatic input on and line
    // totals refreshed every 5 seconds.
    Timer2->setInterval(5000);
    Timer2->start();
    Timer1->setInterval(1000);
    Timer1->start();
    // Called at once so the clock shows before the first one-second tick.
    Timer1_Timer();
}

// Timer2's running state is the only record of automatic input.
bool frm_S_dayReport::autoInput() const {
    return Timer2->isActive();
}

// start() also restarts a running timer, so switching on resets the 5-second wait.
void frm_S_dayReport::setAutoInput(bool on) {
    if (on)
        Timer2->start();
    else
        Timer2->stop();
}

// One button per machine for this station's IP address and today's date, captioned by
// equipment_name and keyed by equipment_code.
void frm_S_dayReport::lsEquipButton() {
    m_machines.fill(DayReportSql::equipButtons(gfGET_LOCAL_IP(), Clock::todayText()),
                    {QStringLiteral("equipment_name"), QStringLiteral("equipment_code")},
                    caption());
}

// Marks the button whose code is lvEquipment_code and returns its caption; empty when no button
// has that code.
QString frm_S_dayReport::markShownMachine() {
    const QPushButton* shown = m_machines.chooseCode(lvEquipment_code);
    return shown ? shown->text() : QString();
}

// gfOPEN_RS returns whether a row was found, while gRs.isOpen() tells whether the read worked,
// giving three cases: failed, found, and read with no row, which clears the fields and turns
// automatic input off.
void frm_S_dayReport::lsQuery() {
    m_journal->loading();
    // Taken before the reload, as fillFields or clearFields rewrite lblOp_seq_sub; the journal
    // gets the run that was asked for.
    const QString requestedRun = lblOp_seq_sub->text();
    lsEquipButton();
    // gRs is one recordset shared by every read on the screen, so each read closes it first.
    gRs.close();
    const QString machineName = markShownMachine();
    const bool found =
        gfOPEN_RS(DayReportSql::job(lvEquipment_code, lblOp_seq_sub->text(), Clock::todayText()),
                  false, caption());
    // A failed read (reported already) leaves the fields as they were, and the kept state.
    if (!gRs.isOpen()) {
        m_journal->loaded(QString(), false);
        return;
    }
    if (found) {
        fillFields();
        // Closed before Timer2_Timer, which opens gRs for the line totals.
        gRs.close();
        Timer2_Timer();
        setAutoInput(true);
    } else {
        clearFields();
        gRs.close();
        setAutoInput(false);
    }
    // The mould counters refresh only when the job names a mould.
    if (!lblMold_No->text().isEmpty())
        mouldCheck();
    lsBottomQuery();
    lsTuip_Sum();
    setTitle(machineName);
    m_journal->loaded(requestedRun, found);
}

// A snapshot of the labels by value; the entry dialogs and DayReportStops read the job through it.
RunningJob frm_S_dayReport::job() const {
    return {.seq = lblseq->text(),
            .opSeqSub = lblOp_seq_sub->text(),
            .wcCode = lblWC_code->text(),
            .wcName = lblWC_name->text(),
            .processCode = lblProcess_code->text(),
            .equipmentCode = lblEquipment_code->text(),
            .productCode = lblProduct_code->text(),
            .productGubun = lblProduct_Gubun->text(),
            .productTypeCode = lblProduct_type_code->text(),
            .pumbun = lblPumbun->text(),
            .carCode = lblCar_code->text(),
            .carName = lblCar_name->text(),
            .productName = lblProduct_name->text(),
            .standard = lblStandard->text(),
            .employeeNo = lblemployee_no->text(),
            .employeeName = lblEmployee_name->text(),
            .crewSize = lblJakupsu->text(),
            .orderNumber = lbl_jakupjisi_num->text(),
            .workDate = lblJakupdate->text(),
            .juya = lbl_juya->text(),
            .startDate = lblStDate->text(),
            .startTime = lblStTime->text(),
            .endTime = lblEdTime->text(),
            .minutes = lblMin->text(),
            .orderQty = lblJisi_Cnt->text(),
            .productionQty = lblJakup_Cnt->text(),
            .goodQty = lblOk_Cnt->text(),
            .badQty = lblBad_Cnt->text(),
            .goodQty2 = lblOk_Cnt2->text(),
            .badQty2 = lblBad_Cnt2->text(),
            .mouldNo = lblMold_No->text(),
            .mouldCheck = lblMold_chk->text(),
            .mouldCount = lblMold_cnt->text(),
            .lotNo = lblLotno->text(),
            .progress = lblProgress->text(),
            .lineGoodQty = lbl_okcnt2->text(),
            .lineBadQty = lbl_badcnt2->text(),
            .machine = lvEquipment_code,
            .date = lblDate->text(),
            .time = lblTime->text(),
            .autoInput = autoInput(),
            .lotRows = lotRows()};
}

void frm_S_dayReport::fillFields() {
    lblJakupdate->setText(fieldText("지시일자"));
    lbl_juya->setText(fieldText("주야구분"));
    lblEmployee_name->setText(fieldText("작업자"));
    lblJakupsu->setText(fieldText("작업인원"));
    lbl_jakupjisi_num->setText(fieldText("작업지시번호"));
    // Both labels take the work order number.
    lblseq->setText(fieldText("작업지시번호"));
    lblOp_seq_sub->setText(fieldText("생산실적번호"));
    lblWC_code->setText(fieldText("공정코드"));
    lblWC_name->setText(fieldText("공정명"));
    lblEquipment_code->setText(fieldText("설비코드"));
    lblProduct_code->setText(fieldText("제품코드"));
    lblPumbun->setText(fieldText("품번"));
    lblProduct_name->setText(fieldText("품명"));
    lblCar_name->setText(fieldText("차종명"));
    lblStandard->setText(fieldText("규격"));
    lblJisi_Cnt->setText(fieldText("지시수량"));
    // Through setOkCnt so the progress label follows the new good count.
    setOkCnt(fieldText("양품수량"));
    lblOk_Cnt2->setText(fieldText("양품수량"));
    lblBad_Cnt->setText(fieldText("불량수량"));
    lblBad_Cnt2->setText(fieldText("불량수량"));
    lblStDate->setText(fieldText("시작일자"));
    lblStTime->setText(fieldText("시작시간"));
    lblEdTime->setText(fieldText("종료시간"));
    // Production is good plus bad when both parse, e.g. 95 and 5 give 100; otherwise lblJakup_Cnt
    // keeps its value.
    const auto bad = DayReportRules::number(lblBad_Cnt->text());
    const auto ok = DayReportRules::number(lblOk_Cnt->text());
    if (bad && ok)
        lblJakup_Cnt->setText(QString::number(*bad + *ok));
    lblProduct_Gubun->setText(fieldText("제품구분"));
    lblProduct_type_code->setText(fieldText("제품유형코드"));
    lblemployee_no->setText(fieldText("작업자사번"));
}

// Text fields become empty and count fields "0", so the counter rule and progress still see
// numbers. The casts give each braced list the one element type QLabel*.
void frm_S_dayReport::clearFields() {
    for (QLabel* l :
         {static_cast<QLabel*>(lblJakupdate), lbl_juya, static_cast<QLabel*>(lblEmployee_name),
          static_cast<QLabel*>(lblJakupsu), lbl_jakupjisi_num, lblOp_seq_sub, lblWC_code,
          lblProduct_code, lblPumbun, lblProduct_name, lblCar_name, lblStandard})
        l->clear();
    for (QLabel* l : {lblJisi_Cnt, lblJakup_Cnt, static_cast<QLabel*>(lblBad_Cnt), lblBad_Cnt2,
                      lblOk_Cnt2, lbl_okcnt2, lbl_badcnt2})
        l->setText(QStringLiteral("0"));
    setOkCnt(QStringLiteral("0"));
    for (QLabel* l :
         {lblProgress, lblStDate, static_cast<QLabel*>(lblStTime), lblMin, lblCar_code, lblLotno,
          lblProduct_Gubun, static_cast<QLabel*>(lblEdTime), lblProduct_type_code, lblseq})
        l->clear();
}

// Reads the mould's check interval and last repair date, then its accumulated shots since the
// repair day, with 0 for either when no row is found; DayReportRules::mouldDue then paints the
// shot count red when due, white otherwise.
void frm_S_dayReport::mouldCheck() {
    QString repair;
    if (gfOPEN_RS(DayReportSql::mouldInterval(lblMold_No->text(), lblProduct_code->text()), false,
                  caption())) {
        lblMold_chk->setText(fieldText("점검타수"));
        repair = fieldText("수리날짜");
    } else {
        lblMold_chk->setText(QStringLiteral("0"));
    }
    gRs.close();
    // Without a repair date the shot count has no start day.
    const QString since = repair.isEmpty() ? QString() : DayReportRules::repairDay(repair);
    if (gfOPEN_RS(DayReportSql::mouldShots(lblMold_No->text(), lblProduct_code->text(), since),
                  false, caption()))
        lblMold_cnt->setText(fieldText("누적타수"));
    else
        lblMold_cnt->setText(QStringLiteral("0"));
    gRs.close();
    const bool due = DayReportRules::mouldDue(lblMold_chk->text(), lblMold_cnt->text());
    QPalette p = lblMold_cnt->palette();
    p.setColor(QPalette::Window, due ? QColor(255, 0, 0) : QColor(255, 255, 255));
    lblMold_cnt->setPalette(p);
}

// Replaces the process name fillFields set with the machine's process name followed by the machine
// name in brackets.
void frm_S_dayReport::setTitle(const QString& machineName) {
    const QString process =
        gfGET_VALUE(DayReportSql::processName(lvEquipment_code), caption()).toString();
    lblWC_name->setText(process + QStringLiteral(" ") + QStringLiteral("(") + machineName +
                        QStringLiteral(")"));
}

// n indexes btnEquipment; the chosen button is marked, its code becomes lvEquipment_code and the
// job is reloaded for it.
void frm_S_dayReport::machineClicked(int n) {
    QPushButton* chosen = btnEquipment[std::size_t(n)];
    m_machines.choose(chosen);
    lvEquipment_code = ButtonBank::codeOf(chosen);
    lsQuery();
}

// The elapsed minutes and counter rule run only while a job has a start date; progress updates
// only when lblOk_Cnt changed.
void frm_S_dayReport::Timer1_Timer() {
    const QDateTime now = Clock::now();
    lblDate->setText(now.toString(QStringLiteral("yyyy-MM-dd")));
    lblTime->setText(now.toString(QStringLiteral("HH:mm:ss")));
    if (!lblStDate->text().isEmpty()) {
        updateElapsed(now);
        applyCounterRule();
    }
    okCntMaybeChanged();
    // Whatever changed without a touch of the worker's is kept within the second.
    m_journal->note();
}

// Minutes from the start to now while no end time is shown, or to the end time on the start date
// for the day shift.
void frm_S_dayReport::updateElapsed(const QDateTime& now) {
    const QDateTime start = DayReportRules::moment(lblStDate->text(), lblStTime->text());
    // An unreadable start keeps the minutes as shown.
    if (!start.isValid())
        return;
    QDateTime end = now;
    if (!lblEdTime->text().isEmpty()) {
        // For the night shift the end lies on another date than the start: the value shown
        // stays as it was last computed.
        if (lbl_juya->text() != QStringLiteral("주간"))
            return;
        end = DayReportRules::moment(lblStDate->text(), lblEdTime->text());
        if (!end.isValid())
            return;
    }
    lblMin->setText(QString::number(DayReportRules::minutesBetween(start, end)) +
                    QStringLiteral("분"));
}

// With automatic input production is counted and good = production - bad: 120 made and 7 bad give
// 113. Without it the worker's good count stands and production = good + bad: 113 and 7 give 120.
// An unreadable bad count changes nothing.
void frm_S_dayReport::applyCounterRule() {
    const auto bad = DayReportRules::number(lblBad_Cnt->text());
    if (!bad)
        return;
    if (autoInput()) {
        if (const auto made = DayReportRules::number(lblJakup_Cnt->text()))
            setOkCnt(QString::number(*made - *bad));
    } else if (const auto ok = DayReportRules::number(lblOk_Cnt->text())) {
        lblJakup_Cnt->setText(QString::number(*ok + *bad));
    }
}

// Runs every 5 seconds while automatic input is on; without a work order number there is nothing
// to sum.
void frm_S_dayReport::Timer2_Timer() {
    if (lbl_jakupjisi_num->text().isEmpty())
        return;
    gRs.close();
    const bool row =
        gfOPEN_RS(DayReportSql::lineTotals(lbl_jakupjisi_num->text()), false, caption());
    // A failed read leaves the result closed (reported already); the totals stay.
    if (!gRs.isOpen())
        return;
    // A read with no row sets both totals to 0.
    const qint64 good = row ? DayReportRules::number(fieldText("qty")).value_or(0) : 0;
    const qint64 bad = row ? DayReportRules::number(fieldText("bad_qty")).value_or(0) : 0;
    gRs.close();
    lbl_okcnt2->setText(QString::number(good));
    lbl_badcnt2->setText(QString::number(bad));
}

void frm_S_dayReport::setOkCnt(const QString& text) {
    lblOk_Cnt->setText(text);
    okCntMaybeChanged();
}

// m_okSeen holds the last text handled, so progress is recomputed only on a change; Timer1 catches
// changes made by writing lblOk_Cnt directly.
void frm_S_dayReport::okCntMaybeChanged() {
    if (lblOk_Cnt->text() == m_okSeen)
        return;
    m_okSeen = lblOk_Cnt->text();
    lblProgress->setText(DayReportRules::progress(lblJisi_Cnt->text(), lblOk_Cnt->text()));
}

// Blue when connected, red otherwise; lampColour reads the same colour back.
void frm_S_dayReport::setLamp(bool connected) {
    QPalette p = shpLamp->palette();
    p.setColor(QPalette::Window, connected ? QColor(0, 0, 255) : QColor(255, 0, 0));
    shpLamp->setPalette(p);
}

QColor frm_S_dayReport::lampColour() const {
    return shpLamp->palette().color(QPalette::Window);
}

// Turns on automatic input and the blue lamp and leaves only Disconnect enabled;
// btnDisconnect_Click undoes each step.
void frm_S_dayReport::btnConnect_Click() {
    const JournalNote noted(m_journal);
    setAutoInput(true);
    setLamp(true);
    btnConnect->setEnabled(false);
    btnDisconnect->setEnabled(true);
}

void frm_S_dayReport::btnDisconnect_Click() {
    const JournalNote noted(m_journal);
    setAutoInput(false);
    setLamp(false);
    btnConnect->setEnabled(true);
    btnDisconnect->setEnabled(false);
}

// Opens the work order list and runs its search at once.
void frm_S_dayReport::btnJakupJisi_Click() {
    frm_S_jakupjisi_list* list = frm_S_jakupjisi_list::showList();
    list->btnFind_Click();
}

// Asks the worker before leaving.
void frm_S_dayReport::btnExit_Click() {
    Navigation::exitAfterQuestion(this);
}

/*
 * A monthly report screen. Its grid rows come from the statement (plan, produced, good, defect,
 * operating rate, defect rate, efficiency, crew). Its columns are the days of the chosen month
 * plus a total column, and a chart plots the three rate rows. Form_Load sets the date to today
 * while m_loading is raised, disables seven of the ten buttons and sizes the grid to the month. It
 * also fills the process combo box. A date change rebuilds the grid and clears the chart.
 * btnFind_Click binds the month's statement and requires at least seven rows. It then writes SUM
 * formulas into the total column, the month's operating rate and the total defect and efficiency
 * rates, and draws the chart. keyPressEvent maps Ctrl plus a letter to the button that shows that
 * letter.
 */
#include "boards/frm_s_report_suju_chulha.h"

#include "boards/frm_s_report_suju_chulha_chart.h"
#include "core/moddb.h"
#include "core/platform/clock.h"
#include "domain/boards/monthlyreportsql.h"
#include "ui/common/chartview.h"
#include "ui/common/clsspread.h"
#include "ui/common/modfnwidgets.h"
#include "ui/common/spreadcelltype.h"
#include "ui/common/spreadview.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kLeft = 0;
constexpr int kRight = 1;
constexpr int kVCentre = 2;
// The digit count for number cells and the length for text cells, passed to SetColType.
constexpr int kNumberDigits = 12;
constexpr int kTextLength = 60;
// Rows of the statement.
constexpr int kPlanRow = 1;
constexpr int kProducedRow = 2;
constexpr int kGoodRow = 3;
constexpr int kDefectRow = 4;
constexpr int kOperatingRow = 5;
constexpr int kDefectRateRow = 6;
constexpr int kEfficiencyRow = 7;
constexpr int kCrewRow = 8;

const QString kTotal = QStringLiteral("합계");

// For example, dayId(5) gives "day_5". The day columns are found by these ids.
QString dayId(int d) {
    return QStringLiteral("day_") + QString::number(d);
}

// Part of a total, 0 when the whole is 0.
double percent(double part, double whole) {
    // percent(3, 120) gives 2.5, and percent(5, 0) gives 0 instead of dividing by zero.
    return whole == 0 ? 0 : part / whole * 100;
}
} // namespace

frm_S_Report_Suju_Chulha::frm_S_Report_Suju_Chulha(QWidget* parent)
    : QWidget(parent), dtpReg_date(new QDateEdit(this)), cboProcess(new QComboBox(this)),
      ss(new SpreadView(this)), cc1(new ChartView(this)), lblCount(new QLabel(this)),
      m_ss(new clsSpread(this)), m_rateChart(new MonthlyRateChart(cc1)) {
    setObjectName(QStringLiteral("frm_S_Report_Suju_Chulha"));
    setWindowTitle(caption());
    dtpReg_date->setObjectName(QStringLiteral("dtpReg_date"));
    dtpReg_date->setCalendarPopup(true);
    dtpReg_date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    cboProcess->setObjectName(QStringLiteral("cboProcess"));
    ss->setObjectName(QStringLiteral("ss"));
    cc1->setObjectName(QStringLiteral("cc1"));
    lblCount->setObjectName(QStringLiteral("lblCount"));
    // This placeholder count text is set only here.
    lblCount->setText(QStringLiteral("? 개의 검색 결과가 있습니다."));
    btnFind = makeButton("btnFind", QStringLiteral("조 회(F)"));
    btnClear = makeButton("btnClear", QStringLiteral("새로고침(R)"));
    btnCopy = makeButton("btnCopy", QStringLiteral("행복사(O)"));
    btnRowAdd = makeButton("btnRowAdd", QStringLiteral("행추가(I)"));
    btnCancel = makeButton("btnCancel", QStringLiteral("행취소(Z)"));
    btnDelete = makeButton("btnDelete", QStringLiteral("삭 제(D)"));
    btnSave = makeButton("btnSave", QStringLiteral("저 장(S)"));
    btnExcel = makeButton("btnExcel", QStringLiteral("엑셀보기(E)"));
    btnPrint = makeButton("btnPrint", QStringLiteral("프린트(P)"));
    btnExit = makeButton("btnExit", QStringLiteral("나가기(Q)"));
    connect(btnFind, &QPushButton::clicked, this, [this] { btnFind_Click(); });
    connect(btnClear, &QPushButton::clicked, this, [this] { btnClear_Click(); });
    connect(btnExit, &QPushButton::clicked, this, [this] { btnExit_Click(); });
    // Form_Load raises m_loading while it sets the date, so this handler does not also run.
    // Form_Load clears the chart and lays out the grid itself.
    connect(dtpReg_date, &QDateEdit::dateChanged, this, [this] {
        if (!m_loading)
            dtpReg_date_Change();
    });
    layOutControls();
    Form_Load();
}

frm_S_Report_Suju_Chulha::~frm_S_Report_Suju_Chulha() = default;

frm_S_Report_Suju_Chulha* frm_S_Report_Suju_Chulha::showReport() {
    auto* screen = new frm_S_Report_Suju_Chulha();
    screen->setAttribute(Qt::WA_DeleteOnClose);
    screen->show();
    return screen;
}

QPushButton* frm_S_Report_Suju_Chulha::makeButton(const char* name, const QString& text) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(name));
    // The buttons take no keyboard focus. They are reached by a click or by the Ctrl shortcuts in
    // keyPressEvent.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

void frm_S_Report_Suju_Chulha::layOutControls() {
    // Two rows of five, so that the buttons fit the screen's width.
    auto* buttons = new QGridLayout;
    buttons->setSpacing(2);
    int i = 0;
    for (QPushButton* b : {btnFind, btnClear, btnCopy, btnRowAdd, btnCancel, btnDelete, btnSave,
                           btnExcel, btnPrint, btnExit}) {
        // Index i goes to row i / 5 and column i % 5. btnDelete, at index 5, starts the second
        // row.
        buttons->addWidget(b, i / 5, i % 5);
        ++i;
    }
    auto* filter = new QHBoxLayout;
    filter->addWidget(new QLabel(QStringLiteral("기준월"), this));
    filter->addWidget(dtpReg_date);
    filter->addSpacing(12);
    filter->addWidget(new QLabel(QStringLiteral("공정"), this));
    filter->addWidget(cboProcess);
    filter->addStretch(1);
    filter->addWidget(lblCount);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(buttons);
    layout->addLayout(filter);
    layout->addWidget(ss, 1);
    layout->addWidget(cc1, 1);
}

void frm_S_Report_Suju_Chulha::Form_Load() {
    gfMENU_AUTHORITY(objectName(), caption(), this);
    // 9630 / 15 = 642 and 9675 / 15 = 645.
    resize(642, 645); // 9,630 x 9,675 twips
    m_ss->Spr(ss);
    m_loading = true;
    dtpReg_date->setDate(Clock::today());
    m_loading = false;
    // These seven stay disabled, and keyPressEvent skips their shortcuts while they are.
    for (QPushButton* b : {btnCopy, btnRowAdd, btnCancel, btnDelete, btnSave, btnExcel, btnPrint})
        b->setEnabled(false);
    clearChart();
    // The grid's width follows the number of days in the month of the picked date.
    layOutGrid(MonthlyReportSql::monthOf(dtpReg_date->date()).days);
    cboProcess->clear();
    cboProcess->addItems({QStringLiteral("사출"), QStringLiteral("조립")});
    // The first process is selected. processCode turns its text into the code the statements use.
    cboProcess->setCurrentIndex(0);
}

void frm_S_Report_Suju_Chulha::dtpReg_date_Change() {
    clearChart();
    layOutGrid(MonthlyReportSql::monthOf(dtpReg_date->date()).days);
}

void frm_S_Report_Suju_Chulha::layOutGrid(int days) {
    // Column 1 is the hidden sequence number, column 2 is the row label, columns 3 to days + 2 are
    // the days, and the total is last. A 30-day month gives 33 columns, with the total at 33.
    const int cols = days + 3;
    m_ss->SetInit(0, cols, 12, 0, 10, false, true, true, QStringLiteral("1"), true);
    const auto text = [this](int c, const QString& h, int width, bool hidden) {
        m_ss->SetColType(c, h, h, width, QString(), SpreadCellType::Text, kTextLength, 0, false,
                         kLeft, kVCentre, hidden, true, false, false);
    };
    const auto number = [this](int c, const QString& h, const QString& id) {
        m_ss->SetColType(c, h, id, 8, QString(), SpreadCellType::Number, kNumberDigits, 0, true,
                         kRight, kVCentre, false, true, false, false);
    };
    text(1, QStringLiteral("순번"), 10, true);
    text(2, QStringLiteral("구분"), 12, false);
    for (int d = 1; d <= days; ++d)
        number(2 + d, QString::number(d) + QStringLiteral("일 "), dayId(d));
    number(cols, kTotal, kTotal);
}

void frm_S_Report_Suju_Chulha::btnFind_Click() {
    clearChart();
    const QDate day = dtpReg_date->date();
    const MonthlyReportSql::Month m = MonthlyReportSql::monthOf(day);
    const QString code = MonthlyReportSql::processCode(cboProcess->currentText());
    // The previous search's rows are removed before the new bind.
    m_ss->SetMaxRows(0);
    m_ss->SetbindRS(MonthlyReportSql::statement(day, code), caption());
    // The code below writes rows up to kEfficiencyRow (7). With fewer rows the grid is emptied and
    // no totals or chart are made. The crew row, 8, is optional.
    if (m_ss->MaxRows() < 7) {
        m_ss->SetMaxRows(0);
        return;
    }
    putTotals(m.days);
    putMonthRate(code);
    // The month's defect rate is total defects over total produced: 12 defects in 400 gives 3.
    m_ss->ValueWithColID(kTotal, kDefectRateRow,
                         percent(m_ss->ValueWithColID(kTotal, kDefectRow).toDouble(),
                                 m_ss->ValueWithColID(kTotal, kProducedRow).toDouble()));
    // The month's efficiency is total good over total produced: 388 good in 400 gives 97.
    m_ss->ValueWithColID(kTotal, kEfficiencyRow,
                         percent(m_ss->ValueWithColID(kTotal, kGoodRow).toDouble(),
                                 m_ss->ValueWithColID(kTotal, kProducedRow).toDouble()));
    drawChart(m.days);
}

void frm_S_Report_Suju_Chulha::putTotals(int days) {
    // The formula runs from the first day's column to the last day's column on each row.
    const QString a = clsSpread::ColumnLetter(m_ss->ColumnNumber(dayId(1)));
    const QString b = clsSpread::ColumnLetter(m_ss->ColumnNumber(dayId(days)));
    const int total = m_ss->ColumnNumber(kTotal);
    // The three rate rows are left out, because a sum of daily rates is not the month's rate.
    // btnFind_Click and putMonthRate fill those cells instead. The crew row gets a formula only
    // when the statement returned it.
    for (int r : {kPlanRow, kProducedRow, kGoodRow, kDefectRow, kCrewRow})
        if (r <= m_ss->MaxRows())
            m_ss->SetFormula(total, r,
                             QStringLiteral("SUM(") + a + QString::number(r) +
                                 QStringLiteral(" :") + b + QString::number(r) + QLatin1Char(')'));
}

// The month's operating rate. The statement gives NULL both for a month without runs and
// for one whose runs had no downtime; the run minutes tell them apart (0 or 100 percent).
void frm_S_Report_Suju_Chulha::putMonthRate(const QString& code) {
    const QDate day = dtpReg_date->date();
    QVariant rate = gfGET_VALUE(MonthlyReportSql::operatingRate(day, code), caption());
    // A valid but empty value is the NULL case. An invalid value is written unchanged.
    if (rate.isValid() && rate.toString().isEmpty()) {
        const QVariant minutes = gfGET_VALUE(MonthlyReportSql::runMinutes(day, code), caption());
        if (minutes.isValid())
            rate = minutes.toDouble() > 0 ? 100.0 : 0.0;
    }
    m_ss->ValueWithColID(kTotal, kOperatingRow, rate);
}

void frm_S_Report_Suju_Chulha::drawChart(int days) {
    cc1->clearData(0);
    // One point per day plus one for the total column, which is labelled as the average.
    const int points = days + 1;
    cc1->openData(3, points);
    const int rows[] = {kOperatingRow, kDefectRateRow, kEfficiencyRow};
    // Columns 3 to MaxCols cover the days and the total. For 30 days, columns 3 to 33 map to
    // points 0 to 30.
    for (int c = 3; c <= m_ss->MaxCols(); ++c)
        for (int s = 0; s < 3; ++s)
            cc1->setValue(s, c - 3, m_ss->GetValue(c, rows[s]).toDouble());
    for (int d = 1; d <= days; ++d)
        cc1->setPointLabel(d - 1, QString::number(d) + QStringLiteral("일"));
    cc1->setPointLabel(days, QStringLiteral("평균"));
    const QString names[] = {QStringLiteral("가동율"), QStringLiteral("불량율"),
                             QStringLiteral("작업효율")};
    const QColor colours[] = {QColor(0, 200, 0), QColor(200, 0, 0), QColor(0, 0, 200)};
    for (int s = 0; s < 3; ++s) {
        cc1->setSeriesName(s, names[s]);
        cc1->setSeriesColor(s, colours[s]);
    }
    // The value axis is fitted after all values are set, so it covers them.
    m_rateChart->fitValueAxis(QStringLiteral("단위 : (%)"));
    cc1->setLabelAxis(0, QString());
    cc1->setTopTitle(QStringLiteral("사출현황"));
    cc1->setLegendVisible(true);
    cc1->closeData();
    // The labels are shown only after the data is closed.
    m_rateChart->showLabels();
}

void frm_S_Report_Suju_Chulha::clearChart() {
    cc1->clearData(7);
    m_rateChart->clear();
}

void frm_S_Report_Suju_Chulha::btnClear_Click() {
    // A refresh runs the whole Form_Load again. It checks the menu authority, resets the date to
    // today, rebuilds the grid and refills the process list.
    Form_Load();
}

void frm_S_Report_Suju_Chulha::btnExit_Click() {
    close();
}

void frm_S_Report_Suju_Chulha::keyPressEvent(QKeyEvent* event) {
    const std::pair<int, QPushButton*> keys[] = {{Qt::Key_F, btnFind},   {Qt::Key_R, btnClear},
                                                 {Qt::Key_O, btnCopy},   {Qt::Key_I, btnRowAdd},
                                                 {Qt::Key_Z, btnCancel}, {Qt::Key_D, btnDelete},
                                                 {Qt::Key_S, btnSave},   {Qt::Key_E, btnExcel},
                                                 {Qt::Key_P, btnPrint},  {Qt::Key_Q, btnExit}};
    // Ctrl+F clicks btnFind. A matching key on a disabled button is still accepted but does
    // nothing. Any other key goes to the base class.
    if (event->modifiers() & Qt::ControlModifier)
        for (const auto& [key, button] : keys)
            if (event->key() == key) {
                if (button->isEnabled())
                    button->click();
                event->accept();
                return;
            }
    QWidget::keyPressEvent(event);
}

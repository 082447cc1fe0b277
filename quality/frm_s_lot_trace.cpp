/*
 * Traces a scanned or typed lot number backward to materials, forward to products, or both, to a
 * chosen depth, and lists the tree with its warnings in an 11-column grid. The search turns the
 * input into a LotTrace request, runs it on gCon into m_result, and fillGrid renders the rows
 * built by TraceOutput. Before each search the result and grid are reset, so a failed search never
 * shows an older trace. The grid can be sent to Excel or printed, and Ctrl shortcuts click the
 * matching buttons.
 */
#include "quality/frm_s_lot_trace.h"

#include "core/modbas.h"
#include "core/modfn.h"
#include "domain/trace/lottrace.h"
#include "domain/trace/traceoutput.h"
#include "ui/common/clsspread.h"
#include "ui/common/frmkey2_englishandnum.h"
#include "ui/common/pixelfont.h"
#include "ui/common/spreadcelltype.h"
#include "ui/common/spreadview.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Alignment codes passed to SetColType: left or right horizontally, and vertically centred.
constexpr int kLeft = 0;
constexpr int kRight = 1;
constexpr int kVCentre = 2;
// Pixel size for the touch controls' bold font.
constexpr int kTouchPixels = 20;
const QColor kFlagged(220, 0, 0);

// Spread column numbers, starting at 1. Detail, the last, also gives the column count to SetInit.
enum Col { Kind = 1, Product, PartNo, Name, Lot, Number, Date, Received, Issued, OnHand, Detail };

// Header rows name the trace direction from their detail: backward gives the backward caption, and
// any other detail gives the forward one.
QString kindCaption(TraceOutput::Kind k, const QString& detail) {
    switch (k) {
    case TraceOutput::Kind::Header:
        return detail == QLatin1String("backward") ? QStringLiteral("역추적")
                                                   : QStringLiteral("정추적");
    case TraceOutput::Kind::Lot:
        return QStringLiteral("로트");
    case TraceOutput::Kind::Run:
        return QStringLiteral("작업");
    case TraceOutput::Kind::MaterialReceipt:
        return QStringLiteral("자재입고");
    case TraceOutput::Kind::GoodsReceipt:
        return QStringLiteral("제품입고");
    case TraceOutput::Kind::Shipment:
        return QStringLiteral("출하(추정)");
    case TraceOutput::Kind::Note:
        return QStringLiteral("경고");
    }
    // Reached only for a value outside the listed kinds, which gets an empty caption.
    return QString();
}

// A note of the check: what is wrong, then the lot number, product and run it concerns.
QString noteText(const TraceFlag& f) {
    // For a lot-shared flag on product P1, lot L7 and no run, this gives "다품목 로트번호: P1 L7"; empty
    // parts are left out.
    QStringList parts{frm_S_lot_trace::flagCaption(f.name) + QLatin1Char(':')};
    for (const QString& p : {f.lot.product, f.lot.lot})
        if (!p.isEmpty())
            parts << p;
    if (!f.run.isEmpty())
        parts << QStringLiteral("작업 ") + f.run;
    return parts.join(QLatin1Char(' '));
}

// Turns a comma-and-space list of flag names into captions, so "lot-balance, lot-shared" becomes
// "입출고 수량 불일치, 다품목 로트번호", and empty pieces are skipped.
QString flagCaptions(const QString& names) {
    QStringList out;
    for (const QString& n : names.split(QStringLiteral(", "), Qt::SkipEmptyParts))
        out << frm_S_lot_trace::flagCaption(n);
    return out.join(QStringLiteral(", "));
}
} // namespace

frm_S_lot_trace::frm_S_lot_trace(QWidget* parent)
    : QWidget(parent), txtLot(new QLineEdit(this)), cboDepth(new QComboBox(this)),
      lblCount(new QLabel(this)), ss(new SpreadView(this)), m_ss(new clsSpread(this)),
      m_keyboard(new frmKey2_EnglishandNum(this)) {
    setObjectName(QStringLiteral("frm_S_lot_trace"));
    setWindowTitle(caption());
    txtLot->setObjectName(QStringLiteral("txtLot"));
    txtLot->setPlaceholderText(QStringLiteral("LOT 번호 또는 이동표 바코드"));
    cboDepth->setObjectName(QStringLiteral("cboDepth"));
    lblCount->setObjectName(QStringLiteral("lblCount"));
    ss->setObjectName(QStringLiteral("ss"));
    // The buttons are made before layOutControls places them and before the signals below are
    // connected.
    btnKeyboard = makeButton("btnKeyboard", QStringLiteral("키보드(K)"));
    btnSlash = makeButton("btnSlash", QStringLiteral("/"));
    btnBackward = makeButton("btnBackward", QStringLiteral("역추적(자재)"), true);
    btnForward = makeButton("btnForward", QStringLiteral("정추적(제품)"), true);
    btnBoth = makeButton("btnBoth", QStringLiteral("양방향"), true);
    btnFind = makeButton("btnFind", QStringLiteral("조 회(F)"));
    btnExcel = makeButton("btnExcel", QStringLiteral("엑셀보기(E)"));
    btnPrint = makeButton("btnPrint", QStringLiteral("프린트(P)"));
    btnExit = makeButton("btnExit", QStringLiteral("나가기(Q)"));
    // A button group is exclusive by default, so checking one direction unchecks the other two.
    auto* directions = new QButtonGroup(this);
    for (QPushButton* b : {btnBackward, btnForward, btnBoth})
        directions->addButton(b);
    connect(btnFind, &QPushButton::clicked, this, [this] { btnFind_Click(); });
    // A scanner that ends its input with Enter starts the search without a button press.
    connect(txtLot, &QLineEdit::returnPressed, this, [this] { btnFind_Click(); });
    connect(btnKeyboard, &QPushButton::clicked, this, [this] { btnKeyboard_Click(); });
    // Inserts at the cursor, for typing a slash without a keyboard.
    connect(btnSlash, &QPushButton::clicked, this, [this] { txtLot->insert(QStringLiteral("/")); });
    connect(btnExcel, &QPushButton::clicked, this, [this] { btnExcel_Click(); });
    connect(btnPrint, &QPushButton::clicked, this, [this] { btnPrint_Click(); });
    connect(btnExit, &QPushButton::clicked, this, [this] { btnExit_Click(); });
    layOutControls();
    Form_Load();
}

frm_S_lot_trace::~frm_S_lot_trace() = default;

// Creates a new screen on each call. The returned pointer stays valid only until the window is
// closed, because closing deletes it.
frm_S_lot_trace* frm_S_lot_trace::showReport() {
    auto* screen = new frm_S_lot_trace();
    screen->setAttribute(Qt::WA_DeleteOnClose);
    // The whole display, also where no window manager maximizes it.
    if (const QScreen* display = QGuiApplication::primaryScreen())
        screen->setGeometry(display->availableGeometry());
    screen->showMaximized();
    return screen;
}

QString frm_S_lot_trace::flagCaption(const QString& name) {
    static const QHash<QString, QString> captions{
        {QStringLiteral("lot-balance"), QStringLiteral("입출고 수량 불일치")},
        {QStringLiteral("issue-without-history"), QStringLiteral("이력 없는 출고")},
        {QStringLiteral("history-without-issue"), QStringLiteral("출고 없는 이력")},
        {QStringLiteral("lot-shared"), QStringLiteral("다품목 로트번호")},
        {QStringLiteral("run-without-receipt"), QStringLiteral("입고 없는 작업")},
        {QStringLiteral("run-without-issues"), QStringLiteral("자재 소모 없는 작업")}};
    // An unknown flag name is shown as it is.
    return captions.value(name, name);
}

QPushButton* frm_S_lot_trace::makeButton(const char* name, const QString& text, bool checkable) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setFocusPolicy(Qt::NoFocus);
    // Only the three direction buttons are checkable.
    b->setCheckable(checkable);
    b->setFont(pixelFont(font(), kTouchPixels, true));
    b->setMinimumHeight(56);
    return b;
}

void frm_S_lot_trace::layOutControls() {
    txtLot->setFont(pixelFont(font(), 24, true));
    txtLot->setMinimumHeight(56);
    cboDepth->setFont(pixelFont(font(), kTouchPixels, true));
    cboDepth->setMinimumHeight(56);
    lblCount->setFont(pixelFont(font(), 18, true));
    btnSlash->setMinimumWidth(56);
    auto* lotRow = new QHBoxLayout;
    auto* lotLabel = new QLabel(QStringLiteral("LOT"), this);
    lotLabel->setFont(pixelFont(font(), kTouchPixels, true));
    lotRow->addWidget(lotLabel);
    lotRow->addWidget(txtLot, 1);
    lotRow->addWidget(btnSlash);
    lotRow->addWidget(btnKeyboard);
    auto* depthLabel = new QLabel(QStringLiteral("단계"), this);
    depthLabel->setFont(pixelFont(font(), kTouchPixels, true));
    lotRow->addWidget(depthLabel);
    lotRow->addWidget(cboDepth);
    auto* buttons = new QGridLayout;
    buttons->setSpacing(4);
    int i = 0;
    // All seven buttons share one row, columns 0 to 6.
    for (QPushButton* b : {btnBackward, btnForward, btnBoth, btnFind, btnExcel, btnPrint, btnExit})
        buttons->addWidget(b, 0, i++);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(lotRow);
    layout->addLayout(buttons);
    layout->addWidget(lblCount);
    layout->addWidget(ss, 1);
}

void frm_S_lot_trace::Form_Load() {
    resize(1000, 720);
    m_ss->Spr(ss);
    cboDepth->clear();
    // Depth runs from 1 to 8, defaulting to 4; btnFind_Click reads it back with toInt.
    for (int d = 1; d <= 8; ++d)
        cboDepth->addItem(QString::number(d));
    cboDepth->setCurrentText(QStringLiteral("4"));
    // Both directions are the default on each load.
    btnBoth->setChecked(true);
    txtLot->clear();
    m_result = TraceResult{};
    layOutGrid();
    lblCount->setText(QStringLiteral("LOT 번호를 스캔하거나 입력하십시오."));
}

void frm_S_lot_trace::layOutGrid() {
    // Binds no rows and declares the 11 columns. It is called again before every search, which
    // also clears the previous rows.
    m_ss->SetInit(0, Detail, 14, 0, 11, false, true, false, QStringLiteral("1"), true);
    const auto text = [this](int c, const QString& h, int width) {
        m_ss->SetColType(c, h, h, width, QString(), SpreadCellType::Text, 200, 0, false, kLeft,
                         kVCentre, false, true, false, false);
    };
    // Quantity columns are numeric and right-aligned; every other column is left-aligned text.
    const auto number = [this](int c, const QString& h) {
        m_ss->SetColType(c, h, h, 8, QString(), SpreadCellType::Number, 12, 0, true, kRight,
                         kVCentre, false, true, false, false);
    };
    text(Kind, QStringLiteral("구분"), 8);
    text(Product, QStringLiteral("품목코드"), 16);
    text(PartNo, QStringLiteral("품번"), 12);
    text(Name, QStringLiteral("품명"), 18);
    text(Lot, QStringLiteral("LOT"), 13);
    text(Number, QStringLiteral("작업/전표번호"), 15);
    text(Date, QStringLiteral("일자"), 10);
    number(Received, QStringLiteral("입고"));
    number(Issued, QStringLiteral("출고"));
    number(OnHand, QStringLiteral("재고"));
    text(Detail, QStringLiteral("내용"), 40);
}

// When no direction is checked, the trace runs both ways.
TraceDirection frm_S_lot_trace::direction() const {
    if (btnBackward->isChecked())
        return TraceDirection::Backward;
    if (btnForward->isChecked())
        return TraceDirection::Forward;
    return TraceDirection::Both;
}

void frm_S_lot_trace::btnKeyboard_Click() {
    m_keyboard->showModal();
    // A cancelled or empty keyboard entry leaves the lot text unchanged.
    if (!m_keyboard->KEYPAD_no.isEmpty())
        txtLot->setText(m_keyboard->KEYPAD_no);
}

void frm_S_lot_trace::btnFind_Click() {
    LotTrace::Request request = LotTrace::fromInput(txtLot->text());
    request.direction = direction();
    request.depth = cboDepth->currentText().toInt();
    // Cleared before any check, so an empty lot or a failed trace leaves an empty grid rather than
    // the last result.
    m_result = TraceResult{};
    layOutGrid();
    if (request.lot.isEmpty()) {
        gfMSG_INFO(QStringLiteral("LOT 번호를 입력하십시오."));
        return;
    }
    QString error;
    // A missing connection fails like a failed trace, showing the message with whatever the error
    // text holds, which may be nothing.
    if (!gCon || !LotTrace(*gCon).run(request, &m_result, &error)) {
        lblCount->setText(QString());
        gfMSG_INFO(QStringLiteral("추적할 수 없습니다.\n") + error);
        return;
    }
    fillGrid();
    // The next scan replaces the lot just traced.
    txtLot->selectAll();
}

void frm_S_lot_trace::fillGrid() {
    const TraceOutput output(m_result);
    const QList<TraceOutput::Row> rows = output.rows();
    // One grid row per output row, filled from row 1.
    m_ss->SetMaxRows(int(rows.size()));
    int r = 0;
    int note = 0; // the notes follow the tree in the order of the flags
    for (const TraceOutput::Row& row : rows) {
        ++r;
        const bool lot = row.kind == TraceOutput::Kind::Lot;
        const bool header = row.kind == TraceOutput::Kind::Header;
        // Two spaces per level, so a level-2 lot shows four spaces, then "└ ", then its product
        // code.
        const QString indent(row.level * 2, QLatin1Char(' '));
        m_ss->SetText(Kind, r, kindCaption(row.kind, row.detail));
        // Item columns are filled only for lot and header rows; runs, receipts, shipments and
        // notes leave them blank.
        if (lot || header) {
            m_ss->SetText(Product, r,
                          indent + (row.level > 0 ? QStringLiteral("└ ") : QString()) +
                              row.key.product);
            m_ss->SetText(PartNo, r, row.partNo);
            m_ss->SetText(Name, r, row.name);
            m_ss->SetText(Lot, r, row.key.lot);
        }
        m_ss->SetText(Number, r, row.run);
        m_ss->SetText(Date, r, row.date);
        // Quantities are shown only once: a repeated lot row, or an empty value, leaves the cell
        // blank.
        for (const auto& [col, value] :
             {std::pair{Received, row.received}, {Issued, row.issued}, {OnHand, row.onHand}})
            if (!value.isEmpty() && !row.repeated)
                m_ss->SetValue(col, r, value.toDouble());
        // A lot's detail holds its flag names, and a header's holds the direction already used for
        // its caption, so both are replaced. Kinds with no branch below keep their detail
        // unchanged.
        QString detail = row.detail;
        if (lot)
            detail = row.repeated ? QStringLiteral("위에 표시됨") : flagCaptions(row.detail);
        else if (row.kind == TraceOutput::Kind::Note)
            detail = noteText(m_result.flags.value(note++));
        else if (row.kind == TraceOutput::Kind::Shipment)
            detail = QStringLiteral("출하에는 로트가 없어 가능성만 표시");
        else if (header)
            detail = QString();
        m_ss->SetText(Detail, r, detail);
        // A flagged row is coloured from the first to the last column.
        if (row.flagged)
            m_ss->SetForeColor2(Kind, r, Detail, r, kFlagged);
    }
    // Whole texts rather than cut ones: the grid scrolls sideways on a narrow display.
    ss->resizeColumnsToContents();
    // Each column is at least as wide as its header text, even when its cells are shorter.
    for (int c = 0; c < ss->horizontalHeader()->count(); ++c)
        ss->setColumnWidth(c, std::max(ss->columnWidth(c), ss->headerTextWidth(c)));
    // Counts come from the trace result, not the grid: nodes for lots and flags for warnings.
    lblCount->setText(QStringLiteral("로트 %1개, 경고 %2건")
                          .arg(m_result.nodes.size())
                          .arg(m_result.flags.size()));
}

void frm_S_lot_trace::btnExcel_Click() {
    // Nothing to export from an empty grid, which is also the state after a failed search.
    if (m_ss->MaxRows() == 0)
        return;
    m_ss->Excel_Convert(this, caption(), txtLot->text(), QString());
}

void frm_S_lot_trace::btnPrint_Click() {
    if (m_ss->MaxRows() == 0)
        return;
    m_ss->Excel_Print(this, caption(), txtLot->text(), QString(), 2);
}

void frm_S_lot_trace::btnExit_Click() {
    close();
}

void frm_S_lot_trace::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() & Qt::ControlModifier) {
        // Ctrl+F, E, P, Q and K click the matching buttons, so each shortcut behaves exactly like
        // its button.
        const QHash<int, QPushButton*> keys{{Qt::Key_F, btnFind},
                                            {Qt::Key_E, btnExcel},
                                            {Qt::Key_P, btnPrint},
                                            {Qt::Key_Q, btnExit},
                                            {Qt::Key_K, btnKeyboard}};
        // A key without an entry gives a null pointer and falls through to the default handling.
        if (QPushButton* b = keys.value(event->key())) {
            b->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

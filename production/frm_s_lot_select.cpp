/*
 * A modal lot chooser for one material row of a running job. The caller first passes the material,
 * its current lot and the run through lsProductCode. showModal then loads the grid with that
 * material's lots for today and centres the dialog. The worker can scan a barcode, which is
 * checked against stock and the material, or pick a row and save, which first runs the older-lot
 * check. Both paths end in take, which records the choice and accepts. showModal clears the choice
 * first, so a closed dialog reports none. Keys typed on any other filtered widget are redirected
 * to the barcode box.
 */
#include "production/frm_s_lot_select.h"

#include "core/moddb.h"
#include "core/platform/clock.h"
#include "domain/production/dayreportrules.h"
#include "domain/production/lotbarcode.h"
#include "domain/production/lotsql.h"
#include "ui/common/clsspread.h"
#include "ui/common/hiddenlabel.h"
#include "ui/common/messagebox.h"
#include "ui/common/modal.h"
#include "ui/common/modfnwidgets.h"
#include "ui/common/spreadcelltype.h"
#include "ui/common/spreadview.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {
// Header ids used to read cells; they must match the ids declared in declareGrid.
const QString kLot = QStringLiteral("LOT NO");
const QString kQty = QStringLiteral("수량");
const QString kMaterial = QStringLiteral("제품코드");

} // namespace

frm_S_lot_select::frm_S_lot_select(const RunningJob& job, QWidget* parent)
    : QDialog(parent), txtBarcode(new QLineEdit(this)), ss(new SpreadView(this)),
      cmdSave(new QPushButton(QStringLiteral("저장"), this)),
      Command14(new QPushButton(QStringLiteral("닫기"), this)),
      lblProduct_code(hiddenLabel(this, "lblProduct_code")),
      lblOp_seq_sub(hiddenLabel(this, "lblOp_seq_sub")),
      lblMaterial_code(hiddenLabel(this, "lblMaterial_code")),
      lblLot_no(hiddenLabel(this, "lblLot_no")), m_job(job), m_ss(new clsSpread(this)) {
    setObjectName(QStringLiteral("frm_S_lot_select"));
    setWindowTitle(QStringLiteral("LOT 선택"));
    setModal(true);
    txtBarcode->setObjectName(QStringLiteral("txtBarcode"));
    ss->setObjectName(QStringLiteral("ss"));
    ss->setSelectionBehavior(QAbstractItemView::SelectRows);
    ss->setSelectionMode(QAbstractItemView::SingleSelection);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    Command14->setObjectName(QStringLiteral("Command14"));
    // A scanner types like a keyboard: only the barcode box ever takes the keys, whatever
    // was touched last.
    for (QWidget* w : {static_cast<QWidget*>(ss), static_cast<QWidget*>(cmdSave),
                       static_cast<QWidget*>(Command14)}) {
        // With no focus these widgets never hold the keyboard, and the filter forwards any keys
        // they still receive.
        w->setFocusPolicy(Qt::NoFocus);
        w->installEventFilter(this);
    }
    // The viewport is a separate widget from the view, so it needs its own filter.
    ss->viewport()->installEventFilter(this);
    m_ss->Spr(ss);
    layOut();
    connect(txtBarcode, &QLineEdit::textEdited, this, [this] { gfIME_ENGLISH(ss); });
    // A scan is handled when Enter arrives, whether the scanner or the worker typed it.
    connect(txtBarcode, &QLineEdit::returnPressed, this, [this] { txtBarcode_Enter(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(Command14, &QPushButton::clicked, this, [this] { reject(); });
}

frm_S_lot_select::~frm_S_lot_select() = default;

bool frm_S_lot_select::eventFilter(QObject* watched, QEvent* event) {
    // Key presses and releases aimed at any filtered widget other than the barcode box are resent
    // to the box and swallowed. All other events pass to the base filter.
    if (watched != txtBarcode &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        QCoreApplication::sendEvent(txtBarcode, event);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// This only stores the values; nothing reaches the labels or the grid until showModal runs
// Form_Load, so it must be called first.
void frm_S_lot_select::lsProductCode(const QString& argProductCode, const QString& argLot_no,
                                     const QString& argOpSeqSub, const QString& /*argUnused*/) {
    m_materialCode = argProductCode;
    m_lotNo = argLot_no;
    m_opSeqSub = argOpSeqSub;
}

int frm_S_lot_select::showModal() {
    // Cleared before loading, so a choice from an earlier showing does not survive a close.
    m_chosen.reset();
    Form_Load();
    // primaryScreen can be null when there is no screen, and centring is then skipped.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect r = frameGeometry();
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }
    txtBarcode->setFocus();
    return runModal(*this);
}

void frm_S_lot_select::layOut() {
    QFont big = font();
    big.setPixelSize(22);
    big.setBold(true);
    setFont(big);
    auto* scan = new QHBoxLayout;
    scan->addWidget(new QLabel(QStringLiteral("바코드"), this));
    scan->addWidget(txtBarcode, 1);
    auto* keys = new QHBoxLayout;
    keys->addStretch(1);
    for (QPushButton* b : {cmdSave, Command14}) {
        b->setMinimumSize(140, 64);
        keys->addWidget(b);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(scan);
    layout->addWidget(ss, 1);
    layout->addLayout(keys);
    resize(640, 600);
}

void frm_S_lot_select::declareGrid() {
    m_ss->SetInit(0, 5, 40, 0, 16, true, true, false, QStringLiteral("1"), true);
    const struct {
        const char* id;
        int width;
        bool number;
        bool hidden;
    } columns[] = {{"LOT NO", 30, false, false},
                   {"수량", 15, true, false},
                   {"제품코드", 10, false, true},
                   {"LOT구분1", 10, false, true},
                   {"LOT구분2", 10, false, true}};
    // Pre-incremented, so the five columns are numbered 1 to 5.
    int col = 0;
    for (const auto& c : columns) {
        // Number columns get a separator and no text length; text columns get a length of 60.
        m_ss->SetColType(++col,
                         {.header = QString::fromUtf8(c.id),
                          .width = c.width,
                          .cellType = c.number ? SpreadCellType::Number : SpreadCellType::Text,
                          .length = c.number ? 0 : 60,
                          .separator = c.number,
                          .hAlign = c.number ? 2 : 0,
                          .hidden = c.hidden});
    }
}

void frm_S_lot_select::Form_Load() {
    lblProduct_code->setText(m_job.productCode);
    lblOp_seq_sub->setText(m_job.opSeqSub);
    lblMaterial_code->setText(m_materialCode);
    lblLot_no->setText(m_lotNo);
    // The columns are declared again on every load, before today's lots for the material are
    // bound.
    declareGrid();
    m_ss->SetbindRS(LotSql::selectLots(m_materialCode, Clock::todayText()), objectName());
}

void frm_S_lot_select::txtBarcode_Enter() {
    // parse gives no value when the text is not in the barcode form, and the box is then cleared
    // for the next scan.
    const std::optional<LotBarcode> scan = LotBarcode::parse(txtBarcode->text());
    const QString title = QStringLiteral("오류");
    if (!scan) {
        MessageBox::critical(title, QStringLiteral("바코드 형식이 아닙니다. (LOT NO/자재코드)"));
        txtBarcode->clear();
        return;
    }
    const QString& lot = scan->lot;
    const QString& material = scan->material;
    const QVariant received =
        gfGET_VALUE(LotSql::scannedLot(lot, material, Clock::todayText()), objectName());
    if (!received.isValid()) { // failed, reported already
        txtBarcode->clear();
        return;
    }
    // A valid but empty result means the lot has no stock for that material today.
    if (received.toString().isEmpty()) {
        MessageBox::critical(title, QStringLiteral("재고가 있는 LOT가 아닙니다. (") + lot +
                                        QStringLiteral(")"));
        txtBarcode->clear();
        return;
    }
    const int row = m_ss->ActiveRow();
    // With an active row, the scanned material must equal that row's hidden product code. With
    // none (row below 1), it falls back to the material given in lsProductCode.
    const QString expected = row >= 1 ? m_ss->TextWithColID(kMaterial, row) : m_materialCode;
    if (material != expected) {
        MessageBox::critical(title, QStringLiteral("해당제품의 LOT가 아닙니다.."));
        txtBarcode->clear();
        return;
    }
    // A scanned lot carries no stock, so the caller keeps the row's stock as it was.
    take(lot, std::nullopt);
}

bool frm_S_lot_select::olderLotAccepted(const QString& lot) {
    // The lot's first date and index. With no row the lot is refused, and the save does nothing.
    const QVariantList start = gfGET_ROW(LotSql::lotStart(m_materialCode, lot), objectName());
    if (start.isEmpty())
        return false;
    const QString firstDate = start.value(0).toString();
    const QString firstIdx = start.value(1).toString();
    // The order date for the older-lot query comes from the job's work date through repairDay.
    const QString orderDate = DayReportRules::repairDay(m_job.workDate);
    const QVariant older =
        gfGET_VALUE(LotSql::olderLot(orderDate, m_materialCode, firstDate, firstIdx), objectName());
    if (!older.isValid())
        return false;
    const QString olderLot = older.toString();
    // An empty result or "0" means no older lot is waiting, so the lot is taken without asking.
    if (olderLot.isEmpty() || olderLot == QStringLiteral("0"))
        return true;
    // Otherwise the worker is shown the older lot and takes this one anyway only by answering Yes.
    return MessageBox::show(QMessageBox::Critical, QStringLiteral("입력오류"),
                            QStringLiteral("LOT NO (") + olderLot +
                                QStringLiteral(") 가 먼저 투입 되어야 합니다.") +
                                QLatin1Char('\n') + QStringLiteral("무시하고 투입 하시겠습니까?"),
                            QMessageBox::Yes | QMessageBox::No, this) == QMessageBox::Yes;
}

void frm_S_lot_select::cmdSave_Click() {
    // Without a chosen row there is no lot to check or to take.
    const int row = m_ss->ActiveRow();
    if (row < 1 || row > m_ss->MaxRows())
        return;
    const QString lot = m_ss->TextWithColID(kLot, row);
    if (!olderLotAccepted(lot))
        return;
    // A listed lot carries the stock value from its quantity cell.
    take(lot, m_ss->ValueWithColID(kQty, row));
}

void frm_S_lot_select::take(const QString& lot, std::optional<QVariant> stock) {
    // The choice is stored before accept, so chosen() is already set when runModal returns.
    m_chosen = Choice{lot, std::move(stock)};
    accept();
}

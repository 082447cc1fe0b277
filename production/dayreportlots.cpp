// The report screen's material grid: lots and input quantities of the running job.
#include "core/modbas.h"
#include "core/moddb.h"
#include "core/platform/clock.h"
#include "domain/production/dayreportrules.h"
#include "domain/production/lotassignment.h"
#include "domain/production/lotsql.h"
#include "production/dayreportjournal.h"
#include "production/frm_s_dayreport.h"
#include "production/frm_s_lot_select.h"
#include "ui/common/clickablelabel.h"
#include "ui/common/clsspread.h"
#include "ui/common/frmkey2.h"
#include "ui/common/messagebox.h"
#include "ui/common/spreadcelltype.h"
#include "ui/common/spreadview.h"

#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace {
const QString kMaterial = QStringLiteral("제품코드");
const QString kUsage = QStringLiteral("usage");
const QString kLot = QStringLiteral("LOT NO");
const QString kStock = QStringLiteral("LOT재고");
const QString kInput = QStringLiteral("투입수량");

// A quantity cut toward zero; an empty or unreadable text counts 0.
qint64 cut(double v) {
    return std::isfinite(v) ? qint64(std::trunc(v)) : 0;
}
double numberOf(const QVariant& v) {
    QString t = v.toString();
    t.remove(QLatin1Char(','));
    return t.trimmed().toDouble();
}
qint64 cutCell(const clsSpread& ss, const QString& id, int row) {
    return cut(numberOf(ss.ValueWithColID(id, row)));
}
qint64 fieldNumber(const QLabel* l) {
    return DayReportRules::number(l->text()).value_or(0);
}

// A lot number as the grid shows it: stock kept without a lot number is lot "0", so a row
// that took it is never found again as a row without a lot.
QString lotNumber(const QVariant& v) {
    const QString no = v.toString();
    return no.isEmpty() ? QStringLiteral("0") : no;
}

// The lots a lot statement reads: number, stock and, when the statement gives it, whether the
// lot is advance stock. A read that fails (reported already) gives none.
QList<LotAssignment::Lot> readLots(const QString& sql, bool grouped) {
    QList<LotAssignment::Lot> lots;
    if (gfOPEN_RS(sql, false, frm_S_dayReport::caption()))
        for (; !gRs->eof(); gRs->moveNext())
            lots.append(
                {lotNumber(gRs->field(0)), numberOf(gRs->field(1)),
                 grouped && gRs->field(QStringLiteral("gubun")).toString() == QLatin1String("1")});
    gRs.close();
    return lots;
}

void writeRow(clsSpread& ss, int r, const LotAssignment::Row& row) {
    ss.TextWithColID(kLot, r, row.lot);
    ss.ValueWithColID(kStock, r, row.stock);
    ss.ValueWithColID(kInput, r, row.input);
}
} // namespace

void frm_S_dayReport::buildLotGrid() {
    sprLot = new SpreadView(this);
    sprLot->setObjectName(QStringLiteral("sprLot"));
    // Every column of a material row is shown, "단위" included, without scrolling.
    sprLot->setFitToWidth(true);
    m_ssLot = new clsSpread(this);
    m_ssLot->Spr(sprLot);
    connect(sprLot, &SpreadView::clicked, this,
            [this](const QModelIndex& i) { sprLot_Click(i.column() + 1, i.row() + 1); });
    connect(btnLotAdd, &QPushButton::clicked, this, [this] { btnLotAdd_Click(); });
    connect(btnLotCancel, &QPushButton::clicked, this, [this] { btnLotCancel_Click(); });
}

void frm_S_dayReport::lsSpreadInit() {
    m_ssLot->SetInit(0, 11, 35, 0, 12, true, true, false, QStringLiteral("1"), true);
    const struct {
        const char* header;
        const char* id;
        int width;
        bool number;
        int align; // 0 left, 1 right, 2 centre
        bool hidden;
        bool locked;
    } columns[] = {
        {"제품코드", "제품코드", 6, false, 0, true, true},
        {"차종명", "차종명", 12, false, 0, false, true},
        {"구분", "구분", 8, false, 0, false, true},
        {"품번", "품번", 32, false, 0, false, true},
        {"Rev.No", "Rev.No", 8, false, 0, true, true},
        {"품명", "제품명", 35, false, 0, false, true},
        {"usage", "usage", 7, false, 0, false, true},
        {"LOT NO", "LOT NO", 25, false, 0, false, true},
        {"LOT\r\n재고", "LOT재고", 12, true, 1, false, true},
        {"투입수량", "투입수량", 12, true, 1, false, false},
        {"단위", "단위", 6, false, 2, false, true},
    };
    int col = 0;
    for (const auto& c : columns) {
        const QString id = QString::fromUtf8(c.id);
        m_ssLot->SetColType(++col,
                            {.header = QString::fromUtf8(c.header),
                             .id = id,
                             .width = c.width,
                             .cellType = c.number ? SpreadCellType::Number : SpreadCellType::Text,
                             .length = c.number ? 0 : 60,
                             .separator = c.number,
                             .hAlign = c.align,
                             .hidden = c.hidden,
                             .locked = c.locked,
                             .highlighted = id == kLot});
    }
}

void frm_S_dayReport::lsBottomQuery() {
    m_ssLot->SetbindRS(LotSql::materials(lblProduct_code->text(), lblOp_seq_sub->text()),
                       caption());
}

qint64 frm_S_dayReport::unsavedQuantity() const {
    return fieldNumber(lblOk_Cnt) - fieldNumber(lblOk_Cnt2) + fieldNumber(lblBad_Cnt) -
           fieldNumber(lblBad_Cnt2);
}

void frm_S_dayReport::lsTuip_Sum() {
    if (lblBad_Cnt->text().isEmpty())
        lblBad_Cnt->setText(QStringLiteral("0"));
    for (int r = 1; r <= m_ssLot->MaxRows(); ++r) {
        if (lblJakup_Cnt->text().isEmpty())
            continue;
        const int before = m_ssLot->MaxRows();
        lsAutoLot(r, m_ssLot->ActiveRow(), lvEquipment_code);
        r += m_ssLot->MaxRows() - before; // the split row below is the split pass's
    }
    if (unsavedQuantity() == 0)
        return;
    lotSplitPass();
    for (int r = 1; r <= m_ssLot->MaxRows(); ++r) {
        int key = 1;
        m_ssLot->KeyUpdateChk(key, r, this);
    }
}

void frm_S_dayReport::lotSplitPass() {
    for (;;) {
        int row = 0;
        for (int i = 1; i <= m_ssLot->MaxRows() && row == 0; ++i)
            if (m_ssLot->TextWithColID(kLot, i).isEmpty())
                row = i;
        if (row == 0)
            break;
        lsAutoLotCopy(row, m_ssLot->ActiveRow(), lvEquipment_code);
    }
}

void frm_S_dayReport::lsAutoLot(int argindex, int /*argIndex2*/,
                                const QString& /*argEquipment_code*/) {
    const int r = argindex;
    const double need =
        LotAssignment::need(numberOf(m_ssLot->ValueWithColID(kUsage, r)), unsavedQuantity());
    // The first lot with stock only; without one, or when its read failed, the whole need
    // goes without a lot, so that the end still issues it.
    const QList<LotAssignment::Row> rows = LotAssignment::assign(
        readLots(LotSql::firstLot(m_ssLot->TextWithColID(kMaterial, r), Clock::todayText()), false),
        need);
    writeRow(*m_ssLot, r, rows.first());
    if (rows.size() == 1)
        return;
    // The lot does not cover the need: a split row below, which the split pass fills from
    // the whole lot list.
    const int lotCol = m_ssLot->ColumnNumber(kLot);
    m_ssLot->SetFocus(lotCol, r);
    m_ssLot->CopyRow(r, lotCol);
    m_ssLot->ValueWithColID(kInput, r + 1, QString());
    m_ssLot->ValueWithColID(kStock, r + 1, QString());
}

void frm_S_dayReport::lsAutoLotCopy(int argindex, int /*argIndex2*/,
                                    const QString& /*argEquipment_code*/) {
    const int r = argindex;
    const double need =
        LotAssignment::need(numberOf(m_ssLot->ValueWithColID(kUsage, r)), unsavedQuantity());
    const QString material = m_ssLot->TextWithColID(kMaterial, r);
    // Every row of the material, this one included, counts what it takes; the lots on the
    // other rows are not taken twice.
    QList<LotAssignment::Row> taken;
    for (int m = 1; m <= m_ssLot->MaxRows(); ++m)
        if (m_ssLot->TextWithColID(kMaterial, m) == material)
            taken.append({m == r ? QString() : m_ssLot->TextWithColID(kLot, m),
                          cutCell(*m_ssLot, kStock, m), cutCell(*m_ssLot, kInput, m)});
    // The stock taken meanwhile, or a failed read (reported already): the row keeps the
    // whole remainder without a lot, and the pass goes on with the other rows.
    const QList<LotAssignment::Row> rows = LotAssignment::assign(
        readLots(LotSql::lotList(material, Clock::todayText()), true), need, taken);
    writeRow(*m_ssLot, r, rows.first());
    const int lotCol = m_ssLot->ColumnNumber(kLot);
    for (int i = 1; i < rows.size(); ++i) {
        m_ssLot->SetFocus(lotCol, r + i - 1);
        m_ssLot->CopyRow(r + i - 1, lotCol);
        writeRow(*m_ssLot, r + i, rows.at(i));
    }
}

void frm_S_dayReport::btnLotAdd_Click() {
    const JournalNote noted(m_journal);
    const int r = m_ssLot->ActiveRow();
    if (m_ssLot->MaxRows() == 0 || r < 1)
        return;
    m_ssLot->CopyRow(r, m_ssLot->ColumnNumber(kLot));
    m_ssLot->ValueWithColID(kStock, r + 1, 0);
    m_ssLot->ValueWithColID(kInput, r + 1, 0);
    const qint64 input = cutCell(*m_ssLot, kInput, r);
    const qint64 stock = std::abs(cutCell(*m_ssLot, kStock, r));
    m_ssLot->ValueWithColID(kInput, r + 1, input - stock);
    m_ssLot->ValueWithColID(kInput, r, stock);
    m_ssLot->SetFocus(1, r + 1);
}

void frm_S_dayReport::btnLotCancel_Click() {
    const JournalNote noted(m_journal);
    const int r = m_ssLot->ActiveRow();
    if (r < 1 || r > m_ssLot->MaxRows())
        return;
    gsSQLs.clear();
    if (m_ssLot->GetValue(0, r) == clsSpread::markNewData()) {
        m_ssLot->CancelRow();
        return;
    }
    const QString material = m_ssLot->TextWithColID(kMaterial, r);
    for (int h = 1; h <= m_ssLot->MaxRows(); ++h) {
        if (h == r || m_ssLot->TextWithColID(kMaterial, h) != material)
            continue;
        gsSQLs.append(LotSql::deleteLotHistory(material, lblProduct_code->text(),
                                               m_ssLot->TextWithColID(kLot, r)));
        if (!gfEXEC_SQLS(gsSQLs, caption()))
            MessageBox::info(QStringLiteral("오류"),
                             QStringLiteral("행취소가 잘못되었습니다. 다시 확인해주세요."));
        m_ssLot->DeleteRow(r);
        return;
    }
}

void frm_S_dayReport::sprLot_Click(int col, int row) {
    const JournalNote noted(m_journal);
    if (row < 1 || col < 1 || row > m_ssLot->MaxRows())
        return;
    const QString id = m_ssLot->GetColID(col);
    if (id == kInput) {
        if (fieldNumber(lblOk_Cnt) == 0 && fieldNumber(lblBad_Cnt) == 0)
            return;
        frmKey2 keypad(this);
        keypad.showModal();
        const QString typed = keypad.KEYPAD_no;
        // The keypad takes digits; anything else would not be a quantity and is dropped.
        bool ok = false;
        const double v = typed.toDouble(&ok);
        if (!typed.isEmpty() && ok)
            m_ssLot->ValueWithColID(kInput, m_ssLot->ActiveRow(), cut(v));
    } else if (id == kLot) {
        // The chosen lot goes to the active row: the touched one.
        m_ssLot->SetFocus(col, row);
        frm_S_lot_select picker(job(), this);
        picker.lsProductCode(m_ssLot->TextWithColID(kMaterial, row),
                             m_ssLot->TextWithColID(kLot, row), lblOp_seq_sub->text(), QString());
        picker.showModal();
        const int r = m_ssLot->ActiveRow();
        if (!picker.chosen() || r < 1 || r > m_ssLot->MaxRows())
            return;
        m_ssLot->TextWithColID(kLot, r, picker.chosen()->lot);
        if (picker.chosen()->stock)
            m_ssLot->ValueWithColID(kStock, r, *picker.chosen()->stock);
    }
}

QList<QStringList> frm_S_dayReport::lotRows() const {
    QList<QStringList> rows;
    for (int r = 1; r <= m_ssLot->MaxRows(); ++r) {
        QStringList cells;
        for (int c = 0; c <= m_ssLot->MaxCols(); ++c)
            cells << m_ssLot->GetValue(c, r);
        rows << cells;
    }
    return rows;
}

void frm_S_dayReport::setLotRows(const QList<QStringList>& rows) {
    m_ssLot->SetMaxRows(int(rows.size()));
    for (int r = 1; r <= rows.size(); ++r) {
        const QStringList& cells = rows.at(r - 1);
        for (int c = 0; c < cells.size() && c <= m_ssLot->MaxCols(); ++c)
            m_ssLot->SetValue(c, r, cells.at(c));
    }
}

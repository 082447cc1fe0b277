/*
 * A wall board that lists production results in a nine-column grid and closes it with a totals
 * row. The constructor puts a SpreadView into the ImgShowBoard content area, hands it to the
 * clsSpread wrapper and lays out the columns once. lsQuery binds the statement's rows. When rows
 * came back, addTotalRow appends a row through BoardTotalRow. It then writes into that row's
 * good-quantity cell a total that counts each result number once.
 */
#include "boards/frm_s_imgshow_one.h"

#include "boards/boardtotalrow.h"
#include "domain/boards/qualityboardsql.h"
#include "ui/common/clsspread.h"
#include "ui/common/spreadcelltype.h"
#include "ui/common/spreadview.h"

namespace {
constexpr int kLeft = 0;
constexpr int kRight = 1;
constexpr int kCentre = 2;
constexpr int kVCentre = 2;
const QString kNumber = QStringLiteral("생산실적번호");
const QString kGood = QStringLiteral("양품수량");
const QString kBad = QStringLiteral("불량수량");

// One grid column: its id, which also serves as its header, its width, whether it holds numbers,
// its horizontal alignment and whether it starts hidden.
struct Column {
    QString id;
    int width;
    bool number;
    int align;
    bool hidden;
};
} // namespace

// Twips are divided by 15 to get pixels, with integer division: 28432 / 15 gives 1895 and 15584 /
// 15 gives 1038.
frm_S_ImgSHow_One::frm_S_ImgSHow_One(QWidget* parent)
    : ImgShowBoard(caption(), QStringLiteral("일자별 생산현황"), QSize(28432 / 15, 15584 / 15),
                   parent),
      ss(new SpreadView(this)), m_ss(new clsSpread(this)) {
    setObjectName(QStringLiteral("frm_S_ImgSHow_One"));
    ss->setObjectName(QStringLiteral("ss"));
    addContent(ss, 1);
    m_ss->Spr(ss);
    ss->setFitToWidth(true); // a wall board cannot be scrolled
    layOutGrid();
}

frm_S_ImgSHow_One::~frm_S_ImgSHow_One() = default;

void frm_S_ImgSHow_One::layOutGrid() {
    const Column columns[] = {
        {kNumber, 35, false, kCentre, false},
        {QStringLiteral("공정명"), 20, false, kLeft, true},
        {QStringLiteral("설비명"), 20, false, kLeft, true},
        {QStringLiteral("품번코드"), 14, false, kLeft, true},
        {QStringLiteral("품번"), 50, false, kLeft, false},
        {QStringLiteral("품명"), 70, false, kLeft, false},
        {kGood, 17, true, kRight, false},
        {QStringLiteral("불량명"), 34, false, kLeft, false},
        {kBad, 17, true, kRight, false},
    };
    // The 9 here matches the nine entries of columns, which the loop below numbers 1 to 9.
    m_ss->SetInit(0, 9, 60, 0, 30, false, true, false, QStringLiteral("1"), true);
    int col = 0;
    // Column numbers start at 1 because of the pre-increment. Number columns get a length of 0,
    // and text columns get 60.
    for (const Column& c : columns)
        m_ss->SetColType(++col, c.id, c.id, c.width, QString(),
                         c.number ? SpreadCellType::Number : SpreadCellType::Text,
                         c.number ? 0 : 60, 0, c.number, c.align, kVCentre, c.hidden, true, false,
                         false, QColor(), QStringLiteral("-1000"));
}

void frm_S_ImgSHow_One::lsQuery() {
    m_ss->SetbindRS(QualityBoardSql::productionList(), caption());
    // An empty result gets no totals row.
    if (m_ss->MaxRows() > 0)
        addTotalRow();
}

void frm_S_ImgSHow_One::addTotalRow() {
    // The row count is taken before the append, so goodTotal walks only the data rows and not the
    // new totals row.
    const int last = m_ss->MaxRows();
    const double good = goodTotal(last);
    const int row = BoardTotalRow::append(*m_ss, kBad, kNumber);
    // The good cell is written with no decimals, so 1234.0 becomes "1234".
    BoardTotalRow::settle(*m_ss, m_ss->ColumnNumber(kGood), row, QString::number(good, 'f', 0));
}

// A result with several defects fills several rows that repeat its good quantity: it counts
// once for each run of equal result numbers.
double frm_S_ImgSHow_One::goodTotal(int lastRow) const {
    double total = 0;
    QString above;
    for (int r = 1; r <= lastRow; ++r) {
        const QString number = m_ss->TextWithColID(kNumber, r);
        // Rows with numbers A, A, B and good quantities 10, 10, 5 give 15. Only adjacent rows are
        // compared, so an A that comes back after B counts again.
        if (r == 1 || number != above)
            total += m_ss->ValueWithColID(kGood, r).toDouble();
        above = number;
    }
    return total;
}

/*
 * Implements the grid wrapper on top of a SpreadModel and, when one is attached, a SpreadView.
 * Every cell call goes through model(), which is the attached view's model or else a spare one, so
 * set-up and reads work without a view. Settings that only a view can hold (row heights, hidden
 * rows, focus, merges) are dropped while no view is attached. Sentinel numbers route an access:
 * rows -1000 and -999 go to the header rows, and columns 0 and -1000 go to the row-header column.
 * Frozen stops repainting during changes that touch many cells. An outside timer drives blinking,
 * and each tick flips the colours of the rows that match a value.
 */
#include "ui/common/clsspread.h"

#include "ui/common/spreadcelltype.h"
#include "ui/common/spreadformula.h"
#include "ui/common/spreadheaderview.h"
#include "ui/common/spreadmodel.h"
#include "ui/common/spreadview.h"

#include <QTimer>

namespace {
// Subtracting kHeaderRow1 turns these into header indices: -1000 gives 0 and -999 gives 1.
constexpr int kHeaderRow1 = -1000;
constexpr int kHeaderRow2 = -999;
constexpr int kRowHeaderCol = -1000;

bool isHeaderRow(int row) {
    return row == kHeaderRow1 || row == kHeaderRow2;
}

bool isRowHeaderCol(int col) {
    return col == 0 || col == kRowHeaderCol;
}

// Example: the colour (0, 128, 255) gives 0 + 32768 + 16711680 = "16744448".
QString colourText(const QColor& c) {
    return QString::number(c.red() + c.green() * 256 + c.blue() * 65536);
}

// Stops the view from repainting during a multi-cell change.
class Frozen {
public:
    // Remembers whether updates were on, so a nested Frozen leaves them off until the outermost
    // one ends. With a null widget it does nothing.
    explicit Frozen(QWidget* w) : m_w(w), m_was(w && w->updatesEnabled()) {
        if (m_w)
            m_w->setUpdatesEnabled(false);
    }
    ~Frozen() {
        if (m_w && m_was)
            m_w->setUpdatesEnabled(true);
    }
    // Copying is deleted so that exactly one object restores the widget's update state.
    Frozen(const Frozen&) = delete;
    Frozen& operator=(const Frozen&) = delete;

private:
    QWidget* m_w;
    bool m_was;
};
} // namespace

clsSpread::clsSpread(QObject* parent) : QObject(parent), m_spare(new SpreadModel(this)) {}

clsSpread::~clsSpread() = default;

SpreadModel* clsSpread::model() const {
    return m_grid ? m_grid->spreadModel() : m_spare;
}

void clsSpread::Spr(SpreadView* grid) {
    // Drops only this object's connections to the old grid, so a Delete key pressed in a detached
    // grid no longer clears cells here.
    if (m_grid)
        disconnect(m_grid, nullptr, this, nullptr);
    m_grid = grid;
    if (m_grid)
        connect(m_grid, &SpreadView::keyDown, this, &clsSpread::onKeyDown);
}

void clsSpread::SetInit(int rows, int cols, int rowHeight, int /*operationMode*/, int fontSize,
                        bool bold, bool headInit, bool headSort, const QString& headerRows,
                        bool colResize) {
    SpreadModel* m = model();
    // Both sizes drop to zero before the header and sorting set-up; the new sizes are applied only
    // after it.
    m->setMaxRows(0);
    m->setMaxCols(0);
    // Any text whose trimmed number is 2 or more gives two header rows. Anything else, including
    // text that is not a number, gives one.
    m->setHeaderRows(headerRows.trimmed().toInt() >= 2 ? 2 : 1);
    if (m_grid) {
        m_grid->horizontalHeader()->setSectionResizeMode(colResize ? QHeaderView::Interactive
                                                                   : QHeaderView::Fixed);
        m_grid->setSortingEnabled(false);
        m_grid->horizontalHeader()->setSortIndicatorShown(false);
        // Removes the header-click handler of an earlier SetInit, so that a repeated SetInit does
        // not sort twice per click.
        disconnect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this, nullptr);
        if (headSort) {
            connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
                    [this](int section) {
                        QHeaderView* h = m_grid->horizontalHeader();
                        // A click on the column already sorted ascending sorts it descending;
                        // every other click sorts ascending. The model does the sorting, because
                        // the view's own sorting was turned off above.
                        const Qt::SortOrder order =
                            h->sortIndicatorSection() == section &&
                                    h->sortIndicatorOrder() == Qt::AscendingOrder
                                ? Qt::DescendingOrder
                                : Qt::AscendingOrder;
                        h->setSortIndicator(section, order);
                        model()->sort(section, order);
                    });
        }
    }
    m->setMaxCols(cols);
    m->setMaxRows(rows);
    if (m_grid) {
        m_grid->setRowHeader(5, 0, false);
        m_grid->setDefaultRowUnits(rowHeight);
        m_grid->verticalHeader()->setMinimumSectionSize(1);
    }
    m->setFont(-1, -1, -1, -1, SpreadFont{fontSize, bold});
    m->setHeaderFont(0, SpreadFont{fontSize, bold});
    m->setHeaderFont(1, SpreadFont{fontSize, bold});
    // Runs last, so header row 0 ends with font size 20, bold and height 60, overriding the header
    // font set just above.
    if (headInit)
        SetHeadInit(0, 20, true, 60);
}

void clsSpread::SetHeadInit(int index, int fontSize, bool bold, int height) {
    model()->setHeaderFont(index, SpreadFont{fontSize, bold});
    if (m_grid) {
        m_grid->setHeaderRowUnits(index, height);
    }
}

void clsSpread::SetHeadInitRow(int /*index*/, int fontSize, bool bold, int width) {
    if (!m_grid)
        return;
    m_grid->setRowHeader(width, fontSize, bold);
}

void clsSpread::SetColType(int col, const ColumnSpec& c) {
    // An empty id falls back to the header text, and the key tag is always empty. Columns set up
    // this way are never kept in the locked colour by SetLock.
    SetColType(col, c.header, c.id.isEmpty() ? c.header : c.id, c.width, QString(), c.cellType,
               c.length, c.decimals, c.separator, c.hAlign, c.vAlign, c.hidden, c.locked,
               c.highlighted, c.multiLine, c.colour, c.headerRow);
}

void clsSpread::SetColType(int col, const QString& header, const QString& colId, int width,
                           const QString& keyTag, int cellType, int length, int decimals,
                           bool separator, int hAlign, int vAlign, bool hidden, bool locked,
                           bool highlighted, bool multiLine, const QColor& /*colour*/,
                           const QString& headerRow) {
    SpreadModel* m = model();
    // Columns outside 1..maxCols() are ignored, so this must come after SetInit has sized the
    // grid.
    if (col < 1 || col > m->maxCols())
        return;
    Frozen frozen(m_grid);
    // Only the text "-999" puts the header on the second header row. Every other value, including
    // the default "-1000", uses the first.
    m->setHeaderText(headerRow.trimmed().toInt() == kHeaderRow2 ? 1 : 0, col, header);
    SpreadModel::Column& c = m->column(col);
    c.id = colId;
    c.keyTag = keyTag;
    c.width = width;
    SetColHidden(col, hidden);
    // The view counts columns from 0 and the model from 1, hence col - 1.
    if (m_grid)
        m_grid->setColumnUnits(col - 1, width);
    // A bound of -1 applies the setting to every row of the column.
    m->setCellType(col, -1, col, -1, cellType);
    SpreadTypeFormat f;
    // Only the format fields of the chosen type are filled; every other type keeps
    // SpreadTypeFormat's defaults.
    if (cellType == SpreadCellType::Number) {
        f.digits = length;
        f.decimals = decimals;
        f.separator = separator;
    } else if (cellType == SpreadCellType::Text) {
        f.maxLength = length;
        f.multiLine = multiLine;
    } else if (cellType == SpreadCellType::Time) {
        f.hour24 = true;
    }
    m->setFormat(col, -1, col, -1, f);
    m->setHAlign(col, -1, col, -1, hAlign);
    m->setVAlign(col, -1, col, -1, vAlign);
    // Both colour steps run when the column is unlocked and highlighted, and the popup colour is
    // written last, so it wins. A highlighted column shows the popup colour whether locked or not.
    if (!locked)
        m->setBackground(col, -1, col, -1, editableColor());
    if (highlighted)
        m->setBackground(col, -1, col, -1, popupColor());
    m->setLocked(col, -1, col, -1, locked);
}

void clsSpread::SetRowType(int row, const QString& header, int height, int cellType, int length,
                           int decimals, bool separator, int hAlign, int vAlign, bool hidden,
                           const QColor& /*colour*/) {
    SpreadModel* m = model();
    if (row < 1 || row > m->maxRows())
        return;
    Frozen frozen(m_grid);
    m->setRowHeaderText(row, header);
    SetRowHidden(row, hidden);
    if (m_grid)
        m_grid->setRowUnits(row - 1, height);
    // Unlike SetColType, the row's lock state and background are left as they are.
    m->setCellType(-1, row, -1, row, cellType);
    SpreadTypeFormat f;
    if (cellType == SpreadCellType::Number) {
        f.decimals = decimals;
        f.separator = separator;
    } else if (cellType == SpreadCellType::Text) {
        f.maxLength = length;
    }
    m->setFormat(-1, row, -1, row, f);
    m->setHAlign(-1, row, -1, row, hAlign);
    m->setVAlign(-1, row, -1, row, vAlign);
}

void clsSpread::SetCellType(int col, int row, int cellType) {
    model()->setCellType(col, row, col, row, cellType);
}

int clsSpread::GetCellType(int col, int row) const {
    // The wrapper takes (col, row) but the model takes (row, col). Keep this order when adding
    // calls.
    return model()->cellType(row, col);
}

QString clsSpread::GetColID(int col) const {
    return model()->column(col).id;
}

void clsSpread::SetColHidden(int col, bool hidden) {
    // The model keeps the hidden flag even without a view. The view is touched only for real
    // columns (1 and up).
    model()->column(col).hidden = hidden;
    if (m_grid && col >= 1)
        m_grid->setColumnHidden(col - 1, hidden);
}

void clsSpread::SetRowHidden(int row, bool hidden) {
    // Hidden rows live only in the view, so without one the call has no effect.
    if (m_grid && row >= 1)
        m_grid->setRowHidden(row - 1, hidden);
}

void clsSpread::SetRowHidden2(int firstRow, int lastRow, bool hidden) {
    Frozen frozen(m_grid);
    // Starts at row 1 at the lowest; when lastRow < firstRow nothing is hidden.
    for (int r = std::max(1, firstRow); r <= lastRow; ++r)
        SetRowHidden(r, hidden);
}

void clsSpread::SetHAlign(int col, int row, int align) {
    model()->setHAlign(col, row, col, row, align);
}

void clsSpread::SetVAlign(int col, int row, int align) {
    model()->setVAlign(col, row, col, row, align);
}

void clsSpread::SetAlign(int firstCol, int lastCol, int firstRow, int lastRow, int vAlign,
                         int hAlign) {
    Frozen frozen(m_grid);
    model()->setVAlign(firstCol, firstRow, lastCol, lastRow, vAlign);
    model()->setHAlign(firstCol, firstRow, lastCol, lastRow, hAlign);
}

void clsSpread::SetCboAddList(int col, int row, const QString& list, int width) {
    // The list is split on tabs. A blank list keeps the current entries, and the width changes
    // only when it is positive.
    if (!list.trimmed().isEmpty())
        model()->setComboList(col, row, col, row, list.split(QLatin1Char('\t')));
    if (width > 0)
        model()->setComboWidth(col, row, col, row, width);
}

void clsSpread::SetCboClsList(int col, int row) {
    // An empty list removes the cell's combo entries.
    model()->setComboList(col, row, col, row, {});
}

void clsSpread::SetDataFillEvent(int col, bool flag) {
    model()->column(col).dataFill = flag;
}

void clsSpread::SetFormula(int col, int row, const QString& formula) {
    model()->setFormula(row, col, formula);
}

void clsSpread::SetRowMerge(int row, int mode) {
    if (m_grid)
        m_grid->setRowMerge(row, mode != 0);
}

void clsSpread::SetColMerge(int col, int mode) {
    // The model keeps the mode number, while the view only learns whether it is nonzero.
    model()->column(col).merge = mode;
    if (m_grid)
        m_grid->setColumnMerge(col, mode != 0);
}

void clsSpread::SPCellSpan(const QString& col, int cols, const QString& text, const QString& row,
                           const QString& rows) {
    // Non-numeric text converts to 0, which for the column means the row-header column. Both span
    // sizes are raised to at least 1.
    const int c = col.trimmed().toInt();
    const int r = row.trimmed().toInt();
    const int n = std::max(1, rows.trimmed().toInt());
    cols = std::max(1, cols);
    SpreadModel* m = model();
    if (isHeaderRow(r)) {
        // Example: row "-999", col "3" and cols 2 give a span on header row 1, starting at column
        // 3, two columns wide and one row high.
        const int headerRow = r - kHeaderRow1;
        m->addHeaderSpan({headerRow, isRowHeaderCol(c) ? 0 : c, n, cols});
        m->setHeaderText(headerRow, isRowHeaderCol(c) ? 0 : c, text);
        if (m_grid)
            m_grid->columnHeader()->viewport()->update();
        return;
    }
    // In the QRect, x and width are the column and column count, and y and height are the row and
    // row count. The text then goes to the top-left cell.
    m->addDataSpan(QRect(c, r, cols, n));
    SetText(c, r, text);
}

void clsSpread::SetFocus(int col, int row) {
    if (!m_grid)
        return;
    m_grid->setActiveCell(col, row);
    m_grid->setFocus();
}

int clsSpread::MaxRows() const {
    return model()->maxRows();
}

void clsSpread::SetMaxRows(int rows) {
    model()->setMaxRows(rows);
}

int clsSpread::MaxCols() const {
    return model()->maxCols();
}

int clsSpread::ActiveRow() const {
    // Without a view there is no active cell, and 0 is returned (outside the 1-based range).
    return m_grid ? m_grid->activeRow() : 0;
}

int clsSpread::ActiveCol() const {
    return m_grid ? m_grid->activeCol() : 0;
}

int clsSpread::ColumnNumber(const QString& colId) const {
    return model()->columnById(colId);
}

QString clsSpread::ColumnLetter(int col) {
    return SpreadFormula::columnLetter(col);
}

QString clsSpread::GetValue(int col, int row) const {
    // The header test comes first, so (0, -1000) reads the corner cell of the first header row.
    if (isHeaderRow(row))
        return model()->headerText(row - kHeaderRow1, isRowHeaderCol(col) ? 0 : col);
    if (isRowHeaderCol(col))
        return model()->rowHeaderText(row);
    return model()->value(row, col);
}

void clsSpread::SetValue(int col, int row, const QVariant& value) {
    // Every value is stored as its text form.
    const QString text = value.toString();
    if (isHeaderRow(row))
        model()->setHeaderText(row - kHeaderRow1, isRowHeaderCol(col) ? 0 : col, text);
    else if (isRowHeaderCol(col))
        model()->setRowHeaderText(row, text);
    else
        model()->setValue(row, col, text);
}

QString clsSpread::GetText(int col, int row) const {
    if (isHeaderRow(row) || isRowHeaderCol(col))
        return GetValue(col, row);
    return model()->displayText(row, col);
}

void clsSpread::SetText(int col, int row, const QString& text) {
    if (isHeaderRow(row) || isRowHeaderCol(col))
        SetValue(col, row, text);
    else
        model()->setDisplayText(row, col, text);
}

QString clsSpread::GetCellNote(int col, int row) const {
    return model()->note(row, col);
}

void clsSpread::SetCellNote(int col, int row, const QString& note) {
    model()->setNote(row, col, note);
}

QVariant clsSpread::ValueWithColID(const QString& colId, int row) const {
    const int col = ColumnNumber(colId);
    // An unknown ID gives an empty string. An empty numeric cell reads as the number 0 rather than
    // empty text.
    if (col < 1)
        return QString();
    const QString v = model()->value(row, col);
    if (v.isEmpty() && SpreadCellType::isNumeric(model()->cellType(row, col)))
        return 0;
    return v;
}

void clsSpread::ValueWithColID(const QString& colId, int row, const QVariant& value) {
    const int col = ColumnNumber(colId);
    if (col >= 1)
        SetValue(col, row, value);
}

QString clsSpread::TextWithColID(const QString& colId, int row) const {
    const int col = ColumnNumber(colId);
    return col >= 1 ? GetText(col, row) : QString();
}

void clsSpread::TextWithColID(const QString& colId, int row, const QString& text) {
    const int col = ColumnNumber(colId);
    if (col >= 1)
        SetText(col, row, text);
}

QPixmap clsSpread::PicWithColID(const QString& colId, int row) const {
    const int col = ColumnNumber(colId);
    return col >= 1 ? model()->picture(row, col) : QPixmap();
}

void clsSpread::PicWithColID(const QString& colId, int row, const QPixmap& picture) {
    const int col = ColumnNumber(colId);
    if (col < 1)
        return;
    model()->setPicture(row, col, picture);
    // A picture cell always gets the locked colour, though its lock state is not changed.
    model()->setBackground(col, row, col, row, lockedColor());
}

QString clsSpread::GetCellText(const QString& colId, int row) const {
    const int col = ColumnNumber(colId);
    if (col < 1)
        return {};
    // Only these five types give text; every other type reads as empty.
    switch (model()->cellType(row, col)) {
    case SpreadCellType::Date:
    case SpreadCellType::Text:
    case SpreadCellType::Combo:
        return model()->displayText(row, col);
    case SpreadCellType::CheckBox:
    case SpreadCellType::Number:
        return model()->value(row, col);
    default:
        return {};
    }
}

void clsSpread::SetCellText(const QString& colId, int row, const QString& text) {
    const int col = ColumnNumber(colId);
    if (col < 1)
        return;
    switch (model()->cellType(row, col)) {
    case SpreadCellType::Text:
    case SpreadCellType::Button:
        model()->setDisplayText(row, col, text);
        break;
    case SpreadCellType::Number:
        // Blank text in a number cell is stored as "0". Types other than Text, Button and Number
        // ignore the call.
        model()->setDisplayText(row, col, text.trimmed().isEmpty() ? QStringLiteral("0") : text);
        break;
    default:
        break;
    }
}

void clsSpread::SetBolckText(int firstCol, int lastCol, int firstRow, int lastRow,
                             const QString& text) {
    Frozen frozen(m_grid);
    // Each cell goes through SetText, so header and row-header sentinels inside the block are
    // honoured.
    for (int r = firstRow; r <= lastRow; ++r)
        for (int c = firstCol; c <= lastCol; ++c)
            SetText(c, r, text);
}

void clsSpread::SetColor(int firstCol, int lastCol, int firstRow, int lastRow,
                         const QColor& colour) {
    // The bounds are reordered here into the model's (firstCol, firstRow, lastCol, lastRow) order.
    model()->setBackground(firstCol, firstRow, lastCol, lastRow, colour);
}

void clsSpread::SetForeColor(int col, int row, const QColor& colour) {
    model()->setForeground(col, row, col, row, colour);
}

void clsSpread::SetForeColor2(int col, int row, int lastCol, int lastRow, const QColor& colour) {
    model()->setForeground(col, row, lastCol, lastRow, colour);
}

QString clsSpread::GetColor(int col, int row) const {
    return colourText(model()->background(row, col));
}

QString clsSpread::GetForeColor(int col, int row) const {
    return colourText(model()->foreground(row, col));
}

void clsSpread::SetLock(int firstCol, int firstRow, int lastCol, int lastRow, bool lock) {
    Frozen frozen(m_grid);
    SpreadModel* m = model();
    m->setLocked(firstCol, firstRow, lastCol, lastRow, lock);
    if (lock) {
        // Locking paints the whole range in the locked colour and leaves the text colour
        // unchanged.
        m->setBackground(firstCol, firstRow, lastCol, lastRow, lockedColor());
        return;
    }
    // Column by column; with -1 as bounds the one pass covers the whole grid, key columns
    // included, because "all columns" carries no key tag.
    for (int c = firstCol; c <= std::max(firstCol, lastCol); ++c) {
        // Unlocked key columns (key tag "PK") keep the locked colour so that they still look
        // read-only. Every unlocked cell's text is reset to black.
        const bool key = m->column(c).keyTag == QLatin1String("PK");
        m->setBackground(c, firstRow, c, lastRow, key ? lockedColor() : editableColor());
        m->setForeground(c, firstRow, c, lastRow, Qt::black);
    }
}

void clsSpread::SetAllLock(bool lock) {
    // Bounds of -1 everywhere cover the whole grid.
    SetLock(-1, -1, -1, -1, lock);
}

void clsSpread::SetInsertRow(int row, int col) {
    // Unlocks and colours one cell, leaving the rest of its row as it was.
    model()->setLocked(col, row, col, row, false);
    model()->setBackground(col, row, col, row, editableColor());
}

void clsSpread::gsSprPopup(const QString& colId, int row, bool popup) {
    const int col = ColumnNumber(colId);
    if (col < 1)
        return;
    // The cell is locked in both cases; the flag only picks the popup colour or the locked colour.
    model()->setLocked(col, row, col, row, true);
    model()->setBackground(col, row, col, row, popup ? popupColor() : lockedColor());
}

void clsSpread::ShadedRow(int n) {
    // A step of 0 or less would never advance the loop. With n = 3, rows 3, 6, 9 and so on are
    // shaded across all columns.
    if (n <= 0)
        return;
    Frozen frozen(m_grid);
    for (int r = n; r <= MaxRows(); r += n)
        model()->setBackground(-1, r, -1, r, shadedColor());
}

void clsSpread::setUseTimer(QTimer* timer) {
    if (m_timer)
        disconnect(m_timer, nullptr, this, nullptr);
    m_timer = timer;
    if (m_timer)
        connect(m_timer, &QTimer::timeout, this, &clsSpread::onTimer);
}

void clsSpread::EnableTimer(bool on) {
    if (!m_timer)
        return;
    // The interval is forced to one second, so each phase shows for a second and a full blink
    // takes two.
    m_timer->setInterval(1000);
    if (on)
        m_timer->start();
    else
        m_timer->stop();
}

void clsSpread::SetTwinkle(int col, const QString& value) {
    // Rows whose stored value in this column equals value will blink. SetColPos moves the column
    // and keeps the value.
    m_blinkCol = col;
    m_blinkValue = value;
}

void clsSpread::SetColPos(int col) {
    m_blinkCol = col;
}

void clsSpread::onTimer() {
    Frozen frozen(m_grid);
    SpreadModel* m = model();
    for (int r = 1; r <= m->maxRows(); ++r) {
        // Compares the stored value, not the display text.
        if (m->value(r, m_blinkCol) != m_blinkValue)
            continue;
        // Phase false paints a red background with white text; phase true paints white with black.
        // The phase flips after every tick.
        m->setBackground(m_blinkCol, r, m_blinkCol, r,
                         m_blinkPhase ? QColor(Qt::white) : QColor(255, 0, 0));
        m->setForeground(m_blinkCol, r, m_blinkCol, r,
                         m_blinkPhase ? QColor(Qt::black) : QColor(Qt::white));
    }
    m_blinkPhase = !m_blinkPhase;
}

void clsSpread::onKeyDown(int keyCode) {
    // Only key code 46 acts, and only with a grid attached.
    if (keyCode != 46 || !m_grid)
        return;
    const int row = m_grid->activeRow();
    const int col = m_grid->activeCol();
    // Header cells, locked cells and cells being edited are left alone. Otherwise the cell's
    // stored value is cleared.
    if (row < 1 || col < 1 || model()->locked(row, col) || m_grid->isEditing())
        return;
    model()->setValue(row, col, QString());
}

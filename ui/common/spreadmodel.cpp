/*
 * A Qt table model that addresses cells from 1 while its store and Qt indexes count from 0. Text
 * lives in m_store. Formatting, types, fonts, notes, pictures and formulas live in separate
 * layers. Range writes accept -1 as a row or column wildcard and stamp each call with a rising
 * sequence number. Reads pass through any formula and, for numeric types, through number
 * formatting. Any row or column change must move the store, the row marks, every layer and the
 * data spans together, or settings drift onto other rows.
 */
#include "ui/common/spreadmodel.h"

#include "core/data/recordset.h"
#include "ui/common/spreadformula.h"
#include "ui/common/spreadnumber.h"

#include <QFont>

#include <algorithm>
#include <numeric>

namespace {
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
// Bounds how deep formulas may follow references; past it a referenced cell reads as 0, which ends
// reference loops.
constexpr int kMaxFormulaDepth = 16;

// Codes: h 1 right, 2 centre, else left; v 0 top, 1 bottom, else centre. (1, 2) gives AlignRight |
// AlignVCenter.
Qt::Alignment alignment(int h, int v) {
    const Qt::Alignment ha = h == 1 ? Qt::AlignRight : h == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    const Qt::Alignment va = v == 0 ? Qt::AlignTop : v == 1 ? Qt::AlignBottom : Qt::AlignVCenter;
    return ha | va;
}
} // namespace

// Slot 0 lets 1-based columns index these vectors directly; with no columns only slot 0 exists.
SpreadModel::SpreadModel(QObject* parent) : QAbstractTableModel(parent), m_columns(1) {
    m_headerText[0].resize(1);
    m_headerText[1].resize(1);
}

int SpreadModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : maxRows();
}

int SpreadModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : maxCols();
}

bool SpreadModel::inside(int row, int col) const {
    return row >= 1 && row <= maxRows() && col >= 1 && col <= maxCols();
}

QVariant SpreadModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    // Qt indexes are 0-based; every model call below takes 1-based cells.
    const int row = index.row() + 1;
    const int col = index.column() + 1;
    switch (role) {
    case Qt::DisplayRole:
        return displayText(row, col);
    case Qt::EditRole:
        return value(row, col);
    case Qt::BackgroundRole:
        return background(row, col);
    case Qt::ForegroundRole:
        return foreground(row, col);
    case Qt::FontRole:
        return drawnFont(font(row, col));
    case Qt::TextAlignmentRole: {
        const int type = cellType(row, col);
        // Numeric types align right unless a setting says otherwise.
        const int h = m_hAlign.value(row, col, SpreadCellType::isNumeric(type) ? 1 : 0);
        return int(alignment(h, vAlign(row, col)));
    }
    case Qt::CheckStateRole:
        if (cellType(row, col) != SpreadCellType::CheckBox)
            return {};
        // Any text that does not convert to a nonzero integer reads as unchecked.
        return value(row, col).toInt() != 0 ? Qt::Checked : Qt::Unchecked;
    case Qt::ToolTipRole: {
        const QString n = note(row, col);
        return n.isEmpty() ? QVariant() : QVariant(n);
    }
    case CellTypeRole:
        return cellType(row, col);
    case PictureRole:
        return picture(row, col);
    case ComboListRole:
        return comboList(row, col);
    case ComboWidthRole:
        return comboWidth(row, col);
    case MaxLengthRole:
        return QVariant::fromValue(format(row, col).maxLength);
    case LockedRole:
        return locked(row, col);
    default:
        return {};
    }
}

bool SpreadModel::setData(const QModelIndex& index, const QVariant& v, int role) {
    if (!index.isValid())
        return false;
    const int row = index.row() + 1;
    const int col = index.column() + 1;
    if (role == Qt::CheckStateRole) {
        // A check toggle stores "1" or "0".
        setValue(row, col, v.toInt() == Qt::Checked ? QStringLiteral("1") : QStringLiteral("0"));
        return true;
    }
    if (role == Qt::EditRole || role == Qt::DisplayRole)
        return setDisplayText(row, col, v.toString());
    return false;
}

Qt::ItemFlags SpreadModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    const int row = index.row() + 1;
    const int col = index.column() + 1;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // A locked cell stays selectable but is never editable or checkable, whatever its type.
    if (locked(row, col))
        return f;
    switch (cellType(row, col)) {
    case SpreadCellType::CheckBox:
        return f | Qt::ItemIsUserCheckable;
    case SpreadCellType::Button:
    case SpreadCellType::Picture:
        return f;
    default:
        return f | Qt::ItemIsEditable;
    }
}

QVariant SpreadModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Horizontal)
        return headerText(m_headerRows - 1, section + 1);
    // An unmarked row shows its number, as spreadsheet grids do; the mark itself stays empty.
    const QString mark = rowHeaderText(section + 1);
    return mark.isEmpty() ? QString::number(section + 1) : mark;
}

void SpreadModel::sort(int column, Qt::SortOrder order) {
    const int col = column + 1;
    if (col < 1 || col > maxCols() || maxRows() < 2)
        return;
    emit layoutAboutToBeChanged();
    std::vector<int> rows(static_cast<std::size_t>(maxRows()));
    std::iota(rows.begin(), rows.end(), 0);
    // The sort kind comes from the column-wide type (row -1), not from each cell.
    const bool numeric = SpreadCellType::isNumeric(cellType(-1, col));
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
        const bool less = numeric ? number(a + 1, col) < number(b + 1, col)
                                  : m_store.view(a, col - 1) < m_store.view(b, col - 1);
        // Descending compares the pair the other way round rather than negating less. That keeps a
        // strict ordering, so stable_sort leaves equal rows in their old order.
        const bool greater = numeric ? number(b + 1, col) < number(a + 1, col)
                                     : m_store.view(b, col - 1) < m_store.view(a, col - 1);
        return order == Qt::AscendingOrder ? less : greater;
    });
    // rows[i] is the old row now at position i.
    m_store.permuteRows(rows);
    std::vector<QString> marks;
    marks.reserve(rows.size());
    // Row marks follow their rows.
    for (const int r : rows)
        marks.push_back(m_rowHeader[std::size_t(r)]);
    m_rowHeader = std::move(marks);
    std::vector<int> newRow(rows.size());
    // Inverts the permutation for the persistent indexes: rows [2,0,1] gives newRow [1,2,0].
    for (std::size_t i = 0; i < rows.size(); ++i)
        newRow[std::size_t(rows[i])] = int(i);
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    for (const QModelIndex& i : from)
        to << index(newRow[std::size_t(i.row())], i.column());
    changePersistentIndexList(from, to);
    emit layoutChanged();
}

void SpreadModel::setMaxRows(int rows) {
    rows = std::max(0, rows);
    // Goes through insert and remove so layers and spans shift with the rows.
    if (rows > maxRows())
        insertGridRows(maxRows() + 1, rows - maxRows());
    else if (rows < maxRows())
        removeGridRows(rows + 1, maxRows() - rows);
}

void SpreadModel::setMaxCols(int cols) {
    cols = std::max(0, cols);
    if (cols == maxCols())
        return;
    // A column change resets the model. Settings, header spans and data spans that start beyond
    // the new count are dropped; ones starting inside are kept.
    beginResetModel();
    m_store.setColumnCount(cols);
    m_columns.resize(std::size_t(cols) + 1);
    for (auto& h : m_headerText)
        h.resize(std::size_t(cols) + 1);
    for (auto* layer : {&m_hAlign, &m_vAlign, &m_type, &m_comboWidth})
        layer->dropColumnsAfter(cols);
    m_background.dropColumnsAfter(cols);
    m_foreground.dropColumnsAfter(cols);
    m_locked.dropColumnsAfter(cols);
    m_format.dropColumnsAfter(cols);
    m_font.dropColumnsAfter(cols);
    m_comboList.dropColumnsAfter(cols);
    m_note.dropColumnsAfter(cols);
    m_picture.dropColumnsAfter(cols);
    m_formula.dropColumnsAfter(cols);
    m_headerSpans.removeIf([cols](const HeaderSpan& s) { return s.col > cols; });
    m_dataSpans.removeIf([cols](const QRect& r) { return r.left() > cols; });
    endResetModel();
    emit dataSpansChanged();
}

void SpreadModel::insertGridRows(int at, int n) {
    // Inserting at maxRows() + 1 appends. With at 3 and n 2, Qt is told of new rows 2..3.
    at = std::clamp(at, 1, maxRows() + 1);
    if (n <= 0)
        return;
    beginInsertRows({}, at - 1, at + n - 2);
    m_store.insertRows(at - 1, n);
    m_rowHeader.insert(m_rowHeader.begin() + (at - 1), std::size_t(n), QString());
    const bool spansMoved = shiftRows(at, n);
    endInsertRows();
    if (spansMoved)
        emit dataSpansChanged();
}

void SpreadModel::removeGridRows(int at, int n) {
    if (at < 1 || at > maxRows() || n <= 0)
        return;
    // Cut so the block ends at the last row: with 10 rows, at 9 and n 5 removes 2.
    n = std::min(n, maxRows() - at + 1);
    beginRemoveRows({}, at - 1, at + n - 2);
    m_store.removeRows(at - 1, n);
    m_rowHeader.erase(m_rowHeader.begin() + (at - 1), m_rowHeader.begin() + (at - 1 + n));
    const bool spansMoved = shiftRows(at, -n);
    endRemoveRows();
    if (spansMoved)
        emit dataSpansChanged();
}

// Every layer must shift by the same at and n as the store.
bool SpreadModel::shiftRows(int at, int n) {
    m_background.shiftRows(at, n);
    m_foreground.shiftRows(at, n);
    m_locked.shiftRows(at, n);
    for (auto* layer : {&m_hAlign, &m_vAlign, &m_type, &m_comboWidth})
        layer->shiftRows(at, n);
    m_format.shiftRows(at, n);
    m_font.shiftRows(at, n);
    m_comboList.shiftRows(at, n);
    m_note.shiftRows(at, n);
    m_picture.shiftRows(at, n);
    m_formula.shiftRows(at, n);
    // A joined block moves with its rows; one that loses a row is dissolved.
    QList<QRect> spans;
    bool changed = false;
    for (QRect r : m_dataSpans) {
        if (r.bottom() < at) {
            spans << r;
            continue;
        }
        changed = true;
        // Inserting 2 at row 3: a span over rows 5..6 moves to 7..8, and one over 2..4 grows to
        // 2..6.
        if (n > 0 && r.top() >= at)
            spans << r.translated(0, n);
        else if (n > 0)
            spans << r.adjusted(0, 0, 0, n);
        else if (r.top() >= at - n)
            spans << r.translated(0, n);
    }
    m_dataSpans = spans;
    return changed;
}

void SpreadModel::load(const Recordset& rs) {
    beginResetModel();
    m_store.load(rs);
    m_rowHeader.assign(std::size_t(m_store.rowCount()), QString());
    // Cell-level settings belonged to the rows that were there before.
    for (auto* layer : {&m_hAlign, &m_vAlign, &m_type, &m_comboWidth})
        layer->shiftRows(1, -(1 << 30));
    m_background.shiftRows(1, -(1 << 30));
    m_foreground.shiftRows(1, -(1 << 30));
    m_locked.shiftRows(1, -(1 << 30));
    m_format.shiftRows(1, -(1 << 30));
    m_font.shiftRows(1, -(1 << 30));
    m_comboList.shiftRows(1, -(1 << 30));
    m_note.shiftRows(1, -(1 << 30));
    m_picture.shiftRows(1, -(1 << 30));
    m_formula.shiftRows(1, -(1 << 30));
    // dataSpansChanged fires only when spans really went away.
    const bool hadSpans = !m_dataSpans.isEmpty();
    m_dataSpans.clear();
    endResetModel();
    if (hadSpans)
        emit dataSpansChanged();
}

std::size_t SpreadModel::memoryBytes() const {
    // Row marks are counted at QString size each; the layers are not counted.
    return m_store.memoryBytes() + m_rowHeader.capacity() * sizeof(QString);
}

void SpreadModel::setHeaderRows(int n) {
    m_headerRows = std::clamp(n, 1, 2);
    // std::max keeps the range valid when there are no columns.
    emit headerDataChanged(Qt::Horizontal, 0, std::max(0, maxCols() - 1));
}

QString SpreadModel::headerText(int headerRow, int col) const {
    // Column 0 is a valid slot before the first column.
    if (headerRow < 0 || headerRow > 1 || col < 0 || col > maxCols())
        return {};
    return m_headerText[headerRow][std::size_t(col)];
}

void SpreadModel::setHeaderText(int headerRow, int col, const QString& text) {
    if (headerRow < 0 || headerRow > 1 || col < 0 || col > maxCols())
        return;
    m_headerText[headerRow][std::size_t(col)] = text;
    // Column 0 has no section, so no signal is sent for it.
    if (col >= 1)
        emit headerDataChanged(Qt::Horizontal, col - 1, col - 1);
}

QFont SpreadModel::drawnFont(SpreadFont f) const {
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("NanumGothic")});
    // Size 9 at scale 1.5 gives 13.5 points, never below 1.
    font.setPointSizeF(std::max(1.0, f.size * m_fontScale));
    font.setBold(f.bold);
    return font;
}

void SpreadModel::setFontScale(double scale) {
    if (scale <= 0 || scale == m_fontScale)
        return;
    m_fontScale = scale;
    // Skipped on an empty grid, where index() would be invalid.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::FontRole});
}

void SpreadModel::setHeaderFont(int headerRow, SpreadFont font) {
    // Any row other than 1 sets row 0's font.
    m_headerFont[headerRow == 1 ? 1 : 0] = font;
    emit headerDataChanged(Qt::Horizontal, 0, std::max(0, maxCols() - 1));
}

void SpreadModel::addHeaderSpan(const HeaderSpan& span) {
    // A new span replaces the ones it overlaps.
    const QRect mine(span.col, span.headerRow, span.cols, span.rows);
    m_headerSpans.removeIf([&](const HeaderSpan& s) {
        return QRect(s.col, s.headerRow, s.cols, s.rows).intersects(mine);
    });
    if (span.rows > 1 || span.cols > 1)
        m_headerSpans << span;
    emit headerDataChanged(Qt::Horizontal, 0, std::max(0, maxCols() - 1));
}

// addHeaderSpan keeps spans from overlapping, so at most one matches. The pointer is valid until
// the span list changes.
const SpreadModel::HeaderSpan* SpreadModel::headerSpanAt(int headerRow, int col) const {
    for (const HeaderSpan& s : m_headerSpans)
        if (QRect(s.col, s.headerRow, s.cols, s.rows).contains(col, headerRow))
            return &s;
    return nullptr;
}

QString SpreadModel::rowHeaderText(int row) const {
    return row >= 1 && row <= maxRows() ? m_rowHeader[std::size_t(row - 1)] : QString();
}

void SpreadModel::setRowHeaderText(int row, const QString& text) {
    if (row < 1 || row > maxRows())
        return;
    m_rowHeader[std::size_t(row - 1)] = text;
    emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
}

const SpreadModel::Column& SpreadModel::column(int col) const {
    static const Column none;
    return col >= 1 && col <= maxCols() ? m_columns[std::size_t(col)] : none;
}

SpreadModel::Column& SpreadModel::column(int col) {
    // Out of range, writes land on a reset shared scratch and are lost at the next out-of-range
    // call.
    static Column scratch;
    if (col >= 1 && col <= maxCols())
        return m_columns[std::size_t(col)];
    scratch = Column{};
    return scratch;
}

int SpreadModel::columnById(const QString& id) const {
    for (int c = 1; c <= maxCols(); ++c)
        if (m_columns[std::size_t(c)].id == id)
            return c;
    // -1 when no column has the id; otherwise the first match, 1-based.
    return -1;
}

QString SpreadModel::value(int row, int col) const {
    return computed(row, col, 0);
}

// A formula cell is recomputed on every read and never stored. Its references read through
// formulaCell one level deeper. A formula that yields nothing gives an empty string.
QString SpreadModel::computed(int row, int col, int depth) const {
    if (!inside(row, col))
        return {};
    if (m_formula.hasCells()) {
        if (const QString* f = m_formula.cell(row, col)) {
            const auto v = SpreadFormula::evaluate(
                *f, [this, depth](int r, int c) { return formulaCell(r, c, depth + 1); });
            return v ? SpreadNumber::canonical(*v) : QString();
        }
    }
    return m_store.text(row - 1, col - 1);
}

double SpreadModel::formulaCell(int row, int col, int depth) const {
    // A = B and B = A stop after 17 levels with 0. Empty or non-numeric text also counts as 0.
    if (depth > kMaxFormulaDepth)
        return 0;
    return SpreadNumber::parse(computed(row, col, depth)).value_or(0);
}

void SpreadModel::setValue(int row, int col, const QString& value) {
    if (!inside(row, col))
        return;
    // Stores raw text; a formula on the cell still wins when read.
    m_store.setText(row - 1, col - 1, value);
    const QModelIndex i = index(row - 1, col - 1);
    emit dataChanged(i, i);
}

QString SpreadModel::displayText(int row, int col) const {
    const int type = cellType(row, col);
    switch (type) {
    case SpreadCellType::CheckBox:
    case SpreadCellType::Picture:
        return {};
    case SpreadCellType::Number:
    case SpreadCellType::Currency: {
        const SpreadTypeFormat f = format(row, col);
        // The stored canonical number is shown with the cell's decimals and separator.
        return SpreadNumber::display(value(row, col), f.decimals, f.separator);
    }
    default:
        return value(row, col);
    }
}

bool SpreadModel::setDisplayText(int row, int col, const QString& text) {
    if (!inside(row, col))
        return false;
    const int type = cellType(row, col);
    if (!SpreadCellType::isNumeric(type)) {
        const int max = format(row, col).maxLength;
        // A Text cell with maxLength 5 keeps "abcde" of "abcdefg".
        setValue(row, col, type == SpreadCellType::Text && max > 0 ? text.left(max) : text);
        return true;
    }
    if (text.trimmed().isEmpty()) {
        setValue(row, col, QString());
        return true;
    }
    const auto v = SpreadNumber::parse(text);
    const SpreadTypeFormat f = format(row, col);
    // Unparsable numbers and numbers too long for the format's digits are refused and nothing is
    // stored.
    if (!v || !SpreadNumber::fits(*v, f.digits))
        return false;
    // Rounded to the format's decimals before storing, so the stored value matches what is shown.
    setValue(row, col, SpreadNumber::canonical(SpreadNumber::rounded(*v, f.decimals)));
    return true;
}

double SpreadModel::number(int row, int col) const {
    return SpreadNumber::parse(value(row, col)).value_or(0);
}

QColor SpreadModel::background(int row, int col) const {
    return m_background.value(row, col, kWhite);
}
QColor SpreadModel::foreground(int row, int col) const {
    return m_foreground.value(row, col, kBlack);
}
bool SpreadModel::locked(int row, int col) const {
    return m_locked.value(row, col, false);
}
int SpreadModel::hAlign(int row, int col) const {
    return m_hAlign.value(row, col, SpreadCellType::isNumeric(cellType(row, col)) ? 1 : 0);
}
int SpreadModel::vAlign(int row, int col) const {
    // Vertical default 2 is centred.
    return m_vAlign.value(row, col, 2);
}
int SpreadModel::cellType(int row, int col) const {
    return m_type.value(row, col, SpreadCellType::Text);
}
SpreadTypeFormat SpreadModel::format(int row, int col) const {
    return m_format.value(row, col, {});
}
SpreadFont SpreadModel::font(int row, int col) const {
    return m_font.value(row, col, {});
}
QStringList SpreadModel::comboList(int row, int col) const {
    return m_comboList.value(row, col, {});
}
int SpreadModel::comboWidth(int row, int col) const {
    return m_comboWidth.value(row, col, 0);
}

QString SpreadModel::note(int row, int col) const {
    const QString* n = m_note.cell(row, col);
    return n ? *n : QString();
}

QPixmap SpreadModel::picture(int row, int col) const {
    const QPixmap* p = m_picture.cell(row, col);
    return p ? *p : QPixmap();
}

QString SpreadModel::formula(int row, int col) const {
    const QString* f = m_formula.cell(row, col);
    return f ? *f : QString();
}

template <typename T>
void SpreadModel::write(SpreadLayer<T>& layer, int c1, int r1, int c2, int r2, const T& v) {
    // One sequence number per call, shared by every cell the call writes.
    const quint64 seq = ++m_seq;
    if (c1 == -1 || r1 == -1) {
        if (c1 == -1 && r1 == -1)
            layer.set(-1, -1, v, seq);
        else if (c1 == -1)
            for (int r = r1; r <= std::max(r1, r2); ++r)
                layer.set(r, -1, v, seq);
        else
            for (int c = c1; c <= std::max(c1, c2); ++c)
                layer.set(-1, c, v, seq);
    } else {
        for (int r = r1; r <= std::max(r1, r2); ++r)
            for (int c = c1; c <= std::max(c1, c2); ++c)
                layer.set(r, c, v, seq);
    }
    notify(c1, r1, c2, r2);
}

void SpreadModel::notify(int c1, int r1, int c2, int r2) {
    if (maxRows() == 0 || maxCols() == 0)
        return;
    // A -1 covers the full extent, and ranges are clamped to the grid. With 10 columns, rows 3..5
    // and c1 -1 signal rows 3..5 across columns 1..10.
    const int top = r1 == -1 ? 1 : std::clamp(r1, 1, maxRows());
    const int bottom = r1 == -1 ? maxRows() : std::clamp(std::max(r1, r2), 1, maxRows());
    const int left = c1 == -1 ? 1 : std::clamp(c1, 1, maxCols());
    const int right = c1 == -1 ? maxCols() : std::clamp(std::max(c1, c2), 1, maxCols());
    emit dataChanged(index(top - 1, left - 1), index(bottom - 1, right - 1));
}

void SpreadModel::setBackground(int c1, int r1, int c2, int r2, const QColor& c) {
    write(m_background, c1, r1, c2, r2, c);
}
void SpreadModel::setForeground(int c1, int r1, int c2, int r2, const QColor& c) {
    write(m_foreground, c1, r1, c2, r2, c);
}
void SpreadModel::setLocked(int c1, int r1, int c2, int r2, bool lock) {
    write(m_locked, c1, r1, c2, r2, lock);
}
void SpreadModel::setHAlign(int c1, int r1, int c2, int r2, int a) {
    write(m_hAlign, c1, r1, c2, r2, a);
}
void SpreadModel::setVAlign(int c1, int r1, int c2, int r2, int a) {
    write(m_vAlign, c1, r1, c2, r2, a);
}
void SpreadModel::setCellType(int c1, int r1, int c2, int r2, int type) {
    write(m_type, c1, r1, c2, r2, type);
}
void SpreadModel::setFormat(int c1, int r1, int c2, int r2, const SpreadTypeFormat& f) {
    write(m_format, c1, r1, c2, r2, f);
}
void SpreadModel::setFont(int c1, int r1, int c2, int r2, SpreadFont f) {
    write(m_font, c1, r1, c2, r2, f);
}
void SpreadModel::setComboList(int c1, int r1, int c2, int r2, const QStringList& list) {
    write(m_comboList, c1, r1, c2, r2, list);
}
void SpreadModel::setComboWidth(int c1, int r1, int c2, int r2, int width) {
    write(m_comboWidth, c1, r1, c2, r2, width);
}

void SpreadModel::setNote(int row, int col, const QString& note) {
    // Empty text removes the note instead of storing it; pictures and formulas work the same way.
    if (note.isEmpty())
        m_note.removeCell(row, col);
    else
        m_note.set(row, col, note, ++m_seq);
    notify(col, row, col, row);
}

void SpreadModel::setPicture(int row, int col, const QPixmap& picture) {
    if (picture.isNull())
        m_picture.removeCell(row, col);
    else
        m_picture.set(row, col, picture, ++m_seq);
    notify(col, row, col, row);
}

void SpreadModel::setFormula(int row, int col, const QString& formula) {
    if (formula.isEmpty())
        m_formula.removeCell(row, col);
    else
        m_formula.set(row, col, formula, ++m_seq);
    notify(col, row, col, row);
}

void SpreadModel::addDataSpan(const QRect& span) {
    // x is the column and y the row. A 1x1 span only clears what it overlaps.
    m_dataSpans.removeIf([&](const QRect& r) { return r.intersects(span); });
    if (span.width() > 1 || span.height() > 1)
        m_dataSpans << span;
    emit dataSpansChanged();
}

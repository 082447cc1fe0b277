/*
 * Drives the grid widget over its own SpreadModel, converting the grid's units into pixels at the
 * display scale. Column widths are kept in units in m_columnUnits and applied by applyColumnWidth,
 * which prefers a narrowed width from m_fitWidths when fit-to-width is on. fitColumns fills
 * m_fitWidths from fittedWidths() and may shrink the model's font scale until the columns fit.
 * Model resets, data changes and row inserts reach fitColumns only through scheduleFit, which
 * folds them into one pass on the event loop. Joined cells are rebuilt from the merge lists and
 * the model's data spans, and every key is reported as a numeric code.
 */
#include "ui/common/spreadview.h"

#include "ui/common/spreaddelegate.h"
#include "ui/common/spreadheaderview.h"
#include "ui/common/spreadmodel.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QScroller>
#include <QTimer>

#include <cmath>

SpreadView::SpreadView(QWidget* parent)
    : QTableView(parent), m_model(new SpreadModel(this)), m_header(new SpreadHeaderView(this)),
      m_delegate(new SpreadDelegate(this)) {
    setHorizontalHeader(m_header);
    setModel(m_model);
    setItemDelegate(m_delegate);
    setWordWrap(true);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    setStyleSheet(QStringLiteral(
        "QTableView { background: white; gridline-color: rgb(192,192,192); }"
        "QHeaderView::section:vertical { background: rgb(217,222,253); color: black;"
        " border: 0px; border-right: 1px solid rgb(128,128,255); border-bottom: 1px solid "
        "rgb(128,128,255); }"
        "QTableCornerButton::section { background: rgb(217,222,253); border: 0px;"
        " border-right: 1px solid rgb(128,128,255); border-bottom: 1px solid rgb(128,128,255); }"));
    connect(m_delegate, &SpreadDelegate::buttonClicked, this, &SpreadView::buttonClicked);
    // Keys typed into an open editor are reported too.
    connect(m_delegate, &SpreadDelegate::editorKey, this, [this](int key, const QString& text) {
        // keyPressEvent has already reported the key that the view hands on to a new editor, so
        // during that call the editor's copy is dropped.
        if (!m_inKeyPress)
            emit keyDown(keyCode(key, text));
    });
    // Model indexes are 0-based; the signal carries the grid's 1-based column and row.
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& i) { emit cellDoubleClicked(i.column() + 1, i.row() + 1); });
    // Enter in edit mode moves down one row.
    connect(m_delegate, &SpreadDelegate::enterPressed, this, [this] {
        const QModelIndex next = m_model->index(currentIndex().row() + 1, currentIndex().column());
        // Past the last row the index is invalid, so the current cell stays on the last row.
        if (next.isValid())
            setCurrentIndex(next);
    });
    // Spans hold grid positions and merged values, so they are rebuilt whenever the data spans
    // change or the model is reset.
    connect(m_model, &SpreadModel::dataSpansChanged, this, &SpreadView::applySpans);
    connect(m_model, &QAbstractItemModel::modelReset, this, &SpreadView::applySpans);
    // The values shown decide how far fitted columns may narrow.
    connect(m_model, &QAbstractItemModel::modelReset, this, &SpreadView::scheduleFit);
    connect(m_model, &QAbstractItemModel::dataChanged, this, &SpreadView::scheduleFit);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &SpreadView::scheduleFit);
}

int SpreadView::widthPixels(double units) {
    // Eight pixels per unit, rounded to the nearest pixel: the default 9 units gives 72 pixels.
    return int(units * 8 + 0.5);
}

int SpreadView::heightPixels(double units) {
    // Points to pixels at 4/3 pixels per point, rounded: 12 points gives 16 pixels.
    return int(units * 4 / 3 + 0.5);
}

int SpreadView::scaledHeight(double units) const {
    // The 0.01 allowance stops floating error from adding a pixel. For 12 points at scale 1.5, 16
    // × 1.5 = 24 and ceil(23.99) = 24, not 25. A height is never below 1.
    return std::max(1, int(std::ceil(heightPixels(units) * m_scale - 0.01)));
}

void SpreadView::setColumnUnits(int section, double units) {
    if (section < 0)
        return;
    // Sections in between are padded with -1, which applyColumnWidth treats as never set and
    // leaves alone.
    while (m_columnUnits.size() <= section)
        m_columnUnits.append(-1);
    m_columnUnits[section] = units;
    // The fit runs first so that applying this section's width sees its narrowed width, if it has
    // one.
    if (m_fitToWidth)
        fitColumns();
    applyColumnWidth(section);
}

void SpreadView::applyColumnWidth(int section) {
    const double units = m_columnUnits.value(section, -1);
    // A section never given units keeps whatever width the view has.
    if (units < 0)
        return;
    if (const auto fitted = m_fitWidths.constFind(section); fitted != m_fitWidths.cend()) {
        setColumnWidth(section, *fitted);
        return;
    }
    // Units × 8 × the horizontal scale, rounded: 10 units at scaleX 1.25 gives 100 pixels.
    int pixels = int(std::lround(units * 8 * m_scaleX));
    // Only a positive width is raised to the header text, so a column set to 0 units stays
    // collapsed.
    if (pixels > 0)
        pixels = std::max(pixels, headerTextWidth(section));
    setColumnWidth(section, pixels);
}

int SpreadView::headerTextWidth(int section) const {
    // The header draws its text centred, wrapped at spaces, 2 pixels in from each side of a
    // cell whose right pixel is its border.
    constexpr int kPadding = 5;
    int widest = 0;
    for (int r = 0; r < m_model->headerRows(); ++r) {
        // A header over several columns has their widths; one over both header rows of
        // this column is measured once, against both rows' height.
        int height = m_header->rowHeight(r) - 3;
        // Header columns are grid numbers (0 is the corner), hence section + 1. A span covering
        // several columns is skipped, and so is one that begins in another header row.
        if (const SpreadModel::HeaderSpan* span = m_model->headerSpanAt(r, section + 1)) {
            if (span->cols != 1 || span->headerRow != r)
                continue;
            for (int below = r + 1; below < r + span->rows && below < 2; ++below)
                height += m_header->rowHeight(below);
        }
        const QString text = m_model->headerText(r, section + 1);
        if (text.isEmpty())
            continue;
        const QFontMetrics fm(m_model->drawnFont(m_model->headerFont(r)));
        int width = 0;
        // The widest single word is the narrowest width at which wrapping at spaces never has to
        // break a word.
        for (const QString& word :
             text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            width = std::max(width, fm.horizontalAdvance(word));
        const QRect wrapped =
            fm.boundingRect(QRect(0, 0, width, 100000), Qt::AlignCenter | Qt::TextWordWrap, text);
        // Where the wrapped lines would not fit the header's height, the lines as written.
        if (wrapped.height() > height)
            for (const QString& line : text.split(QLatin1Char('\n')))
                width = std::max(width, fm.horizontalAdvance(line));
        widest = std::max(widest, width + kPadding);
    }
    return widest;
}

int SpreadView::contentWidth(int section) const {
    // The item view's text margin on each side and the grid line.
    constexpr int kCellMargin = 7;
    constexpr int kRowsMeasured = 500;
    int widest = 0;
    // Only the first 500 rows are measured, which bounds the cost on long results.
    const int rows = std::min(m_model->rowCount(), kRowsMeasured);
    for (int r = 0; r < rows; ++r) {
        const QString text = m_model->displayText(r + 1, section + 1);
        if (text.isEmpty())
            continue;
        const QFontMetrics fm(m_model->drawnFont(m_model->font(r + 1, section + 1)));
        // The bounding box, as the item view lays the text out, not only the advance.
        const int width = std::max(fm.horizontalAdvance(text), fm.boundingRect(text).width());
        widest = std::max(widest, width + kCellMargin + 1);
    }
    return widest;
}

void SpreadView::setFitToWidth(bool on) {
    m_fitToWidth = on;
    fitColumns();
}

int SpreadView::columnsRoom() const {
    // The scroll bar's width is always subtracted, whether or not it is shown, so the fit does not
    // change when the bar appears.
    return width() - 2 * frameWidth() - verticalHeader()->width() -
           verticalScrollBar()->sizeHint().width();
}

// Shrinks the columns in proportion to what the grid can show; a column that would fall
// below its header or values keeps that width, and the others share the rest.
QHash<int, int> SpreadView::fittedWidths() const {
    // wanted is the scaled unit width and least is the floor from the header and values. atLeast
    // marks a column pinned at its floor.
    struct Column {
        int section;
        double wanted;
        int least;
        bool atLeast = false;
    };
    QList<Column> shown;
    double total = 0;
    for (int c = 0; c < m_columnUnits.size(); ++c) {
        const double wanted = m_columnUnits.at(c) * 8 * m_scaleX;
        if (wanted <= 0 || isColumnHidden(c))
            continue;
        const int least = std::max(headerTextWidth(c), contentWidth(c));
        shown.append({c, wanted, least});
        // The total counts each column at no less than its floor, so a grid wider than the room
        // only because of its floors still triggers a fit.
        total += std::max(wanted, double(least));
    }
    QHash<int, int> widths;
    const int room = columnsRoom();
    // An empty hash means nothing is narrowed, and applyColumnWidth falls back to the unit widths.
    if (shown.isEmpty() || total <= room)
        return widths;
    // Example: wanted 100 and 100, floors 30 and 80, room 150. Pass 1: k = 150 / 200 = 0.75, so
    // the second column (75 < 80) is pinned at 80. Pass 2: k = (150 - 80) / 100 = 0.7, so the
    // first column gets 70 and nothing new is pinned. Each pass pins at least one column or ends
    // the loop, so it stops.
    for (bool settled = false; !settled;) {
        settled = true;
        double fixed = 0;
        double free = 0;
        for (const Column& c : shown)
            (c.atLeast ? fixed : free) += c.atLeast ? c.least : c.wanted;
        // Pinned columns take their floors off the room and the free ones share what is left; when
        // nothing is free, k is 1.
        const double k = free > 0 ? std::max(0.0, room - fixed) / free : 1.0;
        for (Column& c : shown) {
            if (!c.atLeast && c.wanted * k < c.least) {
                c.atLeast = true;
                settled = false;
            }
            widths.insert(c.section, c.atLeast ? c.least : int(c.wanted * k));
        }
    }
    return widths;
}

void SpreadView::fitColumns() {
    // The previous widths are kept so that the columns are re-applied only when the fit result
    // changes. Turning fitting off empties the hash and so restores the unit widths.
    const QHash<int, int> before = m_fitWidths;
    m_fitWidths.clear();
    if (m_fitToWidth) {
        // The font changes below are the fit's own, not a reason to fit again.
        m_fitPending = true;
        // Measuring starts from the full display scale, which undoes a shrink from an earlier fit.
        m_model->setFontScale(m_scale);
        m_fitWidths = fittedWidths();
        // Where even the headers and values do not fit, the grid's text gets smaller (to 60 %
        // at least), as a board on a small display cannot be scrolled.
        // Text widths do not follow the font size exactly, so a few steps may be needed.
        const auto used = [this] {
            int sum = 0;
            for (const int w : std::as_const(m_fitWidths))
                sum += w;
            return sum;
        };
        for (int step = 0; step < 4 && used() > columnsRoom(); ++step) {
            // The new scale is in proportion to room over used, with a 2% margin. At scale 1, room
            // 900 and used 1000 it gives 0.882. It never drops below 60% of the display scale, and
            // at most four steps are tried.
            const double smaller = m_model->fontScale() * columnsRoom() / used() * 0.98;
            m_model->setFontScale(std::max(m_scale * 0.6, smaller));
            m_fitWidths = fittedWidths();
        }
        m_fitPending = false;
    }
    if (m_fitWidths != before)
        for (int c = 0; c < m_columnUnits.size(); ++c)
            applyColumnWidth(c);
}

void SpreadView::scheduleFit() {
    // m_fitPending both folds repeated signals into one fit and blocks scheduling while fitColumns
    // itself runs.
    if (!m_fitToWidth || m_fitPending)
        return;
    m_fitPending = true;
    QTimer::singleShot(0, this, [this] {
        m_fitPending = false;
        fitColumns();
    });
}

void SpreadView::setRowUnits(int section, double units) {
    // Row units are not stored, so setDisplayScale rescales these rows from their current pixel
    // heights.
    setRowHeight(section, scaledHeight(units));
}

void SpreadView::setDefaultRowUnits(double units) {
    // Stored so that a scale change recomputes the default from units rather than from rounded
    // pixels.
    m_defaultRowUnits = units;
    verticalHeader()->setDefaultSectionSize(scaledHeight(units));
}

void SpreadView::setHeaderRowUnits(int headerRow, double units) {
    if (headerRow < 0 || headerRow > 1)
        return;
    m_headerRowUnits[headerRow] = units;
    // Header row heights decide when headerTextWidth falls back to unwrapped lines, so every
    // column width is applied again.
    m_header->setRowHeight(headerRow, scaledHeight(units));
    m_header->updateGeometry();
    updateGeometry();
    for (int c = 0; c < m_columnUnits.size(); ++c)
        applyColumnWidth(c);
}

void SpreadView::setRowHeader(double widthUnits, int fontPoints, bool bold) {
    m_rowHeaderUnits = widthUnits;
    // A zero size keeps the previous font. setDisplayScale uses this to redraw the same font at
    // the new scale.
    if (fontPoints > 0) {
        m_rowHeaderPoints = fontPoints;
        m_rowHeaderBold = bold;
    }
    if (m_rowHeaderPoints > 0)
        verticalHeader()->setFont(
            m_model->drawnFont(SpreadFont{m_rowHeaderPoints, m_rowHeaderBold}));
    // The row header follows the vertical scale m_scale, not the column scale.
    verticalHeader()->setFixedWidth(
        std::max(0, int(std::lround(SpreadView::widthPixels(widthUnits) * m_scale))));
}

void SpreadView::setDisplayScale(double scale, double scaleX) {
    if (scale <= 0 || scaleX <= 0 || (scale == m_scale && scaleX == m_scaleX))
        return;
    // Rows with no stored units are scaled by this ratio: going from scale 1 to 1.5 turns a
    // 20-pixel row into 30.
    const double ratio = scale / m_scale;
    m_scale = scale;
    m_scaleX = scaleX;
    m_model->setFontScale(scale);
    // Every row keeps its proportion. The sizes are read before the default changes, as
    // the header resizes the rows of the old default size with it.
    QHeaderView* rows = verticalHeader();
    QList<int> before(rows->count());
    for (int r = 0; r < rows->count(); ++r)
        before[r] = rows->sectionSize(r);
    const int defaultBefore = rows->defaultSectionSize();
    rows->setDefaultSectionSize(m_defaultRowUnits >= 0
                                    ? scaledHeight(m_defaultRowUnits)
                                    : std::max(1, int(std::ceil(defaultBefore * ratio - 0.01))));
    for (int r = 0; r < rows->count(); ++r)
        setRowHeight(r, std::max(1, int(std::ceil(before[r] * ratio - 0.01))));
    // Header rows with stored units are recomputed from them; the others are scaled from their
    // current height, rounded.
    for (int h = 0; h < 2; ++h)
        m_header->setRowHeight(h,
                               m_headerRowUnits[h] >= 0
                                   ? scaledHeight(m_headerRowUnits[h])
                                   : std::max(1, int(std::lround(m_header->rowHeight(h) * ratio))));
    if (m_rowHeaderUnits >= 0)
        setRowHeader(m_rowHeaderUnits, 0, false);
    // Old narrowed widths would block the new unit widths, so they are dropped before the unit
    // widths are applied and the fit is redone.
    m_fitWidths.clear();
    for (int c = 0; c < m_columnUnits.size(); ++c)
        applyColumnWidth(c);
    fitColumns();
    m_header->updateGeometry();
    updateGeometry();
    viewport()->update();
}

int SpreadView::activeRow() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

int SpreadView::activeCol() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.column() + 1 : 0;
}

void SpreadView::setActiveCell(int col, int row) {
    // Arguments are column then row, in grid numbers; a cell outside the model is ignored.
    const QModelIndex i = m_model->index(row - 1, col - 1);
    if (!i.isValid())
        return;
    setCurrentIndex(i);
    scrollTo(i);
}

void SpreadView::startEditing() {
    const QModelIndex i = currentIndex();
    // A locked or read-only cell is left unedited.
    if (i.isValid() && (m_model->flags(i) & Qt::ItemIsEditable))
        edit(i);
}

int SpreadView::selBlockRow() const {
    const QItemSelection sel = selectionModel()->selection();
    int top = -1;
    // The top of the block is the smallest top of all selected ranges, plus one to make it a grid
    // row.
    for (const QItemSelectionRange& r : sel)
        top = top < 0 ? r.top() + 1 : std::min(top, r.top() + 1);
    return top;
}

int SpreadView::selBlockRow2() const {
    const QItemSelection sel = selectionModel()->selection();
    int bottom = -1;
    for (const QItemSelectionRange& r : sel)
        bottom = std::max(bottom, r.bottom() + 1);
    return bottom;
}

void SpreadView::setColumnMerge(int col, bool on) {
    // Removing first keeps each column in the list at most once.
    m_mergeCols.removeAll(col);
    if (on)
        m_mergeCols << col;
    applySpans();
}

void SpreadView::setRowMerge(int row, bool on) {
    m_mergeRows.removeAll(row);
    if (on)
        m_mergeRows << row;
    applySpans();
}

void SpreadView::applySpans() {
    // Every span is cleared first, so the joins follow the current values.
    clearSpans();
    const int rows = m_model->maxRows();
    const int cols = m_model->maxCols();
    for (const int col : std::as_const(m_mergeCols)) {
        for (int r = 1; r <= rows;) {
            int end = r;
            const QString v = m_model->displayText(r, col);
            // Runs of equal, non-empty text are joined. A column reading A, A, (empty), B, B, B
            // gets spans over rows 1–2 and 4–6; empty cells never join.
            while (end < rows && !v.isEmpty() && m_model->displayText(end + 1, col) == v)
                ++end;
            if (end > r)
                setSpan(r - 1, col - 1, end - r + 1, 1);
            r = end + 1;
        }
    }
    for (const int row : std::as_const(m_mergeRows)) {
        for (int c = 1; c <= cols;) {
            int end = c;
            const QString v = m_model->displayText(row, c);
            while (end < cols && !v.isEmpty() && m_model->displayText(row, end + 1) == v)
                ++end;
            if (end > c)
                setSpan(row - 1, c - 1, 1, end - c + 1);
            c = end + 1;
        }
    }
    // Data spans are set last, after the merged runs.
    for (const QRect& s : m_model->dataSpans())
        setSpan(s.top() - 1, s.left() - 1, s.height(), s.width());
}

int SpreadView::keyCode(int key, const QString& text) {
    switch (key) {
    case Qt::Key_Delete:
        return 46;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
        return 9;
    default:
        // Other keys below 0x80 pass as Qt's code, which for letters is the upper-case character
        // code. Higher keys that carry text give their first character's code (é gives 233), and
        // those with no text keep Qt's code.
        return key < 0x80 || text.isEmpty() ? key : int(text.at(0).unicode());
    }
}

// Headers set after the widths (a header over both rows, say) are measured again when the
// grid is shown.
void SpreadView::setTouchScrolling(bool on) {
    m_touchScrolling = on;
    // Turning on before the first show grabs nothing here; showEvent grabs it then.
    if (!on && m_touchGrabbed) {
        QScroller::ungrabGesture(viewport());
        m_touchGrabbed = false;
    } else if (on && isVisible()) {
        grabTouch();
    }
}

void SpreadView::grabTouch() {
    // The flag keeps the viewport from being grabbed twice.
    if (m_touchGrabbed)
        return;
    QScroller::grabGesture(viewport(), QScroller::TouchGesture);
    m_touchGrabbed = true;
}

void SpreadView::showEvent(QShowEvent* event) {
    if (m_touchScrolling)
        grabTouch();
    // Widths are applied again and the fit redone before the base show.
    for (int c = 0; c < m_columnUnits.size(); ++c)
        applyColumnWidth(c);
    fitColumns();
    QTableView::showEvent(event);
}

void SpreadView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    fitColumns();
}

void SpreadView::keyPressEvent(QKeyEvent* event) {
    // The code is sent before any other handling, for every key, including Escape and Enter.
    emit keyDown(keyCode(event->key(), event->text()));
    // Delete clears the cell (the wrapper decides); it never opens an editor.
    if (event->key() == Qt::Key_Delete && !isEditing()) {
        event->accept();
        return;
    }
    // Set around the base call, which may open an editor and pass it this key.
    m_inKeyPress = true;
    QTableView::keyPressEvent(event);
    m_inKeyPress = false;
}

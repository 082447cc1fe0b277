#pragma once

#include <QHash>
#include <QTableView>

class SpreadDelegate;
class SpreadHeaderView;
class SpreadModel;

// The grid control every screen places: a table view over its own SpreadModel with the
// two-row column header, the cell editors, touch scrolling and the notifications the
// grid wrapper and the screens listen to. Widths are in the grid's units (about one
// character) and heights in points; widthPixels/heightPixels convert them.
class SpreadView : public QTableView {
    Q_OBJECT
public:
    explicit SpreadView(QWidget* parent);

    SpreadModel* spreadModel() const { return m_model; }
    SpreadHeaderView* columnHeader() const { return m_header; }

    static int widthPixels(double units);
    static int heightPixels(double units);

    // Sizes in the grid's units, drawn at the display scale (DisplayScaler): fonts, row
    // heights and the row header follow `scale`, column widths `scaleX`. A shown column is
    // never narrower than its header's text at the drawn font. Indexes are the view's
    // (0-based) sections.
    void setColumnUnits(int section, double units);
    void setRowUnits(int section, double units);
    void setDefaultRowUnits(double units);
    void setHeaderRowUnits(int headerRow, double units);
    void setRowHeader(double widthUnits, int fontPoints, bool bold);
    void setDisplayScale(double scale, double scaleX);
    double displayScale() const { return m_scale; }
    // The narrowest width that shows the column's header text the way the header draws it.
    int headerTextWidth(int section) const;
    // The width of the widest text of the column's loaded rows (the first 500), drawn whole.
    int contentWidth(int section) const;
    // A list over the whole width of its screen shows every column: where the columns at
    // their scaled widths would be wider than the grid, they narrow in proportion, each no
    // narrower than its header and its loaded values.
    void setFitToWidth(bool on);
    bool fitsToWidth() const { return m_fitToWidth; }
    // The width the columns may take without scrolling (a vertical scroll bar allowed for).
    int columnsRoom() const;

    // Touch scrolling: on unless a screen that is never touched turns it off before it is
    // shown. The gesture is grabbed at the first show, because every grab registers a
    // recognizer that Qt never wholly releases (16 bytes a grid): a wall board that makes
    // new grids all day long grabs none.
    void setTouchScrolling(bool on);
    bool touchScrolling() const { return m_touchScrolling; }

    bool isEditing() const { return state() == QAbstractItemView::EditingState; }
    // Grid numbers of the active cell (0 when none).
    int activeRow() const;
    int activeCol() const;
    void setActiveCell(int col, int row);
    // Starts editing the active cell.
    void startEditing();
    // First and last row of the selected block; -1 when nothing is selected.
    int selBlockRow() const;
    int selBlockRow2() const;

    // Joins equal neighbouring cells of the columns and rows that ask for it.
    void setColumnMerge(int col, bool on);
    void setRowMerge(int row, bool on);

signals:
    // The key code of every key pressed on the grid (46 Delete, 13 Enter, letters and
    // digits as their character codes).
    void keyDown(int keyCode);
    void buttonClicked(int col, int row, int down);
    void cellDoubleClicked(int col, int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void grabTouch();
    void applySpans();
    void applyColumnWidth(int section);
    void fitColumns();
    QHash<int, int> fittedWidths() const;
    void scheduleFit();
    int scaledHeight(double units) const;
    static int keyCode(int key, const QString& text);

    SpreadModel* m_model;
    SpreadHeaderView* m_header;
    SpreadDelegate* m_delegate;
    QList<int> m_mergeCols;
    QList<int> m_mergeRows;
    double m_scale = 1.0;
    double m_scaleX = 1.0;
    QList<double> m_columnUnits; // -1: never set
    bool m_fitToWidth = false;
    bool m_touchScrolling = true;
    bool m_touchGrabbed = false;
    bool m_fitPending = false;
    QHash<int, int> m_fitWidths; // the narrowed widths while the columns are fitted
    double m_defaultRowUnits = -1;
    double m_headerRowUnits[2] = {-1, -1};
    double m_rowHeaderUnits = -1;
    int m_rowHeaderPoints = 0;
    bool m_rowHeaderBold = false;
    bool m_inKeyPress = false; // a key the view hands on to a new editor is reported once
};

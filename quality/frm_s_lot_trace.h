#pragma once

#include "domain/trace/tracetypes.h"

#include <QString>
#include <QWidget>

class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class SpreadView;
class clsSpread;
class frmKey2_EnglishandNum;

// The lot trace for the quality staff ("로트 추적"): a lot scanned or typed, traced backward
// to its materials and their receipts, forward to the lots and finished goods it went into
// and the shipments that may hold them, or both. The tree fills the grid, one row per lot,
// run, receipt and shipment; rows the balance check flags are red, and the check's notes
// follow the tree. The grid prints and exports like every other grid.
class frm_S_lot_trace : public QWidget {
    Q_OBJECT
public:
    explicit frm_S_lot_trace(QWidget* parent = nullptr);
    ~frm_S_lot_trace() override;

    static QString caption() { return QStringLiteral("로트 추적"); }
    // Opens the screen as a window of its own (deleted when closed), for example as the
    // program's first screen.
    static frm_S_lot_trace* showReport();
    // The Korean name of a balance check flag.
    static QString flagCaption(const QString& name);

    void Form_Load();
    void btnFind_Click();
    void btnKeyboard_Click();
    void btnExcel_Click();
    void btnPrint_Click();
    void btnExit_Click();

    clsSpread* spread() const { return m_ss; }
    const TraceResult& result() const { return m_result; }

    QLineEdit* txtLot;
    QPushButton* btnKeyboard;
    QPushButton* btnSlash;
    QPushButton* btnBackward;
    QPushButton* btnForward;
    QPushButton* btnBoth;
    QComboBox* cboDepth;
    QPushButton* btnFind;
    QPushButton* btnExcel;
    QPushButton* btnPrint;
    QPushButton* btnExit;
    QLabel* lblCount;
    SpreadView* ss;

protected:
    // Ctrl + the letter of a button clicks it.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* makeButton(const char* name, const QString& text, bool checkable = false);
    void layOutControls();
    void layOutGrid();
    void fillGrid();
    TraceDirection direction() const;

    clsSpread* m_ss;
    frmKey2_EnglishandNum* m_keyboard;
    TraceResult m_result;
};

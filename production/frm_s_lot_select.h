#pragma once

#include "domain/production/runningjob.h"

#include <QDialog>
#include <QString>
#include <QVariant>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class SpreadView;
class clsSpread;

// Lot selection for one row of a material grid: the material's lots with stock, a barcode
// box for scanned lots ("lot/material", "*" around it allowed) and the first-in first-out
// check before a chosen lot is taken. The caller writes the chosen lot into its row.
class frm_S_lot_select : public QDialog {
    Q_OBJECT
public:
    // The lot taken: its number, and its stock when it was picked from the list (a scanned
    // lot leaves the row's stock as it is).
    struct Choice {
        QString lot;
        std::optional<QVariant> stock;
    };

    // The job the material row belongs to: its product, run and order date.
    frm_S_lot_select(const RunningJob& job, QWidget* parent);
    ~frm_S_lot_select() override;

    // The material, its current lot and the run; the fourth text is not used.
    void lsProductCode(const QString& argProductCode, const QString& argLot_no,
                       const QString& argOpSeqSub, const QString& argUnused);
    // Loads the screen and shows it modally, centred on the display.
    int showModal();
    // The lot taken when the screen was accepted; none after a close.
    const std::optional<Choice>& chosen() const { return m_chosen; }
    // The barcode box's Enter: the scanned lot, when it is a lot of the material in stock.
    void txtBarcode_Enter();
    // The save key: the active lot, after the first-in first-out check.
    void cmdSave_Click();
    clsSpread* spread() const { return m_ss; }

    QLineEdit* txtBarcode;
    SpreadView* ss;
    QPushButton* cmdSave;
    QPushButton* Command14;
    // Hidden fields.
    QLabel* lblProduct_code;
    QLabel* lblOp_seq_sub;
    QLabel* lblMaterial_code;
    QLabel* lblLot_no;

protected:
    // Keys typed anywhere on the screen go to the barcode box.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOut();
    void declareGrid();
    void Form_Load();
    // Takes the lot and closes the screen accepted.
    void take(const QString& lot, std::optional<QVariant> stock);
    bool olderLotAccepted(const QString& lot);

    RunningJob m_job;
    clsSpread* m_ss;
    std::optional<Choice> m_chosen;
    QString m_materialCode;
    QString m_lotNo;
    QString m_opSeqSub;
};

#pragma once

#include "domain/production/ending.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class frm_S_dayReport;

// The report screen's ways of leaving a running job: "중간작업종료" (middle end), "작업종료"
// (end), "종     료" (forced end), "작업취소" (cancel) and "작업전환" (job switch). Created as
// a child of the screen, it answers the buttons.
class DayReportEnding : public QObject {
    Q_OBJECT
public:
    // One row of the material grid as its cells show it: "제품코드", "투입수량", "LOT NO".
    using MaterialCells = Ending::MaterialCells;
    using MaterialRows = std::function<QList<MaterialCells>()>;

    explicit DayReportEnding(frm_S_dayReport* report);

    // Where the material rows come from and how they are emptied: the report screen's
    // material grid unless replaced.
    void setMaterialGrid(MaterialRows rows, std::function<void()> clear);

    void btnMiddleEnd_Click();
    void btnEnd_Click();
    void btnForceEnd_Click();
    void btnJobCancel_Click();
    void btnJobSwitch_Click();

private:
    void save(bool middle);
    // After a saved end: the process move sheet of the run, when its lot is known.
    void offerMoveSheet();
    void clearJob();
    void showListAndClose();
    void tell(const QString& text);

    frm_S_dayReport* m_report;
    MaterialRows m_rows;
    std::function<void()> m_clearGrid;
};

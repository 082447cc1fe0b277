/*
 * A HistoryFrame screen that lists downtime records. The constructor picks the Downtime screen and
 * runs Form_Load. layOutGrid supplies the grid columns, and listSql supplies the query.
 */
#include "boards/frm_s_report_bigadong.h"

#include "boards/historygrids.h"
#include "core/modip.h"
#include "core/platform/clock.h"
#include "domain/boards/historysql.h"

frm_S_Report_bigadong::frm_S_Report_bigadong(QWidget* parent)
    : HistoryFrame(HistoryScreen::Downtime, QStringLiteral("frm_S_Report_bigadong"),
                   QStringLiteral("비가동내역 전체조회"), parent) {
    Form_Load();
}

void frm_S_Report_bigadong::layOutGrid(clsSpread& ss) {
    HistoryGrids::layOutDowntime(ss);
}

QString frm_S_Report_bigadong::listSql() const {
    // The list is always for today's date, the local IP address and any extra filter.
    return HistorySql::downtime(Clock::today(), gfGET_LOCAL_IP(), extraFilter());
}

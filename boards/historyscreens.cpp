/*
 * Creates the history frames on demand and keeps one per screen kind. open looks up the kind's
 * slot, creates the matching subclass when the slot is empty, then shows the frame on top and
 * reloads it with all processes.
 */
#include "boards/historyscreens.h"

#include "boards/frm_s_report_badqty.h"
#include "boards/frm_s_report_bigadong.h"
#include "boards/frm_s_report_sangsan.h"

#include <QPointer>

namespace {
HistoryFrame* create(HistoryScreen screen) {
    switch (screen) {
    case HistoryScreen::Defects:
        return new frm_S_Report_badqty();
    case HistoryScreen::Downtime:
        return new frm_S_Report_bigadong();
    case HistoryScreen::Results:
        // Results, like any value the switch does not catch, falls through to the results screen.
        break;
    }
    return new frm_S_Report_Sangsan();
}

// The one frame of each history screen while it lives.
QPointer<HistoryFrame>& frameOf(HistoryScreen screen) {
    // A QPointer turns null once its frame is deleted, so the next open creates a fresh frame; the
    // slot is indexed by the enum's integer value.
    static QPointer<HistoryFrame> frames[3];
    return frames[int(screen)];
}
} // namespace

namespace HistoryScreens {

HistoryFrame* open(HistoryScreen screen) {
    QPointer<HistoryFrame>& frame = frameOf(screen);
    if (!frame)
        frame = create(screen);
    frame->show();
    frame->raise();
    frame->activateWindow();
    frame->btnFind_Click();
    return frame;
}

} // namespace HistoryScreens

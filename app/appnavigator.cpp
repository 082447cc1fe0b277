/*
 * Forwards each navigation request to the opener of that screen and answers that every destination
 * is reachable; ending the program asks the application to exit with the given code.
 */
#include "app/appnavigator.h"

#include "boards/historyscreens.h"
#include "production/reportopening.h"
#include "quality/qualityopeners.h"
#include "workorders/frm_s_jakupjisi_list.h"

#include <QCoreApplication>
#include <QTimer>

bool AppNavigator::reaches(Destination) const {
    return true;
}

void AppNavigator::showWorkOrderList() {
    frm_S_jakupjisi_list::showList();
}

void AppNavigator::openReport(const ReportOpening& opening) {
    ReportOpeningAction::open(opening);
}

void AppNavigator::openHistory(HistoryScreen screen) {
    HistoryScreens::open(screen);
}

void AppNavigator::openQualitySheet(QualitySheet sheet, const RunningJob& job) {
    if (sheet == QualitySheet::Check)
        QualityOpeners::openCheckSheet(job);
    else
        QualityOpeners::openMould(job);
}

void AppNavigator::endProgram(int exitCode) {
    QCoreApplication::exit(exitCode);
    // A repeating timer on the application object asks again every 50 ms, so an event loop opened
    // after the first exit request also ends with the same code.
    auto* again = new QTimer(QCoreApplication::instance());
    QObject::connect(again, &QTimer::timeout, QCoreApplication::instance(),
                     [exitCode] { QCoreApplication::exit(exitCode); });
    again->start(50);
}

/*
 * Keeps one process-wide navigator pointer and routes each Navigation call through it. Every
 * screen call first checks reaches, so a missing navigator, or one that lacks the destination,
 * makes the call do nothing. endProgram instead falls back to leaving the event loop.
 */
#include "ui/common/navigator.h"

#include "ui/common/frm_msg_002.h"

#include <QCoreApplication>

namespace {
Navigator* g_navigator = nullptr;
} // namespace

Navigator* Navigator::current() {
    return g_navigator;
}

// Only the pointer is stored and nothing is deleted. Returning the previous one lets
// ScopedNavigator restore it.
Navigator* Navigator::install(Navigator* navigator) {
    Navigator* previous = g_navigator;
    g_navigator = navigator;
    return previous;
}

namespace Navigation {

bool reaches(Navigator::Destination destination) {
    return g_navigator && g_navigator->reaches(destination);
}

void showWorkOrderList() {
    if (reaches(Navigator::Destination::WorkOrderList))
        g_navigator->showWorkOrderList();
}

void openReport(const ReportOpening& opening) {
    if (reaches(Navigator::Destination::Report))
        g_navigator->openReport(opening);
}

void openHistory(HistoryScreen screen) {
    if (reaches(Navigator::Destination::History))
        g_navigator->openHistory(screen);
}

void openQualitySheet(QualitySheet sheet, const RunningJob& job) {
    // Check maps to QualityCheck, and any other sheet maps to QualityMould.
    const auto destination = sheet == QualitySheet::Check ? Navigator::Destination::QualityCheck
                                                          : Navigator::Destination::QualityMould;
    if (reaches(destination))
        g_navigator->openQualitySheet(sheet, job);
}

void endProgram(int exitCode) {
    if (g_navigator)
        g_navigator->endProgram(exitCode);
    else
        QCoreApplication::exit(exitCode);
}

void exitAfterQuestion(QWidget* parent) {
    frm_MSG_002 dialog(parent);
    dialog.showModal();
    // Only the answer "Exit" in AA ends the program; any other answer leaves it running.
    if (dialog.AA == QLatin1String("Exit"))
        endProgram(0);
}

} // namespace Navigation

#pragma once

#include "domain/common/historyscreen.h"

#include <QString>

class QWidget;
struct RunningJob;

// The quality sheets of a running job.
enum class QualitySheet { Check, Mould };

// The run the report screen is to show, as the work order list's row gives it.
struct ReportOpening {
    QString processCode{};   // the row's "공정코드"
    QString equipmentCode{}; // the row's "설비코드"
    QString seq{};           // the row's "지시순번"
    QString moldNo{};        // the row's "금형번호"
    QString opSeqSub{};      // the run to show; empty keeps the screen's current run
};

// The one way a screen reaches another subsystem's screen: the program registers its
// navigator at start-up (app), tests register their own. Without one, a screen offers no way
// to the others (their buttons stay hidden) and ending the program leaves the event loop.
class Navigator {
public:
    enum class Destination { WorkOrderList, Report, History, QualityCheck, QualityMould };

    virtual ~Navigator() = default;
    // Whether this navigator reaches the destination (a test may register only some).
    virtual bool reaches(Destination destination) const = 0;
    virtual void showWorkOrderList() = 0;
    virtual void openReport(const ReportOpening& opening) = 0;
    // Shows the screen with all processes and fresh rows.
    virtual void openHistory(HistoryScreen screen) = 0;
    virtual void openQualitySheet(QualitySheet sheet, const RunningJob& job) = 0;
    virtual void endProgram(int exitCode) = 0;

    // The registered navigator, or null. install(nullptr) removes it; returns the previous.
    static Navigator* current();
    static Navigator* install(Navigator* navigator);
};

// What screens call: each goes to the registered navigator and does nothing without one
// (endProgram then leaves the event loop).
namespace Navigation {
bool reaches(Navigator::Destination destination);
void showWorkOrderList();
void openReport(const ReportOpening& opening);
void openHistory(HistoryScreen screen);
void openQualitySheet(QualitySheet sheet, const RunningJob& job);
void endProgram(int exitCode);
// The exit buttons: asks with frm_MSG_002 over the parent and ends the program with code 0
// when the answer is to exit.
void exitAfterQuestion(QWidget* parent);
} // namespace Navigation

// Registers a navigator for the lifetime of the scope (tests).
class ScopedNavigator {
public:
    explicit ScopedNavigator(Navigator* navigator) : m_previous(Navigator::install(navigator)) {}
    ~ScopedNavigator() { Navigator::install(m_previous); }
    ScopedNavigator(const ScopedNavigator&) = delete;
    ScopedNavigator& operator=(const ScopedNavigator&) = delete;

private:
    Navigator* m_previous;
};

/*
 * A Navigator for tests that installs itself on construction and puts back the previously
 * installed navigator on destruction, so instances nest. A test assigns the std::function members
 * for the destinations it expects. reaches is true only for those, and calling an open or show
 * method whose function is empty throws std::bad_function_call. endProgram appends the exit code
 * to ends instead of leaving the event loop.
 */
#pragma once

#include "ui/common/navigator.h"

#include <QList>

#include <functional>

// A navigator for tests: reaches what the test gives a function for, and records the ends of
// the program instead of leaving the event loop. Registered for its own lifetime.
class TestNavigator : public Navigator {
public:
    TestNavigator() : m_previous(Navigator::install(this)) {}
    ~TestNavigator() override { Navigator::install(m_previous); }
    // Copying is deleted so that only one object restores m_previous.
    TestNavigator(const TestNavigator&) = delete;
    TestNavigator& operator=(const TestNavigator&) = delete;

    std::function<void()> workOrderList;
    std::function<void(const ReportOpening&)> report;
    std::function<void(HistoryScreen)> history;
    std::function<void(QualitySheet, const RunningJob&)> qualityCheck;
    std::function<void(QualitySheet, const RunningJob&)> qualityMould;
    QList<int> ends;

    bool reaches(Destination d) const override {
        switch (d) {
        case Destination::WorkOrderList:
            return bool(workOrderList);
        case Destination::Report:
            return bool(report);
        case Destination::History:
            return bool(history);
        case Destination::QualityCheck:
            return bool(qualityCheck);
        case Destination::QualityMould:
            return bool(qualityMould);
        }
        // Reached only for a Destination value outside the listed cases.
        return false;
    }
    void showWorkOrderList() override { workOrderList(); }
    void openReport(const ReportOpening& o) override { report(o); }
    void openHistory(HistoryScreen s) override { history(s); }
    // QualitySheet::Check goes to qualityCheck, and every other sheet goes to qualityMould.
    void openQualitySheet(QualitySheet sheet, const RunningJob& job) override {
        (sheet == QualitySheet::Check ? qualityCheck : qualityMould)(sheet, job);
    }
    void endProgram(int exitCode) override { ends << exitCode; }

private:
    Navigator* m_previous;
};

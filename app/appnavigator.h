#pragma once

#include "ui/common/navigator.h"

// The program's navigator: reaches every screen the program has. Ending the program ends
// every event loop with the code, also one a window's code opens after the first request (an
// interrupted modal window may open another).
class AppNavigator : public Navigator {
public:
    bool reaches(Destination destination) const override;
    void showWorkOrderList() override;
    void openReport(const ReportOpening& opening) override;
    void openHistory(HistoryScreen screen) override;
    void openQualitySheet(QualitySheet sheet, const RunningJob& job) override;
    void endProgram(int exitCode) override;
};

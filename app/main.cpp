#include "app/appnavigator.h"
#include "app/check/commissioningcheck.h"
#include "app/firstscreen.h"
#include "app/scriptedstart.h"
#include "core/platform/singleinstance.h"
#include "ui/common/displayscaler.h"
#include "ui/common/widgetnotifier.h"
#include "ui/startup/frmsplash.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

namespace {
bool wantsCheck(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--check") == 0)
            return true;
    return false;
}

// --check [--json FILE]: the commissioning check, without a screen.
int runCheck(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Report_TALVEN"));
    const StartOptions options = StartOptions::parse(QCoreApplication::arguments());
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "Report_TALVEN: %s\n", options.error.toUtf8().constData());
        return 2;
    }
    return commissioningCheckMain(options.jsonFile);
}
} // namespace

// The start-up screen runs the start-up work, then opens the first board, or in the terminal
// role (--terminal, --site) the login or the site choice. --replay and --clock (the scripted
// terminal) work around either role. --check runs the commissioning check instead.
int main(int argc, char** argv) {
    if (wantsCheck(argc, argv))
        return runCheck(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Report_TALVEN"));
    ScriptedStart scripted;
    if (!scripted.prepare(QCoreApplication::arguments()))
        return 2;
    DisplayScaler::install();
    WidgetNotifier notifier;
    Notifier::install(&notifier);
    SingleInstance instance;
    AppNavigator navigator;
    const ScopedNavigator navigation(&navigator);
    auto* splash = new FrmSplash(&instance, firstScreen(scripted.options(), &app));
    splash->setAttribute(Qt::WA_DeleteOnClose, false);
    splash->keepProgramClock(scripted.clockGiven());
    splash->show();
    scripted.start();
    const int rc = FrmSplash::run(splash);
    Notifier::install(nullptr);
    return scripted.exitStatus(rc);
}

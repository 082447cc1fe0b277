#include "app/appnavigator.h"
#include "app/firstscreen.h"
#include "app/scriptedstart.h"
#include "core/platform/singleinstance.h"
#include "ui/common/displayscaler.h"
#include "ui/common/widgetnotifier.h"
#include "ui/startup/frmsplash.h"

#include <QApplication>

// The start-up screen runs the start-up work, then opens the first board, or in the terminal
// role (--terminal, --site) the login or the site choice. --replay and --clock (the scripted
// terminal) work around either role.
int main(int argc, char** argv) {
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

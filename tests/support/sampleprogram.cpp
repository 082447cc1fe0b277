/*
 * Helpers for the standalone helper programs. One installs the demo database into a program
 * folder, and the other reads a load terminal's command line and sets the process-wide settings
 * and fixed clock it runs under.
 */
#include "tests/support/sampleprogram.h"

#include "core/localsettings.h"
#include "core/modbas.h"
#include "core/platform/apppaths.h"
#include "core/platform/clock.h"
#include "db/demoinstall.h"

#include <QDir>

#include <cstdio>

namespace SampleProgram {

bool createDemoDatabase(const QString& folder) {
    // An empty fault means success. Otherwise the message goes to stderr so the calling process
    // can read it.
    const QString fault = DemoInstall::intoProgramFolder(folder, Clock::today());
    if (!fault.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(fault));
    return fault.isEmpty();
}

// args[0] is the program name. For example, "<folder> MES_TALVEN 31 30" gives first 31, count 30
// and user T31. Text that is not a number becomes 0.
bool setUpLoadTerminal(const QStringList& args, const char* unit, int* first, int* count) {
    if (args.size() != 5) {
        std::fprintf(stderr, "usage: %s <program folder> <database> <first %s> <count>\n",
                     qPrintable(args.value(0)), unit);
        return false;
    }
    *first = args[3].toInt();
    *count = args[4].toInt();
    AppPaths::setProgramFolder(args[1]);
    LocalSettings::current().backend = QStringLiteral("sqlite");
    LocalSettings::current().dataFolder = QDir(args[1]).filePath(QStringLiteral("data"));
    gsDB_NAME = args[2];
    gsUSER_ID = QStringLiteral("T") + QString::number(*first);
    // The clock is fixed at the same moment as TestEnv::SetUp, so sheets saved by terminals and by
    // the test share one date, numbered 20240305....
    Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(10, 0, 0)));
    return true;
}

} // namespace SampleProgram

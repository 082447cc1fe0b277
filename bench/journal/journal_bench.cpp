// The job journal's write on a count change: the report screen's whole unsaved state (a
// material grid of eight split rows) written for one run, the good count one higher each
// time, as a worker's touches write it. Prints the median, the 95th percentile and the
// slowest of the writes, in milliseconds, and the journal file's folder (its disk decides).
//
//   bench_journal [--writes N] [--folder DIR]
#include "domain/production/jobjournal.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
RunningJob job() {
    RunningJob j;
    j.opSeqSub = QStringLiteral("20240305002001");
    j.crewSize = QStringLiteral("3");
    j.employeeNo = QStringLiteral("2001");
    j.employeeName = QStringLiteral("김작업");
    j.startTime = QStringLiteral("08:00");
    j.goodQty2 = QStringLiteral("0");
    j.autoInput = true;
    for (int r = 0; r < 8; ++r)
        j.lotRows << QStringList{QStringLiteral("▶"),
                                 QStringLiteral("M%1").arg(r),
                                 QStringLiteral("K5"),
                                 QStringLiteral("원자재"),
                                 QStringLiteral("PN-M%1").arg(r),
                                 QStringLiteral("R1"),
                                 QStringLiteral("강판 %1").arg(r),
                                 QStringLiteral("2"),
                                 QStringLiteral("L%1").arg(r),
                                 QStringLiteral("1,200"),
                                 QStringLiteral("120"),
                                 QStringLiteral("KG")};
    return j;
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption writes(QStringLiteral("writes"), QStringLiteral("Writes to time."),
                                    QStringLiteral("N"), QStringLiteral("2000"));
    const QCommandLineOption folder(QStringLiteral("folder"),
                                    QStringLiteral("Where the journal goes (default: a new "
                                                   "folder under the system's temporary one)."),
                                    QStringLiteral("DIR"));
    parser.addOptions({writes, folder});
    parser.process(app);

    QTemporaryDir temp(parser.isSet(folder)
                           ? QDir(parser.value(folder)).filePath(QStringLiteral("journal-XXXXXX"))
                           : QDir::tempPath() + QStringLiteral("/journal-XXXXXX"));
    JobJournal journal(temp.filePath(QStringLiteral("job_journal.sqlite")),
                       QStringLiteral("10.0.0.5"));
    RunningJob j = job();
    std::vector<double> ms;
    QElapsedTimer clock;
    const int n = parser.value(writes).toInt();
    for (int i = 0; i <= n; ++i) {
        j.goodQty = QString::number(i);
        j.productionQty = QString::number(i);
        clock.start();
        if (!journal.write(j)) {
            std::fprintf(stderr, "write failed: %s\n", qPrintable(journal.error()));
            return 1;
        }
        if (i > 0) // the first write creates the file
            ms.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("journal writes: %zu in %s\nmedian %.3f ms, p95 %.3f ms, slowest %.3f ms\n",
                ms.size(), qPrintable(temp.path()), ms[ms.size() / 2], ms[ms.size() * 95 / 100],
                ms.back());
    return 0;
}

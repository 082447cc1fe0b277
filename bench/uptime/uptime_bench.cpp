// Months of running, compressed: the status boards' hand-overs, the picture board's refreshes
// and a day of the report screen's clock and refresh on a running job, on the demo plant
// (offscreen, the program's own statements). The boards' timers are driven directly instead
// of waiting for them; between two steps the events are handled as the event loop does. Live heap
// (mallinfo2: bytes handed out) and resident memory are taken at the start, after every tenth of
// each run and at its end, and printed as a table. The program runs itself again with glibc's
// per-thread cache and fast bins off: with them on, mallinfo2 also counts as handed out the
// small freed chunks the allocator keeps, a figure that drifts with the order of allocations
// while the live blocks stay the same.
//
//   bench_uptime [--handovers N] [--pictures N] [--ticks N] [--only boards|pictures|report]
//
// Defaults: 10 000 hand-overs of each board pair, 10 000 picture refreshes, 86 400 clock
// ticks of the report screen (a refresh every fifth tick: 17 280).
#include "boards/boardcycle.h"
#include "boards/frm_s_imgshow_two.h"
#include "boards/imgshowboard.h"
#include "core/localsettings.h"
#include "core/modbas.h"
#include "core/moddb.h"
#include "core/platform/clock.h"
#include "db/demoinstall.h"
#include "production/frm_s_dayreport.h"
#include "production/reportopening.h"
#include "ui/common/modal.h"
#include "ui/common/navigator.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {
const QDateTime kStart(QDate(2024, 3, 5), QTime(10, 0, 0));
int gModals = 0; // message boxes the runs raised (each one a failed statement)

// The offscreen platform's notes on window features it lacks, once per shown window, are
// left out of the table.
void quietOffscreen(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (!text.startsWith(QLatin1String("This plugin does not support")))
        std::fprintf(stderr, "%d: %s\n", int(type), qPrintable(text));
}

void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct Memory {
    double heapKiB;
    double residentKiB;
};

Memory memoryNow() {
    const struct mallinfo2 m = mallinfo2();
    long pages = 0;
    long resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return {double(m.uordblks + m.hblkhd) / 1024.0,
            double(resident) * double(sysconf(_SC_PAGESIZE)) / 1024.0};
}

// Runs `step` `count` times, printing the memory at the start, after every tenth and at the
// end; after every step the pending events (the window system's, painting, deferred
// deletes) are handled, as the event loop does between two timer ticks.
void measure(const char* name, int count, const std::function<void(int)>& step) {
    settle();
    const Memory start = memoryNow();
    Memory first = start;
    std::printf("\n%s: %d steps\n%10s %12s %12s %14s %14s\n", name, count, "step", "heap KiB",
                "resident KiB", "heap-1st KiB", "res-1st KiB");
    std::printf("%10d %12.0f %12.0f %14s %14s\n", 0, start.heapKiB, start.residentKiB, "", "");
    QElapsedTimer clock;
    clock.start();
    for (int i = 1; i <= count; ++i) {
        step(i);
        settle();
        const bool tenth = count >= 10 && i % (count / 10) == 0 && i / (count / 10) <= 10;
        if (!tenth && i != count)
            continue;
        const Memory now = memoryNow();
        if (i == count / 10)
            first = now;
        std::printf("%10d %12.0f %12.0f %+14.0f %+14.0f\n", i, now.heapKiB, now.residentKiB,
                    now.heapKiB - first.heapKiB, now.residentKiB - first.residentKiB);
        std::fflush(stdout);
    }
    std::printf("%s: %.1f s, %d message boxes, %d top-level widgets, %d widgets\n", name,
                double(clock.elapsed()) / 1000.0, gModals,
                int(QApplication::topLevelWidgets().size()),
                int(QApplication::allWidgets().size()));
}

bool createDemoPlant(const QString& folder) {
    const QString fault =
        DemoInstall::intoProgramFolder(folder, kStart.date(), QStringLiteral(MES_DEMO_PICTURES));
    if (!fault.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(fault));
    return fault.isEmpty();
}

// One hand-over: the board on screen ticks until its cycle ends and the next one takes over
// (the clock ticks every tenth tick, as its 1-second timer does beside the 100 ms one).
void handOver(BoardCycle* cycle) {
    ImgShowBoard* board = cycle->current();
    for (int tick = 1; cycle->current() == board; ++tick) {
        board->Timer1_Timer();
        if (tick % 10 == 0)
            board->Timer2_Timer();
        if (tick > 1000)
            qFatal("the board did not hand over");
    }
}

void runBoards(const char* name, BoardCycle* cycle, int count) {
    ImgShowBoard* board = cycle->start();
    board->setGeometry(0, 0, 1920, 1080);
    board->showFullScreen();
    measure(name, count, [cycle](int) { handOver(cycle); });
    delete cycle->current();
    delete cycle;
}

// The address of a machine whose running product has a picture, for the picture board.
bool pickPictureMachine(frm_S_ImgSHow_Two* board) {
    QStringList ips;
    if (gfOPEN_RS(QStringLiteral("SELECT DISTINCT ipaddress FROM B_EQUIPMENT"), false,
                  QStringLiteral("bench")))
        for (; !gRs->eof(); gRs->moveNext())
            ips.append(gRs->field(0).toString());
    gRs.close();
    for (const QString& ip : ips) {
        LocalSettings::current().localIp = ip;
        board->lsQuery();
        if (board->shownFile().startsWith(QStringLiteral(MES_DEMO_PICTURES)))
            return true;
    }
    return false;
}

void runPictures(int count) {
    frm_S_ImgSHow_Two* board = frm_S_ImgSHow_Two::open();
    if (!pickPictureMachine(board))
        qFatal("no machine of the demo plant runs a product with a picture");
    measure("picture board refreshes", count, [board](int) {
        for (int tick = 0; tick < 100; ++tick)
            board->Timer1_Timer();
    });
    delete board;
}

void runReport(int ticks) {
    const QVariantList run = gfGET_ROW(
        QStringLiteral(
            "SELECT TOP 1 P_SM.op_seq_sub, B_JAK.seq, B_JAK.process_code, P_SM.equipment_code, "
            "B_EQ.ipaddress FROM P_SANGSAN_MASTER P_SM JOIN B_JAKUPJISI_MASTER B_JAK ON B_JAK.seq "
            "= "
            "P_SM.seq JOIN B_EQUIPMENT B_EQ ON B_EQ.equipment_code = P_SM.equipment_code WHERE "
            "B_JAK.end_yn = '2' ORDER BY P_SM.idx DESC"),
        QStringLiteral("bench"));
    if (run.size() < 5)
        qFatal("the demo plant has no running job");
    LocalSettings::current().localIp = run[4].toString();
    ReportOpeningAction::open(
        {run[2].toString(), run[3].toString(), run[1].toString(), QString(), run[0].toString()});
    frm_S_dayReport* report = frm_S_dayReport::existing();
    if (!report || report->lbl_jakupjisi_num->text().isEmpty())
        qFatal("the report screen did not open on the running job");
    measure("report screen clock ticks (refresh every 5th)", ticks, [report](int i) {
        Clock::setFixed(kStart.addSecs(i));
        report->Timer1_Timer();
        if (i % 5 == 0)
            report->Timer2_Timer();
    });
    Clock::setFixed(kStart);
    delete report;
}
} // namespace

// Runs the program again with the allocator's small-chunk caches off (they are read once, at
// start), unless they already are.
void runWithoutAllocatorCaches(char** argv) {
    static const char kTunables[] = "glibc.malloc.tcache_count=0:glibc.malloc.mxfast=0";
    if (qgetenv("GLIBC_TUNABLES") == kTunables)
        return;
    setenv("GLIBC_TUNABLES", kTunables, 1);
    execv("/proc/self/exe", argv);
    std::perror("bench_uptime: cannot run itself again");
}

int main(int argc, char** argv) {
    runWithoutAllocatorCaches(argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler(quietOffscreen);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption handovers(QStringLiteral("handovers"),
                                       QStringLiteral("Hand-overs of each board pair."),
                                       QStringLiteral("N"), QStringLiteral("10000"));
    const QCommandLineOption pictures(QStringLiteral("pictures"),
                                      QStringLiteral("Refreshes of the picture board."),
                                      QStringLiteral("N"), QStringLiteral("10000"));
    const QCommandLineOption ticks(QStringLiteral("ticks"),
                                   QStringLiteral("Clock ticks of the report screen."),
                                   QStringLiteral("N"), QStringLiteral("86400"));
    const QCommandLineOption only(QStringLiteral("only"),
                                  QStringLiteral("One run: boards, pictures or report."),
                                  QStringLiteral("run"));
    parser.addOptions({handovers, pictures, ticks, only});
    parser.process(app);
    const QString which = parser.value(only);
    const auto wanted = [&which](const char* run) {
        return which.isEmpty() || which == QLatin1String(run);
    };

    Clock::setFixed(kStart);
    QTemporaryDir folder;
    if (!createDemoPlant(folder.path()) || !gfDB_OPEN())
        return 1;
    gsUSER_ID = QStringLiteral("E01");
    ScopedModalHandler answer([](QDialog&) {
        ++gModals;
        return int(QDialog::Rejected);
    });
    if (wanted("boards")) {
        runBoards("orders/production hand-overs", BoardCycle::ordersAndProduction(),
                  parser.value(handovers).toInt());
        runBoards("list/quality hand-overs", BoardCycle::listAndQuality(),
                  parser.value(handovers).toInt());
    }
    if (wanted("pictures"))
        runPictures(parser.value(pictures).toInt());
    if (wanted("report"))
        runReport(parser.value(ticks).toInt());
    return gModals == 0 ? 0 : 1;
}

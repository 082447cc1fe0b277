/*
 * FrmSplash is driven through its start on the startup fixture. Each splash is given the fixture's
 * instance and a callback that counts how often the board would open. The tests cover four
 * arranged failures, each of which must end the run with 1 and no board. They also cover Form_Load
 * refreshing the picture and starting Timer1 at 1000 ms, and a full timer-driven start in which
 * the system clock is set before the board callback runs. Timer1's interval is cut to 1 ms so the
 * timer steps come at once.
 */
#include "core/localsettings.h"
#include "core/modbas.h"
#include "core/platform/clock.h"
#include "core/platform/singleinstance.h"
#include "core/platform/systemservices.h"
#include "tests/core/startup/startupfixture.h"
#include "ui/startup/frmsplash.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {
class SplashTest : public StartupFixture {
protected:
    std::unique_ptr<FrmSplash> makeSplash() {
        // The callback stands in for opening the board; it only counts calls, so a zero count
        // after a run means the board never opened.
        return std::make_unique<FrmSplash>(&instance, [this] { boardsOpened++; });
    }

    int boardsOpened = 0;
};
} // namespace

// Every start that ends, during loading or after it, exits with 1; loading ends before the
// event loop runs, so the code must not depend on the loop seeing an exit request.
TEST_F(SplashTest, EarlyEndsExitWithOne) {
    // Holds the lock of the second-copy case through its run; it is reset after every case so that
    // later cases do not find the lock taken.
    std::unique_ptr<SingleInstance> other;
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"second copy",
         [&] {
             other = std::make_unique<SingleInstance>(path(QStringLiteral("splash.lock")));
             ASSERT_TRUE(other->acquire());
         }},
        {"updater", [&] { QFile::remove(path(QStringLiteral("Report_TALVEN_Version.txt"))); }},
        {"database down", [&] { writeLocalVersion("1.05"); }},
        {"web server down", [&] { web.close(); }},
    };
    for (const auto& [name, arrange] : cases) {
        arrange();
        QTimer guard; // ends a loop that would otherwise never end
        guard.setSingleShot(true);
        // Exit code 99 keeps a hung loop apart from the expected 1, so a hang fails the check on
        // run's result instead of blocking the test.
        QObject::connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
        guard.start(20000);
        auto s = makeSplash();
        s->Timer1->setInterval(1);
        EXPECT_EQ(FrmSplash::run(s.get()), 1) << name;
        EXPECT_TRUE(s->ended()) << name;
        EXPECT_EQ(boardsOpened, 0) << name;
        other.reset();
    }
    // The fixture's services record exactly one start across all four runs.
    EXPECT_EQ(services.started.size(), 1);
}

TEST_F(SplashTest, PictureIsRefreshedIntoImgFolder) {
    auto s = makeSplash();
    // Form_Load is called directly, without run, so the timer is left active for the checks below
    // instead of being driven.
    ASSERT_TRUE(s->Form_Load());
    QFile pic(path(QStringLiteral("img/no_photo.gif")));
    ASSERT_TRUE(pic.open(QIODevice::ReadOnly));
    // The file's content is what the fixture serves as the picture, so the match shows it was
    // written fresh into the img folder.
    EXPECT_EQ(pic.readAll(), QByteArray("GIF89a-picture"));
    EXPECT_TRUE(s->Timer1->isActive());
    EXPECT_EQ(s->Timer1->interval(), 1000);
    EXPECT_EQ(s->lbl_msg_1->text(), QStringLiteral("NEBRIK 생산정보화 시스템"));
    EXPECT_EQ(s->Label1->text(), QStringLiteral("시스템을 시작합니다. 잠시 기다려 주십시요."));
}

// The clock is fixed so that the time handed to the system services can be compared exactly.
TEST_F(SplashTest, BoardOpensOnlyAfterTheClockStep) {
    useDatabaseAndSetClock();
    Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(10, 0, 7)));
    QString labelAtBoard;
    int clockSetsAtBoard = -1;
    // The splash deletes itself, so it is held through a QPointer. The callback reads the label
    // only while the splash still exists, and the last check sees the pointer cleared.
    QPointer<FrmSplash> alive;
    alive = new FrmSplash(&instance, [&] {
        ++boardsOpened;
        labelAtBoard = alive ? alive->Label1->text() : QString();
        // The callback records how many clock sets had happened when the board opened; that count
        // proves the order of the two steps.
        clockSetsAtBoard = int(services.clockSets.size());
    });
    ASSERT_TRUE(alive->Form_Load());
    EXPECT_EQ(boardsOpened, 0);
    EXPECT_TRUE(services.clockSets.isEmpty());
    alive->Timer1->setInterval(1);
    // QTRY_COMPARE spins the event loop until Timer1's steps reach the board callback.
    QTRY_COMPARE(boardsOpened, 1);
    EXPECT_EQ(clockSetsAtBoard, 1); // the clock was set before the board opened
    ASSERT_EQ(services.clockSets.size(), 1);
    EXPECT_EQ(services.clockSets.first(), QDateTime(QDate(2024, 3, 5), QTime(10, 0, 7)));
    EXPECT_EQ(labelAtBoard, QStringLiteral("DataBase에 연결중입니다. 잠시 기다려 주십시요."));
    // After the start, the global recordset is closed while the connection stays open, and no
    // error was shown.
    EXPECT_FALSE(gRs.isOpen());
    EXPECT_FALSE(gConClosed());
    EXPECT_TRUE(notifier.shown.isEmpty());
    // Flushes deferred deletions, so the deletion the splash scheduled for itself runs here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull()); // the splash is gone for good
}

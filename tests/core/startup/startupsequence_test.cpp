/*
 * Drives StartupSequence through load and then connectAndSetClock on the fixture's folder. The
 * results are observed through the notifier's messages, the recorded program starts and clock
 * sets, the web server's request count and the files left behind. load refuses a second copy
 * before any request is made. It compares the local and served versions to decide on the updater,
 * and it refreshes the picture. connectAndSetClock opens the database and sets the machine clock,
 * unless the program clock is to be kept. Failures show messages and end the sequence with exit
 * code 1.
 */
#include "core/download.h"
#include "core/localsettings.h"
#include "core/modbas.h"
#include "core/modfn.h"
#include "core/platform/clock.h"
#include "core/platform/singleinstance.h"
#include "core/platform/systemservices.h"
#include "core/startup/startupsequence.h"
#include "tests/core/startup/startupfixture.h"

#include <QCoreApplication>
#include <QFile>

#include <memory>

namespace {
class StartupTest : public StartupFixture {
protected:
    // A sequence over the test's program folder, its picture download and instance lock.
    std::unique_ptr<StartupSequence> makeSequence() {
        return std::make_unique<StartupSequence>(&instance, &download);
    }
    // Flattens each message to title|text, so a whole run of messages compares in one EXPECT_EQ.
    QStringList shown() const {
        QStringList out;
        for (const FakeNotifier::Shown& s : notifier.shown)
            out << s.title + QLatin1Char('|') + s.text;
        return out;
    }

    DownLoad download{nullptr};
    // The message shown when the server cannot be reached; the database-down test expects it as
    // the last of its two messages.
    const QString failText = QStringLiteral(
        "에러|서버에 접속할 수 없습니다. 확인하여 주시기 바랍니다.\r\n시스템을 종료합니다.");
};
} // namespace

TEST_F(StartupTest, LeadingNumberRule) {
    // Pins the rule down: leading spaces are skipped, a leading signed decimal is read, and 0
    // comes back when there is none. So " 2.5abc" gives 2.5, ".5" gives 0.5 and "<html>" gives 0.
    const std::pair<const char*, double> cases[] = {
        {"1.10", 1.1}, {"1.9", 1.9}, {" 2.5abc", 2.5},   {"<html>", 0},
        {"", 0},       {".5", 0.5},  {"1.05\r\n", 1.05}, {"-1", -1}};
    for (const auto& [text, value] : cases)
        EXPECT_DOUBLE_EQ(StartupSequence::leadingNumber(QString::fromLatin1(text)), value) << text;
}

TEST_F(StartupTest, SecondCopyIsRefused) {
    // Taking the lock first makes the sequence a second copy; it must stop before touching the
    // configuration or the web server.
    SingleInstance other(path(QStringLiteral("splash.lock")));
    ASSERT_TRUE(other.acquire());
    auto s = makeSequence();
    EXPECT_FALSE(s->load());
    EXPECT_TRUE(s->isEnded());
    EXPECT_EQ(s->exitCode(), 1);
    EXPECT_EQ(shown(), QStringList{QStringLiteral("알림|이미 실행중입니다.")});
    EXPECT_FALSE(readFile(QStringLiteral("conf.ini")).contains(QStringLiteral("[DB_SETTING]")));
    EXPECT_EQ(web.requests(), 0);
}

TEST_F(StartupTest, UpdaterStartsWhenLocalIsOlderOrMissing) {
    struct Case {
        QByteArray local; // empty: no file
        QByteArray web;
        bool update;
    };
    // An update is expected when local reads lower than served: "1.10" reads 1.1, so it is older
    // than "1.9". It is also expected when local is missing or has no leading number, as the ",x"
    // case shows even against "0". A served "<html>" reads 0 and triggers nothing.
    const Case cases[] = {{"", "0.1", true},       {"1.10", "1.9", true},
                          {"1.9", "1.10", false},  {"1.05", "<html>err</html>", false},
                          {"1.05", "1.05", false}, {",x", "0", true}};
    for (const Case& c : cases) {
        services.started.clear();
        // Removing the file each round keeps an earlier case's version from leaking into the
        // empty-local case.
        QFile::remove(path(QStringLiteral("Report_TALVEN_Version.txt")));
        if (!c.local.isEmpty())
            writeLocalVersion(c.local);
        web.serve("/TALVEN/Report_TALVEN_Version.txt", 200, c.web);
        auto s = makeSequence();
        EXPECT_EQ(s->load(), !c.update) << c.local.constData() << " vs " << c.web.constData();
        EXPECT_EQ(s->isEnded(), c.update);
        // The updater of the program folder, started once, and nothing else.
        const QStringList updater{path(LocalSettings::current().updater)};
        // The expected updater is the current LocalSettings updater, resolved inside the program
        // folder.
        EXPECT_EQ(services.started, c.update ? updater : QStringList()) << c.local.constData();
    }
    // Starting the updater ends the sequence without showing any message.
    EXPECT_TRUE(notifier.shown.isEmpty());
}

TEST_F(StartupTest, PictureIsRefreshedIntoImgFolder) {
    auto s = makeSequence();
    ASSERT_TRUE(s->load());
    QFile pic(path(QStringLiteral("img/no_photo.gif")));
    ASSERT_TRUE(pic.open(QIODevice::ReadOnly));
    EXPECT_EQ(pic.readAll(), QByteArray("GIF89a-picture"));
}

TEST_F(StartupTest, WebServerDownEndsBeforeTheDatabase) {
    // With the web server closed the version request fails, and load ends with no connection made
    // (gCon stays null) and nothing started.
    web.close();
    auto s = makeSequence();
    EXPECT_FALSE(s->load());
    EXPECT_EQ(shown(), QStringList{failText});
    EXPECT_EQ(gCon, nullptr);
    EXPECT_TRUE(services.started.isEmpty());
}

TEST_F(StartupTest, DatabaseDownShowsBothMessagesAndEnds) {
    auto s = makeSequence();
    // load does not touch the database; it is first opened in connectAndSetClock.
    ASSERT_TRUE(s->load()); // the database file does not exist
    int endedWith = -1;
    // The check right after the call relies on ended being emitted synchronously with the exit
    // code.
    QObject::connect(s.get(), &StartupSequence::ended, [&](int code) { endedWith = code; });
    EXPECT_FALSE(s->connectAndSetClock());
    EXPECT_EQ(endedWith, 1);
    ASSERT_EQ(notifier.shown.size(), 2);
    EXPECT_TRUE(notifier.shown.first().text.startsWith(
        QStringLiteral("데이타베이스를 OPEN 할수 없습니다.")));
    EXPECT_EQ(shown().last(), failText);
    EXPECT_EQ(notifier.shown.last().icon, Notifier::Icon::Critical);
}

TEST_F(StartupTest, ClockIsSetFromTheServer) {
    useDatabaseAndSetClock();
    // A fixed program clock lets the applied time be compared exactly.
    Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(10, 0, 7)));
    auto s = makeSequence();
    ASSERT_TRUE(s->load());
    EXPECT_TRUE(services.clockSets.isEmpty());
    ASSERT_TRUE(s->connectAndSetClock());
    ASSERT_EQ(services.clockSets.size(), 1);
    EXPECT_EQ(services.clockSets.first(), QDateTime(QDate(2024, 3, 5), QTime(10, 0, 7)));
    // After setting the clock, the shared recordset is closed and the shared connection stays
    // open.
    EXPECT_FALSE(gRs.isOpen());
    EXPECT_FALSE(gConClosed());
    EXPECT_TRUE(notifier.shown.isEmpty());
}

TEST_F(StartupTest, RefusedClockIsLoggedAndStartUpGoesOn) {
    useDatabaseAndSetClock();
    services.refuseClock = true;
    auto s = makeSequence();
    ASSERT_TRUE(s->load());
    ASSERT_TRUE(s->connectAndSetClock());
    // The reason returned by setLocalTime is logged to 202403.err, and no message is shown.
    EXPECT_TRUE(readFile(QStringLiteral("202403.err"))
                    .contains(QStringLiteral("clock not set: Operation not permitted")));
    EXPECT_TRUE(notifier.shown.isEmpty());
}

TEST_F(StartupTest, AGivenProgramClockIsKeptAndTheMachineClockLeftAlone) {
    useDatabaseAndSetClock();
    const QDateTime given(QDate(2024, 12, 10), QTime(8, 0, 0));
    Clock::setFixed(given);
    auto s = makeSequence();
    // Set before load; with it the fixed program clock is kept and setLocalTime is never called.
    s->keepProgramClock(true);
    ASSERT_TRUE(s->load());
    ASSERT_TRUE(s->connectAndSetClock());
    EXPECT_TRUE(services.clockSets.isEmpty());
    // Following the server would have set the clock running from its answer.
    EXPECT_EQ(Clock::now(), given);
}

// A closed connection found by the error reporter offers to reconnect once start-up has
// wired the hook (a static initialiser no longer does it).
TEST_F(StartupTest, LoadingWiresTheReconnectOffer) {
    // Logs the same error with the hook cleared and then after load, so the single retry question
    // can only come from load's wiring.
    setErrLogReconnectHook(nullptr);
    gfERR_LOG(DbError::make(1, QStringLiteral("x")), QString(), QStringLiteral("t"));
    EXPECT_EQ(notifier.retryQuestions, 0);
    auto s = makeSequence();
    ASSERT_TRUE(s->load());
    gfERR_LOG(DbError::make(1, QStringLiteral("x")), QString(), QStringLiteral("t"));
    EXPECT_EQ(notifier.retryQuestions, 1);
}

/*
 * Prepares a start-up test in TestEnv's program folder. conf.ini selects the sqlite backend with a
 * data folder and points the web server at a loopback server, which serves the picture and the
 * version file. The local version file matches the served one. RecordingServices is installed as
 * the system services, so program starts and clock changes are recorded rather than carried out,
 * and the clock can be made to refuse. TearDown uninstalls it before TestEnv tears down.
 * useDatabaseAndSetClock rewrites the configuration to turn on clock setting after creating the
 * database.
 */
#pragma once

#include "core/platform/singleinstance.h"
#include "core/platform/systemservices.h"
#include "tests/support/loopbackhttpserver.h"
#include "tests/support/testenv.h"

#include <QDateTime>
#include <QFile>
#include <QStringList>

class RecordingServices : public SystemServices {
public:
    QStringList started;
    QList<QDateTime> clockSets;
    bool refuseClock = false;
    bool startDetached(const QString& program) override {
        started << program;
        return true;
    }
    bool setLocalTime(const QDateTime& t, QString* reason) override {
        // With refuseClock set, this fails with a fixed reason and records nothing, so a test can
        // follow the refused path.
        if (refuseClock) {
            *reason = QStringLiteral("Operation not permitted");
            return false;
        }
        clockSets << t;
        return true;
    }
};

// A program folder whose configuration points at a loopback web server serving the version
// file and the picture, with system services that record instead of acting.
class StartupFixture : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        // Installed as a pointer to a member and cleared in TearDown, so the global does not point
        // at a destroyed fixture.
        SystemServices::install(&services);
        writeConf(
            "[LOCAL_SETTING]\nBackend=sqlite\nDataFolder=" + path(QStringLiteral("data")).toUtf8() +
            "\nWebServer=http://127.0.0.1:" + QByteArray::number(web.serverPort()) + "\n");
        web.serve("/PLX/no_photo.gif", 200, "GIF89a-picture", "image/gif");
        web.serve("/TALVEN/Report_TALVEN_Version.txt", 200, "1.05");
        // Local and served versions both read 1.05, so by default start-up does not start the
        // updater.
        writeLocalVersion("1.05,build 7\n");
    }
    void TearDown() override {
        SystemServices::install(nullptr);
        TestEnv::TearDown();
    }
    void writeConf(const QByteArray& text) { write(QStringLiteral("conf.ini"), text); }
    void writeLocalVersion(const QByteArray& text) {
        write(QStringLiteral("Report_TALVEN_Version.txt"), text);
    }
    void write(const QString& name, const QByteArray& text) {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // The plant database exists and the configuration lets start-up set the machine clock.
    void useDatabaseAndSetClock() {
        createDatabase(QStringLiteral("MES_TALVEN"), QStringLiteral("CREATE TABLE x (a INTEGER);"));
        // Repeats SetUp's whole configuration plus SetClock=1, because write opens the file
        // WriteOnly and replaces its contents.
        writeConf(
            "[LOCAL_SETTING]\nBackend=sqlite\nDataFolder=" + path(QStringLiteral("data")).toUtf8() +
            "\nWebServer=http://127.0.0.1:" + QByteArray::number(web.serverPort()) +
            "\nSetClock=1\n");
    }

    RecordingServices services;
    LoopbackHttpServer web;
    // Built on splash.lock in the program folder; SecondCopyIsRefused takes the same lock first
    // through another SingleInstance.
    SingleInstance instance{path(QStringLiteral("splash.lock"))};
};

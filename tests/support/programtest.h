#pragma once

#include "tests/support/loopbackhttpserver.h"
#include "tests/support/testenv.h"

#include <QString>
#include <QStringList>

#include <functional>

class QProcess;

// What a run of the program gave back.
struct ProgramRun {
    int status = -1; // -1 when it crashed or was stopped
    QString out;
    QString err;
};

// The real program in the test's own program folder: a copy of the executable beside its
// conf.ini (embedded backend, terminal address 127.0.0.1, machine clock left alone), the
// version file, a fresh MES_TALVEN database from the plant schema and a fixture, and a
// loopback web server in this process for the version file and the picture.
class ProgramTest : public TestEnv {
protected:
    // executable: the built program; fixture: T-SQL run on the new database.
    void installProgram(const QString& executable, const QString& fixture);
    // Runs the program to its end while this process serves the web files. A program that
    // does not end within the guard is stopped and the test fails.
    ProgramRun run(const QStringList& arguments, int guardMs = 120000);
    // One cue of runAndKill: a text to wait for on the program's standard output, and what
    // this process does when it has come.
    struct Cue {
        QString marker;
        std::function<void()> then;
    };
    // Runs the program through the cues in order, waits settleMs after the last one, and
    // kills it there with SIGKILL by its process id. Its status is -1 when the kill ended it;
    // a cue that never comes fails the test after the guard.
    ProgramRun runAndKill(const QStringList& arguments, const QList<Cue>& cues, int settleMs,
                          int guardMs = 120000);

    // A query on the program's database run by the mes-sql tool at `tool`: its output, a
    // header line and one tab-separated line a row (trimmed).
    QString mesSql(const QString& tool, const QString& sql);
    // The same as rows: cells joined by '|', rows by ';', without the header.
    QString mesSqlRows(const QString& tool, const QString& sql);
    // Puts the demo plant's product pictures (the .jpg files of `from`) into the program
    // folder's img/, the picture board's folder by default.
    void installPictures(const QString& from);

    LoopbackHttpServer web;
    // The program's QT_QPA_PLATFORM (a display of another size: offscreen:configfile=...).
    QString platform = QStringLiteral("offscreen");

private:
    void write(const QString& name, const QByteArray& text);
    // The program, its arguments, the program folder and the platform, never outliving us.
    void prepare(QProcess& p, const QStringList& arguments) const;

    QString m_program;
};

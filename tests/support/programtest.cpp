/*
 * Runs a copy of the built program as a child process for end-to-end tests, and reads its database
 * through an external query tool. installProgram has to come first: it sets m_program, builds the
 * plant database, serves the version file and the picture, and writes conf.ini into the test
 * folder. prepare then starts every run from that folder on the chosen Qt platform. run waits in a
 * local event loop until the process ends or a guard timer kills it, while runAndKill watches
 * standard output for markers in order and kills the program after the last one. Both give back
 * the exit code, or -1 after a crash or kill.
 */
#include "tests/support/programtest.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#endif

// An ASSERT in a void method only returns from this method, so a failed open leaves the file
// unwritten while the test carries on with a recorded failure.
void ProgramTest::write(const QString& name, const QByteArray& text) {
    QFile f(path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

void ProgramTest::installProgram(const QString& executable, const QString& fixture) {
    // Only the file name is kept, so the copy lands in the test folder. QFile::copy refuses to
    // overwrite, so a second install into the same folder fails the assertion.
    m_program = path(QFileInfo(executable).fileName());
    ASSERT_TRUE(QFile::copy(executable, m_program)) << executable.toStdString();
    createPlantDatabase(QStringLiteral("MES_TALVEN"), fixture);
    web.serve("/TALVEN/Report_TALVEN_Version.txt", 200, "1.00");
    web.serve("/PLX/no_photo.gif", 200, "GIF89a", "image/gif");
    write(QStringLiteral("Report_TALVEN_Version.txt"), "1.00\n");
    // WebServer is the loopback server's base URL, which is how the program reaches the two files
    // served just above.
    write(QStringLiteral("conf.ini"),
          "[LOCAL_SETTING]\nBackend=sqlite\nDataFolder=" + path(QStringLiteral("data")).toUtf8() +
              "\nLocalIp=127.0.0.1\nWebServer=" + web.url(QString()).toUtf8() + "\nSetClock=0\n");
}

void ProgramTest::prepare(QProcess& p, const QStringList& arguments) const {
    p.setProgram(m_program);
    p.setArguments(arguments);
    p.setWorkingDirectory(folder());
    // The whole system environment is passed on, with only QT_QPA_PLATFORM overridden.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    p.setProcessEnvironment(env);
#ifdef Q_OS_LINUX
    // The program never outlives the test, even one that is killed.
    p.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
#endif
}

ProgramRun ProgramTest::run(const QStringList& arguments, int guardMs) {
    QProcess p;
    prepare(p, arguments);
    QEventLoop loop;
    // errorOccurred also quits the loop, because a program that fails to start never emits
    // finished and would otherwise wait out the whole guard.
    QObject::connect(&p, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&p, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer guard;
    guard.setSingleShot(true);
    // The guard only kills the process. The loop then ends on the finished signal that the kill
    // produces.
    QObject::connect(&guard, &QTimer::timeout, &loop, [&] {
        ADD_FAILURE() << "the program did not end; stopped";
        p.kill();
    });
    p.start();
    guard.start(guardMs);
    loop.exec();
    // The loop can quit on errorOccurred while the process is still running, so wait here for the
    // final exit status before reading it.
    if (p.state() != QProcess::NotRunning)
        p.waitForFinished();
    ProgramRun r;
    // After a crash or kill the exit code means nothing, so -1 stands for both.
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

ProgramRun ProgramTest::runAndKill(const QStringList& arguments, const QList<Cue>& cues,
                                   int settleMs, int guardMs) {
    QProcess p;
    prepare(p, arguments);
    QByteArray out;
    // Each search starts one byte past the previous match, so two cues with the same marker need
    // two occurrences. For output "ready ready", the first cue matches at 0 and the second at 6.
    qsizetype searchedTo = 0;
    int next = 0;
    QEventLoop loop;
    QObject::connect(&p, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&p, &QProcess::readyReadStandardOutput, &loop, [&] {
        out += p.readAllStandardOutput();
        while (next < cues.size()) {
            const qsizetype at = out.indexOf(cues[next].marker.toUtf8(), searchedTo);
            // The marker is not there yet. Output keeps piling up in out, so a marker split across
            // two reads is still found on a later read.
            if (at < 0)
                return;
            searchedTo = at + 1;
            if (cues[next].then)
                cues[next].then();
            ++next;
        }
        // All cues have come, so quit after settleMs, and the kill below follows. With an empty
        // cue list this happens on the first output the program writes.
        if (next == cues.size())
            QTimer::singleShot(settleMs, &loop, &QEventLoop::quit);
        // Setting next past the end keeps later output from running cues again or scheduling a
        // second quit.
        next = int(cues.size()) + 1; // the kill is due: no more cues
    });
    QTimer guard;
    guard.setSingleShot(true);
    // Unlike run, the guard here only leaves the loop, and the kill below then stops the process.
    QObject::connect(&guard, &QTimer::timeout, &loop, [&] {
        ADD_FAILURE() << "a cue never came: " << out.toStdString();
        loop.quit();
    });
    p.start();
    guard.start(guardMs);
    loop.exec();
    if (p.state() != QProcess::NotRunning) {
        ::kill(pid_t(p.processId()), SIGKILL);
        p.waitForFinished();
    }
    ProgramRun r;
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    // Output that arrived after the last readyRead is added to what was collected.
    r.out = QString::fromUtf8(out + p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Only .jpg files directly in `from` are copied. A copy that fails, for example because the target
// already exists, is ignored.
void ProgramTest::installPictures(const QString& from) {
    QDir(folder()).mkpath(QStringLiteral("img"));
    const QDir pictures(from);
    for (const QString& name : pictures.entryList({QStringLiteral("*.jpg")}, QDir::Files))
        QFile::copy(pictures.filePath(name), path(QStringLiteral("img/") + name));
}

QString ProgramTest::mesSql(const QString& tool, const QString& sql) {
    QProcess p;
    p.start(tool, {QStringLiteral("--db"), dbFile(), QStringLiteral("-e"), sql});
    // On a 60-second timeout the tool is killed, and a marker string comes back so that the test's
    // comparison fails visibly instead of hanging.
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return QStringLiteral("<mes-sql did not end>");
    }
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QString ProgramTest::mesSqlRows(const QString& tool, const QString& sql) {
    // Example: "a\tb\n1\t2\n3\t4" becomes "1|2;3|4". Blank lines are dropped before the header is
    // removed.
    QStringList lines = mesSql(tool, sql).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (!lines.isEmpty())
        lines.removeFirst(); // the column names
    for (QString& l : lines)
        l.replace(QLatin1Char('\t'), QLatin1Char('|'));
    return lines.join(QLatin1Char(';'));
}

/*
 * Carries the scripted terminal through the program's life in three calls. prepare parses the
 * options, reads any replay script and sets the program clock. start runs the script once the
 * caller is ready, and exitStatus picks the status to return. The runner built in prepare is the
 * state all three share. Without a script, start does nothing and the program's own status passes
 * through.
 */
#include "app/scriptedstart.h"

#include "core/platform/clock.h"
#include "ui/common/navigator.h"
#include "ui/replay/replayrunner.h"
#include "ui/replay/replayscript.h"
#include "ui/replay/replaytiming.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {
void printError(const QString& text) {
    const QByteArray bytes = QStringLiteral("Report_TALVEN: %1\n").arg(text).toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

} // namespace

bool ScriptedStart::prepare(const QStringList& arguments) {
    m_options = StartOptions::parse(arguments);
    if (!m_options.error.isEmpty()) {
        printError(m_options.error);
        return false;
    }
    QList<ReplayStep> steps;
    if (!m_options.replayFile.isEmpty()) {
        QString error;
        // The script is read before the clock is touched, so a script that cannot be read ends
        // start-up with the clock unchanged.
        steps = ReplayScript::readFile(m_options.replayFile, &error);
        if (!error.isEmpty()) {
            printError(
                QStringLiteral("cannot read the script %1: %2").arg(m_options.replayFile, error));
            return false;
        }
    }
    if (clockGiven())
        Clock::setRunningFrom(m_options.clock);
    if (!m_options.replayFile.isEmpty()) {
        m_runner = new ReplayRunner(std::move(steps), ReplayOutput::standard(),
                                    QCoreApplication::instance());
        if (!m_options.timingFile.isEmpty() && !startTiming())
            return false;
        QObject::connect(m_runner, &ReplayRunner::finished, QCoreApplication::instance(),
                         [](int status) { Navigation::endProgram(status); });
    }
    return true;
}

// The timing lines go to the file as each step's busy spell ends, so a run that is cut short
// keeps the lines of its finished steps.
bool ScriptedStart::startTiming() {
    // Held through a shared pointer, so the file lives as long as the callback that captures it,
    // not just for this function's scope.
    auto file = std::make_shared<QFile>(m_options.timingFile);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        printError(
            QStringLiteral("cannot write %1: %2").arg(m_options.timingFile, file->errorString()));
        return false;
    }
    m_runner->setTiming(new ReplayTiming(
        [file](const QString& line) {
            file->write(line.toUtf8() + '\n');
            file->flush();
        },
        m_runner));
    return true;
}

void ScriptedStart::start() {
    if (m_runner)
        m_runner->start();
}

int ScriptedStart::exitStatus(int programStatus) {
    // m_runner is a QPointer, so a runner that has been destroyed reads as null and the program's
    // own status is returned.
    return m_runner ? m_runner->conclude() : programStatus;
}

#include "ui/replay/replayrunner.h"

#include "ui/replay/replaymessages.h"
#include "ui/replay/replaysteps.h"
#include "ui/replay/replaytiming.h"

#include <QTimer>

ReplayRunner::ReplayRunner(QList<ReplayStep> steps, ReplayOutput output, QObject* parent)
    : QObject(parent), m_steps(std::move(steps)), m_output(std::move(output)),
      m_messages(new ReplayMessageObserver(m_output, this)),
      m_stepper(std::make_unique<ReplaySteps>(m_messages)), m_timer(new QTimer(this)) {
    m_timer->setInterval(kTickMs);
    connect(m_timer, &QTimer::timeout, this, &ReplayRunner::tick);
}

ReplayRunner::~ReplayRunner() = default;

void ReplayRunner::start() {
    m_timer->start();
}

void ReplayRunner::tick() {
    // An action never runs inside the tick, so a tick never nests; the guard keeps it so.
    if (m_inTick || isFinished())
        return;
    m_inTick = true;
    if (m_index >= m_steps.size()) {
        finish(0);
    } else if ((!m_acting || runActions()) && (m_begun || !m_timing || m_timing->settled())) {
        beginStep();
        ReplayAttempt a = m_stepper->attempt(current(), m_stepClock.elapsed());
        if (a.ready) {
            m_actions = std::move(a.actions);
            m_acting = true;
            runActions();
        } else if (current().kind != ReplayStep::Kind::Wait &&
                   m_stepClock.elapsed() >= m_waitLimitMs) {
            fail(a.found);
        }
    }
    m_inTick = false;
}

// Sends the step's next action once the previous one has begun; true when the step is done
// and the next may begin in this tick.
bool ReplayRunner::runActions() {
    if (m_started < m_dispatched)
        return false;
    if (m_lost) {
        fail(QStringLiteral("the target closed before the input reached it"));
        return false;
    }
    if (!m_actions.isEmpty()) {
        dispatch(m_actions.takeFirst());
        return false;
    }
    nextStep();
    return m_index < m_steps.size();
}

void ReplayRunner::beginStep() {
    if (m_begun)
        return;
    m_begun = true;
    m_stepClock.start();
    m_output.out(QStringLiteral("step\t%1\t%2").arg(current().line).arg(current().source));
    if (m_timing)
        m_timing->stepBegan(current());
}

void ReplayRunner::nextStep() {
    if (m_timing)
        m_timing->stepEnded();
    m_acting = false;
    m_begun = false;
    ++m_index;
    if (m_index >= m_steps.size())
        finish(0);
}

// The action runs as a posted call of the event loop: if it opens a modal window, the
// window's loop goes on ticking this runner.
void ReplayRunner::dispatch(ReplayAction action) {
    ++m_dispatched;
    QMetaObject::invokeMethod(
        this,
        [this, a = std::move(action), step = m_index] {
            ++m_started;
            if (!a.widget) {
                m_lost = true;
                return;
            }
            // The step's time runs from its last input to the loop's idle, not to the next
            // tick. An input that opened a modal window returns when the window closed, steps
            // later: that step was timed inside the window's loop.
            const bool timed = m_timing && step == m_index;
            if (timed)
                m_timing->inputBegan(m_actions.isEmpty());
            a.run(a.widget);
            if (timed && step == m_index)
                m_timing->inputHandled();
        },
        Qt::QueuedConnection);
}

void ReplayRunner::fail(const QString& found) {
    m_output.err(QStringLiteral("replay: step failed at line %1: %2")
                     .arg(current().line)
                     .arg(current().source));
    m_output.err(QStringLiteral("replay: found: ") + found);
    finish(1);
}

void ReplayRunner::finish(int status) {
    if (isFinished())
        return;
    m_status = status;
    m_timer->stop();
    if (m_timing)
        m_timing->flush();
    emit finished(status);
}

int ReplayRunner::conclude() {
    if (isFinished())
        return m_status;
    m_timer->stop();
    // A step whose input was all delivered is done, even when that input ended the program.
    if (m_acting && m_actions.isEmpty() && m_started == m_dispatched && !m_lost) {
        m_acting = false;
        ++m_index;
    }
    if (m_index >= m_steps.size()) {
        m_status = 0;
        return m_status;
    }
    m_output.err(QStringLiteral("replay: the program ended before the step at line %1: %2")
                     .arg(current().line)
                     .arg(current().source));
    m_status = 1;
    return m_status;
}

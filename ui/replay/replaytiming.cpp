#include "ui/replay/replaytiming.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>

ReplayTiming::ReplayTiming(Sink sink, QObject* parent) : QObject(parent), m_sink(std::move(sink)) {
    m_clock.start();
    m_idle.setInterval(0);
    m_idle.setSingleShot(true);
    connect(&m_idle, &QTimer::timeout, this, &ReplayTiming::idleTimer);
}

ReplayTiming::~ReplayTiming() {
    flush();
}

void ReplayTiming::stepBegan(const ReplayStep& step) {
    m_current = {step.line, step.source, m_clock.nsecsElapsed(), 0};
    m_running = true;
}

void ReplayTiming::inputBegan(bool last) {
    if (!m_running)
        return;
    m_current.lastInputNs = m_clock.nsecsElapsed();
    // The wait for idle starts with the last input: one that opens a modal window returns
    // only when the window closes, and the window's own loop finds the idle moment.
    if (last)
        stepEnded();
}

void ReplayTiming::inputHandled() {
    if (m_running)
        m_current.longestNs =
            std::max(m_current.longestNs, m_clock.nsecsElapsed() - m_current.lastInputNs);
}

void ReplayTiming::stepEnded() {
    if (!m_running)
        return;
    m_running = false;
    m_ended << m_current;
    if (m_ended.size() == 1) {
        // Every event of the program counts while a step waits for idle.
        QCoreApplication::instance()->installEventFilter(this);
        m_busy = false;
        m_idle.start();
    }
}

bool ReplayTiming::eventFilter(QObject* watched, QEvent* event) {
    const bool ours = watched == &m_idle && event->type() == QEvent::Timer;
    if (!ours)
        m_busy = true;
    return false;
}

void ReplayTiming::idleTimer() {
    if (m_busy) {
        m_busy = false;
        m_idle.start();
        return;
    }
    // Nothing happened since the timer was started: the program has been idle since the
    // last event's handling ended, which is at the latest now.
    write(m_clock.nsecsElapsed());
}

void ReplayTiming::write(qint64 endNs) {
    if (m_ended.isEmpty())
        return;
    QCoreApplication::instance()->removeEventFilter(this);
    m_idle.stop();
    for (const Pending& p : std::as_const(m_ended))
        m_sink(QStringLiteral("%1\t%2\t%3")
                   .arg(p.line)
                   .arg(p.source)
                   .arg(double(std::max({endNs - p.lastInputNs, p.longestNs, qint64(0)})) / 1e6, 0,
                        'f', 1));
    m_ended.clear();
}

#pragma once

#include "ui/replay/replaystep.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

// How long each step of a replay kept the program busy: from its touch until the program is
// idle again (every event handled, nothing due on a zero timer, no modal window still
// opening). The wait for the step's target to appear comes before the touch and does not
// count. A step of several inputs (the keys of a typed text) is given to the program one
// input per tick of the runner, as a typist would; it counts the longest input's handling
// or the time from its last input to idle, whichever is longer, so that the runner's pace
// between the keys is not taken for the program's time. Each step's line (script line, step
// text, milliseconds, tab-separated) goes to the sink when that moment comes.
//
// Idle is found with a zero-interval timer, which Qt runs once the pending events are
// handled; an event handled in the meantime (a zero timer of the program's, a window
// opening) starts the wait again.
class ReplayTiming : public QObject {
    Q_OBJECT
public:
    using Sink = std::function<void(const QString& line)>;

    ReplayTiming(Sink sink, QObject* parent);
    // The steps still waiting for the program to go idle end with the program.
    ~ReplayTiming() override;

    void stepBegan(const ReplayStep& step);
    // One input of the current step is handed to the program (`last`: the step has no more),
    // and its handling returned.
    void inputBegan(bool last);
    void inputHandled();
    void stepEnded();
    // No ended step is waiting for the program to go idle: the next step may begin, so that
    // a step's time is its own.
    bool settled() const { return m_ended.isEmpty(); }
    // Ends the waiting steps now (the run is over).
    void flush() { write(m_clock.nsecsElapsed()); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void idleTimer();
    void write(qint64 endNs);

    struct Pending {
        int line;
        QString source;
        qint64 lastInputNs; // the step's last input, or its beginning when it has none
        qint64 longestNs;   // the longest handling of one of its inputs
    };
    Sink m_sink;
    QElapsedTimer m_clock;
    QTimer m_idle;
    Pending m_current{};
    bool m_running = false;
    bool m_busy = false; // an event was handled since the idle timer was started
    QList<Pending> m_ended;
};

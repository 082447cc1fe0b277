#pragma once

#include <QWidget>

#include <functional>

class DownLoad;
class QLabel;
class QTimer;
class SingleInstance;
class StartupSequence;

// The first screen: shows the start-up sequence (second copy, configuration, version,
// picture), then one second later connects, sets the clock from the server and opens the
// first board. Where the program must end, programEnded(code) is emitted; every early end
// (second copy, updater hand-over, server unreachable) has the exit code 1.
class FrmSplash : public QWidget {
    Q_OBJECT
public:
    using BoardOpener = std::function<void()>;

    FrmSplash(SingleInstance* instance, BoardOpener openFirstBoard, QWidget* parent = nullptr);

    // Loading: steps up to enabling Timer1. Returns false when the program ends here.
    bool Form_Load();
    bool ended() const { return m_ended; }
    int exitCode() const { return m_exitCode; }
    // Runs loading and then the event loop; the program's exit code, also when loading
    // already ended it (the loop never runs then, so its exit request would be lost).
    static int run(FrmSplash* splash);
    // With keep set (the program's clock was given at start), start-up neither sets the
    // machine clock nor lets the program's clock follow the server.
    void keepProgramClock(bool keep);

    QLabel* lbl_msg_1;
    QLabel* Label1;
    QTimer* Timer1;
    DownLoad* DN;

signals:
    void programEnded(int exitCode);

private:
    void Timer1_Timer();
    void endProgram(int code);

    StartupSequence* m_sequence;
    BoardOpener m_openBoard;
    bool m_ended = false;
    int m_exitCode = 0;
};

/*
 * Builds the splash window and drives start-up through StartupSequence in two stages. run calls
 * Form_Load, which loads the sequence and starts the one-second single-shot Timer1. When the timer
 * fires, it connects, sets the clock, closes the splash, opens the first board and deletes the
 * splash. When the sequence emits ended, endProgram records the code, stops Timer1 and emits
 * programEnded, which run forwards to QCoreApplication::exit once it has connected it.
 */
#include "ui/startup/frmsplash.h"

#include "core/download.h"
#include "core/startup/startupsequence.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

FrmSplash::FrmSplash(SingleInstance* instance, BoardOpener openFirstBoard, QWidget* parent)
    : QWidget(parent), lbl_msg_1(new QLabel(this)), Label1(new QLabel(this)),
      Timer1(new QTimer(this)), DN(new DownLoad(this)),
      m_sequence(new StartupSequence(instance, DN, this)), m_openBoard(std::move(openFirstBoard)) {
    setObjectName(QStringLiteral("FrmSplash"));
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setFixedSize(640, 360);
    setStyleSheet(QStringLiteral("FrmSplash { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, "
                                 "stop:0 #0b2a4a, stop:1 #1d5c8f); }"
                                 "QLabel { color: white; }"));
    lbl_msg_1->setObjectName(QStringLiteral("lbl_msg_1"));
    lbl_msg_1->setText(QStringLiteral("NEBRIK 생산정보화 시스템"));
    lbl_msg_1->setAlignment(Qt::AlignCenter);
    QFont title = lbl_msg_1->font();
    title.setPixelSize(30);
    title.setBold(true);
    lbl_msg_1->setFont(title);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setText(QStringLiteral("시스템을 시작합니다. 잠시 기다려 주십시요."));
    Label1->setAlignment(Qt::AlignCenter);
    QFont text = Label1->font();
    text.setPixelSize(16);
    Label1->setFont(text);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch(3);
    layout->addWidget(lbl_msg_1);
    layout->addStretch(2);
    layout->addWidget(Label1);
    layout->addStretch(1);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &FrmSplash::Timer1_Timer);
    DN->setObjectName(QStringLiteral("DN"));
    connect(m_sequence, &StartupSequence::ended, this, &FrmSplash::endProgram);
    // Centred on the primary screen's available area; with no primary screen, the window keeps its
    // position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void FrmSplash::keepProgramClock(bool keep) {
    m_sequence->keepProgramClock(keep);
}

void FrmSplash::endProgram(int code) {
    m_ended = true;
    m_exitCode = code;
    // Stopping Timer1 keeps the connect stage from running after the program has been told to end.
    Timer1->stop();
    emit programEnded(code);
}

int FrmSplash::run(FrmSplash* splash) {
    // An exit request without a running loop would also stop every local loop after it.
    if (!splash->Form_Load())
        return splash->exitCode();
    connect(splash, &FrmSplash::programEnded, QCoreApplication::instance(),
            [](int code) { QCoreApplication::exit(code); });
    return QCoreApplication::exec();
}

bool FrmSplash::Form_Load() {
    if (!m_sequence->load())
        return false;
    Timer1->start();
    return true;
}

// The label changes before the connection attempt; when connectAndSetClock returns false, the
// method returns with the splash still shown.
void FrmSplash::Timer1_Timer() {
    Label1->setText(QStringLiteral("DataBase에 연결중입니다. 잠시 기다려 주십시요."));
    Timer1->stop();
    if (!m_sequence->connectAndSetClock())
        return;
    // close hides the splash before the board opens, and deleteLater frees it only once control is
    // back in the event loop, so the opener runs while this object still exists.
    close();
    if (m_openBoard)
        m_openBoard();
    deleteLater();
}

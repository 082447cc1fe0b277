/*
 * Records each message box or message dialog as it opens. An application-wide event filter sees
 * every non-spontaneous Show of a window, and opened reads the shown text. It queues that text
 * flattened for consume and prints one tab-separated line when an out callback is set. The filter
 * is installed at construction and removed at destruction.
 */
#include "ui/replay/replaymessages.h"

#include "ui/common/msgdialog.h"
#include "ui/replay/replayhit.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>

ReplayMessageObserver::ReplayMessageObserver(ReplayOutput output, QObject* parent)
    : QObject(parent), m_output(std::move(output)) {
    qApp->installEventFilter(this);
}

ReplayMessageObserver::~ReplayMessageObserver() {
    // The filter is removed only while the application object still exists.
    if (qApp)
        qApp->removeEventFilter(this);
}

bool ReplayMessageObserver::consume(const QString& text) {
    for (const QString& shown : m_pending) {
        if (shown.contains(text)) {
            // A match clears every pending text, not just the matching one, so an earlier
            // unmatched message cannot satisfy a later step.
            m_pending.clear();
            return true;
        }
    }
    return false;
}

bool ReplayMessageObserver::eventFilter(QObject* watched, QEvent* event) {
    // A window's own show, not the window system showing it again.
    if (event->type() == QEvent::Show && !event->spontaneous() && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        if (w->isWindow())
            opened(w);
    }
    return false;
}

void ReplayMessageObserver::opened(QWidget* window) {
    QString text;
    if (const auto* box = qobject_cast<QMessageBox*>(window))
        text = box->text();
    else if (const auto* dialog = qobject_cast<MsgDialog*>(window))
        text = dialog->Lb_msg->text();
    else
        return;
    text = ReplayHit::flatten(text);
    m_pending << text;
    if (m_output.out)
        m_output.out(QStringLiteral("message\t") + ReplayHit::flatten(window->objectName()) +
                     QLatin1Char('\t') + ReplayHit::flatten(window->windowTitle()) +
                     QLatin1Char('\t') + text);
}

#pragma once

#include <QByteArray>
#include <QString>

// One synchronous GET: whether an answer came (not when no server or a time-out), its HTTP
// status, its body and, when none came, why. Pending events run while it waits.
struct WebAnswer {
    bool answered = false;
    int status = 0;
    QByteArray body;
    QString error;
};
WebAnswer fetchWeb(const QString& url, int timeoutMs);

// One synchronous fetch of a web document as text. ok is false only when no answer came;
// an error page is text too.
QString fetchWebText(const QString& url, int timeoutMs, bool* ok);

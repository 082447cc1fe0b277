/*
 * Runs one GET to completion with its own network manager and a local event loop, then reads the
 * HTTP status, body and error text from the reply. fetchWebText wraps it and returns the body as
 * UTF-8 text.
 */
#include "core/webtext.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

WebAnswer fetchWeb(const QString& url, int timeoutMs) {
    QNetworkAccessManager net;
    QNetworkRequest request{QUrl(url)};
    request.setTransferTimeout(timeoutMs);
    QNetworkReply* reply = net.get(request);
    if (reply->isRunning()) {
        QEventLoop wait;
        QObject::connect(reply, &QNetworkReply::finished, &wait, &QEventLoop::quit);
        wait.exec();
    }
    WebAnswer answer;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // An answer counts as received only if a status attribute is present. So an error status such
    // as 404 is still answered, while a refused connection or a time-out is not.
    answer.answered = status.isValid();
    answer.status = status.toInt();
    answer.body = reply->readAll();
    if (!answer.answered)
        answer.error = reply->errorString();
    reply->deleteLater();
    return answer;
}

QString fetchWebText(const QString& url, int timeoutMs, bool* ok) {
    const WebAnswer answer = fetchWeb(url, timeoutMs);
    *ok = answer.answered;
    return answer.answered ? QString::fromUtf8(answer.body) : QString();
}

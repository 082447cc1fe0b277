/*
 * Reports failures, quotes values for statement text and shows information messages. gfERR_LOG
 * closes the shared result and runs the reconnect hook when the connection is closed. It then
 * shows a non-empty message, clears the busy pointer and appends a record to the month's log file.
 * The record is built by errLogRecord and written in the system encoding.
 */
#include "core/modfn.h"

#include "core/modbas.h"
#include "core/notifier.h"
#include "core/platform/apppaths.h"
#include "core/platform/clock.h"
#include "core/platform/textcodec.h"

#include <QFile>

namespace {
const QString kCrLf = QStringLiteral("\r\n");
// Stays null until setErrLogReconnectHook is called; until then gfERR_LOG offers no reconnect.
ReconnectHook g_reconnectHook = nullptr;
} // namespace

void setErrLogReconnectHook(ReconnectHook hook) {
    g_reconnectHook = hook;
}

QString gfSQL_STR(const QVariant& value) {
    if (value.isNull())
        return QString();
    QString text = value.toString();
    // Example: O'Neil becomes O''Neil.
    text.replace(QLatin1Char('\''), QStringLiteral("''"));
    return text;
}

void gfMSG_INFO(const QString& text) {
    Notifier::current().message(Notifier::Icon::Information, QStringLiteral("알림"), text);
}

QString errLogRecord(const DbError& err, const QString& message, const QString& location,
                     const QDateTime& at) {
    QString record;
    // A zero error number, as with moddb's count mismatch, writes only the location line. With an
    // empty location as well, the record is empty and only the trailing line break reaches the
    // file.
    if (err.number != 0) {
        record = QLatin1Char('[') + at.toString(QStringLiteral("yyyy년MM월dd일 HH시mm분ss초")) +
                 QLatin1Char(']') + kCrLf + QStringLiteral("ERR NO(") +
                 QString::number(err.number) + QStringLiteral(") : ") + err.description +
                 QStringLiteral("     ");
    }
    if (!location.trimmed().isEmpty()) {
        if (!record.trimmed().isEmpty())
            record += kCrLf;
        record += QStringLiteral("ERR LOCATION : ") + location + QStringLiteral(" / ") + message +
                  kCrLf + kCrLf;
    }
    return record;
}

QString errLogFile(const QDateTime& at) {
    // The yyyyMM pattern puts every record of one month into one file.
    return AppPaths::file(at.toString(QStringLiteral("yyyyMM")) + QStringLiteral(".err"));
}

void gfERR_LOG(const DbError& err, const QString& message, const QString& location) {
    gRs.close();
    if (gConClosed() && g_reconnectHook)
        g_reconnectHook();
    if (!message.isEmpty())
        Notifier::current().message(Notifier::Icon::None, appTitle(), message);
    Notifier::current().setBusy(false);
    appendErrLog(err, message, location);
}

void appendErrLog(const DbError& err, const QString& message, const QString& location) {
    const QDateTime now = Clock::now();
    QFile f(errLogFile(now));
    // A log that cannot be opened or written loses this record silently.
    if (f.open(QIODevice::WriteOnly | QIODevice::Append))
        f.write(TextCodec::toSystem(errLogRecord(err, message, location, now) + kCrLf));
}

/*
 * Start-up without a window, in two calls. load() takes the single-instance lock, installs the
 * reconnect hook, writes and reads conf.ini, refreshes the picture and checks the version.
 * connectAndSetClock() then opens the database and takes the clock from the server. Each early end
 * passes through end(), which sets m_ended and m_exitCode before emitting ended, so a caller can
 * read isEnded and exitCode after a false return.
 */
#include "core/startup/startupsequence.h"

#include "core/download.h"
#include "core/localsettings.h"
#include "core/modbas.h"
#include "core/moddb.h"
#include "core/modfn.h"
#include "core/modini.h"
#include "core/notifier.h"
#include "core/platform/apppaths.h"
#include "core/platform/clock.h"
#include "core/platform/singleinstance.h"
#include "core/platform/systemservices.h"
#include "core/sqltext.h"
#include "core/webtext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {
constexpr int kWebTimeoutMs = 30000;

// Trailing slashes are stripped from the base, because every path passed in already begins with
// "/".
QString webPath(const QString& path) {
    QString base = LocalSettings::current().webServer.trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + path;
}
} // namespace

StartupSequence::StartupSequence(SingleInstance* instance, DownLoad* download, QObject* parent)
    : QObject(parent), m_instance(instance), m_download(download) {}

double StartupSequence::leadingNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?(\\d+(\\.\\d*)?|\\.\\d+))"));
    const QRegularExpressionMatch m = number.match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

// A missing file returns an empty version with readable left true, which versionCheck then treats
// as outdated.
QString StartupSequence::readLocalVersion(const QString& file, bool* readable) {
    *readable = true;
    if (!QFile::exists(file))
        return QString();
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *readable = false;
        return QString();
    }
    const QString firstLine = QString::fromLocal8Bit(f.readLine()).remove(QLatin1Char('\n'));
    return firstLine.section(QLatin1Char(','), 0, 0).trimmed();
}

QString StartupSequence::clockStatement() {
    // SqlText's default form puts a line feed before each line, so the text starts "\nselect" and
    // has its two columns on separate lines.
    return SqlText()
        .lines({"select convert(char(10),getdate(),120) As SDATE,",
                "convert(char(8),getdate(),114) as STIME"})
        .text();
}

void StartupSequence::end(int code) {
    m_ended = true;
    m_exitCode = code;
    emit ended(code);
}

void StartupSequence::failAndEnd() {
    Notifier::current().message(
        Notifier::Icon::Critical, QStringLiteral("에러"),
        QStringLiteral("서버에 접속할 수 없습니다. 확인하여 주시기 바랍니다.\r\n"
                       "시스템을 종료합니다."));
    end(1);
}

bool StartupSequence::load() {
    if (m_instance && !m_instance->acquire()) {
        Notifier::current().message(Notifier::Icon::Information, QStringLiteral("알림"),
                                    QStringLiteral("이미 실행중입니다."));
        end(1);
        return false;
    }
    // A closed connection found by the error reporter offers to reconnect from here on.
    setErrLogReconnectHook(&gfDB_RECONNECT);
    gfINI_WRITE_DEFAULTS();
    gfINI_READ();
    // load() starts nothing after the check; the caller chooses when to call connectAndSetClock.
    return versionCheck();
}

void StartupSequence::refreshPicture() {
    m_download->setUrl(webPath(QStringLiteral("/PLX/no_photo.gif")));
    m_download->GetFileInformation();
    if (m_download->FileSize() > 0) {
        QDir(AppPaths::programFolder()).mkpath(QStringLiteral("img"));
        m_download->setSaveLocation(AppPaths::file(QStringLiteral("img/no_photo.gif")));
    }
    m_download->DownLoadFile();
    QCoreApplication::processEvents();
}

bool StartupSequence::versionCheck() {
    bool readable = true;
    const QString local =
        readLocalVersion(AppPaths::file(QStringLiteral("Report_TALVEN_Version.txt")), &readable);
    if (!readable) {
        failAndEnd();
        return false;
    }
    refreshPicture();
    bool answered = false;
    const QString web = fetchWebText(webPath(QStringLiteral("/TALVEN/Report_TALVEN_Version.txt")),
                                     kWebTimeoutMs, &answered);
    if (!answered) {
        failAndEnd();
        return false;
    }
    // An empty local version, or a lower leading number than the web one, starts the updater:
    // "1.9" against "2.0" updates, and equal numbers go on.
    if (local.isEmpty() || leadingNumber(local) < leadingNumber(web)) {
        SystemServices::current().startDetached(AppPaths::file(LocalSettings::current().updater));
        end(1);
        return false;
    }
    return true;
}

void StartupSequence::setClockFromServer() {
    if (m_keepClock)
        return;
    // SDATE must parse as yyyy-MM-dd and STIME as HH:mm:ss. If either fails, the QDateTime is
    // invalid and the method returns without touching either clock.
    const QDateTime server(
        QDate::fromString(gRs->field(QStringLiteral("SDATE")).toString().trimmed(),
                          QStringLiteral("yyyy-MM-dd")),
        QTime::fromString(gRs->field(QStringLiteral("STIME")).toString().trimmed(),
                          QStringLiteral("HH:mm:ss")));
    if (!server.isValid())
        return;
    if (LocalSettings::current().setClock) {
        QString reason;
        if (SystemServices::current().setLocalTime(server, &reason))
            return;
        // Start-up goes on with the machine clock; plant IT finds the refusal in the log.
        gfERR_LOG(DbError::make(1, QStringLiteral("clock not set: ") + reason), QString(),
                  QStringLiteral("FrmSplash"));
    }
    // Without the machine clock, the program's own clock follows the server.
    Clock::setRunningFrom(server);
}

bool StartupSequence::connectAndSetClock() {
    if (!gfDB_OPEN()) {
        failAndEnd();
        return false;
    }
    gsSQL = clockStatement();
    // A failed clock query still returns true, because only a failed connection ends start-up
    // here. gRs.close() runs in both cases.
    if (gfOPEN_QUERY(gsSQL, false))
        setClockFromServer();
    gRs.close();
    return true;
}

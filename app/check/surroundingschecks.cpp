/*
 * Checks what the program uses around the terminal. That covers the machines B_EQUIPMENT assigns
 * to this PC's IP address, two files on the configured web server, the picture folder for that
 * address, the label serial port when one is set, and whether the program folder can be written as
 * the error log folder. Each of these adds one line, so a terminal with no label port gets one
 * line fewer.
 */
#include "app/check/surroundingschecks.h"

#include "core/data/connection.h"
#include "core/localsettings.h"
#include "core/modip.h"
#include "core/platform/apppaths.h"
#include "core/sqltext.h"
#include "core/webtext.h"
#include "domain/boards/picturefiles.h"

#include <QFileInfo>
#include <QSerialPort>
#include <QStringList>

namespace {

constexpr int kWebTimeoutMs = 10000;

// A GET of the url: empty when it answered 200 with a body, else why not.
QString fetchFault(const QString& url) {
    // A fetch passes only with status 200 and a non-empty body: 200 with an empty body fails as
    // 'empty', and a 404 fails as 'HTTP 404'.
    const WebAnswer answer = fetchWeb(url, kWebTimeoutMs);
    if (!answer.answered)
        return QStringLiteral("no answer: ") + answer.error;
    if (answer.status != 200)
        return QStringLiteral("HTTP %1").arg(answer.status);
    return answer.body.isEmpty() ? QStringLiteral("empty") : QString();
}

QString webPath(const QString& path) {
    QString base = LocalSettings::current().webServer.trimmed();
    // Trailing slashes are dropped because every path starts with one, so a base ending in '/' or
    // '//' joins '/PLX/no_photo.gif' with a single slash.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + path;
}

CheckLine machines(Connection* con, const QString& ip) {
    Recordset rs;
    DbError e;
    const QString text = SqlText()
                             .line("select equipment_code, equipment_name from B_EQUIPMENT")
                             .quoted("where ipaddress = '", ip, "' order by equipment_code")
                             .joined();
    const QString what = QStringLiteral("machines of %1").arg(ip);
    if (!con->select(text, &rs, &e))
        return CheckLine::fail(what,
                               QStringLiteral("error %1: %2").arg(e.number).arg(e.description));
    // No row is a warning, not a failure: the database answered, but no machine is assigned to
    // this address.
    if (rs.rowCount() == 0)
        return CheckLine::warn(
            what, QStringLiteral("none in B_EQUIPMENT: the work order list will be empty"));
    QStringList names;
    for (int r = 0; r < rs.rowCount(); ++r)
        names << rs.value(r, 0).toString().trimmed() + QLatin1Char(' ') +
                     rs.value(r, 1).toString().trimmed();
    return CheckLine::ok(what, names.join(QStringLiteral(", ")));
}

CheckLine labelPort(const QString& name) {
    QSerialPort port;
    port.setPortName(name);
    const QString what = QStringLiteral("label port ") + name;
    // The port is opened read-write and closed at once, which shows it can be opened; nothing is
    // written to it.
    if (!port.open(QIODevice::ReadWrite))
        return CheckLine::fail(what, port.errorString());
    port.close();
    return CheckLine::ok(what);
}

} // namespace

void checkSurroundings(Connection* con, QList<CheckLine>* lines) {
    const LocalSettings& s = LocalSettings::current();
    const QString ip = gfGET_LOCAL_IP();
    *lines << machines(con, ip);

    for (const QString& path : {QStringLiteral("/TALVEN/Report_TALVEN_Version.txt"),
                                QStringLiteral("/PLX/no_photo.gif")}) {
        const QString url = webPath(path);
        const QString fault = fetchFault(url);
        *lines << (fault.isEmpty() ? CheckLine::ok(QStringLiteral("web ") + url)
                                   : CheckLine::fail(QStringLiteral("web ") + url, fault));
    }

    const QString pictures = PictureFiles::folder(ip);
    const QFileInfo pictureInfo(pictures);
    *lines << (pictureInfo.isDir() && pictureInfo.isReadable()
                   ? CheckLine::ok(QStringLiteral("picture folder ") + pictures)
                   : CheckLine::fail(QStringLiteral("picture folder ") + pictures,
                                     QStringLiteral("cannot be read")));

    // An empty or blank setting means there is no label port, so no line is added.
    if (!s.labelPort.trimmed().isEmpty())
        *lines << labelPort(s.labelPort.trimmed());

    // The program folder is checked as the error log folder and must be a directory that can be
    // written.
    const QString logFolder = AppPaths::programFolder();
    const QFileInfo logInfo(logFolder);
    *lines << (logInfo.isDir() && logInfo.isWritable()
                   ? CheckLine::ok(QStringLiteral("error log folder ") + logFolder)
                   : CheckLine::fail(QStringLiteral("error log folder ") + logFolder,
                                     QStringLiteral("cannot be written to")));
}

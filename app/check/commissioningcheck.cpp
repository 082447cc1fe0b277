#include "app/check/commissioningcheck.h"

#include "core/data/sqliteconnection.h"
#include "core/embeddeddialect.h"
#include "core/localsettings.h"
#include "core/modbas.h"
#include "core/moddb.h"
#include "core/modini.h"
#include "core/modip.h"
#include "core/platform/apppaths.h"
#include "core/platform/clock.h"
#include "core/sqltext.h"
#include "core/startup/startupsequence.h"
#include "core/tsql/tsqldialect.h"
#include "db/dbscripts.h"
#include "domain/boards/picturefiles.h"

#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSerialPort>
#include <QSet>

#include <sqlite3.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int kConnectTimeoutSeconds = 15;
constexpr int kWebTimeoutMs = 10000;
constexpr qint64 kClockToleranceSeconds = 60;

// How the program reads a column's values.
enum class ReadKind { Text, Whole, Decimal, Date, Unknown };

QString kindName(ReadKind k) {
    switch (k) {
    case ReadKind::Text:
        return QStringLiteral("text");
    case ReadKind::Whole:
        return QStringLiteral("whole number");
    case ReadKind::Decimal:
        return QStringLiteral("decimal");
    case ReadKind::Date:
        return QStringLiteral("date");
    case ReadKind::Unknown:
        break;
    }
    return QStringLiteral("unknown type");
}

// The kind of a declared type, T-SQL or as the embedded file keeps it ("varchar(20)").
ReadKind kindOf(const QString& declared) {
    const QString t = declared.section(QLatin1Char('('), 0, 0).trimmed().toLower();
    static const QSet<QString> text{QStringLiteral("char"),  QStringLiteral("varchar"),
                                    QStringLiteral("nchar"), QStringLiteral("nvarchar"),
                                    QStringLiteral("text"),  QStringLiteral("ntext")};
    static const QSet<QString> whole{QStringLiteral("int"),     QStringLiteral("integer"),
                                     QStringLiteral("bigint"),  QStringLiteral("smallint"),
                                     QStringLiteral("tinyint"), QStringLiteral("bit")};
    static const QSet<QString> decimal{QStringLiteral("numeric"), QStringLiteral("decimal"),
                                       QStringLiteral("money"),   QStringLiteral("smallmoney"),
                                       QStringLiteral("float"),   QStringLiteral("real")};
    static const QSet<QString> date{QStringLiteral("datetime"), QStringLiteral("smalldatetime"),
                                    QStringLiteral("date"), QStringLiteral("datetime2")};
    if (text.contains(t))
        return ReadKind::Text;
    if (whole.contains(t))
        return ReadKind::Whole;
    if (decimal.contains(t))
        return ReadKind::Decimal;
    if (date.contains(t))
        return ReadKind::Date;
    return ReadKind::Unknown;
}

struct CatalogueColumn {
    QString name;
    ReadKind kind;
};
struct CatalogueTable {
    QString name;
    QList<CatalogueColumn> columns;
};

// The tables and columns of the plant schema's creation script.
QList<CatalogueTable> schemaCatalogue() {
    QList<CatalogueTable> tables;
    static const QRegularExpression create(QStringLiteral("CREATE TABLE (\\w+) \\((.*?)\\n\\);"),
                                           QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression column(QStringLiteral("^(\\w+)\\s+(\\w+)"));
    auto it = create.globalMatch(DbScripts::schema());
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        CatalogueTable t{m.captured(1), {}};
        for (const QString& raw : m.captured(2).split(QLatin1Char('\n'))) {
            const QString line = raw.trimmed();
            const QString first = line.section(QLatin1Char(' '), 0, 0).toUpper();
            if (line.isEmpty() || line.startsWith(QLatin1String("--")) ||
                first == QLatin1String("CONSTRAINT") || first == QLatin1String("PRIMARY") ||
                first == QLatin1String("UNIQUE"))
                continue;
            const QRegularExpressionMatch c = column.match(line);
            if (c.hasMatch())
                t.columns << CatalogueColumn{c.captured(1), kindOf(c.captured(2))};
        }
        tables << t;
    }
    return tables;
}

CheckLine ok(const QString& what, const QString& why = QString()) {
    return {CheckLine::Level::Ok, what, why};
}
CheckLine warn(const QString& what, const QString& why) {
    return {CheckLine::Level::Warn, what, why};
}
CheckLine fail(const QString& what, const QString& why) {
    return {CheckLine::Level::Fail, what, why};
}

QString errorText(const DbError& e) {
    return QStringLiteral("error %1: %2").arg(e.number).arg(e.description);
}

// The embedded backend, read through its own handle: the catalogue, prepared statements
// never stepped, and a write lock taken and given back.
class EmbeddedChecks {
public:
    EmbeddedChecks(SqliteConnection* con, QList<CheckLine>* lines) : m_con(con), m_lines(lines) {}

    void schema() {
        for (const CatalogueTable& t : schemaCatalogue()) {
            const QHash<QString, QString> found = columnsOf(t.name);
            if (found.isEmpty()) {
                *m_lines << fail(QStringLiteral("schema ") + t.name,
                                 QStringLiteral("table missing"));
                continue;
            }
            QStringList faults;
            for (const CatalogueColumn& c : t.columns) {
                const auto it = found.constFind(c.name.toLower());
                if (it == found.constEnd())
                    faults << QStringLiteral("column %1 missing").arg(c.name);
                else if (kindOf(*it) != c.kind)
                    faults << QStringLiteral("column %1 is %2 (%3), the program reads %4")
                                  .arg(c.name, kindName(kindOf(*it)), *it, kindName(c.kind));
            }
            *m_lines << (faults.isEmpty() ? ok(QStringLiteral("schema ") + t.name)
                                          : fail(QStringLiteral("schema ") + t.name,
                                                 faults.join(QStringLiteral("; "))));
        }
    }

    void statements(const QList<SampleStatement>& samples) {
        auto* dialect = dynamic_cast<TsqlDialect*>(embeddedDialect().get());
        for (const SampleStatement& s : samples) {
            const QString what = QStringLiteral("statement ") + QString::fromLatin1(s.name);
            QString sqlite;
            DbError e;
            if (!dialect || !dialect->translate(m_con->handle(), s.build(), &sqlite, &e)) {
                *m_lines << fail(what, errorText(e));
                continue;
            }
            const QString fault = prepareEach(sqlite);
            static const QRegularExpression globalTemp(
                QStringLiteral("no such table: mes_tempdb\\.(##\\w+)"));
            const QRegularExpressionMatch temp = globalTemp.match(fault);
            if (temp.hasMatch())
                *m_lines << ok(what, QStringLiteral("not checkable: %1 is made by another program")
                                         .arg(temp.captured(1)));
            else
                *m_lines << (fault.isEmpty() ? ok(what) : fail(what, fault));
        }
    }

    void rights() {
        const QString file = m_con->file();
        // A file marked read-only fails even for an account that could write it anyway.
        const QFileInfo info(file);
        if (!info.isWritable() || !info.permission(QFile::WriteOwner) ||
            sqlite3_db_readonly(m_con->handle(), "main") == 1) {
            *m_lines << fail(QStringLiteral("rights"),
                             QStringLiteral("%1 cannot be opened for writing").arg(file));
            return;
        }
        char* message = nullptr;
        if (sqlite3_exec(m_con->handle(), "BEGIN IMMEDIATE", nullptr, nullptr, &message) !=
            SQLITE_OK) {
            const QString why = QString::fromUtf8(message);
            sqlite3_free(message);
            *m_lines << fail(QStringLiteral("rights"),
                             QStringLiteral("no write lock on %1: %2").arg(file, why));
            return;
        }
        sqlite3_exec(m_con->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        *m_lines << ok(QStringLiteral("rights"),
                       QStringLiteral("%1 opens for writing, a write lock is granted").arg(file));
    }

private:
    // Lower-case column name -> declared type; empty when the table is missing.
    QHash<QString, QString> columnsOf(const QString& table) {
        QHash<QString, QString> columns;
        sqlite3_stmt* st = nullptr;
        const QByteArray sql = "PRAGMA main.table_info(\"" + table.toUtf8() + "\")";
        if (sqlite3_prepare_v2(m_con->handle(), sql.constData(), -1, &st, nullptr) != SQLITE_OK)
            return columns;
        while (sqlite3_step(st) == SQLITE_ROW)
            columns.insert(
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)))
                    .toLower(),
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 2))));
        sqlite3_finalize(st);
        return columns;
    }

    // Prepares every statement of the text, steps none; the first failure's message.
    QString prepareEach(const QString& sqlite) {
        const QByteArray bytes = sqlite.toUtf8();
        const char* next = bytes.constData();
        while (next && *next) {
            sqlite3_stmt* st = nullptr;
            const char* tail = nullptr;
            const int rc = sqlite3_prepare_v2(m_con->handle(), next, -1, &st, &tail);
            sqlite3_finalize(st);
            if (rc != SQLITE_OK)
                return QStringLiteral("error %1: %2")
                    .arg(rc)
                    .arg(QString::fromUtf8(sqlite3_errmsg(m_con->handle())));
            if (tail == next)
                break;
            next = tail;
        }
        return {};
    }

    SqliteConnection* m_con;
    QList<CheckLine>* m_lines;
};

// A GET of the url: empty when it answered 200 with a body, else why not.
QString fetchFault(const QString& url) {
    QNetworkAccessManager net;
    QNetworkRequest request{QUrl(url)};
    request.setTransferTimeout(kWebTimeoutMs);
    QNetworkReply* reply = net.get(request);
    if (reply->isRunning()) {
        QEventLoop wait;
        QObject::connect(reply, &QNetworkReply::finished, &wait, &QEventLoop::quit);
        wait.exec();
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QByteArray body = reply->readAll();
    QString fault;
    if (!status.isValid())
        fault = QStringLiteral("no answer: ") + reply->errorString();
    else if (status.toInt() != 200)
        fault = QStringLiteral("HTTP %1").arg(status.toInt());
    else if (body.isEmpty())
        fault = QStringLiteral("empty");
    delete reply;
    return fault;
}

QString webPath(const QString& path) {
    QString base = LocalSettings::current().webServer.trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + path;
}

void connectionChecks(Connection* con, QList<CheckLine>* lines) {
    const LocalSettings& s = LocalSettings::current();
    if (auto* file = dynamic_cast<SqliteConnection*>(con))
        *lines << ok(QStringLiteral("connection"),
                     QStringLiteral("embedded SQLite %1, database %2 (%3)")
                         .arg(QString::fromLatin1(sqlite3_libversion()), gsDB_NAME, file->file()));
    else
        *lines << ok(QStringLiteral("connection"),
                     QStringLiteral("driver %1, server %2, database %3")
                         .arg(s.odbcDriver, gsDB_SERVER, gsDB_NAME));
    Recordset rs;
    DbError e;
    if (!con->select(StartupSequence::clockStatement(), &rs, &e) || rs.rowCount() < 1) {
        *lines << fail(QStringLiteral("server clock"), errorText(e));
        return;
    }
    const QDateTime server(
        QDate::fromString(rs.value(0, 0).toString().trimmed(), QStringLiteral("yyyy-MM-dd")),
        QTime::fromString(rs.value(0, 1).toString().trimmed(), QStringLiteral("HH:mm:ss")));
    const qint64 apart = qAbs(server.secsTo(Clock::now()));
    const QString why = QStringLiteral("server %1, %2 s from this PC")
                            .arg(server.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                            .arg(apart);
    *lines << (server.isValid() && apart <= kClockToleranceSeconds
                   ? ok(QStringLiteral("server clock"), why)
                   : warn(QStringLiteral("server clock"), why));
}

void surroundings(Connection* con, QList<CheckLine>* lines) {
    const LocalSettings& s = LocalSettings::current();
    const QString ip = gfGET_LOCAL_IP();
    Recordset rs;
    DbError e;
    const QString machines = SqlText()
                                 .line("select equipment_code, equipment_name from B_EQUIPMENT")
                                 .quoted("where ipaddress = '", ip, "' order by equipment_code")
                                 .joined();
    const QString what = QStringLiteral("machines of %1").arg(ip);
    if (!con->select(machines, &rs, &e)) {
        *lines << fail(what, errorText(e));
    } else if (rs.rowCount() == 0) {
        *lines << warn(what,
                       QStringLiteral("none in B_EQUIPMENT: the work order list will be empty"));
    } else {
        QStringList names;
        for (int r = 0; r < rs.rowCount(); ++r)
            names << rs.value(r, 0).toString().trimmed() + QLatin1Char(' ') +
                         rs.value(r, 1).toString().trimmed();
        *lines << ok(what, names.join(QStringLiteral(", ")));
    }

    for (const QString& path : {QStringLiteral("/TALVEN/Report_TALVEN_Version.txt"),
                                QStringLiteral("/PLX/no_photo.gif")}) {
        const QString url = webPath(path);
        const QString fault = fetchFault(url);
        *lines << (fault.isEmpty() ? ok(QStringLiteral("web ") + url)
                                   : fail(QStringLiteral("web ") + url, fault));
    }

    const QString pictures = PictureFiles::folder(ip);
    const QFileInfo pictureInfo(pictures);
    *lines << (pictureInfo.isDir() && pictureInfo.isReadable()
                   ? ok(QStringLiteral("picture folder ") + pictures)
                   : fail(QStringLiteral("picture folder ") + pictures,
                          QStringLiteral("cannot be read")));

    if (!s.labelPort.trimmed().isEmpty()) {
        QSerialPort port;
        port.setPortName(s.labelPort.trimmed());
        const QString portWhat = QStringLiteral("label port ") + s.labelPort.trimmed();
        if (port.open(QIODevice::ReadWrite)) {
            port.close();
            *lines << ok(portWhat);
        } else {
            *lines << fail(portWhat, port.errorString());
        }
    }

    const QString logFolder = AppPaths::programFolder();
    const QFileInfo logInfo(logFolder);
    *lines << (logInfo.isDir() && logInfo.isWritable()
                   ? ok(QStringLiteral("error log folder ") + logFolder)
                   : fail(QStringLiteral("error log folder ") + logFolder,
                          QStringLiteral("cannot be written to")));
}

void print(FILE* to, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), to);
    std::fflush(to);
}

// What start-up would stop on before connecting: a file or key that cannot be read.
QString configurationFault() {
    const QString ini = gfINI_PATH();
    const QFileInfo info(ini);
    if (info.exists() && !info.isReadable())
        return QStringLiteral("cannot read %1").arg(ini);
    gfINI_READ_AS_STARTED();
    if (gsDB_NAME.isEmpty() || gsDB_NAME == QLatin1String("None"))
        return QStringLiteral("%1: key DBNAME of [DB_SETTING] is missing").arg(ini);
    const QString backend = LocalSettings::current().backend.trimmed().toLower();
    if (backend != QLatin1String("sqlite") && backend != QLatin1String("odbc"))
        return QStringLiteral("%1: key Backend of [LOCAL_SETTING] is '%2', not sqlite or odbc")
            .arg(ini, LocalSettings::current().backend);
    return {};
}

} // namespace

QString CheckLine::text() const {
    const char* tag = level == Level::Ok ? "ok  " : level == Level::Warn ? "warn" : "FAIL";
    return QString::fromLatin1(tag) + QLatin1Char(' ') + what +
           (why.isEmpty() ? QString() : QStringLiteral(": ") + why);
}

int CheckReport::exitCode() const {
    if (unreachable)
        return 2;
    return find(CheckLine::Level::Fail).isEmpty() ? 0 : 1;
}

QString CheckReport::text() const {
    QString out;
    for (const CheckLine& l : lines)
        out += l.text() + QLatin1Char('\n');
    return out;
}

QByteArray CheckReport::json() const {
    QJsonArray checks;
    for (const CheckLine& l : lines)
        checks.append(QJsonObject{{QStringLiteral("result"),
                                   l.level == CheckLine::Level::Ok     ? QStringLiteral("ok")
                                   : l.level == CheckLine::Level::Warn ? QStringLiteral("warn")
                                                                       : QStringLiteral("FAIL")},
                                  {QStringLiteral("what"), l.what},
                                  {QStringLiteral("why"), l.why}});
    return QJsonDocument(QJsonObject{{QStringLiteral("exit"), exitCode()},
                                     {QStringLiteral("checks"), checks}})
        .toJson();
}

QList<CheckLine> CheckReport::find(CheckLine::Level level, const QString& whatPrefix) const {
    QList<CheckLine> found;
    for (const CheckLine& l : lines)
        if (l.level == level && l.what.startsWith(whatPrefix))
            found << l;
    return found;
}

CheckReport runCommissioningCheck(const QList<SampleStatement>& samples) {
    CheckReport report;
    std::unique_ptr<Connection> con = gfNEW_CONNECTION();
    con->setConnectionTimeout(kConnectTimeoutSeconds);
    if (con->connectionString().isEmpty())
        con->setConnectionString(gfCONNECTION_STRING());
    DbError e;
    if (!con->open(&e) || !con->setDefaultDatabase(gsDB_NAME, &e)) {
        report.lines << fail(QStringLiteral("connection"), errorText(e));
        report.unreachable = true;
        return report;
    }
    connectionChecks(con.get(), &report.lines);
    if (auto* file = dynamic_cast<SqliteConnection*>(con.get())) {
        EmbeddedChecks embedded(file, &report.lines);
        embedded.schema();
        embedded.statements(samples);
        embedded.rights();
    } else {
        report.lines << warn(QStringLiteral("schema, statements, rights"),
                             QStringLiteral("checked on the embedded backend only"));
    }
    surroundings(con.get(), &report.lines);
    con->close();
    return report;
}

int commissioningCheckMain(const QString& jsonFile) {
    CheckReport report;
    const QString fault = configurationFault();
    if (!fault.isEmpty()) {
        report.lines << fail(QStringLiteral("configuration"), fault);
        report.unreachable = true;
    } else {
        report = runCommissioningCheck();
    }
    print(stdout, report.text());
    if (!jsonFile.isEmpty()) {
        QFile f(jsonFile);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(report.json()) < 0) {
            print(stderr, QStringLiteral("Report_TALVEN: cannot write %1\n").arg(jsonFile));
            return 2;
        }
    }
    return report.exitCode();
}

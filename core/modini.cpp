/*
 * Reads conf.ini into the connection and transfer globals and into LocalSettings. A table holds
 * built-in values for eight keys. gfINI_WRITE_DEFAULTS writes those values into the file.
 * gfINI_READ_AS_STARTED sets g_readAsWritten around gfINI_READ, so readKey returns the table's
 * values for those keys instead of the file's. It does this only when start-up's writes could have
 * reached the file. The flag is cleared again before it returns.
 */
#include "core/modini.h"

#include "core/inifile.h"
#include "core/localsettings.h"
#include "core/modbas.h"
#include "core/platform/apppaths.h"
#include "core/platform/builddefaults.h"

#include <QFileInfo>
#include <QList>

namespace {
const QString kDb = QStringLiteral("DB_SETTING");
const QString kFtp = QStringLiteral("FTP_SETTING");
const QString kWork = QStringLiteral("WORK_INFO");
const QString kLocal = QStringLiteral("LOCAL_SETTING");
const QString kNone = QStringLiteral("None");

struct IniDefault {
    QString section;
    QString key;
    QString value;
};

// The built-in values of the eight keys start-up rewrites.
const QList<IniDefault>& iniDefaults() {
    // The host macros are joined to their ports with a comma by string-literal concatenation. The
    // list is built once, on first use.
    static const QList<IniDefault> defaults{
        {kDb, QStringLiteral("DBNAME"), QStringLiteral("MES_TALVEN")},
        {kDb, QStringLiteral("DBUSER"), QStringLiteral("sa")},
        {kDb, QStringLiteral("DBPWD"), QStringLiteral("!417$dartel")},
        {kDb, QStringLiteral("IMIP"), QStringLiteral(MES_DB_HOST ",1433")},
        {kFtp, QStringLiteral("FTPServer"), QStringLiteral(MES_FTP_HOST ",13579")},
        {kFtp, QStringLiteral("FTPPort"), QStringLiteral("21")},
        {kFtp, QStringLiteral("FTPUser"), QStringLiteral("pelt")},
        {kFtp, QStringLiteral("FTPPass"), QStringLiteral("pelt")},
    };
    return defaults;
}

// While set, the eight keys read as the built-in values start-up would have written.
bool g_readAsWritten = false;

QString readKey(const IniFile& ini, const QString& section, const QString& key,
                const QString& def = QString()) {
    // While the flag is set, the table wins for its eight keys. Any other key, and every key when
    // the flag is clear, is read from the file with def as the fallback.
    if (g_readAsWritten)
        for (const IniDefault& d : iniDefaults())
            if (d.section == section && d.key == key)
                return d.value;
    return ini.read(section, key, def);
}

void readLocal(const IniFile& ini) {
    const LocalSettings d = LocalSettings::defaults();
    LocalSettings& s = LocalSettings::current();
    s.backend = readKey(ini, kLocal, QStringLiteral("Backend"), d.backend);
    s.dataFolder = readKey(ini, kLocal, QStringLiteral("DataFolder"), d.dataFolder);
    s.odbcDriver = readKey(ini, kLocal, QStringLiteral("OdbcDriver"), d.odbcDriver);
    s.webServer = readKey(ini, kLocal, QStringLiteral("WebServer"), d.webServer);
    s.localIp = readKey(ini, kLocal, QStringLiteral("LocalIp"), d.localIp);
    s.fileShare = readKey(ini, kLocal, QStringLiteral("FileShare"), d.fileShare);
    s.fileShareUser = readKey(ini, kLocal, QStringLiteral("FileShareUser"), d.fileShareUser);
    s.fileSharePass = readKey(ini, kLocal, QStringLiteral("FileSharePass"), d.fileSharePass);
    s.labelPort = readKey(ini, kLocal, QStringLiteral("LabelPort"), d.labelPort);
    s.pictureFolder = readKey(ini, kLocal, QStringLiteral("PictureFolder"), d.pictureFolder);
    s.traceFile = readKey(ini, kLocal, QStringLiteral("TraceFile"), d.traceFile);
    s.updater = readKey(ini, kLocal, QStringLiteral("Updater"), d.updater);
    // SetClock is read with no default, so an absent or empty key keeps the built-in setting; any
    // value other than "1" turns it off.
    const QString clock = readKey(ini, kLocal, QStringLiteral("SetClock"));
    s.setClock = clock.isEmpty() ? d.setClock : clock == QLatin1String("1");
}
} // namespace

QString gfINI_PATH() {
    return AppPaths::file(QStringLiteral("conf.ini"));
}

void gfINI_WRITE_DEFAULTS() {
    const IniFile ini(gfINI_PATH());
    // The result of each write is not examined: a read-only file keeps what it holds.
    for (const IniDefault& d : iniDefaults())
        ini.write(d.section, d.key, d.value);
}

void gfINI_READ() {
    const IniFile ini(gfINI_PATH());
    // A missing DBNAME or DBUSER reads as "None"; the other keys fall back to an empty string.
    gsDB_NAME = readKey(ini, kDb, QStringLiteral("DBNAME"), kNone);
    gsDB_USER = readKey(ini, kDb, QStringLiteral("DBUSER"), kNone);
    gsDB_PWD = readKey(ini, kDb, QStringLiteral("DBPWD"));
    gsCOM_GB = readKey(ini, kDb, QStringLiteral("COMGB"));
    gsWORK_CD = readKey(ini, kWork, QStringLiteral("WorkCd"));
    gsDB_SERVER = readKey(ini, kDb, QStringLiteral("IMIP"));
    gsFTP_SERVER = readKey(ini, kFtp, QStringLiteral("FTPServer"));
    // A port that is not a 32-bit number reads as 0; no operation uses it.
    bool ok = false;
    // Example: "21" gives 21, while "abc" or an empty value fails toInt and becomes 0.
    gnFTP_PORT = readKey(ini, kFtp, QStringLiteral("FTPPort")).toInt(&ok);
    if (!ok)
        gnFTP_PORT = 0;
    gsFTP_USER = readKey(ini, kFtp, QStringLiteral("FTPUser"));
    gsFTP_PASS = readKey(ini, kFtp, QStringLiteral("FTPPass"));
    readLocal(ini);
}

void gfINI_READ_AS_STARTED() {
    const QFileInfo file(gfINI_PATH());
    // Start-up's writes reach a writable file, or create a missing one in a writable folder.
    g_readAsWritten = file.exists() ? file.isWritable() : QFileInfo(file.path()).isWritable();
    gfINI_READ();
    // Cleared so that later gfINI_READ calls read the file again.
    g_readAsWritten = false;
}

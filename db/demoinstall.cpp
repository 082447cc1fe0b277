/*
 * Points the program at the given folder and switches the current local settings to the sqlite
 * backend, with a data folder inside that folder. It then creates the demo database there and, on
 * one connection, runs the schema script followed by the demo plant script for `today`.
 */
#include "db/demoinstall.h"

#include "core/data/sqliteconnection.h"
#include "core/embeddeddialect.h"
#include "core/localsettings.h"
#include "core/modbas.h"
#include "core/platform/apppaths.h"
#include "db/dbscripts.h"
#include "db/demoplant.h"

#include <QDir>

namespace DemoInstall {

QString intoProgramFolder(const QString& folder, QDate today, const QString& pictureFolder) {
    AppPaths::setProgramFolder(folder);
    LocalSettings& s = LocalSettings::current();
    s.backend = QStringLiteral("sqlite");
    s.dataFolder = QDir(folder).filePath(QStringLiteral("data"));
    if (!pictureFolder.isEmpty())
        s.pictureFolder = pictureFolder;
    QDir(folder).mkpath(QStringLiteral("data"));
    gsDB_NAME = QStringLiteral("demo");
    SqliteConnection c(QString(), QString(), embeddedDialect());
    c.setFile(SqliteConnection::fileFor(s.dataFolder, gsDB_NAME));
    c.setCreateIfMissing(true);
    DbError e;
    // The && chain stops at the first failed step and leaves that step's reason in e. If the
    // description is empty, a fixed message is returned instead.
    if (c.open(&e) && c.execute(DbScripts::schema(), nullptr, &e) &&
        c.execute(DemoPlant::sql(today, pictureFolder), nullptr, &e))
        return {};
    return e.description.isEmpty() ? QStringLiteral("the demo plant could not be created")
                                   : e.description;
}

} // namespace DemoInstall

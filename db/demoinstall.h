#pragma once

#include <QDate>
#include <QString>

// The demo plant as the program's database: a program folder with the embedded backend and
// database "demo" in its data folder, created from db/schema.sql and the demo plant of
// `today`. Sets the program folder, the local settings and gsDB_NAME as start-up would.
// Returns why it failed, or an empty text.
namespace DemoInstall {
QString intoProgramFolder(const QString& folder, QDate today, const QString& pictureFolder = {});
} // namespace DemoInstall

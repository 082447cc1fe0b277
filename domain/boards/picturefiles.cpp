/*
 * Finds product pictures: a folder chosen per platform, a part number's .jpg inside it, and a
 * fallback image. On Windows the folder is built from the given host; elsewhere the host is
 * ignored.
 */
#include "domain/boards/picturefiles.h"

#include "core/localsettings.h"
#include "core/platform/apppaths.h"

#include <QDir>

QString PictureFiles::folder(const QString& ip) {
#ifdef Q_OS_WIN
    return QStringLiteral("\\\\") + ip + QStringLiteral("\\c$\\img");
#else
    Q_UNUSED(ip);
    const QString folder = LocalSettings::current().pictureFolder;
    return folder.isEmpty() ? AppPaths::file(QStringLiteral("img")) : folder;
#endif
}

QString PictureFiles::file(const QString& folder, const QString& partNumber) {
    // A part number holding a separator, or equal to "..", could name a file outside the folder,
    // so it gets no file and the result is empty text.
    if (partNumber.isEmpty() || partNumber.contains(QLatin1Char('/')) ||
        partNumber.contains(QLatin1Char('\\')) || partNumber == QLatin1String(".."))
        return {};
    return folder + QDir::separator() + partNumber + QStringLiteral(".jpg");
}

QString PictureFiles::fallback() {
    return AppPaths::file(QStringLiteral("img/no_photo.gif"));
}

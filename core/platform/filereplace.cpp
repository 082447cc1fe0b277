/*
 * Replaces a file's bytes in two tiers: write() first fills a sibling "<path>.tmp", forces it to
 * disk and renames it over the target, and only when that fails rewrites an existing, writable
 * regular file in place. Both tiers go through writeWhole, so a short write or a failed flush
 * counts as failure.
 */
#include "core/platform/filereplace.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {
// flush only hands Qt's buffer to the operating system; _commit or fsync then makes it reach the
// disk before the rename publishes the new contents.
bool syncToDisk(QFile& f) {
    if (!f.flush())
        return false;
#ifdef Q_OS_WIN
    return _commit(f.handle()) == 0;
#else
    return ::fsync(f.handle()) == 0;
#endif
}

bool writeWhole(QFile& f, const QByteArray& bytes) {
    return f.write(bytes) == bytes.size() && syncToDisk(f);
}

// The file's permissions without anything for everyone else; a new file gets read and write
// for its owner and group.
QFileDevice::Permissions privatePermissions(const QString& path) {
    constexpr QFileDevice::Permissions others =
        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    if (QFile::exists(path))
        return QFile::permissions(path) & ~others;
    return QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
           QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::WriteGroup;
}

bool writeThroughTemporary(const QString& path, const QByteArray& bytes) {
    const QString tmp = FileReplace::temporaryPath(path);
    {
        QFile f(tmp);
        const QFileDevice::Permissions permissions = privatePermissions(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate, permissions))
            return false;
        // open() applies the permissions only when it creates the file, so setPermissions also
        // covers a .tmp that is already there.
        f.setPermissions(permissions);
        if (!writeWhole(f, bytes)) {
            f.close();
            QFile::remove(tmp);
            return false;
        }
    }
    // std::filesystem::rename replaces an existing target on every platform, QFile's does not.
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(tmp.toStdU16String()),
                            std::filesystem::path(path.toStdU16String()), ec);
    if (ec)
        QFile::remove(tmp);
    return !ec;
}

bool writeInPlace(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite))
        return false;
    // ReadWrite does not truncate, so resize cuts off the old tail when the new bytes are shorter:
    // 120 old bytes and 80 new ones leave 80.
    return writeWhole(f, bytes) && f.resize(bytes.size());
}
} // namespace

QString FileReplace::temporaryPath(const QString& path) {
    return path + QStringLiteral(".tmp");
}

bool FileReplace::write(const QString& path, const QByteArray& bytes) {
    if (writeThroughTemporary(path, bytes))
        return true;
    const QFileInfo info(path);
    // Only an existing, writable regular file is rewritten in place; a missing file gives false.
    return info.isFile() && info.isWritable() && writeInPlace(path, bytes);
}

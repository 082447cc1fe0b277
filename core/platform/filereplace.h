#pragma once

#include <QByteArray>
#include <QString>

// Replaces a file's contents: written to "<path>.tmp" beside it, flushed to disk and renamed
// over the file, so a power cut leaves the old or the new contents, never half of them.
// Where that temporary file cannot be made or renamed (a folder that only lets the file
// itself be written), an existing file is rewritten in place instead. The file is never left
// readable or writable by everyone (it may hold a login): a new one is read and write for its
// owner and group only, an existing one keeps its permissions less those for everyone else.
namespace FileReplace {
QString temporaryPath(const QString& path);
bool write(const QString& path, const QByteArray& bytes);
} // namespace FileReplace

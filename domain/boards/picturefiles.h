#pragma once

#include <QString>

// Where the product picture board finds its pictures.
namespace PictureFiles {
// The folder of the product pictures: this PC's administrative share on Windows, the
// configured folder elsewhere (the program's img/ folder when none is configured).
QString folder(const QString& ip);
// The picture file of a part number; empty when the part number cannot name a file in
// the folder (a path separator or a relative step).
QString file(const QString& folder, const QString& partNumber);
// The picture shown when no product runs or its picture is missing.
QString fallback();
} // namespace PictureFiles

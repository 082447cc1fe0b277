// Writes the corpus statements that builders in the program produce (the domain's sample
// statements), one <name>.sql per builder call, into the folder given as the only argument. The
// corpus test and the translation bench read them beside the hand-written files, so a change to a
// builder is checked against the expected result in tests/core/tsql/corpus/<name>.expected.
#include "domain/samples/samplestatements.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringList>

#include <cstdio>

namespace {

// Rewrites a file only when its text changes, so an unchanged build stays up to date.
bool writeIfChanged(const QString& path, const QByteArray& text) {
    QFile old(path);
    if (old.open(QIODevice::ReadOnly) && old.readAll() == text)
        return true;
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size() && f.commit();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral(".")))
        return 1;
    QStringList written;
    for (const SampleStatement& e : allSamples()) {
        written << QString::fromLatin1(e.name) + QStringLiteral(".sql");
        const QString path = dir.filePath(QString::fromLatin1(e.name) + QStringLiteral(".sql"));
        if (!writeIfChanged(path, e.build().toUtf8())) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    // A statement whose entry is gone must not linger in the corpus.
    for (const QString& f : dir.entryList({QStringLiteral("*.sql")}, QDir::Files))
        if (!written.contains(f))
            QFile::remove(dir.filePath(f));
    return 0;
}

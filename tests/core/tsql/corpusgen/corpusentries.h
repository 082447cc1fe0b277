#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

// A new builder's statement enters the corpus with one entry in its subsystem's list (file
// name, builder call on the fixture's values) and its checked result in
// corpus/<name>.expected.
struct CorpusEntry {
    const char* name;
    std::function<QString()> build;
};

// The corpus fixture's day, order line, order and terminal (see corpus/seed.tsql).
inline const QDate kToday(2024, 3, 5);
inline const QString kSeq = QStringLiteral("20240305001001");
inline const QString kProdNo = QStringLiteral("20240305001");
// The fixture's terminal, serving EQ1.
inline const QString kIp = QStringLiteral("10.0.0.5");

QList<CorpusEntry> commonEntries();
QList<CorpusEntry> workordersEntries();
QList<CorpusEntry> productionEntries();
QList<CorpusEntry> qualityEntries();
QList<CorpusEntry> boardsEntries();

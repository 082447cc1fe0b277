#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

// Every statement the program can send, built by its builder on sample values: the dialect
// tests' statement corpus is written from this list, and the commissioning check has the
// server compile each one. A new builder's statement enters with one entry in its subsystem's
// list (name, builder call on the sample values).
struct SampleStatement {
    const char* name;
    std::function<QString()> build;
};

// The samples' day, order line, order and terminal (the rows of the statement corpus's seed).
inline const QDate kToday(2024, 3, 5);
inline const QString kSeq = QStringLiteral("20240305001001");
inline const QString kProdNo = QStringLiteral("20240305001");
// The sample terminal, serving EQ1.
inline const QString kIp = QStringLiteral("10.0.0.5");

QList<SampleStatement> commonSamples();
QList<SampleStatement> workordersSamples();
QList<SampleStatement> productionSamples();
QList<SampleStatement> qualitySamples();
QList<SampleStatement> boardsSamples();

// All of them, subsystem after subsystem.
QList<SampleStatement> allSamples();

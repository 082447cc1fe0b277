// A terminal without screens for the two-terminal test of the job start: on one embedded
// database it continues a range of ended work orders with a further job each, as the
// continue-input dialog does (the order read, then the numbered start). It prints "ready",
// waits for a line on standard input so that two terminals begin at the same moment, then one
// line per order: "continue <seq> ok started <OP_SEQ_SUB>", "continue <seq> ok running" when
// the start was refused because the order runs already, or "continue <seq> failed <outcome>".
//
//   domain_jobstart_terminal <program folder> <database name> <first order> <count>
//
// The orders are C0001, C0002, ... (seq + "-1"), dated 2024-03-04.
#include "core/moddb.h"
#include "domain/workorders/jobstart.h"
#include "tests/support/sampleprogram.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int first = 0;
    int count = 0;
    if (!SampleProgram::setUpLoadTerminal(app.arguments(), "order", &first, &count))
        return 2;
    if (!gfDB_OPEN())
        return 1;
    std::printf("ready\n");
    std::fflush(stdout);
    std::string go;
    std::getline(std::cin, go);
    for (int n = first; n < first + count; ++n) {
        const QString seq = QStringLiteral("C%1-1").arg(n, 4, 10, QLatin1Char('0'));
        const std::optional<JobStartValues> order =
            JobStart::continuedOrder(seq, QStringLiteral("load"));
        const JobStart::Result r =
            order ? JobStart::run({*order, JobStart::From::NotRunning}, QStringLiteral("load"))
                  : JobStart::Result{};
        QString line = QStringLiteral("continue ") + seq;
        if (r.outcome == JobStart::Outcome::Started)
            line += QStringLiteral(" ok started ") + r.opSeqSub;
        else if (r.outcome == JobStart::Outcome::Running)
            line += QStringLiteral(" ok running");
        else
            line += QStringLiteral(" failed ") + QString::number(int(r.outcome));
        std::printf("%s\n", line.toUtf8().constData());
        std::fflush(stdout);
    }
    return 0;
}

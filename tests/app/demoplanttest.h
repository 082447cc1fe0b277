#pragma once

#include "db/demoplant.h"
#include "tests/support/programtest.h"

// The real program on a fresh demo plant of 2024-03-05 with its product pictures, run on
// scripts of tests/scripts at 10:00 of that day.
class DemoPlantTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        installProgram(QStringLiteral(MES_PROGRAM),
                       DemoPlant::sql(QDate(2024, 3, 5), QStringLiteral(MES_DEMO_PICTURES)));
        installPictures(QStringLiteral(MES_DEMO_PICTURES));
    }

    ProgramRun replay(const QStringList& options, const char* script) {
        return run(options +
                   QStringList{QStringLiteral("--replay"),
                               QStringLiteral(MES_REPLAY_SCRIPTS "/") + QString::fromUtf8(script),
                               QStringLiteral("--clock"), QStringLiteral("2024-03-05 10:00:00")});
    }
};

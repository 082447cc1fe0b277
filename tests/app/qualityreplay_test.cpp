// The real program in the terminal role on the inspection and mould scripts of tests/scripts,
// on a fresh demo plant of 2024-03-05 (with a script's own rows where it has them); the
// sheets' rows are read back with mes-sql.
#include "db/demoplant.h"
#include "tests/support/programtest.h"

#include <QFile>
#include <QProcess>

namespace {
QString scriptFile(const char* name) {
    return QStringLiteral(MES_REPLAY_SCRIPTS "/") + QString::fromUtf8(name);
}

QString readScript(const char* name) {
    QFile f(scriptFile(name));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

class InspectionReplayTest : public ProgramTest {
protected:
    // The demo plant, then the rows of `extra` (a file of tests/scripts) when given.
    void install(const char* extra = nullptr) {
        QString sql = DemoPlant::sql(QDate(2024, 3, 5), QStringLiteral(MES_DEMO_PICTURES));
        if (extra)
            sql += QLatin1Char('\n') + readScript(extra);
        installProgram(QStringLiteral(MES_PROGRAM), sql);
    }
    ProgramRun replay(const char* script, const char* clock) {
        return run({QStringLiteral("--terminal"), QStringLiteral("--replay"), scriptFile(script),
                    QStringLiteral("--clock"), QString::fromUtf8(clock)});
    }

    // The rows of a check, read with the mes-sql tool: cells joined by '|', rows by ';'.
    QString rows(const QString& sql) { return mesSqlRows(QStringLiteral(MES_SQL_TOOL), sql); }
};
} // namespace

TEST_F(InspectionReplayTest, TheRunningJobsSheetWithAFailingReadingIsSaved) {
    install();
    const ProgramRun r = replay("terminal_inspection.replay", "2024-03-05 10:00:00");
    ASSERT_EQ(r.status, 0) << r.err.toStdString() << r.out.toStdString();
    // The picture was there: no connection error was shown.
    EXPECT_FALSE(r.out.contains(QStringLiteral("연결오류"))) << r.out.toStdString();
    // The third new sheet of the day, failed, complete, by the quality inspector; the
    // inspected quantity is the order's 400 with no good or defective pieces yet.
    EXPECT_EQ(rows(QStringLiteral(
                  "SELECT process_num, process_test_num, process_juya, process_test_result, "
                  "process_test_check, process_test_su, process_pass_su, "
                  "process_bad_su, "
                  "process_tester_id, process_test_date, user_id FROM Q_CHOJUNGJONGTEST_RESULT "
                  "WHERE seq = '20240305002001'")),
              QStringLiteral("20240305003|QS-FG03-01|1|0|1|400|0|400|3001|2024-03-05|2002"));
    EXPECT_EQ(rows(QStringLiteral("SELECT process_test_num_sub, x1, x2, x3, "
                                  "process_test_result_sub, process_num FROM "
                                  "Q_CHOJUNGJONGTEST_RESULT_SUB WHERE seq = '20240305002001' "
                                  "ORDER BY process_test_num_sub")),
              QStringLiteral("QS-FG03-01-01|45.02|44.98|45.3|불합격|20240305003;"
                             "QS-FG03-01-02|0.05|0.05|0.05|합격|20240305003;"
                             "QS-FG03-01-03|OK|OK|OK|합격|20240305003"));
}

TEST_F(InspectionReplayTest, TheRunningJobsMouldSheetIsSavedAfterARefusedText) {
    install();
    const ProgramRun r = replay("terminal_mould.replay", "2024-03-05 10:00:00");
    ASSERT_EQ(r.status, 0) << r.err.toStdString() << r.out.toStdString();
    // One row of the line and day; the fields left empty are NULL.
    EXPECT_EQ(
        rows(QStringLiteral(
            "SELECT op_seq_sub, product_code, test_date, cylinder1, "
            "cylinder2, CASE WHEN cylinder3 IS NULL THEN 'NULL' END, "
            "time_s_ju, CASE WHEN gadong_ya3 IS NULL THEN 'NULL' END FROM Q_MOLDTEST_RESULT WHERE "
            "op_seq_sub = '20240305002001'")),
        QStringLiteral("20240305002001|FG03|2024-03-05|215|220|NULL|3.5|NULL"));
}

// The line's day-shift sheet of yesterday stays as it was; the night shift's new sheet takes
// today's first number.
TEST_F(InspectionReplayTest, TheNightShiftsNewSheetTakesTodaysFirstNumber) {
    install("terminal_night_sheet.sql");
    const ProgramRun r = replay("terminal_night_sheet.replay", "2024-03-06 21:00:00");
    ASSERT_EQ(r.status, 0) << r.err.toStdString() << r.out.toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT process_num, process_juya, process_test_date, "
                                  "process_test_result, process_test_su FROM "
                                  "Q_CHOJUNGJONGTEST_RESULT WHERE seq = '20240305002001' ORDER BY "
                                  "process_num")),
              QStringLiteral("20240305003|1|2024-03-05|1|400;20240306001|0|2024-03-06|1|400"));
    EXPECT_EQ(rows(QStringLiteral("SELECT process_num, process_juya, process_test_num_sub, x1, x2, "
                                  "process_test_result_sub FROM Q_CHOJUNGJONGTEST_RESULT_SUB "
                                  "WHERE seq = '20240305002001' ORDER BY process_num, "
                                  "process_test_num_sub")),
              QStringLiteral("20240305003|1|QS-FG03-01-01|45.01|45.02|합격;"
                             "20240305003|1|QS-FG03-01-02|0.04|0.05|합격;"
                             "20240305003|1|QS-FG03-01-03|OK|OK|합격;"
                             "20240306001|0|QS-FG03-01-01|45||합격;"
                             "20240306001|0|QS-FG03-01-02|0.05||합격;"
                             "20240306001|0|QS-FG03-01-03|OK||합격"));
}

// The long run's sheet of the day it started stays as it was; today's row holds only what was
// entered today, the second save adding to the first.
TEST_F(InspectionReplayTest, TheLongRunsMouldSheetOfTheDayIsItsOwn) {
    install();
    const QString started =
        rows(QStringLiteral("SELECT * FROM Q_MOLDTEST_RESULT WHERE test_date = '2024-03-02'"));
    ASSERT_FALSE(started.isEmpty());
    const ProgramRun r = replay("terminal_mould_day.replay", "2024-03-05 10:00:00");
    ASSERT_EQ(r.status, 0) << r.err.toStdString() << r.out.toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM Q_MOLDTEST_RESULT WHERE test_date = "
                                  "'2024-03-02'")),
              started);
    EXPECT_EQ(rows(QStringLiteral(
                  "SELECT m.product_code, m.cylinder1, m.sacul1, CASE WHEN m.cylinder2 IS NULL "
                  "AND m.time_s_ju IS NULL AND m.gadong_ju1 IS NULL THEN 'NULL' END FROM "
                  "Q_MOLDTEST_RESULT m JOIN Q_MOLDTEST_RESULT s ON s.op_seq_sub = m.op_seq_sub "
                  "AND s.test_date = '2024-03-02' WHERE m.test_date = '2024-03-05'")),
              QStringLiteral("SF01|225|90|NULL"));
}

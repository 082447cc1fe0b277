// The job start transaction against a plant database: the order's state is checked again
// under the numbering lock for the list's start and the continue-input dialog's, also when
// two terminals continue the same orders at the same moment; the dialog's order read and the
// values a start writes.
#include "tests/support/terminalpair.h"
#include "tests/support/testenv.h"

#include "core/modbas.h"
#include "core/moddb.h"
#include "domain/workorders/jobstart.h"

#include <QDate>

namespace {

// Each test gets a fresh plant database opened as the global connection, with E07 as the current
// user; the dialog read returns that user as userId.
class JobStartTest : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        createPlantDatabase(QStringLiteral("plant"));
        ASSERT_TRUE(gfDB_OPEN());
        gsUSER_ID = QStringLiteral("E07");
    }
    // ASSERT inside a helper only leaves the helper, so a failed set-up statement is recorded but
    // the test goes on.
    static void exec(const QString& sql) { ASSERT_TRUE(gfEXEC_SQL(sql, QStringLiteral("set-up"))); }
    // An order line of 2024-03-05 in the given state; seq is prod_no + "001".
    static void addOrder(const QString& prodNo, const char* state, const char* jisiDate) {
        // Every order has process P10, machine EQ1, product A-100, quantity 1200 and a crew of 2
        // led by E07; these are the values the dialog read must return.
        exec(QStringLiteral("INSERT INTO B_JAKUPJISI_MASTER (prod_no, seq, process_code, "
                            "equipment_code, product_code, order_qty, end_yn, employee_su, "
                            "employee_no, jisi_date) VALUES ('%1', '%2', 'P10', 'EQ1', "
                            "'A-100', 1200, '%3', 2, 'E07', '%4')")
                 .arg(prodNo, prodNo + QStringLiteral("001"), QLatin1String(state),
                      QLatin1String(jisiDate)));
    }
};

} // namespace

// The caller read the order as startable; another terminal then started, ended or cancelled
// it before the start took the numbering lock.
TEST_F(JobStartTest, TheOrderIsCheckedAgainUnderTheNumberingLock) {
    using JobStart::From;
    using JobStart::Outcome;
    // before and after are end_yn values. As the outcomes show, 1 is waiting, 2 running and 3
    // ended.
    struct Case {
        From from;
        const char* before;
        const char* change; // what another terminal did in between, on %1 (prod_no)
        Outcome outcome;
        QString after; // the order's state afterwards, "" when gone
    };
    const Case cases[] = {
        {From::Waiting, "1", nullptr, Outcome::Started, QStringLiteral("2")},
        {From::Waiting, "1", "UPDATE B_JAKUPJISI_MASTER SET end_yn = '2' WHERE prod_no = '%1'",
         Outcome::Running, QStringLiteral("2")},
        {From::Waiting, "1", "UPDATE B_JAKUPJISI_MASTER SET end_yn = '3' WHERE prod_no = '%1'",
         Outcome::Done, QStringLiteral("3")},
        {From::Waiting, "1", "DELETE FROM B_JAKUPJISI_MASTER WHERE prod_no = '%1'", Outcome::Gone,
         QString()},
        // The dialog continues an ended or a waiting order with a further job.
        {From::NotRunning, "3", nullptr, Outcome::Started, QStringLiteral("2")},
        {From::NotRunning, "1", nullptr, Outcome::Started, QStringLiteral("2")},
        {From::NotRunning, "3", "UPDATE B_JAKUPJISI_MASTER SET end_yn = '2' WHERE prod_no = '%1'",
         Outcome::Running, QStringLiteral("2")},
        {From::NotRunning, "3", "DELETE FROM B_JAKUPJISI_MASTER WHERE prod_no = '%1'",
         Outcome::Gone, QString()},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case gets its own order, 20240305001, 002 and so on. Only the three Started cases
        // add runs, which is why the final op_seq range stops at 003.
        const QString prodNo = QStringLiteral("20240305%1").arg(++n, 3, 10, QLatin1Char('0'));
        const QString seq = prodNo + QStringLiteral("001");
        SCOPED_TRACE(prodNo.toStdString());
        addOrder(prodNo, c.before, "2024-03-05");
        // The order is read before the other terminal's change, as a screen would hold it, so the
        // start must not rely on the state in read.
        const std::optional<JobStartValues> read =
            JobStart::continuedOrder(seq, QStringLiteral("read"));
        ASSERT_TRUE(read.has_value());
        if (c.change)
            exec(QString::fromUtf8(c.change).arg(prodNo));
        // Run count before the start, to prove that a refused start writes no run.
        const QString runsBefore =
            checkRows(QStringLiteral("SELECT COUNT(*) FROM P_SANGSAN_MASTER"));
        const JobStart::Result r = JobStart::run({*read, c.from}, QStringLiteral("start"));
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(checkRows(QStringLiteral("SELECT end_yn FROM B_JAKUPJISI_MASTER WHERE seq = '") +
                            seq + QLatin1Char('\'')),
                  c.after);
        if (c.outcome == Outcome::Started) {
            // The opSeqSub the start returns must find a run row that belongs to this order's seq.
            EXPECT_EQ(checkRows(QStringLiteral("SELECT seq, op_seq + '001' FROM P_SANGSAN_MASTER "
                                               "WHERE op_seq_sub = '") +
                                r.opSeqSub + QLatin1Char('\'')),
                      seq + QLatin1Char('|') + r.opSeqSub);
        } else {
            EXPECT_TRUE(r.opSeqSub.isEmpty());
            EXPECT_EQ(checkRows(QStringLiteral("SELECT COUNT(*) FROM P_SANGSAN_MASTER")),
                      runsBefore);
        }
    }
    // Three starts, numbered in turn for the order date.
    EXPECT_EQ(checkRows(QStringLiteral("SELECT MIN(op_seq), MAX(op_seq), COUNT(*) FROM "
                                       "P_SANGSAN_MASTER")),
              QStringLiteral("20240305001|20240305003|3"));
    // Refusals are reported through the outcome alone; notifier must have recorded nothing to
    // show.
    EXPECT_TRUE(notifier.shown.isEmpty()) << notifier.texts().join(QLatin1Char('|')).toStdString();
}

// The second order carries a jisi_date that is not a date, so its read must yield nothing.
TEST_F(JobStartTest, TheDialogsOrderReadTakesTheLinesValuesOrNone) {
    addOrder(QStringLiteral("20240305001"), "3", "2024-03-05");
    addOrder(QStringLiteral("20240305002"), "3", "not a date");
    const std::optional<JobStartValues> v =
        JobStart::continuedOrder(QStringLiteral("20240305001001"), QStringLiteral("read"));
    ASSERT_TRUE(v.has_value());
    // jisiQty comes back as 1200 with no decimals, jisiDate in ISO form, and userId from gsUSER_ID
    // rather than from the order line.
    EXPECT_EQ(QStringList({v->prodNo, v->seq, v->processCode, v->equipmentCode, v->productCode,
                           v->jisiQty, v->jisiDate, v->employeeSu, v->employeeNo, v->userId}),
              QStringList({QStringLiteral("20240305001"), QStringLiteral("20240305001001"),
                           QStringLiteral("P10"), QStringLiteral("EQ1"), QStringLiteral("A-100"),
                           QStringLiteral("1200"), QStringLiteral("2024-03-05"),
                           QStringLiteral("2"), QStringLiteral("E07"), QStringLiteral("E07")}));
    // No value for an unparseable date, an unknown seq, or a seq containing quotes, which must be
    // matched as literal text and so finds no line.
    for (const char* seq : {"20240305002001", "NONE", "20240305001001' OR ''='"})
        EXPECT_FALSE(JobStart::continuedOrder(QString::fromUtf8(seq), QStringLiteral("read")))
            << seq;
    // The shared record set gRs must be closed after the reads, the failing ones included.
    EXPECT_FALSE(gRs.isOpen());
}

TEST(JobStartValuesTest, CrewSizeAndQuantityAsTheRunRowTakesThem) {
    struct Case {
        const char* text;
        const char* crew;
    };
    // Numeric text is rounded half to even: 2.5 becomes 2, 3.5 becomes 4 and -1.5 becomes -2.
    // Empty text, text that is not a number, and 3e9 come back unchanged.
    for (const Case& c : {Case{"2", "2"}, Case{"2.5", "2"}, Case{"3.5", "4"}, Case{"-1.5", "-2"},
                          Case{"", ""}, Case{"abc", "abc"}, Case{"3e9", "3e9"}})
        EXPECT_EQ(JobStart::crewSize(QString::fromLatin1(c.text)), QLatin1String(c.crew)) << c.text;
    struct Number {
        QVariant value;
        const char* text;
    };
    // Integers and whole doubles print without a decimal point; 1e15 prints in full digits, not in
    // exponent form. Non-numbers pass through as text, and a null QVariant gives an empty string.
    for (const Number& c :
         {Number{1200, "1200"}, Number{1200.0, "1200"}, Number{12.5, "12.5"},
          Number{0.125, "0.125"}, Number{-3, "-3"}, Number{1e15, "1000000000000000"},
          Number{QStringLiteral("x"), "x"}, Number{QVariant(), ""}})
        EXPECT_EQ(JobStart::plainNumber(c.value), QLatin1String(c.text)) << c.text;
    struct Day {
        QVariant date;
        const char* day;
    };
    // Gives yyyyMMdd from an ISO date, a date-time string or a QDate. An impossible date such as
    // February 30 gives an empty string, as does an empty value.
    for (const Day& c : {Day{QStringLiteral("2024-03-05"), "20240305"},
                         Day{QStringLiteral("2024-03-05 00:00:00"), "20240305"},
                         Day{QDate(2024, 12, 31), "20241231"},
                         Day{QStringLiteral("2024-02-30"), ""}, Day{QString(), ""}})
        EXPECT_EQ(JobStart::day(c.date), QLatin1String(c.day)) << c.day;
}

namespace {
constexpr int kOrders = 100;

// The ended orders C0001 .. C0100 of 2024-03-04.
QStringList endedOrders() {
    QStringList sql;
    for (int n = 1; n <= kOrders; ++n)
        sql << QStringLiteral("INSERT INTO B_JAKUPJISI_MASTER (prod_no, seq, equipment_code, "
                              "end_yn, jisi_date) VALUES ('C%1', 'C%1-1', 'EQ1', '3', "
                              "'2024-03-04')")
                   .arg(n, 4, 10, QLatin1Char('0'));
    return sql;
}
} // namespace

// Both terminals continue the same ended orders at the same moment: each order gets one
// further job, the other terminal's start of it is refused as running.
TEST_F(JobStartTest, TwoTerminalsContinuingOneOrderStartItOnce) {
    // Both terminals then work through the same 100 ended orders.
    ASSERT_TRUE(gfEXEC_SQLS(endedOrders(), QStringLiteral("set-up")));
    TerminalPair terminals;
    // Every terminal gets the test folder, the database name, 1 and the order count as arguments.
    // The index is ignored, so both terminals run the identical list at the same moment.
    ASSERT_TRUE(terminals.runTogether(
        QStringLiteral(JOBSTART_TERMINAL),
        [&](int) {
            return QStringList{folder(), gsDB_NAME, QStringLiteral("1"), QString::number(kOrders)};
        },
        kOrders));
    int started = 0;
    int running = 0;
    for (int i = 0; i < 2; ++i) {
        // Tallies each terminal's start and running-refusal lines. No output may mention a lock,
        // so contention must always end in an outcome rather than a lock error.
        const QString text = QString::fromUtf8(terminals.out[size_t(i)]);
        started += int(text.count(QStringLiteral(" ok started ")));
        running += int(text.count(QStringLiteral(" ok running")));
        EXPECT_FALSE(text.contains(QStringLiteral("locked"), Qt::CaseInsensitive))
            << text.toStdString();
    }
    // Across both terminals there is exactly one start and one refusal per order: 100 of each.
    EXPECT_EQ(started, kOrders);
    EXPECT_EQ(running, kOrders);
    // One job per order, the date's numbers 001 .. 100 each once.
    EXPECT_EQ(checkRows(QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT seq), COUNT(DISTINCT "
                                       "op_seq), MIN(op_seq), MAX(op_seq) FROM P_SANGSAN_MASTER")),
              QStringLiteral("100|100|100|20240304001|20240304100"));
    // No order is left ended: each of the 100 moved to running through its single start.
    EXPECT_EQ(
        checkRows(QStringLiteral("SELECT COUNT(*) FROM B_JAKUPJISI_MASTER WHERE end_yn <> '2'")),
        QStringLiteral("0"));
}

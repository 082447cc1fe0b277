// The terminal killed with SIGKILL at random points of a scripted job, restarted and the run
// reopened: the screen shows the last state the worker saw (or the saved one once the end
// committed), and the end posts the same rows as a job that was never killed.
#include "core/modbas.h"
#include "core/moddb.h"
#include "tests/support/programtest.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <sqlite3.h>

namespace {
constexpr auto kClock = "2024-03-05 09:30:00";

// One thing the worker does, and the screen after it.
struct Action {
    QString name;
    QStringList steps;
    QStringList expects;
};

const QStringList kLogin = {QStringLiteral("type FrmLogIn/txt_member_code 2001"),
                            QStringLiteral("type FrmLogIn/txt_member_pass 1111"),
                            QStringLiteral("click FrmLogIn/btn_ok"),
                            QStringLiteral("expect-message 김작업님 확인되었습니다."),
                            QStringLiteral("answer Ok"),
                            QStringLiteral("click frm_S_jakupjisi_list/\"프레스\""),
                            QStringLiteral("click frm_S_jakupjisi_list/\"프레스 2호기\""),
                            QStringLiteral("click frm_S_jakupjisi_list/ss[1,5]")};
const QStringList kStart = {
    QStringLiteral("click frm_S_jakupjisi_list/btnStart"),
    QStringLiteral("expect frm_S_dayReport/lbl_jakupjisi_num 20240305002001")};
const QStringList kReopen = {QStringLiteral("click frm_S_jakupjisi_list/btnDayReport")};
const QStringList kReopened = {
    QStringLiteral("expect frm_S_dayReport/lbl_jakupjisi_num 20240305002001")};
const QStringList kRestored = {
    QStringLiteral("expect-message 저장되지 않은 작업 내용을 복구했습니다."),
    QStringLiteral("click frm_MSG_001/Command14")};

// The screen after an action: counts, crew and the two material rows' lots and inputs.
QStringList screen(const char* good, const char* made, const char* bad, const char* crew,
                   const char* lot1, const char* input1, const char* lot2, const char* input2) {
    QStringList lines;
    const std::pair<const char*, const char*> fields[] = {
        {"lblOk_Cnt", good},   {"lblJakup_Cnt", made},   {"lblBad_Cnt", bad},
        {"lblJakupsu", crew},  {"sprLot[1,8]", lot1},    {"sprLot[1,10]", input1},
        {"sprLot[2,8]", lot2}, {"sprLot[2,10]", input2},
    };
    for (const auto& [field, value] : fields)
        lines << QStringLiteral("expect frm_S_dayReport/%1 %2")
                     .arg(QLatin1String(field), QString::fromUtf8(value));
    return lines;
}

const QList<Action> kJob = {
    {QStringLiteral("count 60"),
     {QStringLiteral("click frm_S_dayReport/lblOk_Cnt"), QStringLiteral("click frmKey2/cmd6"),
      QStringLiteral("click frmKey2/cmd0"), QStringLiteral("click frmKey2/Command13")},
     screen("60", "60", "0", "2", "L1", "120", "K1", "60")},
    {QStringLiteral("defects 2 and 1"),
     {QStringLiteral("click frm_S_dayReport/lblBad_Cnt"),
      QStringLiteral("click frm_S_badqty/ss[1,7]"), QStringLiteral("click frmKey2/cmd2"),
      QStringLiteral("click frmKey2/Command13"), QStringLiteral("click frm_S_badqty/ss[2,7]"),
      QStringLiteral("click frmKey2/cmd1"), QStringLiteral("click frmKey2/Command13"),
      QStringLiteral("click frm_S_badqty/cmdSave")},
     screen("60", "63", "3", "2", "L1", "126", "K1", "63")},
    {QStringLiteral("lot scanned"),
     {QStringLiteral("click frm_S_dayReport/sprLot[2,8]"),
      QStringLiteral("type frm_S_lot_select/txtBarcode *K2/M2*"), QStringLiteral("key Enter")},
     screen("60", "63", "3", "2", "L1", "126", "K2", "63")},
    {QStringLiteral("crew of 3"),
     {QStringLiteral("click frm_S_dayReport/lblJakupsu"), QStringLiteral("click frmKey2/cmd3"),
      QStringLiteral("click frmKey2/Command13")},
     screen("60", "63", "3", "3", "L1", "126", "K2", "63")},
    {QStringLiteral("input quantity typed"),
     {QStringLiteral("click frm_S_dayReport/sprLot[1,10]"), QStringLiteral("click frmKey2/cmd1"),
      QStringLiteral("click frmKey2/cmd2"), QStringLiteral("click frmKey2/cmd0"),
      QStringLiteral("click frmKey2/Command13")},
     screen("60", "63", "3", "3", "L1", "120", "K2", "63")},
};
const QStringList kEnd = {QStringLiteral("click frm_S_dayReport/\"작업종료\""),
                          QStringLiteral("expect-message 저장이 완료되었습니다."),
                          QStringLiteral("click frm_MSG_001/Command14"),
                          QStringLiteral("click frm_S_operation_sheet/cmdUnload"),
                          QStringLiteral("expect frm_S_jakupjisi_list/lblWC_name 작업 전체조회")};

// Where a kill lands: after `steps` steps of action `action` (kJob.size(): the end).
struct KillPoint {
    int action = 0;
    int steps = 0;
    bool beforeCommit = false; // inside the end, its writes held back by another writer
};

// The tables the job writes, times of day left out (the clock runs from the set time).
const char* const kTables[] = {"P_SANGSAN_MASTER",  "P_BADQTY",        "S_LOT_HISTORY",
                               "S_PRODUCT_STORE",   "P_PRODUCT_STORE", "P_PRODUCT_IPGO",
                               "B_JAKUPJISI_MASTER"};

class JournalKillTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // The terminal plant with defect codes and two materials with lots in stock.
        QString fixture;
        for (const char* name : {"terminal.sql", "terminal_stops.sql", "terminal_ending.sql"}) {
            QFile f(QStringLiteral(MES_REPLAY_SCRIPTS "/") + QString::fromLatin1(name));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
            fixture += QString::fromUtf8(f.readAll()) + QLatin1Char('\n');
        }
        installProgram(QStringLiteral(MES_PROGRAM), fixture);
        gCon.reset();
        ASSERT_TRUE(QFile::copy(dbPath(), path(QStringLiteral("pristine.sqlite"))));
    }

    QString dbPath() const { return path(QStringLiteral("data/MES_TALVEN.sqlite")); }

    // A fresh plant and no journal: every round starts from the same files.
    void freshPlant() {
        gCon.reset();
        QDir data(path(QStringLiteral("data")));
        for (const QString& f : data.entryList(QDir::Files))
            data.remove(f);
        for (const QString& f :
             QDir(folder()).entryList({QStringLiteral("job_journal.sqlite*")}, QDir::Files))
            QFile::remove(path(f));
        ASSERT_TRUE(QFile::copy(path(QStringLiteral("pristine.sqlite")), dbPath()));
    }

    QString writeScript(const QString& name, const QStringList& lines) {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(lines.join(QLatin1Char('\n')).toUtf8() + '\n');
        return f.fileName();
    }
    QStringList args(const QString& script) const {
        return {QStringLiteral("--terminal"), QStringLiteral("--replay"), script,
                QStringLiteral("--clock"), QString::fromLatin1(kClock)};
    }

    // Every row the job wrote, times of day blanked.
    QString postings() {
        gCon.reset();
        QString all;
        for (const char* t : kTables)
            all += QString::fromLatin1(t) + QLatin1Char('=') +
                   checkRows(QStringLiteral("SELECT * FROM ") + QString::fromLatin1(t)) +
                   QLatin1Char('\n');
        gCon.reset();
        static const QRegularExpression time(
            QStringLiteral("\\d{2}:\\d{2}(:\\d{2}(\\.\\d+)?)?|(?<=\\|)\\d{6}(?=[|;\\n])"));
        return all.replace(time, QStringLiteral("hh:mm"));
    }

    // The job through, never killed.
    QString referencePostings() {
        freshPlant();
        QStringList lines = kLogin + kStart;
        for (const Action& a : kJob)
            lines << a.steps << a.expects;
        lines << kEnd;
        const ProgramRun r = run(args(writeScript(QStringLiteral("whole.replay"), lines)));
        EXPECT_EQ(r.status, 0) << r.out.toStdString() << r.err.toStdString();
        return postings();
    }

    // Kills the job at the point; then restarts, checks the screen and finishes the job.
    // The rows posted in the end.
    QString killAndResume(const KillPoint& k, QString* trace) {
        freshPlant();
        QStringList lines = kLogin + kStart;
        for (int a = 0; a < k.action; ++a)
            lines << kJob[a].steps << kJob[a].expects;
        const bool inEnd = k.action == kJob.size();
        const QStringList& steps = inEnd ? kEnd : kJob[k.action].steps;
        const bool whole = !inEnd && k.steps == steps.size();
        lines << steps.mid(0, k.steps);
        if (whole)
            lines << kJob[k.action].expects;
        QList<Cue> cues;
        sqlite3* holder = nullptr;
        if (k.beforeCommit) {
            // Another writer holds the file while the end runs: it cannot commit.
            lines << QStringLiteral("wait 1000") << kEnd.first() << QStringLiteral("wait 600000");
            cues << Cue{QStringLiteral("\twait 1000"),
                        [&] {
                            sqlite3_open(dbPath().toUtf8().constData(), &holder);
                            sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
                        }}
                 << Cue{QStringLiteral("\twait 600000"), nullptr};
        } else {
            lines << QStringLiteral("wait 600000");
            cues << Cue{QStringLiteral("\twait 600000"), nullptr};
        }
        const ProgramRun killed =
            runAndKill(args(writeScript(QStringLiteral("killed.replay"), lines)), cues, 300);
        if (holder) {
            sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(holder);
        }
        EXPECT_EQ(killed.status, -1) << killed.out.toStdString();
        EXPECT_FALSE(killed.out.contains(QStringLiteral("\nfail"))) << killed.out.toStdString();

        // Restarted: the run reopened from the list shows what the worker last saw.
        QStringList resume = kLogin;
        const bool committed = inEnd && !k.beforeCommit && k.steps >= 2;
        if (!committed) {
            resume << kReopen;
            const int done = whole ? k.action + 1 : k.action;
            if (done > 0)
                resume << kRestored;
            resume << kReopened;
            if (done > 0)
                resume << kJob[done - 1].expects;
            for (int a = done; a < kJob.size(); ++a)
                resume << kJob[a].steps << kJob[a].expects;
            resume << kEnd;
        } else {
            // The end committed: the order is done; the machine's list shows no running job
            // to reopen, and the rows compared below are the end's once.
            resume = kLogin.mid(0, kLogin.size() - 1);
            resume << QStringLiteral(
                "expect frm_S_jakupjisi_list/lblWC_name 프레스 (프레스 2호기)");
        }
        const ProgramRun r = run(args(writeScript(QStringLiteral("resume.replay"), resume)));
        EXPECT_EQ(r.status, 0) << r.out.toStdString() << r.err.toStdString();
        *trace = killed.out + QStringLiteral("\n--- restarted ---\n") + r.out;
        return postings();
    }
};

// Every step of every action, and the end before and after its commit.
QList<KillPoint> allPoints() {
    QList<KillPoint> points;
    for (int a = 0; a < kJob.size(); ++a)
        for (int s = 1; s <= kJob[a].steps.size(); ++s)
            points << KillPoint{a, s, false};
    points << KillPoint{int(kJob.size()), 0, true} << KillPoint{int(kJob.size()), 2, false};
    return points;
}

// The two scripts of tests/scripts, as a worker's day would have them.
TEST_F(JournalKillTest, TheScriptsRestoreAJobAfterAKill) {
    freshPlant();
    const ProgramRun killed =
        runAndKill(args(QStringLiteral(MES_REPLAY_SCRIPTS "/terminal_journal_kill.replay")),
                   {Cue{QStringLiteral("\twait 600000"), nullptr}}, 300);
    ASSERT_EQ(killed.status, -1) << killed.out.toStdString();
    const ProgramRun r =
        run(args(QStringLiteral(MES_REPLAY_SCRIPTS "/terminal_journal_restore.replay")));
    EXPECT_EQ(r.status, 0) << r.out.toStdString() << r.err.toStdString();
    EXPECT_TRUE(postings().contains(QStringLiteral("재공품소모|K2|117")));
}

TEST_F(JournalKillTest, FiftyKillsLoseNothingAndPostNothingTwice) {
    const QString reference = referencePostings();
    ASSERT_TRUE(reference.contains(QStringLiteral("K2"))) << reference.toStdString();
    const QList<KillPoint> points = allPoints();
    QRandomGenerator random(20261213);
    int lost = 0;
    for (int round = 0; round < 50; ++round) {
        const KillPoint k = points[random.bounded(int(points.size()))];
        SCOPED_TRACE(QStringLiteral("round %1: action %2, %3 steps%4")
                         .arg(round)
                         .arg(k.action)
                         .arg(k.steps)
                         .arg(k.beforeCommit ? QStringLiteral(", before the commit") : QString())
                         .toStdString());
        QString trace;
        const QString posted = killAndResume(k, &trace);
        if (posted != reference)
            ++lost;
        EXPECT_EQ(posted, reference) << trace.toStdString();
        if (HasFailure())
            break;
    }
    EXPECT_EQ(lost, 0);
}

} // namespace

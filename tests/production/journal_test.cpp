// The job journal behind the report screen: what the worker entered and no table holds comes
// back when the run is opened again after the program died, and only then.
#include "domain/production/jobjournal.h"
#include "production/dayreportjournal.h"
#include "tests/production/reportfixture.h"
#include "ui/common/clickablelabel.h"
#include "ui/common/spreadview.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sqlite3.h>

#include <functional>

namespace {

class JournalTest : public ReportTest {
public:
    // The plant's tables changed through the program's connection, or the journal's file.
    void onPlant(const char* sql) { dbExec(QString::fromUtf8(sql)); }
    // The run opened, the good count set to 70 and a lot typed into the material grid, then
    // the screen gone as if the program had died.
    void workAndDie() {
        frm_S_dayReport* r = open();
        keypadAnswers(QStringLiteral("70"));
        QTest::mouseClick(r->lblOk_Cnt, Qt::LeftButton);
        ASSERT_EQ(r->lblOk_Cnt->text(), QStringLiteral("70"));
        worked = r->job();
        delete r;
        windows.clear();
        answer = nullptr;
    }
    QString journalFile() const { return JobJournal::defaultFile(); }
    void onJournal(const char* sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(journalFile().toUtf8().constData(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    int keptRows() {
        JobJournal journal(journalFile(), QStringLiteral("10.0.0.5"));
        return journal.read(QString::fromLatin1(kRun1)) ? 1 : 0;
    }

    RunningJob worked;
};

struct Reopening {
    const char* name;
    std::function<void(JournalTest&)> between; // what happens while the program is down
    bool restored;
    const char* message; // the message shown on opening, "" for none
    const char* goodShown;
};

const Reopening kReopenings[] = {
    {"SameRun", [](JournalTest&) {}, true, "저장되지 않은 작업 내용을 복구했습니다.", "70"},
    {"RunEndedElsewhere",
     [](JournalTest& t) {
         t.onPlant("UPDATE B_JAKUPJISI_MASTER SET end_yn = '3' WHERE seq = '20240305001001'");
     },
     false, "종료되었거나 삭제된 작업입니다.", nullptr},
    {"RunDeleted",
     [](JournalTest& t) {
         t.onPlant("DELETE FROM P_SANGSAN_MASTER WHERE op_seq_sub = '20240305001001'");
     },
     false, "종료되었거나 삭제된 작업입니다.", nullptr},
    // A middle end committed just before the program died: the tables hold the count now.
    {"SavedMeanwhile",
     [](JournalTest& t) {
         t.onPlant("UPDATE P_SANGSAN_MASTER SET qty = 70 WHERE op_seq_sub = '20240305001001'");
     },
     false, "", "70"},
    {"AnotherPcsJournal", [](JournalTest& t) { t.onJournal("UPDATE journal SET pc = '10.0.0.9'"); },
     false, "", "50"},
    {"CorruptFile",
     [](JournalTest& t) {
         QFile f(t.journalFile());
         ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
         f.write(QByteArray(4096, 'x'));
         QFile::remove(t.journalFile() + QStringLiteral("-wal"));
         QFile::remove(t.journalFile() + QStringLiteral("-shm"));
     },
     false, "", "50"},
    {"AnotherVersion", [](JournalTest& t) { t.onJournal("UPDATE journal_meta SET version = 99"); },
     false, "", "50"},
};

void PrintTo(const Reopening& r, std::ostream* os) {
    *os << r.name;
}

class ReopeningTest : public JournalTest, public ::testing::WithParamInterface<Reopening> {};

TEST_P(ReopeningTest, RestoresOnlyWhatStillBelongsToTheRun) {
    createPlant();
    workAndDie();
    ASSERT_EQ(keptRows(), 1);
    GetParam().between(*this);

    frm_S_dayReport* r = open();
    const QStringList shown = windowTexts();
    if (*GetParam().message) {
        ASSERT_EQ(shown.size(), 1) << shown.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(shown[0].startsWith(QString::fromUtf8(GetParam().message)))
            << shown[0].toStdString();
    } else {
        EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('|')).toStdString();
    }
    if (GetParam().goodShown)
        EXPECT_EQ(r->lblOk_Cnt->text(), QString::fromUtf8(GetParam().goodShown));
    if (GetParam().restored) {
        const RunningJob now = r->job();
        EXPECT_EQ(now.goodQty, worked.goodQty);
        EXPECT_EQ(now.productionQty, QStringLiteral("72"));
        EXPECT_EQ(now.lotRows, worked.lotRows);
        EXPECT_EQ(now.autoInput, worked.autoInput);
        EXPECT_TRUE(shown[0].contains(QStringLiteral("양품수량: 70"))) << shown[0].toStdString();
    }
    // Kept state that no longer applies is gone; restored state stays kept until saved.
    EXPECT_EQ(keptRows(), GetParam().restored ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReopeningTest, ::testing::ValuesIn(kReopenings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JournalTest, ASetAsideJournalIsLoggedAndANewOneKept) {
    createPlant();
    workAndDie();
    QFile f(journalFile());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("not a journal");
    f.close();
    frm_S_dayReport* r = open();
    const QStringList aside =
        QDir(folder()).entryList({QStringLiteral("job_journal.sqlite.bad-*")}, QDir::Files);
    EXPECT_EQ(aside.size(), 1) << QDir(folder()).entryList().join(QLatin1Char(' ')).toStdString();
    const QStringList logs = QDir(folder()).entryList({QStringLiteral("*.err")}, QDir::Files);
    ASSERT_EQ(logs.size(), 1);
    EXPECT_TRUE(readFile(logs[0]).contains(QStringLiteral("JobJournal")));
    // The worker goes on, and the new journal keeps the next change.
    keypadAnswers(QStringLiteral("80"));
    QTest::mouseClick(r->lblOk_Cnt, Qt::LeftButton);
    EXPECT_EQ(keptRows(), 1);
}

TEST_F(JournalTest, AJournalThatCannotBeWrittenIsToldOncePerRun) {
    createPlant();
    // The journal's path leads into a folder that does not exist: nothing can be kept.
    ASSERT_TRUE(QFile::link(path(QStringLiteral("missing/job_journal.sqlite")), journalFile()));
    frm_S_dayReport* r = open();
    for (const char* count : {"70", "75"}) {
        keypadAnswers(QString::fromLatin1(count));
        QTest::mouseClick(r->lblOk_Cnt, Qt::LeftButton);
        EXPECT_EQ(r->lblOk_Cnt->text(), QString::fromLatin1(count));
    }
    EXPECT_EQ(windowTexts().count(DayReportJournal::unwritableMessage()), 1)
        << windowTexts().join(QLatin1Char('|')).toStdString();
}

class EndingDropsTest : public JournalTest,
                        public ::testing::WithParamInterface<std::pair<const char*, const char*>> {
};

TEST_P(EndingDropsTest, TheKeptStateGoesWithTheSave) {
    const auto [button, done] = GetParam();
    createPlant();
    frm_S_dayReport* r = open();
    keypadAnswers(QStringLiteral("70"));
    QTest::mouseClick(r->lblOk_Cnt, Qt::LeftButton);
    ASSERT_EQ(keptRows(), 1);
    answer = nullptr;
    windows.clear();
    r->findChild<QPushButton*>(QString::fromLatin1(button))->click();
    EXPECT_TRUE(windowTexts().contains(QString::fromUtf8(done)))
        << windowTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(keptRows(), 0);
}

INSTANTIATE_TEST_SUITE_P(Endings, EndingDropsTest,
                         ::testing::Values(std::pair{"btnEnd", "저장이 완료되었습니다."},
                                           std::pair{"btnForceEnd", "강제종료가 완료되었습니다."}));

} // namespace

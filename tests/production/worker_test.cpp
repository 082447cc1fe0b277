// Worker, crew size and time editing on the report screen: the time entry, the worker search
// and accept, the crew size with its number check.
#include "production/frm_s_employee.h"
#include "tests/production/reportfixture.h"
#include "ui/common/clickablelabel.h"
#include "ui/common/clsspread.h"
#include "ui/common/spreadview.h"

#include <QPushButton>

class TimeEditTest : public ReportTest {
protected:
    // Types the digits on the time entry screen, then accepts it.
    void timeEntryTypes(const QString& digits) {
        // Matching on the "time" suffix lets one handler serve whichever time entry dialog the
        // clicked label opens.
        answer = [digits](QDialog& d) {
            if (!d.objectName().endsWith(QStringLiteral("time")))
                return;
            for (const QChar c : digits)
                press(d, QStringLiteral("cmdNum(%1)").arg(c.digitValue()));
            press(d, QStringLiteral("cmdSave"));
        };
    }
};

TEST_F(TimeEditTest, StartAndEndTimeEntry) {
    createPlant();
    frm_S_dayReport* r = open();
    // Worked cases. "2500" fails on hour 25 and "1265" on minute 65. "08301" still yields 08:30,
    // so the fifth digit is ignored. "083" hands back nothing and the label keeps 08:00. "9" is
    // refused, yet "1" comes back as "1".
    const struct {
        ClickableLabel* field;
        const char* digits;
        const char* before;
        const char* after;
        const char* message; // "" when none
    } cases[] = {
        {r->lblStTime, "0830", "08:00", "08:30", ""},
        {r->lblStTime, "2500", "08:00", "", "시작시간이 잘못 입력되었습니다."},
        {r->lblStTime, "1265", "08:00", "", "시작시간이 잘못 입력되었습니다."},
        {r->lblStTime, "9", "08:00", "", "시작시간이 잘못 입력되었습니다."},
        {r->lblStTime, "1", "08:00", "1", ""},
        {r->lblStTime, "08301", "08:00", "08:30", ""},
        {r->lblStTime, "083", "08:00", "08:00", ""}, // incomplete: nothing handed back
        {r->lblEdTime, "1730", "", "17:30", ""},
        {r->lblEdTime, "2400", "17:30", "", "종료시간이 잘못 입력되었습니다."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.digits);
        // Every case sets its own starting text, so no case depends on the one before it.
        c.field->setText(QString::fromLatin1(c.before));
        windows.clear();
        timeEntryTypes(QString::fromLatin1(c.digits));
        QTest::mouseClick(c.field, Qt::LeftButton);
        EXPECT_EQ(c.field->text(), QString::fromLatin1(c.after));
        QStringList boxes;
        // Only message boxes, or windows that show an icon, count as errors; each is recorded as
        // title/text.
        for (const Shown& s : windows)
            if (s.window == QStringLiteral("messageBox") || s.icon != QMessageBox::NoIcon)
                boxes << s.title + QLatin1Char('/') + s.text;
        // An empty message means no box may appear; otherwise exactly one error box with that text
        // is expected.
        EXPECT_EQ(boxes, *c.message ? QStringList{QStringLiteral("입력오류/") +
                                                  QString::fromUtf8(c.message)}
                                    : QStringList{});
    }
    // Nothing opens without a job.
    r->lblOp_seq_sub->clear();
    // With no run key on the screen, neither time label may open its dialog.
    windows.clear();
    QTest::mouseClick(r->lblStTime, Qt::LeftButton);
    QTest::mouseClick(r->lblEdTime, Qt::LeftButton);
    EXPECT_TRUE(windows.isEmpty());
}

TEST_F(ReportTest, WorkerSearchWithBothFields) {
    createPlant();
    frm_S_dayReport* r = open();
    // A picker created on the report screen lists the workers at once and takes the run key from
    // it, as the next two checks show.
    frm_S_employee picker(r);
    const auto listed = [&picker] {
        QStringList rows;
        for (int row = 1; row <= picker.spread()->MaxRows(); ++row)
            rows << picker.spread()->TextWithColID(QStringLiteral("사번"), row) + QLatin1Char(' ') +
                        picker.spread()->TextWithColID(QStringLiteral("작업자명"), row);
        return rows;
    };
    // The four plant workers, with no filter applied.
    EXPECT_EQ(listed().size(), 4);
    EXPECT_EQ(picker.lblOp_seq_sub->text(), QString::fromLatin1(kRun1));
    const struct {
        const char* name;
        const char* number;
        QStringList rows;
    } cases[] = {
        {"김", "", {QStringLiteral("W1 김작업"), QStringLiteral("W3 김철수")}},
        {"작업", "", {QStringLiteral("W1 김작업"), QStringLiteral("W2 박작업")}},
        {"김", "3", {QStringLiteral("W3 김철수")}},
        {"", "X", {QStringLiteral("X1 이영희")}},
        {"O'Brien", "", {}},
    };
    for (const auto& c : cases) {
        picker.txtemployee_name->setText(QString::fromUtf8(c.name));
        picker.txtemployee_no->setText(QString::fromUtf8(c.number));
        QTest::mouseClick(picker.cmd_query, Qt::LeftButton);
        EXPECT_EQ(listed(), c.rows) << c.name << " " << c.number;
    }
    EXPECT_TRUE(windows.isEmpty()); // the quote searched, no statement failed
}

TEST_F(ReportTest, WorkerAcceptWritesTheRunAndTheScreen) {
    createPlant();
    frm_S_dayReport* r = open();
    // Each call replaces the answer hook. The name is a string literal, so the captured pointer
    // stays valid when the dialog opens.
    const auto choose = [this](const char* name) {
        answer = [name](QDialog& d) {
            if (d.objectName() != QStringLiteral("frm_S_employee"))
                return;
            auto& p = static_cast<frm_S_employee&>(d);
            p.txtemployee_name->setText(QString::fromUtf8(name));
            QTest::mouseClick(p.cmd_query, Qt::LeftButton);
            if (p.spread()->MaxRows() > 0)
                p.spread()->SetFocus(1, 1);
            press(d, QStringLiteral("cmdSave"));
        };
    };
    const QString runWorker = QStringLiteral(
        "SELECT employee_no FROM P_SANGSAN_MASTER WHERE op_seq_sub = '20240305001001'");
    // Only W3's name contains this text, so the search lists a single row.
    choose("철수");
    QTest::mouseClick(r->lblEmployee_name, Qt::LeftButton);
    EXPECT_EQ(dbValue(runWorker), QStringLiteral("W3"));
    EXPECT_EQ(r->lblEmployee_name->text(), QStringLiteral("김철수"));
    EXPECT_EQ(r->lblemployee_no->text(), QStringLiteral("W3"));
    // Accepting with no worker listed changes nothing (no empty worker number is written).
    choose("없는사람");
    QTest::mouseClick(r->lblEmployee_name, Qt::LeftButton);
    EXPECT_EQ(dbValue(runWorker), QStringLiteral("W3"));
    EXPECT_EQ(r->lblEmployee_name->text(), QStringLiteral("김철수"));
    EXPECT_EQ(r->lblemployee_no->text(), QStringLiteral("W3"));
    // The other runs keep their workers.
    EXPECT_EQ(
        dbValue(QStringLiteral("SELECT COUNT(*) FROM P_SANGSAN_MASTER "
                               "WHERE op_seq_sub <> '20240305001001' AND employee_no = 'W2'")),
        QStringLiteral("2"));
}

TEST_F(ReportTest, CrewSizeIsCheckedBeforeItIsWritten) {
    createPlant();
    frm_S_dayReport* r = open();
    const QString crew = QStringLiteral(
        "SELECT employee_su FROM P_SANGSAN_MASTER WHERE op_seq_sub = '20240305001001'");
    // A plain number is written to R1's employee_su and shown on the label.
    keypadAnswers(QStringLiteral("4"));
    QTest::mouseClick(r->lblJakupsu, Qt::LeftButton);
    EXPECT_EQ(dbValue(crew), QStringLiteral("4"));
    EXPECT_EQ(r->lblJakupsu->text(), QStringLiteral("4"));
    windows.clear();
    // "4,0" is not accepted as a number: the run and the label both keep 4, and the check message
    // is shown.
    keypadAnswers(QStringLiteral("4,0"));
    QTest::mouseClick(r->lblJakupsu, Qt::LeftButton);
    EXPECT_EQ(dbValue(crew), QStringLiteral("4"));
    EXPECT_EQ(r->lblJakupsu->text(), QStringLiteral("4"));
    EXPECT_EQ(windowTexts().last(), QStringLiteral("작업 인원은 숫자로 입력하십시오."));
    // A cancelled keypad leaves the stored crew size as it was.
    keypadAnswers(QString());
    QTest::mouseClick(r->lblJakupsu, Qt::LeftButton);
    EXPECT_EQ(dbValue(crew), QStringLiteral("4"));
}

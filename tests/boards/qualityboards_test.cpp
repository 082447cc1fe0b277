/*
 * Checks three boards against one small seeded plant database under a fixed clock: a list of
 * production results with their defects, a monthly chart of defect shares, and a picture board
 * that shows the running product's drawing or a fallback picture. Each board is driven through
 * lsQuery() or Timer1_Timer() and read back through its grid, chart or shown file.
 * QualityBoardTest seeds the database and catches every modal dialog, so an error box fails a test
 * instead of blocking it. PictureBoardTest adds a picture share and the local address, and it
 * restores the shared settings when each test ends.
 */
#include "boards/boardcycle.h"
#include "boards/boardtotalrow.h"
#include "boards/frm_s_imgshow_one.h"
#include "boards/frm_s_imgshow_two.h"
#include "boards/frm_s_pumzil_chart_show.h"
#include "core/localsettings.h"
#include "core/moddb.h"
#include "core/modfn.h"
#include "core/platform/clock.h"
#include "domain/boards/picturefiles.h"
#include "tests/support/hostiletexts.h"
#include "tests/support/testenv.h"
#include "ui/common/chartview.h"
#include "ui/common/clsspread.h"
#include "ui/common/modal.h"
#include "ui/common/spreadview.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>

namespace {
// Masters and three runs of December 2024: the first with three defects, the second without
// any, the third with one; and one defect of November.
const QString kData = QStringLiteral(
    "INSERT INTO B_PROCESS (process_code, process_name) VALUES ('0001', N'사출');\n"
    "INSERT INTO B_EQUIPMENT (equipment_code, equipment_name, process_code, img_ip, monitor) "
    "VALUES ('E1', N'사출기1', '0001', '10.0.0.7', '2');\n"
    "INSERT INTO B_PRODUCT_MASTER (product_code, pumbun, product_name) VALUES ('P1', 'PN-100', "
    "N'커버');\n"
    "INSERT INTO B_PRODUCT_MASTER (product_code, pumbun, product_name) VALUES ('P2', 'PN-200', "
    "N'브라켓');\n"
    "INSERT INTO B_PROCESSBAD (processbad_code, processbad_name) VALUES ('B1', N'미성형');\n"
    "INSERT INTO B_PROCESSBAD (processbad_code, processbad_name) VALUES ('B2', N'버');\n"
    "INSERT INTO B_PROCESSBAD (processbad_code, processbad_name) VALUES ('B3', N'변색');\n"
    "INSERT INTO P_SANGSAN_MASTER (op_seq, op_seq_sub, process_code, equipment_code, "
    "product_code, qty, jakup_date) VALUES ('20241201001', '20241201001001', '0001', 'E1', 'P1', "
    "100, '2024-12-01');\n"
    "INSERT INTO P_SANGSAN_MASTER (op_seq, op_seq_sub, process_code, equipment_code, "
    "product_code, qty, jakup_date) VALUES ('20241201002', '20241201002001', '0001', 'E1', 'P2', "
    "50, '2024-12-01');\n"
    "INSERT INTO P_SANGSAN_MASTER (op_seq, op_seq_sub, process_code, equipment_code, "
    "product_code, qty, jakup_date) VALUES ('20241202001', '20241202001001', '0001', 'E1', 'P1', "
    "70, '2024-12-02');\n"
    "INSERT INTO P_BADQTY (op_seq_sub, processbad_code, bad_qty) VALUES ('20241201001001', 'B1', "
    "2);\n"
    "INSERT INTO P_BADQTY (op_seq_sub, processbad_code, bad_qty) VALUES ('20241201001001', 'B2', "
    "3);\n"
    "INSERT INTO P_BADQTY (op_seq_sub, processbad_code, bad_qty) VALUES ('20241201001001', 'B3', "
    "0);\n"
    "INSERT INTO P_BADQTY (op_seq_sub, processbad_code, bad_qty) VALUES ('20241202001001', 'B1', "
    "5);\n"
    "INSERT INTO P_BADQTY (op_seq_sub, processbad_code, bad_qty) VALUES ('20241130001001', 'B2', "
    "40);\n"
    "INSERT INTO B_JAKUPJISI_MASTER (prod_no, seq, equipment_code, pumbun, end_yn, real_jakup) "
    "VALUES ('20241210001', '20241210001001', 'E1', 'PN-100', '2', '1');\n");

// The fixture is shared by every board test here: each test starts from the same seeded plant and
// a clock fixed inside the month of the three runs.
class QualityBoardTest : public TestEnv {
protected:
    // The clock must be fixed before the database is created and the boards are built, because the
    // quality board picks its month from Clock.
    void SetUp() override {
        TestEnv::SetUp();
        Clock::setFixed(QDateTime(QDate(2024, 12, 10), QTime(8, 30, 0)));
        createPlantDatabase(QStringLiteral("MES_TALVEN"), kData);
        ASSERT_TRUE(gfDB_OPEN());
    }
    // Calls the timer slot n times directly, so a test moves a board through its refresh and
    // switch points without any real waiting.
    static void tick(ImgShowBoard& b, int n) {
        for (int i = 0; i < n; ++i)
            b.Timer1_Timer();
    }
    // Holds one "title|text" entry per message box the code under test opened; tests expect it to
    // stay empty unless they provoke an error.
    QStringList boxes;
    // Answers every modal dialog with 0 at once and records message boxes, so no test can hang on
    // a dialog.
    ScopedModalHandler modal{[this](QDialog& d) {
        if (auto* box = qobject_cast<QMessageBox*>(&d))
            boxes << box->windowTitle() + QLatin1Char('|') + box->text();
        return 0;
    }};
};
} // namespace

// A run with defects gives one row per defect type, including a type with quantity 0; a run
// without defects gives a single row; the grid ends with one total row.
TEST_F(QualityBoardTest, ListCountsAResultOnceForGoodAndEveryDefect) {
    frm_S_ImgSHow_One board;
    EXPECT_EQ(board.windowTitle(), QStringLiteral("일자별 생산현황"));
    // Row order: rows 1–3 are the first run's three defect types, row 4 is the run with no
    // defects, row 5 is the third run with its single defect, row 6 is the total.
    board.lsQuery();
    const clsSpread& g = *board.grid();
    ASSERT_EQ(g.MaxRows(), 6); // three defect rows, one without defects, one, the total
    const auto text = [&g](const char* col, int row) {
        return g.TextWithColID(QString::fromUtf8(col), row);
    };
    // The good quantity of 100 appears on all three rows, yet the total in row 6 counts it once.
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(text("생산실적번호", r), QStringLiteral("20241201001"));
        EXPECT_EQ(text("양품수량", r), QStringLiteral("100")); // repeated on every defect row
    }
    EXPECT_EQ(text("불량명", 4), QString()); // the result without defects
    EXPECT_EQ(text("불량수량", 4), QStringLiteral("0"));
    EXPECT_EQ(text("품번", 5), QStringLiteral("PN-100"));
    EXPECT_EQ(text("생산실적번호", 6), QStringLiteral("총합계"));
    EXPECT_EQ(text("양품수량", 6), QStringLiteral("220")); // 100 + 50 + 70
    EXPECT_EQ(text("불량수량", 6), QStringLiteral("10"));  // 2 + 3 + 0 + 0 + 5
    // Columns 1 and 9 of the total row share one color, so the whole row is colored, not a single
    // cell.
    EXPECT_EQ(g.GetColor(1, 6), g.GetColor(9, 6));
    // The color comes back as a decimal string of one integer that packs red in the low byte, then
    // green, then blue.
    EXPECT_EQ(g.GetColor(1, 6), QString::number(155 + 242 * 256 + 133 * 65536));
    // The totals are values now: a changed cell above leaves them as they were.
    const_cast<clsSpread&>(g).SetValue(9, 1, QStringLiteral("1000"));
    EXPECT_EQ(text("불량수량", 6), QStringLiteral("10"));
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char(';')).toStdString();
}

// Sums defects per type over the clock's month only. The types add up to 2 + 5 = 7, 3 and 0, so
// the total is 10 and the shares are 70 and 30.
TEST_F(QualityBoardTest, QualityMonthSharesAndZeroTypes) {
    frm_S_Pumzil_Chart_Show board;
    EXPECT_EQ(board.windowTitle(), QStringLiteral("품질 현황"));
    EXPECT_EQ(board.lblTitle->text(), QStringLiteral("월간 품질현황"));
    EXPECT_TRUE(board.cc->isHidden());
    // The chart stays hidden until a query has found defects; the later check shows lsQuery()
    // reveals it.
    board.lsQuery();
    const clsSpread& g = *board.grid();
    // Rows are the three defect types plus the total row; November's 40 would make the total 50 if
    // it were counted.
    ASSERT_EQ(g.MaxRows(), 4); // November's defect is not in the month
    EXPECT_EQ(g.TextWithColID(QStringLiteral("불량명"), 4), QStringLiteral("총합계"));
    EXPECT_EQ(g.TextWithColID(QStringLiteral("불량수량"), 4), QStringLiteral("10"));
    EXPECT_FALSE(board.cc->isHidden());
    const ChartView& c = *board.cc;
    double sum = 0;
    int drawn = 0;
    for (int r = 1; r <= 3; ++r) {
        const QString name = g.TextWithColID(QStringLiteral("불량명"), r);
        const double qty = g.ValueWithColID(QStringLiteral("불량수량"), r).toDouble();
        // Chart point r - 1 belongs to grid row r: the chart keeps a point slot for the zero type
        // but leaves it without a value.
        if (qty == 0) { // the type of quantity 0 has neither value nor label
            EXPECT_FALSE(c.value(0, r - 1).has_value()) << name.toStdString();
            EXPECT_TRUE(c.pointLabel(r - 1).isEmpty());
            continue;
        }
        ASSERT_TRUE(c.value(0, r - 1).has_value());
        // Share in percent: type B1 gives 7 / 10 * 100 = 70.
        EXPECT_DOUBLE_EQ(*c.value(0, r - 1), qty / 10 * 100);
        EXPECT_EQ(c.pointLabel(r - 1), name);
        sum += *c.value(0, r - 1);
        ++drawn;
    }
    // Two of the three types are drawn; their shares add up to 100 within floating-point error.
    EXPECT_EQ(drawn, 2);
    EXPECT_NEAR(sum, 100, 1e-9);
    EXPECT_EQ(c.labelAxisTitle(), QStringLiteral("불량유형 분포"));
}

TEST_F(QualityBoardTest, MonthWithoutDefectsOrCancellingQuantitiesDrawsNothing) {
    // Moves the clock into the following month, where the seed holds no defects at all.
    Clock::setFixed(QDateTime(QDate(2025, 1, 10), QTime(8, 30, 0)));
    frm_S_Pumzil_Chart_Show board;
    board.lsQuery();
    EXPECT_EQ(board.grid()->MaxRows(), 0);
    EXPECT_TRUE(board.cc->isHidden());

    // A correction that cancels a defect leaves a total of 0: no share is drawn.
    ASSERT_TRUE(gfEXEC_SQL(QStringLiteral("INSERT INTO P_BADQTY (op_seq_sub, processbad_code, "
                                          "bad_qty) VALUES ('20250102001001', 'B1', 4), "
                                          "('20250102001001', 'B2', -4)"),
                           QStringLiteral("test")));
    // The same board object is queried again, so a second lsQuery() must replace the earlier empty
    // result.
    board.lsQuery();
    // Two defect types plus the total row, whose sum is 4 + (-4) = 0; no share is given, so no
    // value is divided by zero.
    EXPECT_EQ(board.grid()->MaxRows(), 3);
    EXPECT_EQ(board.cc->value(0, 0), std::nullopt);
    EXPECT_EQ(board.cc->value(0, 1), std::nullopt);
    EXPECT_TRUE(boxes.isEmpty());
}

// Runs every hostile text through all master names and checks both boards read them back
// unchanged.
TEST_F(QualityBoardTest, MasterNamesWithQuotesAndCommentsAreShownAsWritten) {
    // Process, machine, product and defect names are read, never spliced: whatever they hold,
    // both boards show them as written.
    for (const QString& h : hostileTexts()) {
        // Only the first 40 characters label the failure, which keeps long texts from flooding the
        // output.
        SCOPED_TRACE(h.left(40).toStdString());
        // The test itself quotes the text with gfSQL_STR inside an N'...' literal, so the stored
        // name is exactly h.
        const QString v = QStringLiteral("N'") + gfSQL_STR(h) + QLatin1Char('\'');
        // The defect name gets its code appended, so each of the three types stays distinct and
        // row 1 can be matched to B1.
        for (const char* update :
             {"UPDATE B_PROCESS SET process_name = %1",
              "UPDATE B_EQUIPMENT SET equipment_name = %1",
              "UPDATE B_PRODUCT_MASTER SET pumbun = %1, product_name = %1",
              "UPDATE B_PROCESSBAD SET processbad_name = %1 + processbad_code"})
            ASSERT_TRUE(gfEXEC_SQL(QString::fromLatin1(update).arg(v), QStringLiteral("test")));
        // Fresh boards are built on each pass, so no earlier pass's rows carry over.
        frm_S_ImgSHow_One list;
        list.lsQuery();
        const clsSpread& g = *list.grid();
        // Names do not change the row layout: there are still six rows, and row 5 is a
        // single-defect run with every master column filled.
        ASSERT_EQ(g.MaxRows(), 6);
        for (const char* col : {"공정명", "설비명", "품번", "품명"})
            EXPECT_EQ(g.TextWithColID(QString::fromUtf8(col), 5), h) << col;
        EXPECT_EQ(g.TextWithColID(QStringLiteral("불량명"), 1), h + QStringLiteral("B1"));

        frm_S_Pumzil_Chart_Show quality;
        quality.lsQuery();
        // The quality board's first point is type B1, so its label must be the hostile text
        // followed by B1.
        ASSERT_EQ(quality.grid()->MaxRows(), 4);
        EXPECT_EQ(quality.cc->pointLabel(0), h + QStringLiteral("B1"));
    }
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char(';')).toStdString();
    EXPECT_TRUE(notifier.shown.isEmpty()) << notifier.texts().join(QLatin1Char('\n')).toStdString();
}

// BoardCycle alternates the list board and the quality board: 200 ticks on one board replace it
// with the other, and the old one is removed by deferred deletion.
TEST_F(QualityBoardTest, ListAndQualityBoardsReplaceEachOther) {
    // The cycle is owned here; the boards it creates are checked through QPointer, which becomes
    // null once a board is deleted.
    std::unique_ptr<BoardCycle> cycle(BoardCycle::listAndQuality());
    QPointer<ImgShowBoard> first = cycle->start();
    ASSERT_NE(qobject_cast<frm_S_ImgSHow_One*>(first.data()), nullptr);
    // After 100 ticks the list board has loaded its rows, but it is still the current board.
    tick(*first, 100);
    EXPECT_GT(qobject_cast<frm_S_ImgSHow_One*>(first.data())->grid()->MaxRows(), 0);
    tick(*first, 100);
    // The next 100 ticks reach 200, and the quality board now becomes the current board with its
    // own timer running.
    QPointer<ImgShowBoard> second = cycle->current();
    ASSERT_NE(qobject_cast<frm_S_Pumzil_Chart_Show*>(second.data()), nullptr);
    EXPECT_TRUE(second->Timer1->isActive());
    // The replaced board is only scheduled for deletion; posting the DeferredDelete events runs
    // it, so the QPointer turns null only after this call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    // The quality board also hands over after 200 ticks, and the cycle then builds a new list
    // board.
    tick(*second, 200);
    EXPECT_NE(qobject_cast<frm_S_ImgSHow_One*>(cycle->current()), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(second.isNull());
    // The board still shown at the end is deleted here; the test does not rely on the cycle to
    // delete it.
    delete cycle->current();
}

namespace {
// Adds a picture share, a fallback picture and the local address of machine E1, which the picture
// board uses to find its running order.
class PictureBoardTest : public QualityBoardTest {
protected:
    void SetUp() override {
        QualityBoardTest::SetUp();
        // Matches the seeded img_ip of machine E1, whose monitor value makes it a picture display.
        LocalSettings::current().localIp = QStringLiteral("10.0.0.7");
        // Points the picture folder at share inside the test folder, so pictures are looked up
        // there.
        LocalSettings::current().pictureFolder = path(QStringLiteral("share"));
        QDir(folder()).mkpath(QStringLiteral("share"));
        QDir(folder()).mkpath(QStringLiteral("img"));
        // Writes the fallback first, so cases that expect it find a real file.
        writePicture(PictureFiles::fallback(), "GIF");
    }
    // LocalSettings::current() is shared state; restoring its defaults keeps the address and
    // folder from leaking into later tests.
    void TearDown() override {
        LocalSettings::current() = LocalSettings::defaults();
        QualityBoardTest::TearDown();
    }
    // Writes a small solid image to the file. Any format Qt can save is used as given.
    static void writePicture(const QString& file, const char* format) {
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        // Qt writes no GIF: the fallback is a PNG under the .gif name, read by content.
        ASSERT_TRUE(image.save(file, qstrcmp(format, "GIF") == 0 ? "PNG" : format));
    }
    // The picture the board should look for: the running order's part number plus .jpg, inside the
    // share.
    QString productPicture() const { return path(QStringLiteral("share/PN-100.jpg")); }
};
} // namespace

// Shows the picture of the product on the running order for this machine, and the fallback when
// there is none.
TEST_F(PictureBoardTest, RunningProductPictureOrFallback) {
    frm_S_ImgSHow_Two board;
    EXPECT_EQ(board.windowTitle(), QStringLiteral("이미지 로더 2"));
    EXPECT_TRUE(board.shownFile().isEmpty()); // nothing before the first 10 seconds
    // The first 99 ticks load nothing; the 100th tick is the first refresh.
    for (int i = 0; i < 99; ++i)
        board.Timer1_Timer();
    EXPECT_TRUE(board.shownFile().isEmpty());
    board.Timer1_Timer();
    // The part number has no picture in the share: the fallback, not an error.
    EXPECT_EQ(board.shownFile(), PictureFiles::fallback());
    // The progress bar is checked right after the refresh, and its value there is 0.
    EXPECT_EQ(board.ProgressBar1->value(), 0);

    // Once the part's picture exists, a direct lsQuery() picks it up without waiting for the
    // timer.
    writePicture(productPicture(), "JPG");
    board.lsQuery();
    EXPECT_EQ(board.shownFile(), productPicture());
    EXPECT_FALSE(board.imgProduct->pixmap().isNull());

    // The machine stopped: no running order, the fallback again.
    ASSERT_TRUE(gfEXEC_SQL(QStringLiteral("UPDATE B_JAKUPJISI_MASTER SET end_yn = '3'"),
                           QStringLiteral("test")));
    // An end_yn other than '2' means no running order is left, so the board falls back.
    board.lsQuery();
    EXPECT_EQ(board.shownFile(), PictureFiles::fallback());
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char(';')).toStdString();
}

// Each failing case must raise one error box with a fixed title and text, and the refresh timer
// must keep running.
TEST_F(PictureBoardTest, MissingFallbackShareOrPictureRaisesTheError) {
    // Matches the "title|text" form that the fixture records.
    const QString error = QStringLiteral("연결오류|이미지 연결중에 오류가 발생하였습니다.\n"
                                         "이미지 로더 화면을 다시 켜주시기 바랍니다.");
    frm_S_ImgSHow_Two board;
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    // The cases are never undone: each one runs on top of the failures set up before it, on the
    // same board.
    const Case cases[] = {
        {"missing fallback", [] { QFile::remove(PictureFiles::fallback()); }},
        {"unreadable picture",
         [this] {
             QFile f(productPicture());
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("not a picture");
         }},
        {"unreachable share",
         [] { LocalSettings::current().pictureFolder = QStringLiteral("/nonexistent/share"); }},
        {"failing statement",
         [this] { execNative(dbFile(), QStringLiteral("DROP TABLE B_EQUIPMENT")); }},
    };
    // The box list is cleared after arranging a case, so only boxes from this query are checked.
    for (const Case& c : cases) {
        c.arrange();
        boxes.clear();
        board.lsQuery();
        ASSERT_FALSE(boxes.isEmpty()) << c.what;
        EXPECT_EQ(boxes.last(), error) << c.what;
        EXPECT_TRUE(board.Timer1->isActive()) << c.what; // the next refresh follows
    }
}

// Part numbers become file names inside the share; any name that leads out of the share must give
// the fallback.
TEST_F(PictureBoardTest, APartNumberNeverReachesAFileOutsideTheShare) {
    // A picture beside the share: part numbers that walk there show the fallback. Texts that
    // only look odd name a picture in the share (none for the empty one and for one too long
    // for a file name).
    writePicture(path(QStringLiteral("secret.jpg")), "JPG");
    // An empty picture name means the fallback is expected.
    QList<std::pair<QString, QString>> cases; // part number, its picture in the share
    // Every other hostile text names its own picture, except the empty text and texts over 250
    // characters.
    for (const QString& h : hostileTexts())
        cases.append({h, h.isEmpty() || h.size() > 250 ? QString() : h + QStringLiteral(".jpg")});
    for (const QString& walk :
         {QStringLiteral("../secret"), QStringLiteral("..\\secret"), QStringLiteral(" .. "),
          QStringLiteral("./../secret"), path(QStringLiteral("secret")),
          QStringLiteral("share/../../secret"), QStringLiteral("%2e%2e/secret"),
          QStringLiteral("O'Brien/../..")})
        cases.append({walk, QString()});
    cases.append({QStringLiteral("..."), QStringLiteral("....jpg")});
    // Both sides are compared as canonical paths, so a picture reached through another spelling of
    // the same path still counts.
    const QString share = QFileInfo(path(QStringLiteral("share"))).canonicalFilePath();
    frm_S_ImgSHow_Two board;
    for (const auto& [part, picture] : cases) {
        SCOPED_TRACE(part.left(40).toStdString());
        // The part number is stored quoted, so the board reads exactly the text under test.
        ASSERT_TRUE(gfEXEC_SQL(QStringLiteral("UPDATE B_JAKUPJISI_MASTER SET pumbun = N'") +
                                   gfSQL_STR(part) + QLatin1Char('\''),
                               QStringLiteral("test")));
        const QString inShare = share + QLatin1Char('/') + picture;
        // The expected picture is written just before the query and removed after it, so no case
        // sees a picture left by another.
        if (!picture.isEmpty())
            writePicture(inShare, "JPG");
        board.lsQuery();
        if (picture.isEmpty())
            EXPECT_EQ(board.shownFile(), PictureFiles::fallback());
        else
            EXPECT_EQ(QFileInfo(board.shownFile()).canonicalFilePath(), inShare);
        // Leaves the share holding only what the next case writes.
        if (!picture.isEmpty())
            QFile::remove(inShare);
    }
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char(';')).toStdString();
    EXPECT_TRUE(notifier.shown.isEmpty()) << notifier.texts().join(QLatin1Char('\n')).toStdString();
}

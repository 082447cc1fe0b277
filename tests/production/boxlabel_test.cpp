// Box labels: the exact ZPL II bytes that reach a serial line (a
// pseudo-terminal pair stands in for the printer), the refusals and failures, and the label
// columns of the production history grid.
#include "tests/production/ptypair.h"
#include "tests/support/hostiletexts.h"
#include "tests/support/tablesnapshot.h"
#include "tests/support/testenv.h"

#include "core/localsettings.h"
#include "core/modbas.h"
#include "core/moddb.h"
#include "core/modfn.h"
#include "domain/production/boxlabel.h"
#include "production/boxlabelgrid.h"
#include "production/boxlabelprinter.h"
#include "ui/common/clsspread.h"
#include "ui/common/modal.h"
#include "ui/common/spreadview.h"

#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include <memory>
#include <utility>

namespace {
using BoxLabel::Size;

// Product P'9 (a quote in its code) has a 9-character name and customer part number and no
// part number; P10 has 10-character ones. Run 20240305000101 has a 12-character lot.
const QString kRows = QStringLiteral(
    "INSERT INTO B_PRODUCT_MASTER (product_code, pumbun, product_name, culha_pumbun) VALUES "
    "('P''9', NULL, 'FRONT CAP', 'CP-123456'), "
    "('P10', '86511-2W000', 'BRACKET-LH', 'CP-1234567');\n"
    "INSERT INTO P_SANGSAN_MASTER (op_seq_sub, lot_no) VALUES "
    "('20240305000101', '2403051234-A'), ('20240305000102', NULL);");

// The run of kRows with a 12-character lot, 2403051234-A; its labels show the first 7 characters,
// 2403051, as the delivery lot.
const QString kRun = QStringLiteral("20240305000101");
// The second line of the box shown when the print count is zero.
const QString kZero = QStringLiteral("출력할 수 없습니다.");
// The text of the box shown when the port or the product is missing.
const QString kCheckPrinter = QStringLiteral("프린터의 연결상태를 확인하세요!!");

// The label as the printer language table gives it, written out here independently of
// the program: barcode x, then the spliced values.
QStringList expectedPieces(const char* barcodeX, const QString& part, const char* customerAt,
                           const QString& customer, const char* nameAt, const QString& name,
                           const QString& lot, const QString& qty, const QString& count) {
    // Returns 32 pieces. The first 24 are fixed, index 24 places the barcode at the given x, index
    // 25 holds kRun's barcode data, and indexes 26 to 31 are the part, customer part, name, lot,
    // quantity and the count in ^PQ.
    return {QString(QChar(16)) + u"CT~~CD,~CC^~CT~"_qs,
            u"^XA~TA000~JSN^LT0^MNW^MTT^PON^PMN^LH0,0^JMA^PR2,2~SD15^JUS^LRN^CI0^XZ"_qs,
            u"^XA"_qs,
            u"^MMT"_qs,
            u"^PW799"_qs,
            u"^LL0759"_qs,
            u"^LS0"_qs,
            u"^FO22,30^GB765,715,8^FS"_qs,
            u"^FT44,99^A0N,73,72^FH\\^FDORV CORP^FS"_qs,
            u"^FO25,112^GB755,0,3^FS"_qs,
            u"^FO25,467^GB755,0,3^FS"_qs,
            u"^FO25,522^GB755,0,3^FS"_qs,
            u"^FO25,678^GB550,0,3^FS"_qs,
            u"^FO25,181^GB755,0,3^FS"_qs,
            u"^FT55,367^A0N,34,33^FH\\^FDNO^FS"_qs,
            u"^FT35,723^A0N,34,33^FH\\^FDQTY / BOX^FS"_qs,
            u"^FT602,511^A0N,34,33^FH\\^FDJUDGMENT^FS"_qs,
            u"^FT165,511^A0N,34,33^FH\\^FDDELIVERY LOT NO^FS"_qs,
            u"^FT39,316^A0N,34,33^FH\\^FDPART^FS"_qs,
            u"^FT35,163^A0N,34,33^FH\\^FDCONTROL NUMBER^FS"_qs,
            u"^FO123,184^GB0,286,3^FS"_qs,
            u"^FO303,115^GB0,67,3^FS"_qs,
            u"^FO183,682^GB0,59,3^FS"_qs,
            u"^FO575,470^GB0,267,3^FS"_qs,
            u"^BY4,3,92^FT"_qs + QLatin1String(barcodeX) + u",380^BCN,,N,N"_qs,
            u"^FD>;20240305000101^FS"_qs,
            u"^FT325,165^A0N,50,35^FH\\^FD"_qs + part + u"^FS"_qs,
            QLatin1String(customerAt) + u"^FH\\^FD"_qs + customer + u"^FS"_qs,
            QLatin1String(nameAt) + u"^FH\\^FD"_qs + name + u"^FS"_qs,
            u"^FT95,630^A0N,90,50^FH\\^FD"_qs + lot + u"^FS"_qs,
            u"^FT335,720^A0N,35,35^FH\\^FD"_qs + qty + u"^FS"_qs,
            u"^PQ"_qs + count + u",0,1,Y^XZ"_qs};
}

// A small label of P'9. Its part number is NULL in the table and is printed as the text NULL, and
// its 9-character texts take the larger-font positions; the barcode sits at x 270.
QStringList smallNineCharacters() {
    return expectedPieces("270", u"NULL"_qs, "^FT290,255^A0N,80,60", u"CP-123456"_qs,
                          "^FT385,450^A0N,80,45", u"FRONT CAP"_qs, u"2403051"_qs, u"50"_qs,
                          u"2"_qs);
}

// A big label of P10. Its 10-character texts take the narrower-font positions, and the barcode
// sits at x 230.
QStringList bigTenCharacters() {
    return expectedPieces("230", u"86511-2W000"_qs, "^FT230,255^A0N,70,50", u"CP-1234567"_qs,
                          "^FT210,450^A0N,80,35", u"BRACKET-LH"_qs, u"2403051"_qs, u"200"_qs,
                          u"1"_qs);
}

// Each test gets the plant database with kRows, a pseudo-terminal pair as the label port, and a
// modal handler that records message boxes and presses queued keypad keys.
class BoxLabelTest : public TestEnv {
protected:
    struct Box {
        QMessageBox::Icon icon;
        QString title;
        QString text;
    };

    // The database is created before it is opened, so gfDB_OPEN sees the rows of kRows.
    void SetUp() override {
        TestEnv::SetUp();
        createPlantDatabase(QStringLiteral("plant"), kRows);
        ASSERT_TRUE(gfDB_OPEN());
        ASSERT_TRUE(pty.ok());
    }

    // Each call builds a fresh printer for the given port, so tests can switch between the
    // pseudo-terminal and an absent path.
    bool print(Size size, const BoxLabelRow& row, const QString& port) {
        return BoxLabelPrinter(QStringLiteral("실적내역"), port).print(size, row);
    }

    PtyPair pty;
    std::vector<Box> boxes;
    QStringList keys; // pressed on the next keypad
    // Message boxes are recorded and answered with Ok. Any other dialog has the queued keys
    // clicked by object name and returns the result those clicks leave. std::exchange empties the
    // queue, so a later dialog presses nothing.
    ScopedModalHandler modal{[this](QDialog& d) {
        if (auto* box = qobject_cast<QMessageBox*>(&d)) {
            boxes.push_back({box->icon(), box->windowTitle(), box->text()});
            return int(QMessageBox::Ok);
        }
        for (const QString& key : std::exchange(keys, {}))
            d.findChild<QPushButton*>(key)->click();
        return d.result();
    }};
};

// The small label is one text with a line feed after every piece, ending in one; the big label
// sends its pieces back to back with no separator.
TEST_F(BoxLabelTest, SmallLabelIsOneTextWithLineFeedsAndBigLabelThePiecesBackToBack) {
    const BoxLabelRow small{u"2"_qs, u"50"_qs, u"P'9"_qs, kRun};
    ASSERT_TRUE(print(Size::Small, small, pty.slavePath()));
    EXPECT_EQ(QString::fromLatin1(pty.readAll()),
              smallNineCharacters().join(QLatin1Char('\n')) + QLatin1Char('\n'));
    // The product was read with the quote of its code doubled.
    EXPECT_EQ(gsSQL, QStringLiteral("\nSELECT  ISNULL(B_PM.product_name,''), "
                                    "ISNULL(B_PM.pumbun,''), ISNULL(B_PM.culha_pumbun,'')\n"
                                    "FROM B_PRODUCT_MASTER B_PM\n"
                                    "WHERE B_PM.product_code = 'P''9'"));

    // The big label of P10 on the same run, so only the size and the product differ from the small
    // one.
    const BoxLabelRow big{u"1"_qs, u"200"_qs, u"P10"_qs, kRun};
    ASSERT_TRUE(print(Size::Big, big, pty.slavePath()));
    EXPECT_EQ(QString::fromLatin1(pty.readAll()), bigTenCharacters().join(QString()));
    // A successful print shows no message box.
    EXPECT_TRUE(boxes.empty());
}

// Each hostile text becomes a product's code and texts and the run's lot. The label must carry it
// as written, and printing must change neither table.
TEST_F(BoxLabelTest, HostileProductTextsAndLotsAreReadAndPrintedAsWritten) {
    const QStringList tables = {u"B_PRODUCT_MASTER"_qs, u"P_SANGSAN_MASTER"_qs};
    int i = 0;
    for (const QString& h : hostileTexts()) {
        SCOPED_TRACE(h.left(40).toStdString());
        // The product's code and texts and the run's lot all hold the text.
        const QString code = h + QString::number(++i);
        // An N'' literal with quotes doubled stores the text unchanged, whatever its characters.
        const QString value = u"N'"_qs + gfSQL_STR(h) + u"'"_qs;
        ASSERT_TRUE(gfEXEC_SQL(u"INSERT INTO B_PRODUCT_MASTER (product_code, pumbun, product_name, "
                               "culha_pumbun) VALUES (N'"_qs +
                                   gfSQL_STR(code) + u"', "_qs + value + u", "_qs + value +
                                   u", "_qs + value + u")"_qs,
                               u"set-up"_qs));
        ASSERT_TRUE(gfEXEC_SQL(u"UPDATE P_SANGSAN_MASTER SET lot_no = "_qs + value +
                                   u" WHERE op_seq_sub = '"_qs + kRun + u"'"_qs,
                               u"set-up"_qs));
        // Taken before printing, so that any row the print writes shows up as a change.
        const TableRows before = snapshotTables(tables, &TestEnv::checkRows);
        ASSERT_TRUE(print(Size::Small, {u"3"_qs, u"40"_qs, code, kRun}, pty.slavePath()));
        // Texts longer than 9 characters take the narrower-font positions; the barcode stays at
        // 270 because the size is small.
        const bool longText = h.size() > 9;
        // An empty text is printed as NULL, as for P'9's part number.
        const QString shown = h.isEmpty() ? u"NULL"_qs : h;
        const QStringList expected =
            expectedPieces("270", shown, longText ? "^FT230,255^A0N,70,50" : "^FT290,255^A0N,80,60",
                           shown, longText ? "^FT210,450^A0N,80,35" : "^FT385,450^A0N,80,45", shown,
                           h.left(7), u"40"_qs, u"3"_qs);
        // The expected pieces go through the same join and byte conversion as the printer, since
        // hostile texts need not be Latin-1.
        EXPECT_EQ(pty.readAll(), BoxLabel::bytes(BoxLabel::joined(expected)));
        EXPECT_EQ(changedTables(before, snapshotTables(tables, &TestEnv::checkRows)),
                  QStringList());
    }
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(notifier.shown.isEmpty()) << notifier.texts().join(u"\n"_qs).toStdString();
}

// Run ...0102 has a NULL lot, which prints an empty lot field. An empty count is placed in ^PQ as
// is, leaving nothing before the first comma.
TEST_F(BoxLabelTest, ARunWithoutLotPrintsAnEmptyLotAndAnEmptyCountIsSentAsItIs) {
    ASSERT_TRUE(
        print(Size::Big, {QString(), u"200"_qs, u"P10"_qs, u"20240305000102"_qs}, pty.slavePath()));
    const QByteArray sent = pty.readAll();
    EXPECT_TRUE(sent.contains("^FT95,630^A0N,90,50^FH\\^FD^FS")) << sent.constData();
    EXPECT_TRUE(sent.endsWith("^PQ,0,1,Y^XZ")) << sent.constData();
}

// With an absent port, exactly one box proves that the port was never tried, since trying would
// have added the printer box.
TEST_F(BoxLabelTest, CountZeroRefusesWithoutOpeningThePort) {
    // A port that cannot be opened: trying would add the printer message.
    for (const Size size : {Size::Small, Size::Big}) {
        boxes.clear();
        EXPECT_FALSE(print(size, {u"0"_qs, u"50"_qs, u"P10"_qs, kRun}, path(u"absent"_qs)));
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
        EXPECT_EQ(boxes[0].title, QStringLiteral("오류"));
        // The first line of the box names the small or the big label.
        EXPECT_EQ(boxes[0].text, (size == Size::Small ? u"소포장출력수가 0 입니다.\n"_qs
                                                      : u"대포장출력수가 0 입니다.\n"_qs) +
                                     kZero);
    }
    // On the working port a zero count sends nothing at all.
    EXPECT_FALSE(print(Size::Small, {u"0"_qs, u"50"_qs, u"P10"_qs, kRun}, pty.slavePath()));
    EXPECT_TRUE(pty.readAll().isEmpty());
}

// An absent port and an unknown product code both end in the same Information box. The product
// case runs on a working port, so the empty read shows that nothing was sent before the lookup
// failed.
TEST_F(BoxLabelTest, MissingPortOrProductTellsToCheckThePrinterAndSendsNothing) {
    EXPECT_FALSE(print(Size::Small, {u"1"_qs, u"50"_qs, u"P10"_qs, kRun}, path(u"absent"_qs)));
    EXPECT_FALSE(print(Size::Small, {u"1"_qs, u"50"_qs, u"NOPE"_qs, kRun}, pty.slavePath()));
    EXPECT_TRUE(pty.readAll().isEmpty());
    ASSERT_EQ(boxes.size(), 2u);
    for (const Box& b : boxes) {
        EXPECT_EQ(b.icon, QMessageBox::Information);
        EXPECT_EQ(b.text, kCheckPrinter);
    }
}

// The port is offered only when it is set and its path exists; an empty setting and an absent path
// both give false.
TEST_F(BoxLabelTest, PortIsOfferedWhenSetAndPresent) {
    const std::pair<QString, bool> cases[] = {
        {QString(), false}, {path(u"absent"_qs), false}, {pty.slavePath(), true}};
    for (const auto& [port, offered] : cases) {
        LocalSettings::current().labelPort = port;
        EXPECT_EQ(BoxLabelPrinter::portConfigured(), offered) << port.toStdString();
    }
}

// The label columns of the production history grid.
class BoxLabelGridTest : public BoxLabelTest {
protected:
    // A two-row grid with the nine columns the label code reads. The barcode columns get type 7,
    // the other columns from the third on get type 13, and the first two get type 1.
    void SetUp() override {
        BoxLabelTest::SetUp();
        screen = std::make_unique<QWidget>();
        auto* view = new SpreadView(screen.get());
        grid = new clsSpread(screen.get());
        grid->Spr(view);
        const QStringList ids{u"생산실적순번"_qs, u"product_code"_qs, u"양품수량"_qs,
                              u"소포장수량"_qs,   u"소출력수"_qs,     u"바코드소포장"_qs,
                              u"대포장수량"_qs,   u"대출력수"_qs,     u"바코드대포장"_qs};
        grid->SetInit(2, int(ids.size()), 35, 0, 13, true, true, false, u"1"_qs, true);
        for (int c = 1; c <= ids.size(); ++c) {
            const QString& id = ids.at(c - 1);
            const int type = id.startsWith(u"바코드"_qs) ? 7 : c >= 3 ? 13 : 1;
            grid->SetColType(c, id, id, 8, QString(), type, 60, 0, true, 2, 2, false, false, false,
                             false);
        }
        // Row 1 is P'9 with 100 good parts in packs of 30 and no big pack. Row 2 is P10 with 2500
        // good parts, small packs of 25 and big packs of 1000. Every count cell starts empty.
        const QStringList rows[] = {{kRun, u"P'9"_qs, u"100"_qs, u"30"_qs, QString(), QString(),
                                     QString(), QString(), QString()},
                                    {kRun, u"P10"_qs, u"2500"_qs, u"25"_qs, QString(), QString(),
                                     u"1000"_qs, QString(), QString()}};
        for (int r = 1; r <= 2; ++r)
            for (int c = 1; c <= ids.size(); ++c)
                grid->SetValue(c, r, rows[r - 1].at(c - 1));
    }
    // The screen, and with it the grid and view, is destroyed before the base teardown runs.
    void TearDown() override {
        screen.reset();
        BoxLabelTest::TearDown();
    }
    // Columns are found by their ids, so the tests do not depend on column order.
    int col(const char* id) const { return grid->ColumnNumber(QString::fromUtf8(id)); }
    QString cell(const char* id, int row) const { return grid->GetValue(col(id), row); }

    std::unique_ptr<QWidget> screen;
    clsSpread* grid = nullptr;
};

// The count is the good quantity divided by the pack quantity, rounded up: 100/30 gives 4 and
// 2500/1000 gives 3. An empty pack quantity gives 0, and 2500/25 gives 100.
TEST_F(BoxLabelGridTest, SumCountsBothBoxesOfEveryRow) {
    BoxLabelGrid::lsSum(*grid);
    EXPECT_EQ(cell("소출력수", 1), u"4"_qs);
    EXPECT_EQ(cell("대출력수", 1), u"0"_qs);
    EXPECT_EQ(cell("소출력수", 2), u"100"_qs);
    EXPECT_EQ(cell("대출력수", 2), u"3"_qs);
}

// Keys 1, 2, 0, 0 followed by Command13 store 1200, which is shown as 1,200. Command14 after a 7
// leaves the cell empty and still returns true. On a column that is not a count the call returns
// false and the value stays.
TEST_F(BoxLabelGridTest, KeypadCorrectsOnlyTheCountCells) {
    keys = {u"cmd1"_qs, u"cmd2"_qs, u"cmd0"_qs, u"cmd0"_qs, u"Command13"_qs};
    EXPECT_TRUE(BoxLabelGrid::correctCount(*grid, col("대출력수"), 2, screen.get()));
    EXPECT_EQ(cell("대출력수", 2), u"1200"_qs);
    EXPECT_EQ(grid->TextWithColID(u"대출력수"_qs, 2), u"1,200"_qs);

    grid->SetValue(col("소출력수"), 1, u"4"_qs);
    keys = {u"cmd7"_qs, u"Command14"_qs};
    EXPECT_TRUE(BoxLabelGrid::correctCount(*grid, col("소출력수"), 1, screen.get()));
    EXPECT_EQ(cell("소출력수", 1), QString());

    keys = {u"cmd7"_qs, u"Command13"_qs};
    EXPECT_FALSE(BoxLabelGrid::correctCount(*grid, col("양품수량"), 1, screen.get()));
    EXPECT_EQ(cell("양품수량", 1), u"100"_qs);
}

// The call with 1 sends nothing and the call with 0 prints the row's big label. The stored count
// 1200 becomes ^PQ1200, and the big pack quantity is printed as shown in the grid, 1,000.
TEST_F(BoxLabelGridTest, ReleasedButtonPrintsItsRowsLabelWithTheStoredCount) {
    LocalSettings::current().labelPort = pty.slavePath();
    grid->SetValue(col("대출력수"), 2, u"1200"_qs);
    BoxLabelGrid::buttonClicked(*grid, col("바코드대포장"), 2, 1, u"실적내역"_qs);
    EXPECT_TRUE(pty.readAll().isEmpty());
    BoxLabelGrid::buttonClicked(*grid, col("바코드대포장"), 2, 0, u"실적내역"_qs);
    const QByteArray sent = pty.readAll();
    EXPECT_TRUE(sent.startsWith("\x10"
                                "CT~~CD"))
        << sent.constData();
    EXPECT_TRUE(sent.contains("^BY4,3,92^FT230,380^BCN,,N,N^FD>;20240305000101^FS"));
    EXPECT_TRUE(sent.contains("^FT335,720^A0N,35,35^FH\\^FD1,000^FS"));
    EXPECT_TRUE(sent.endsWith("^PQ1200,0,1,Y^XZ")) << sent.constData();
    EXPECT_TRUE(boxes.empty());
}

} // namespace

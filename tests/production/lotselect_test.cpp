/*
 * Exercises the lot selection screen as it opens from the report screen's material grid. Each test
 * opens a job whose material M1 has stocked lots A and B and an emptied lot Z, while M2 has lot C.
 * The test then touches the row's "LOT NO" cell and drives the modal screen through the fixture's
 * `answer` hook, which receives each dialog as it opens. Outcomes are read back from the report
 * row's lot and stock cells and from the recorded windows other than the lot screen.
 */
#include "production/frm_s_lot_select.h"
#include "tests/production/lotfixture.h"
#include "tests/support/hostiletexts.h"
#include "tests/support/tablesnapshot.h"

#include <QLineEdit>

#include <gtest/gtest.h>

// The lot selection screen opened by a touch on M1's "LOT NO" cell. M1 has lot A (150,
// received first), lot B (100) and the emptied lot Z; M2 has lot C.
class LotSelectTest : public LotTest {
protected:
    // The report screen under test and M1's 1-based row in its material grid; SetUp sets both
    // before each test.
    frm_S_dayReport* report = nullptr;
    int row = 0;

    void SetUp() override {
        LotTest::SetUp();
        // Lot Z is received and then fully issued, so its stock is 0, while A, B and C keep their
        // received quantities.
        report = openWithGood(
            receipt("M1", QStringLiteral("A"), 150, "2024-02-01") +
                receipt("M1", QStringLiteral("B"), 100) + receipt("M1", QStringLiteral("Z"), 10) +
                issue("M1", QStringLiteral("Z"), 10) + receipt("M2", QStringLiteral("C"), 500),
            QString());
        row = rowOf(report, "M1");
        // The row shows lot B, as a worker may have typed it.
        report->lotSpread()->TextWithColID(QStringLiteral("LOT NO"), row, QStringLiteral("B"));
        // Clears the windows recorded while opening, so that messages() sees only what the lot
        // screen causes.
        windows.clear();
    }

    QString lotOfRow() const {
        return report->lotSpread()->TextWithColID(QStringLiteral("LOT NO"), row);
    }
    // Returns each recorded window except the lot screen itself as "title: text", so a clean pick
    // yields an empty list.
    QStringList messages() const {
        QStringList m;
        for (const Shown& s : windows)
            if (s.window != QStringLiteral("frm_S_lot_select"))
                m << s.title + QStringLiteral(": ") + s.text;
        return m;
    }

    // Touches the row's "LOT NO" cell and acts on the screen that opens.
    void onLotScreen(const std::function<void(frm_S_lot_select&)>& act) {
        // The hook is installed only for this one touch and reset after it; it acts on the lot
        // screen and does nothing with any other dialog.
        answer = [act](QDialog& d) {
            if (auto* s = qobject_cast<frm_S_lot_select*>(&d))
                act(*s);
        };
        // The column is looked up by its id rather than a fixed index, so reordering the grid's
        // columns does not break the tests.
        const int col = report->lotSpread()->ColumnNumber(QStringLiteral("LOT NO"));
        touch(report, "LOT NO", row);
        report->sprLot_Click(col, row);
        answer = {};
    }
};

// Z has no stock and C belongs to M2, so only A and B should be listed. Command14 closes the
// screen without a pick, so the row keeps B.
TEST_F(LotSelectTest, TheScreenListsTheMaterialsLotsWithStock) {
    QStringList lots;
    QString hidden;
    onLotScreen([&](frm_S_lot_select& s) {
        const clsSpread& ss = *s.spread();
        for (int r = 1; r <= ss.MaxRows(); ++r)
            lots << ss.TextWithColID(QStringLiteral("LOT NO"), r) + QLatin1Char(' ') +
                        ss.ValueWithColID(QStringLiteral("수량"), r).toString();
        hidden = QStringList{s.lblProduct_code->text(), s.lblOp_seq_sub->text(),
                             s.lblMaterial_code->text(), s.lblLot_no->text()}
                     .join(QLatin1Char(' '));
        QTest::mouseClick(s.Command14, Qt::LeftButton);
    });
    // A, received on the earlier date, is expected before B.
    EXPECT_EQ(lots, (utf8List({"A 150", "B 100"})));
    EXPECT_EQ(hidden, QStringLiteral("A %1 M1 B").arg(QLatin1String(kRun1)));
    EXPECT_EQ(lotOfRow(), QStringLiteral("B"));
}

// Scans as a USB scanner types them: the text and Enter into the barcode box.
TEST_F(LotSelectTest, BarcodeForms) {
    // Scans are "lot/material". Surrounding asterisks and a trailing carriage return are
    // tolerated. A scan with no slash or with an empty lot is not a barcode. An unknown lot (Q) or
    // an emptied one (Z) is refused by name, and C is refused because it belongs to M2.
    const QString notFormat = QStringLiteral("오류: 바코드 형식이 아닙니다. (LOT NO/자재코드)");
    const struct {
        const char* scan;
        const char* lot; // the row's lot afterwards
        QString message;
    } cases[] = {
        {"A/M1", "A", QString()},
        {"*A/M1*", "A", QString()},
        {"A/M1\r", "A", QString()},
        {"A", "B", notFormat},
        {"/M1", "B", notFormat},
        {"Q/M1", "B", QStringLiteral("오류: 재고가 있는 LOT가 아닙니다. (Q)")},
        {"Z/M1", "B", QStringLiteral("오류: 재고가 있는 LOT가 아닙니다. (Z)")},
        {"C/M2", "B", QStringLiteral("오류: 해당제품의 LOT가 아닙니다..")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scan);
        // Each case starts from lot B and no messages, so one case cannot leak into the next.
        report->lotSpread()->TextWithColID(QStringLiteral("LOT NO"), row, QStringLiteral("B"));
        windows.clear();
        bool open = false;
        QString boxAfter;
        onLotScreen([&](frm_S_lot_select& s) {
            QTest::keyClicks(s.txtBarcode, QString::fromUtf8(c.scan));
            QTest::keyClick(s.txtBarcode, Qt::Key_Return);
            // result() stays 0 until the screen is accepted, so a nonzero value means the scan
            // chose a lot and closed it.
            open = !s.result();
            boxAfter = s.txtBarcode->text();
        });
        EXPECT_EQ(lotOfRow(), QString::fromLatin1(c.lot));
        EXPECT_EQ(messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        // A refused scan leaves the screen open with an empty box for the next one.
        EXPECT_EQ(open, !c.message.isEmpty());
        if (!c.message.isEmpty()) {
            EXPECT_EQ(boxAfter, QString());
        }
    }
}

// Picking B while the older lot A still has stock asks first. "No" leaves the row unchanged, and
// "Yes" takes B together with its stock of 100. Picking A asks nothing.
TEST_F(LotSelectTest, FirstInFirstOutQuestionBeforeAYoungerLot) {
    const QString question = QStringLiteral(
        "입력오류: LOT NO (A) 가 먼저 투입 되어야 합니다.\n무시하고 투입 하시겠습니까?");
    const struct {
        const char* pick;
        QMessageBox::StandardButton reply;
        QStringList messages;
        const char* lot;
        const char* stock;
    } cases[] = {
        {"A", QMessageBox::No, {}, "A", "150"},
        {"B", QMessageBox::No, {question}, "B", "150"},
        {"B", QMessageBox::Yes, {question}, "B", "100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pick) + (c.reply == QMessageBox::Yes ? " yes" : " no"));
        report->lotSpread()->TextWithColID(QStringLiteral("LOT NO"), row, QStringLiteral("B"));
        // Presetting the stock to 150, which differs from B's 100, makes a write of B's stock
        // visible.
        report->lotSpread()->ValueWithColID(QStringLiteral("LOT재고"), row, 150);
        windows.clear();
        const QString pick = QString::fromLatin1(c.pick);
        const auto reply = c.reply;
        // One hook answers both dialogs: the first-in-first-out question gets the case's reply,
        // and the lot screen picks a row by focus and presses save.
        answer = [pick, reply](QDialog& d) {
            if (auto* box = qobject_cast<QMessageBox*>(&d)) {
                box->done(reply);
                return;
            }
            auto* s = qobject_cast<frm_S_lot_select*>(&d);
            if (!s)
                return;
            const clsSpread& ss = *s->spread();
            for (int r = 1; r <= ss.MaxRows(); ++r)
                if (ss.TextWithColID(QStringLiteral("LOT NO"), r) == pick)
                    s->spread()->SetFocus(1, r);
            QTest::mouseClick(s->cmdSave, Qt::LeftButton);
        };
        report->sprLot_Click(report->lotSpread()->ColumnNumber(QStringLiteral("LOT NO")), row);
        EXPECT_EQ(messages(), c.messages);
        EXPECT_EQ(lotOfRow(), QString::fromLatin1(c.lot));
        EXPECT_EQ(report->lotSpread()->ValueWithColID(QStringLiteral("LOT재고"), row).toString(),
                  QString::fromLatin1(c.stock));
    }
}

// "*A/" typed on the grid and "M1*" typed on the save button both land in the barcode box. Enter
// on the grid then submits "*A/M1*" as one scan.
TEST_F(LotSelectTest, KeysTypedOnTheGridOrAKeyGoToTheBarcodeBox) {
    onLotScreen([](frm_S_lot_select& s) {
        QTest::keyClicks(s.ss, QStringLiteral("*A/"));
        QTest::keyClicks(s.cmdSave, QStringLiteral("M1*"));
        QTest::keyClick(s.ss, Qt::Key_Return);
    });
    EXPECT_EQ(lotOfRow(), QStringLiteral("A"));
    EXPECT_EQ(messages(), QStringList());
}

// The move sheet prints an output lot of this system, which holds a slash, before the
// material code; the scan of it selects that lot.
TEST_F(LotSelectTest, ScanOfAMoveSheetSelectsItsLot) {
    // The lot name itself holds a slash. The expected result shows that the material is the part
    // after the last slash, and that the lot keeps its own slash.
    dbExec(receipt("M1", QStringLiteral("20240210/A"), 30));
    onLotScreen([&](frm_S_lot_select& s) {
        QTest::keyClicks(s.txtBarcode, QStringLiteral("*20240210/A/M1*"));
        QTest::keyClick(s.txtBarcode, Qt::Key_Return);
    });
    EXPECT_EQ(messages(), QStringList());
    EXPECT_EQ(lotOfRow(), QStringLiteral("20240210/A"));
}

TEST_F(LotSelectTest, ScansWithQuotesCommentsAndWildcardsAreLotsLikeAnyOther) {
    // Inside an SQL literal, a doubled quote stores a single quote, so the lot stored here is
    // L'1--.
    dbExec(receipt("M1", QStringLiteral("L''1--"), 20));
    const QStringList tables = {QStringLiteral("S_PRODUCT_STORE"), QStringLiteral("S_LOT_HISTORY"),
                                QStringLiteral("P_SANGSAN_MASTER"), QStringLiteral("B_EMPLOYEE")};
    // Snapshots taken before and after show that no scan, however odd its text, changes any of
    // these tables.
    const TableRows before = snapshotTables(tables, &TestEnv::checkRows);
    const auto scan = [this](const QString& code) {
        report->lotSpread()->TextWithColID(QStringLiteral("LOT NO"), row, QStringLiteral("B"));
        windows.clear();
        onLotScreen([&](frm_S_lot_select& s) {
            // Setting the text and calling the Enter handler directly keeps control characters in
            // the scan, which keystrokes could not carry.
            s.txtBarcode->setText(code);
            s.txtBarcode_Enter();
        });
    };
    const QString notFormat = QStringLiteral("오류: 바코드 형식이 아닙니다. (LOT NO/자재코드)");
    for (const QString& text : hostileTexts()) {
        SCOPED_TRACE(text.toStdString());
        // As a lot: no stock under that name, the text shown back as it was scanned.
        scan(text + QStringLiteral("/M1"));
        // An empty text makes the scan "/M1", which fails the format check just as in
        // BarcodeForms.
        EXPECT_EQ(messages(), QStringList{text.isEmpty() ? notFormat
                                                         : QStringLiteral("오류: 재고가 있는 LOT가 "
                                                                          "아닙니다. (") +
                                                               text + QLatin1Char(')')});
        EXPECT_EQ(lotOfRow(), QStringLiteral("B"));
        // As a material: lot A is in stock only under M1.
        scan(QStringLiteral("A/") + text);
        // An unknown material must give exactly one refusal; the test does not check which message
        // it is.
        EXPECT_EQ(messages().size(), 1);
        EXPECT_EQ(lotOfRow(), QStringLiteral("B"));
    }
    // A stocked lot whose name holds a quote and a comment is taken as scanned.
    scan(QStringLiteral("L'1--/M1"));
    EXPECT_EQ(messages(), QStringList());
    EXPECT_EQ(lotOfRow(), QStringLiteral("L'1--"));
    EXPECT_EQ(changedTables(before, snapshotTables(tables, &TestEnv::checkRows)), QStringList());
}

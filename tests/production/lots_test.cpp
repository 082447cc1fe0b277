/*
 * Tests the report screen's material lot grid: how a new good count spreads each material's need
 * over its lots in order and splits rows, the grid's columns, the temporary lot table, the input
 * keypad, the add and cancel buttons, and the grid coming back from the job journal. FailingReads
 * wraps the global connection gCon and fails only the selects whose text contains every given
 * piece. ScopedFailingReads installs that wrapper for one scope and hands the wrapped connection
 * back to gCon when it ends, so one chosen read inside the lot assignment fails while all other
 * traffic goes through.
 */
#include "core/data/connection.h"
#include "core/modbas.h"
#include "tests/production/lotfixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
// An advance-stock lot number. In the cases it is placed first whatever order its receipt is in.
const QString kAdvance = QStringLiteral("선진행재고-01");

// A connection on which a read whose text holds every piece given fails; everything else
// passes to the connection it wraps.
class FailingReads : public Connection {
public:
    // Takes ownership of the wrapped connection. pieces must not be empty, or every select would
    // fail.
    FailingReads(std::unique_ptr<Connection> inner, QStringList pieces)
        : m_inner(std::move(inner)), m_pieces(std::move(pieces)) {}
    // Leaves the wrapper without a connection, so it must not be used afterwards.
    // ScopedFailingReads calls this only while removing it.
    std::unique_ptr<Connection> release() { return std::move(m_inner); }
    int failures() const { return m_failures; }

    // Every call but select passes through unchanged, so writes and transactions behave as on the
    // real connection.
    bool open(DbError* err) override { return m_inner->open(err); }
    bool isOpen() const override { return m_inner->isOpen(); }
    void close() override { m_inner->close(); }
    bool setDefaultDatabase(const QString& name, DbError* err) override {
        return m_inner->setDefaultDatabase(name, err);
    }
    bool begin(DbError* err) override { return m_inner->begin(err); }
    bool commit(DbError* err) override { return m_inner->commit(err); }
    bool rollback(DbError* err) override { return m_inner->rollback(err); }
    bool inTransaction() const override { return m_inner->inTransaction(); }
    bool execute(const QString& text, qint64* affected, DbError* err) override {
        return m_inner->execute(text, affected, err);
    }
    // A select goes through as soon as one piece is missing from its text. Only a text holding all
    // of them fails. For example, {"ORDER BY gubun, S_PS.lot_no", "'M1'"} fails M1's lot list read
    // while M2's same read passes.
    bool select(const QString& text, Recordset* out, DbError* err) override {
        for (const QString& piece : m_pieces)
            if (!text.contains(piece))
                return m_inner->select(text, out, err);
        // Counted, so a test can check that exactly one read failed.
        ++m_failures;
        if (err)
            *err = DbError::make(kCommandErrorNumber, QStringLiteral("injected fault"));
        return false;
    }

private:
    std::unique_ptr<Connection> m_inner;
    QStringList m_pieces;
    int m_failures = 0;
};

// The program's connection wrapped by FailingReads while this lives (no wrapper without
// pieces).
class ScopedFailingReads {
public:
    // An empty list installs nothing, so gCon stays as it was and failures() reports 0.
    explicit ScopedFailingReads(const QStringList& pieces) {
        if (pieces.isEmpty())
            return;
        // m_wrapper is taken before ownership moves into gCon, because the unique_ptr is empty
        // after the move.
        auto wrapper = std::make_unique<FailingReads>(std::move(gCon), pieces);
        m_wrapper = wrapper.get();
        gCon = std::move(wrapper);
    }
    ~ScopedFailingReads() {
        // The wrapped connection goes back only if gCon still holds this wrapper. Reassigning gCon
        // also frees the wrapper.
        if (m_wrapper && gCon.get() == m_wrapper)
            gCon = m_wrapper->release();
    }
    int failures() const { return m_wrapper ? m_wrapper->failures() : 0; }
    // Copying is removed, because two copies would each try to hand the same connection back.
    ScopedFailingReads(const ScopedFailingReads&) = delete;
    ScopedFailingReads& operator=(const ScopedFailingReads&) = delete;

private:
    FailingReads* m_wrapper = nullptr;
};
} // namespace

// Δ = 100 (good 50 -> 150): M1 needs 200, M2 100. Each case lists M1's rows and M2's rows as
// "lot stock input mark".
TEST_F(LotTest, AssignmentAndSplitsFollowTheLotOrder) {
    // Good going from 50 to 150 makes Δ = 100, so M1 needs 100 × 2 = 200 and M2 needs 100 × 1 =
    // 100. In the first case, A gives its 150 and B the remaining 50 on a split row marked ▶,
    // while M2 has no stock and stays "0 0 100". In the advance case, 30 + 150 + 20 = 200. In the
    // no-lot-number case, 30 + 170 = 200 on lot 0. With good 40, Δ = -10, giving -20 for M1 and
    // -10 for M2.
    const struct {
        const char* name;
        QString stock;
        QString good;
        QStringList m1;
        QStringList m2;
    } cases[] = {
        {"A 150 then B 50",
         receipt("M1", QStringLiteral("A"), 150) + receipt("M1", QStringLiteral("B"), 100),
         QStringLiteral("150"),
         {QStringLiteral("A 150 150 √"), QStringLiteral("B 100 50 ▶")},
         {QStringLiteral("0 0 100 √")}},
        {"advance stock first, then A, then B",
         receipt("M1", QStringLiteral("B"), 100) + receipt("M1", QStringLiteral("A"), 150) +
             receipt("M1", kAdvance, 30, "2024-03-04"),
         QStringLiteral("150"),
         {kAdvance + QStringLiteral(" 30 30 √"), QStringLiteral("A 150 150 ▶"),
          QStringLiteral("B 100 20 ▶")},
         {QStringLiteral("0 0 100 √")}},
        {"need 200, only A 150: the rest without a lot",
         receipt("M1", QStringLiteral("A"), 150) + receipt("M2", QStringLiteral("C"), 500),
         QStringLiteral("150"),
         {QStringLiteral("A 150 150 √"), QStringLiteral("0 0 50 ▶")},
         {QStringLiteral("C 500 100 √")}},
        {"stock consumed or dated later does not count",
         receipt("M1", QStringLiteral("A"), 150) + issue("M1", QStringLiteral("A"), 150) +
             receipt("M1", QStringLiteral("B"), 999, "2024-03-06"),
         QStringLiteral("150"),
         {QStringLiteral("0 0 200 √")},
         {QStringLiteral("0 0 100 √")}},
        {"stock without a lot number is lot 0 on a split row",
         receipt("M1", kAdvance, 30) +
             QStringLiteral("INSERT INTO S_PRODUCT_STORE (product_code, lot_no, ipgo_su, "
                            "culgo_su, reg_date) VALUES ('M1', NULL, 500, 0, '2024-03-01');\n"),
         QStringLiteral("150"),
         {kAdvance + QStringLiteral(" 30 30 √"), QStringLiteral("0 500 170 ▶")},
         {QStringLiteral("0 0 100 √")}},
        {"no difference: first lot, input 0, no split, no marks",
         receipt("M1", QStringLiteral("A"), 150) + receipt("M1", QStringLiteral("B"), 100),
         QStringLiteral("50"),
         {QStringLiteral("A 150 0")},
         {QStringLiteral("0 0 0")}},
        {"negative difference: negative inputs, no split",
         receipt("M1", QStringLiteral("A"), 150) + receipt("M1", QStringLiteral("B"), 100),
         QStringLiteral("40"),
         {QStringLiteral("A 150 -20 √")},
         {QStringLiteral("0 0 -10 √")}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A separate plant name for each case, so stock from one case does not reach the next.
        createPlant(materials() + c.stock, QStringLiteral("plant%1").arg(++n));
        frm_S_dayReport* r = open();
        keypadAnswers(c.good);
        // A touch on the good count with a keypad answer is what runs the lot assignment.
        QTest::mouseClick(r->lblOk_Cnt, Qt::LeftButton);
        const auto got = rows(r);
        EXPECT_EQ(got.value(QStringLiteral("M1")), c.m1);
        EXPECT_EQ(got.value(QStringLiteral("M2")), c.m2);
        // Each case's screen is deleted before the next case opens its own.
        delete r;
    }
}

TEST_F(LotTest, GridColumnsAndTheLoadedRun) {
    // An empty keypad answer leaves the good count as loaded, so the grid shows the run as saved.
    frm_S_dayReport* r = openWithGood(receipt("M1", QStringLiteral("A"), 150), QString());
    const clsSpread& ss = *r->lotSpread();
    QStringList ids;
    for (int c = 1; c <= ss.MaxCols(); ++c)
        ids << ss.GetColID(c);
    EXPECT_EQ(ids, (utf8List({"제품코드", "차종명", "구분", "품번", "Rev.No", "제품명", "usage",
                              "LOT NO", "LOT재고", "투입수량", "단위"})));
    const int row = rowOf(r, "M1");
    ASSERT_GT(row, 0);
    EXPECT_EQ(ss.TextWithColID(QStringLiteral("품번"), row), QStringLiteral("PN-M1"));
    EXPECT_EQ(ss.TextWithColID(QStringLiteral("단위"), row), QStringLiteral("KG"));
    // GetColor returns the colour as a decimal string, so the expected value is built as a number
    // and converted the same way.
    EXPECT_EQ(ss.GetColor(ss.ColumnNumber(QStringLiteral("LOT NO")), row),
              QString::number(213 + 254 * 256 + 175 * 65536));
    // Loaded as saved: the first lot with input 0.
    EXPECT_EQ(rows(r).value(QStringLiteral("M1")), QStringList{QStringLiteral("A 150 0")});
    EXPECT_TRUE(r->btnLotAdd->isVisibleTo(r));
    EXPECT_TRUE(r->btnLotCancel->isVisibleTo(r));
}

TEST_F(LotTest, TheRunsLotsComeFromTheTemporaryTableWhenItExists) {
    createPlant(materials());
    dbExec(QStringLiteral("CREATE TABLE ##TEMP_REAL_LOT (op_seq_sub varchar(20), product_code "
                          "varchar(20), lot_no nvarchar(50), lot_su numeric(18,3))"));
    dbExec(QStringLiteral("INSERT INTO ##TEMP_REAL_LOT VALUES ('%1', 'M1', 'T-7', 40)")
               .arg(QLatin1String(kRun1)));
    dbExec(QStringLiteral("INSERT INTO ##TEMP_REAL_LOT VALUES ('other', 'M2', 'T-9', 5)"));
    frm_S_dayReport* r = open();
    // With no production count, no lot assignment runs, so the rows stay as read: M1 gets T-7's 40
    // for this run with input 0, and M2's row from another run is not used.
    r->lblJakup_Cnt->clear(); // no lot assignment: the grid as the statement gave it
    r->lsBottomQuery();
    const clsSpread& ss = *r->lotSpread();
    EXPECT_EQ(rowText(ss, rowOf(r, "M1")), QStringLiteral("T-7 40 0"));
    EXPECT_EQ(ss.TextWithColID(QStringLiteral("LOT NO"), rowOf(r, "M2")), QString());
    // The temporary table is dropped so later reads on the connection no longer find it.
    dbExec(QStringLiteral("DROP TABLE ##TEMP_REAL_LOT"));
}

// Δ = 100: M1 needs 200 of A 150 and B 100, M2 100 of C 60 and D 100; each splits. A lot read
// that finds nothing or fails leaves that row the whole remainder on lot "0", and the other
// material still gets its lots: no row is left without a lot for the end to post.
TEST_F(LotTest, ALotReadThatFindsNothingOrFailsLeavesTheOtherRowsTheirLots) {
    // Δ = 100 puts M1 at A 150 plus 50 of B, and M2 at C 60 plus 40 of D. When M1's lots are gone
    // or unreadable in the split pass, its remaining 50 goes on lot 0. When M2's first lot read
    // fails, its whole 100 stays on lot 0 without a split, and M1 still splits.
    const struct {
        const char* name;
        QStringList failingRead; // pieces of the read that fails, none when empty
        bool m1TakenMeanwhile;   // another terminal takes M1's lots before the split pass
        QStringList m1;
        QStringList m2;
    } cases[] = {
        {"M1's lots taken meanwhile",
         {},
         true,
         {QStringLiteral("A 150 150"), QStringLiteral("0 0 50 ▶")},
         {QStringLiteral("C 60 60"), QStringLiteral("D 100 40 ▶")}},
        {"M1's lot list unreadable",
         {QStringLiteral("ORDER BY gubun, S_PS.lot_no"), QStringLiteral("'M1'")},
         false,
         {QStringLiteral("A 150 150"), QStringLiteral("0 0 50 ▶")},
         {QStringLiteral("C 60 60"), QStringLiteral("D 100 40 ▶")}},
        {"M2's first lot unreadable",
         {QStringLiteral("SELECT  TOP 1 AA.lot_no,"), QStringLiteral("'M2'")},
         false,
         {QStringLiteral("A 150 150"), QStringLiteral("B 100 50 ▶")},
         {QStringLiteral("0 0 100")}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        createPlant(materials() + receipt("M1", QStringLiteral("A"), 150) +
                        receipt("M1", QStringLiteral("B"), 100) +
                        receipt("M2", QStringLiteral("C"), 60) +
                        receipt("M2", QStringLiteral("D"), 100),
                    QStringLiteral("plant%1").arg(++n));
        frm_S_dayReport* r = open();
        // Set directly rather than through the keypad, so the two passes below can be run by hand.
        // 152 is good 150 plus the loaded 2 defective.
        r->lblOk_Cnt->setText(QStringLiteral("150"));
        r->lblJakup_Cnt->setText(QStringLiteral("152"));
        r->lsBottomQuery();
        int failures = 0;
        {
            // Only the passes run through the wrapper; lsBottomQuery above read normally.
            const ScopedFailingReads failing(c.failingRead);
            // The first pass, then the split pass, as a count change runs them.
            r->lsAutoLot(rowOf(r, "M1"), 0, QString());
            r->lsAutoLot(rowOf(r, "M2"), 0, QString());
            if (c.m1TakenMeanwhile)
                dbExec(issue("M1", QStringLiteral("A"), 150) +
                       issue("M1", QStringLiteral("B"), 100));
            r->lotSplitPass();
            failures = failing.failures();
        }
        const auto got = rows(r);
        EXPECT_EQ(got.value(QStringLiteral("M1")), c.m1);
        EXPECT_EQ(got.value(QStringLiteral("M2")), c.m2);
        // A failing case fails exactly one read, which shows that no other read matched all of its
        // pieces.
        EXPECT_EQ(failures, c.failingRead.isEmpty() ? 0 : 1);
        delete r;
    }
}

// Good going from 50 to 110 makes Δ = 60, so M1 needs 120 of A's 150. The worker types 180. Lot
// add keeps A at its stock of 150 and puts the excess 30 = 180 - 150 on a new row without a lot,
// which becomes the active row.
TEST_F(LotTest, InputKeypadAndLotAdd) {
    frm_S_dayReport* r =
        openWithGood(receipt("M1", QStringLiteral("A"), 150), QStringLiteral("110"));
    // Need 120 of A's 150; the worker takes 180 instead and adds a lot for the excess.
    const int row = rowOf(r, "M1");
    touch(r, "투입수량", row);
    keypadAnswers(QStringLiteral("180"));
    // The input cell is made active first, and then the grid's click handler opens the keypad,
    // which answers 180.
    r->sprLot_Click(r->lotSpread()->ColumnNumber(QStringLiteral("투입수량")), row);
    EXPECT_EQ(rowText(*r->lotSpread(), row), QStringLiteral("A 150 180 √"));
    QTest::mouseClick(r->btnLotAdd, Qt::LeftButton);
    EXPECT_EQ(rows(r).value(QStringLiteral("M1")),
              (QStringList{QStringLiteral("A 150 150 √"), QStringLiteral("- 0 30 ▶")}));
    EXPECT_EQ(r->lotSpread()->ActiveRow(), row + 1);
    // "추가 취소" on the added row takes it away again.
    QTest::mouseClick(r->btnLotCancel, Qt::LeftButton);
    EXPECT_EQ(rows(r).value(QStringLiteral("M1")), QStringList{QStringLiteral("A 150 150 √")});
}

// With good and defective both 0, a touch on the input cell opens no window at all.
TEST_F(LotTest, KeypadOnlyWhileAQuantityIsCounted) {
    frm_S_dayReport* r = openWithGood(receipt("M1", QStringLiteral("A"), 150), QString());
    r->lblOk_Cnt->setText(QStringLiteral("0"));
    r->lblBad_Cnt->setText(QStringLiteral("0"));
    const int row = rowOf(r, "M1");
    touch(r, "투입수량", row);
    windows.clear();
    r->sprLot_Click(r->lotSpread()->ColumnNumber(QStringLiteral("투입수량")), row);
    EXPECT_TRUE(windows.isEmpty());
}

TEST_F(LotTest, CancelRemovesASplitRowWithItsLotLinkAndKeepsAMaterialsOnlyRow) {
    frm_S_dayReport* r = openWithGood(receipt("M1", QStringLiteral("A"), 150) +
                                          receipt("M1", QStringLiteral("B"), 100) +
                                          receipt("M2", QStringLiteral("C"), 500),
                                      QStringLiteral("150"));
    // One lot link each for lots A, B and C. The cancel on M1's first row must delete only the
    // link for lot A.
    for (const char* link : {"'M1', 'A', 'A'", "'M1', 'A', 'B'", "'M2', 'A', 'C'"})
        dbExec(QStringLiteral("INSERT INTO PANLE_S_LOT_HISTORY (H_product_code, S_product_code, "
                              "lot_no) VALUES (%1)")
                   .arg(QLatin1String(link)));
    // M2 has one row: nothing happens, nothing is deleted.
    touch(r, "품번", rowOf(r, "M2"));
    // M2 has a single row, so the cancel removes nothing.
    QTest::mouseClick(r->btnLotCancel, Qt::LeftButton);
    EXPECT_EQ(rows(r).value(QStringLiteral("M2")), QStringList{QStringLiteral("C 500 100 √")});
    // M1's first row (not an added one): its lot link goes, and the row.
    touch(r, "품번", rowOf(r, "M1"));
    // M1's first row, lot A, goes with its link. B's split row with 50 remains, and no message is
    // shown.
    QTest::mouseClick(r->btnLotCancel, Qt::LeftButton);
    EXPECT_EQ(rows(r).value(QStringLiteral("M1")), QStringList{QStringLiteral("B 100 50 ▶")});
    EXPECT_EQ(dbValue(QStringLiteral("SELECT COUNT(*) FROM PANLE_S_LOT_HISTORY")),
              QStringLiteral("2"));
    EXPECT_EQ(dbValue(QStringLiteral("SELECT COUNT(*) FROM PANLE_S_LOT_HISTORY WHERE lot_no = "
                                     "'A'")),
              QStringLiteral("0"));
    EXPECT_TRUE(windows.isEmpty());
}

TEST_F(LotTest, CancelWhoseLotLinkDeleteFailsSaysSoAndRemovesTheRowAnyway) {
    frm_S_dayReport* r = openWithGood(receipt("M1", QStringLiteral("A"), 150) +
                                          receipt("M1", QStringLiteral("B"), 100),
                                      QStringLiteral("150"));
    // With the link table dropped, the delete of the lot link fails.
    dbExec(QStringLiteral("DROP TABLE PANLE_S_LOT_HISTORY"));
    touch(r, "품번", rowOf(r, "M1"));
    QTest::mouseClick(r->btnLotCancel, Qt::LeftButton);
    ASSERT_FALSE(windows.isEmpty());
    EXPECT_EQ(windows.back().title, QStringLiteral("오류"));
    EXPECT_EQ(windows.back().text, QStringLiteral("행취소가 잘못되었습니다. 다시 확인해주세요."));
    EXPECT_EQ(windows.back().icon, QMessageBox::Information);
    // The message is shown, and the row is removed anyway.
    EXPECT_EQ(rows(r).value(QStringLiteral("M1")), QStringList{QStringLiteral("B 100 50 ▶")});
}

// The material grid comes back from the job journal however often the terminal dies, also
// after a restore that switched automatic input off (its button notes the state too).
TEST_F(LotTest, TheGridComesBackAfterEveryCrash) {
    // Good going from 50 to 70 makes Δ = 20, so M1 takes 40 of L1. Typing the count switches
    // automatic input off.
    frm_S_dayReport* r = openWithGood(receipt("M1", QStringLiteral("L1"), 500) +
                                          receipt("M2", QStringLiteral("K1"), 500),
                                      QStringLiteral("70"));
    ASSERT_FALSE(r->autoInput());
    const QMap<QString, QStringList> seen = rows(r);
    ASSERT_EQ(seen.value(QStringLiteral("M1")), QStringList{QStringLiteral("L1 500 40 √")});
    // Two deaths in a row: each reopening must restore good 70, the same grid rows and automatic
    // input off.
    for (int crash = 1; crash <= 2; ++crash) {
        SCOPED_TRACE(crash);
        delete r;
        r = open();
        EXPECT_EQ(r->lblOk_Cnt->text(), QStringLiteral("70"));
        EXPECT_EQ(rows(r), seen);
        EXPECT_FALSE(r->autoInput());
    }
}

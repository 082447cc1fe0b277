/*
 * Drives the lot trace screen end to end on a small synthetic plant: each test enters a lot
 * number, picks a direction and runs the search, then reads the grid by kind (column 1), lot
 * (column 5) and foreground colour. SetUp writes the plant and opens the program's connection
 * before the screen is built, so the screen reads that plant. It also installs handlers that
 * answer every modal dialog, record the files the screen would open and send printing to a PDF
 * file, so no window or outside application blocks a run. TearDown destroys the screen first, then
 * puts the saved hooks back.
 */
#include "quality/frm_s_lot_trace.h"

#include "core/modbas.h"
#include "core/moddb.h"
#include "domain/trace/traceoutput.h"
#include "tests/domain/trace/syntheticfixture.h"
#include "ui/common/clsspread.h"
#include "ui/common/desktopopener.h"
#include "ui/common/keyboardbase.h"
#include "ui/common/modal.h"
#include "ui/common/spreadprinter.h"
#include "ui/common/spreadview.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

namespace {

// The screen on a small synthetic plant through the program's own connection; dialogs are
// answered: the keyboard types `typed` and presses 확인, messages are recorded.
class LotTraceScreen : public SyntheticFixture {
protected:
    void SetUp() override {
        SyntheticFixture::SetUp();
        // The returned handle is reset at once; only the written data is needed, and gfDB_OPEN
        // must succeed on it.
        writePlant(plant).reset();
        ASSERT_TRUE(gfDB_OPEN());
        // The keyboard dialog gets `typed` and is confirmed with its Command13 button. Any other
        // dialog is accepted and its text is recorded: a message box's text, else the Lb_msg
        // label, else its object name. An unexpected dialog therefore shows up as a non-empty
        // `messages`.
        handler = std::make_unique<ScopedModalHandler>([this](QDialog& d) {
            if (auto* k = qobject_cast<KeyboardBase*>(&d)) {
                k->Text2->setText(typed);
                d.findChild<QPushButton*>(QStringLiteral("Command13"))->click();
                return int(QDialog::Accepted);
            }
            if (auto* box = qobject_cast<QMessageBox*>(&d))
                messages << box->text();
            else if (auto* text = d.findChild<QLabel*>(QStringLiteral("Lb_msg")))
                messages << text->text();
            else
                messages << d.objectName();
            return int(QDialog::Accepted);
        });
        // Files are recorded instead of launched, and true reports the open as done. The previous
        // handler is kept in `opener` for TearDown.
        opener = DesktopOpener::setHandler([this](const QUrl& url) {
            opened << url.toLocalFile();
            return true;
        });
        // The print check can then read the size of trace.pdf instead of needing a printer.
        printSetup = SpreadPrinter::setSetup([this](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(path(QStringLiteral("trace.pdf")));
        });
        screen = std::make_unique<frm_S_lot_trace>();
    }
    void TearDown() override {
        screen.reset();
        DesktopOpener::setHandler(opener);
        SpreadPrinter::setSetup(printSetup);
        handler.reset();
        SyntheticFixture::TearDown();
    }

    // Returns the first grid row (1..MaxRows) whose column 1 equals kind and column 5 equals lot,
    // or -1. An empty lot matches only rows whose column 5 is empty.
    int rowOf(const QString& kind, const QString& lot) const {
        clsSpread* s = screen->spread();
        for (int r = 1; r <= s->MaxRows(); ++r)
            if (s->GetText(1, r) == kind && s->GetText(5, r) == lot)
                return r;
        return -1;
    }

    const SyntheticPlant plant{smallPlant(3)};
    std::unique_ptr<ScopedModalHandler> handler;
    DesktopOpener::Handler opener;
    SpreadPrinter::Setup printSetup;
    std::unique_ptr<frm_S_lot_trace> screen;
    QString typed;
    QStringList messages;
    QStringList opened;
};

TEST_F(LotTraceScreen, ScanFillsTheTreeAndExportsAndPrints) {
    const LotKey finished = plant.goodsReceipts().first().lot;
    QTest::mouseClick(screen->btnBackward, Qt::LeftButton);
    // The scanner form, lot/product between asterisks, is typed, and Enter runs the search without
    // the Find button.
    QTest::keyClicks(screen->txtLot, QStringLiteral("*%1/%2*").arg(finished.lot, finished.product));
    QTest::keyClick(screen->txtLot, Qt::Key_Return);
    // Any dialog during the search fails the test and prints what it said.
    ASSERT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    clsSpread* s = screen->spread();
    // The grid holds exactly the rows TraceOutput makes from the screen's result: row 1 is the
    // header, row 2 the finished lot, and material receipts come further down.
    EXPECT_EQ(s->MaxRows(), TraceOutput(screen->result()).rows().size());
    EXPECT_EQ(s->GetText(1, 1), QStringLiteral("역추적"));
    EXPECT_EQ(s->GetText(5, 2), finished.lot);
    EXPECT_GT(rowOf(QStringLiteral("자재입고"), QString()), 2);
    EXPECT_EQ(rowOf(QStringLiteral("출하(추정)"), QString()), -1);
    EXPECT_EQ(rowOf(QStringLiteral("경고"), QString()), -1);

    QTest::mouseClick(screen->btnExcel, Qt::LeftButton);
    // Export opens exactly one file, an .xlsx.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].endsWith(QStringLiteral(".xlsx")));
    QTest::mouseClick(screen->btnPrint, Qt::LeftButton);
    EXPECT_GT(QFileInfo(path(QStringLiteral("trace.pdf"))).size(), 1000);
}

// The letter keyboard and the slash key type a lot number. The run that made the lot lost its
// genealogy rows, so the backward tree has no branch: the lot and the check's note are red.
TEST_F(LotTraceScreen, KeyboardEntryAndFlagsInRed) {
    const SyntheticPlant::Run run = plant.runs().first();
    native(QStringLiteral("DELETE FROM S_LOT_HISTORY WHERE ipgo_no_sub = '%1'").arg(run.run));
    const QString lot = run.made.lot;
    // The keyboard dialog types the part before the first slash and the slash button adds '/'.
    // end(false) then moves the cursor to the end without selecting, so the rest is appended. For
    // a lot "L1/2": "L1", then "/", then "2".
    typed = lot.section(QLatin1Char('/'), 0, 0);
    QTest::mouseClick(screen->btnKeyboard, Qt::LeftButton);
    QTest::mouseClick(screen->btnSlash, Qt::LeftButton);
    screen->txtLot->end(false);
    QTest::keyClicks(screen->txtLot, lot.section(QLatin1Char('/'), 1));
    EXPECT_EQ(screen->txtLot->text(), lot);
    QTest::mouseClick(screen->btnBackward, Qt::LeftButton);
    QTest::mouseClick(screen->btnFind, Qt::LeftButton);
    ASSERT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    clsSpread* s = screen->spread();
    const int root = rowOf(QStringLiteral("로트"), lot);
    ASSERT_GT(root, 0);
    const int note = rowOf(QStringLiteral("경고"), QString());
    ASSERT_GT(note, root);
    const QString red = QString::number(220); // the grid's colour number of (220, 0, 0)
    EXPECT_EQ(s->GetForeColor(11, note), red);
    EXPECT_TRUE(s->GetText(11, note).startsWith(QStringLiteral("이력 없는 출고: ")))
        << s->GetText(11, note).toStdString();
    EXPECT_EQ(s->GetForeColor(2, root), red);
    // Only the flagged lot's row is red; the row after it is not.
    EXPECT_NE(s->GetForeColor(2, root + 1), red);
}

TEST_F(LotTraceScreen, UnknownLotIsToldAndLeavesTheGridEmpty) {
    QTest::keyClicks(screen->txtLot, QStringLiteral("NOPE"));
    QTest::mouseClick(screen->btnFind, Qt::LeftButton);
    // An unknown lot gives one notice and leaves zero rows.
    ASSERT_EQ(notifier.texts().size(), 1);
    EXPECT_TRUE(notifier.texts()[0].startsWith(QStringLiteral("추적할 수 없습니다.")));
    EXPECT_EQ(screen->spread()->MaxRows(), 0);
}

} // namespace

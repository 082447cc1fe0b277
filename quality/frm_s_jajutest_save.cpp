/*
 * Saves and deletes the inspection sheet. Saving collects the header from the screen's labels,
 * dates and choices, plus one item per grid row, then counts the headers already stored for the
 * product, shift and run number. An existing header that shows a number is rewritten in one batch;
 * any other case is written under a new daily number taken inside the same transaction. After a
 * save the screen closes, reloads and queries again under the saved number; after a confirmed
 * delete it only closes.
 */
#include "quality/frm_s_jajutest.h"

#include "core/modbas.h"
#include "core/moddb.h"
#include "core/platform/clock.h"
#include "domain/common/dailynumber.h"
#include "domain/quality/jajutestsheet.h"
#include "domain/quality/jajutestsql.h"
#include "ui/common/clsspread.h"
#include "ui/common/frm_msg_001.h"
#include "ui/common/frm_msg_004.h"
#include "ui/common/spreadview.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QRadioButton>

namespace {
// Reads one grid row by column id, so the result does not depend on column order.
JajuTestSql::Item itemOf(const clsSpread& ss, int row) {
    JajuTestSql::Item item;
    item.sub = ss.GetCellText(QStringLiteral("세부출하검사번호"), row);
    // Reading ids follow the count of item.x; with three entries they are x1, x2 and x3.
    for (std::size_t i = 0; i < item.x.size(); ++i)
        item.x[i] = ss.GetCellText(QStringLiteral("x%1").arg(i + 1), row);
    item.check = ss.GetCellText(QStringLiteral("검사확인"), row);
    item.result = ss.GetCellText(QStringLiteral("판정"), row);
    item.remark = ss.GetCellText(QStringLiteral("비고"), row);
    return item;
}

// Items run in grid order from row 1 to MaxRows.
QList<JajuTestSql::Item> itemsOf(const clsSpread& ss) {
    QList<JajuTestSql::Item> items;
    for (int row = 1; row <= ss.MaxRows(); ++row)
        items << itemOf(ss, row);
    return items;
}
} // namespace

void frm_S_jajutest::btn_Savejaju_Click() {
    // An empty grid has nothing to save.
    if (m_ss->MaxRows() == 0)
        return;
    JajuTestSql::Header h;
    h.productCode = lblProduct_code->text();
    h.seq = lbl_seq->text();
    h.testNum = lbltest_num->text();
    // A non-numeric lblipha_su becomes 0 through toLongLong.
    JajuTestSheet::setResult(h, optPass->isChecked(), lblipha_su->text().toLongLong());
    h.juya = juyaCode();
    h.check = optCheck->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    h.processNum = lbl_jaju_num->text();
    h.testerId = lblemployee_no->text();
    h.testDate = dtptest_date->date();
    h.userId = gsUSER_ID;
    h.now = Clock::now();
    const QVariant count =
        gfGET_VALUE(JajuTestSql::sheetCount(h.productCode, h.juya, h.seq), caption());
    // An invalid count ends the save before anything is written.
    if (!count.isValid())
        return;
    // An existing header with no number shown still takes the numbering branch, but with update
    // left true.
    const bool update = count.toLongLong() != 0;
    const QList<JajuTestSql::Item> items = itemsOf(*m_ss);

    bool written = false;
    // A new header always takes a new number of its own date, even when the screen shows one
    // (a sheet deleted since the opening): a number is never stored on two headers.
    if (update && !h.processNum.isEmpty()) {
        gsSQLs = JajuTestSql::sheetSave(h, items, update);
        written = gfEXEC_SQLS(gsSQLs, caption());
    } else {
        // A new number is read inside the save's transaction, so that two terminals saving
        // new sheets of the same date never take the same one.
        const QString day = h.testDate.toString(QStringLiteral("yyyyMMdd"));
        DailyNumber::Check number = DailyNumber::Check::Invalid;
        // Called with a number proposed inside the transaction. It refuses any number
        // DailyNumber::check does not find usable for this date, and otherwise builds the batch
        // under that number.
        const auto build = [&](const QString& processNum, QStringList* batch) {
            // Kept outside the lambda so the refusal message below can tell an exhausted day from
            // another failure.
            number = DailyNumber::check(processNum, day);
            if (number != DailyNumber::Check::Usable)
                return false;
            h.processNum = processNum;
            *batch = JajuTestSql::sheetSave(h, items, update);
            gsSQLs = *batch;
            return true;
        };
        const NumberedBatch r = gfEXEC_SQLS_NUMBERED(
            JajuTestSql::sheetNumber(h.testDate, DailyNumber::Lock::Held), build, caption());
        written = r == NumberedBatch::Written;
        // Only a refusal shows a message here; other failures just leave written false.
        if (r == NumberedBatch::Refused)
            showWorkerMessage(number == DailyNumber::Check::Exhausted
                                  ? QStringLiteral("오늘의 초중종검사번호 999개를 모두 사용하여 "
                                                   "더 등록할 수 없습니다.")
                                  : QStringLiteral("초중종검사번호를 만들 수 없습니다."),
                              this);
    }
    if (!written)
        return;
    showWorkerMessage(QStringLiteral("저장이 완료되었습니다."), this);
    // Closed and loaded again, kept hidden for the next opening.
    close();
    // Form_Load resets the test date to today before lsQuery reads it, so the reload uses today's
    // date.
    Form_Load();
    lbl_jaju_num->setText(h.processNum);
    lsQuery();
}

void frm_S_jajutest::btn_deletejaju_Click() {
    if (lbltest_num->text().isEmpty())
        return;
    // Cleared first so that an OK left from an earlier confirmation cannot approve this delete.
    lbldelete_type->clear();
    {
        // Scoped so the dialog is destroyed before its answer in lbldelete_type is read.
        frm_MSG_004 confirm(this);
        confirm.showModal();
    }
    // Only the exact text OK counts as confirmation; any other value cancels.
    if (lbldelete_type->text() != QLatin1String("OK")) {
        showWorkerMessage(QStringLiteral("삭제가 취소되었습니다."), this);
        return;
    }
    gsSQLs = JajuTestSql::sheetDelete(lbltest_num->text(), lblProduct_code->text(), juyaCode(),
                                      lbl_seq->text());
    if (!gfEXEC_SQLS(gsSQLs, caption()))
        return;
    showWorkerMessage(QStringLiteral("초중종검사가 삭제되었습니다."), this);
    close();
}

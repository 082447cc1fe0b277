/*
 * Carries a job from the report screen into the inspection sheet. fill runs three lookups keyed by
 * product code and seq, the last two also keyed by the shift code that juyaCode derives from the
 * job's shift text. Only then does it touch the sheet. Form_Load runs before any label is set, and
 * lsQuery runs after all of them. open applies fill to the shared instance.
 */
#include "quality/jajutestopening.h"

#include "core/moddb.h"
#include "domain/quality/jajutestsheet.h"
#include "domain/quality/jajutestsql.h"
#include "quality/frm_s_jajutest.h"
#include "ui/common/clickablelabel.h"
#include "ui/common/frm_msg_001.h"

#include <QLabel>
#include <QRadioButton>

namespace JajuTestOpening {

frm_S_jajutest* fill(frm_S_jajutest* sheet, const InspectionJob& job) {
    const QString location = frm_S_jajutest::caption();
    const QString standard =
        gfGET_VALUE(JajuTestSql::standardNumber(job.productCode), location).toString();
    // A failed lookup also yields an empty standard. Because this return comes before Form_Load,
    // the sheet is then left as it was.
    if (standard.isEmpty()) {
        showWorkerMessage(QStringLiteral("기준서 등록이 되어있지 않는 품번입니다."), nullptr);
        return nullptr;
    }
    // The line's sheet of the job's shift only.
    const QString juya = JajuTestSql::juyaCode(job.juya);
    // An empty number means this shift has no stored sheet.
    const QString number =
        gfGET_VALUE(JajuTestSql::existingSheet(job.productCode, job.seq, juya), location)
            .toString();
    sheet->Form_Load();
    sheet->lbl_seq->setText(job.seq);
    sheet->lblipha_su->setText(
        QString::number(JajuTestSheet::quantity(job.orderQty, job.goodQty, job.badQty)));
    sheet->lbltest_num->setText(standard);
    sheet->lblProduct_code->setText(job.productCode);
    sheet->lblpumbun->setText(job.pumbun);
    sheet->lblcar_name->setText(job.carName);
    sheet->lblproduct_name->setText(job.productName);
    sheet->lblstandard->setText(job.standard);
    sheet->lbl_employee->setText(job.employeeName);
    sheet->lblemployee_no->setText(job.employeeNo);
    sheet->lblJisi_Cnt->setText(job.orderQty);
    sheet->lbljuya->setText(job.juya);
    sheet->lbl_jaju_num->setText(number);
    // With no stored sheet the result defaults to pass. A stored result fails only when its
    // trimmed text is exactly 0, so an empty or failed result lookup also shows pass.
    bool pass = true;
    if (!number.isEmpty())
        pass = gfGET_VALUE(JajuTestSql::sheetResult(job.productCode, job.seq, juya), location)
                   .toString()
                   .trimmed() != QLatin1String("0");
    (pass ? sheet->optPass : sheet->optNotpass)->setChecked(true);
    sheet->lsQuery();
    return sheet;
}

void open(const InspectionJob& job) {
    // A null return means the product has no standard, and nothing is shown.
    frm_S_jajutest* sheet = fill(frm_S_jajutest::instance(), job);
    if (!sheet)
        return;
    sheet->show();
    sheet->raise();
    sheet->activateWindow();
}

} // namespace JajuTestOpening

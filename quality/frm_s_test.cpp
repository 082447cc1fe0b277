/*
 * Loads and saves the mould condition sheet of one job and day. Form_Load writes the job's
 * identity into the labels and then calls lsQuery, which fills every value field from the stored
 * row or empties it. Each field is typed through the form's keypad. btnSave_Click checks that
 * every value is a number, counts the sheets stored for the job and day, and then updates or
 * inserts. The seq and date labels are the key of every statement, so Form_Load must run before
 * lsQuery or a save.
 */
#include "quality/frm_s_test.h"

#include "core/modbas.h"
#include "core/moddb.h"
#include "domain/quality/moldtestsql.h"
#include "domain/quality/moldtestvalues.h"
#include "ui/common/clickablelabel.h"
#include "ui/common/frm_msg_001.h"
#include "ui/common/frmkey2_jaju.h"

#include <QDialog>

#include <QLabel>
#include <QPushButton>

// The keypad is created once and owned by the form. buildFields runs before the loop below,
// because the click handlers can only be connected to fields that already exist.
frm_S_test::frm_S_test(QWidget* parent) : QWidget(parent), m_keypad(new frmKey2_jaju(this)) {
    setObjectName(QStringLiteral("frm_S_test"));
    setWindowTitle(caption());
    buildFields();
    layOutScreen();
    for (ClickableLabel* f : std::as_const(m_fields))
        connect(f, &ClickableLabel::clicked, this, [this, f] { fieldClicked(f); });
    connect(btnSave, &QPushButton::clicked, this, &frm_S_test::btnSave_Click);
    // Cancel closes the form without writing anything.
    connect(btnCancel, &QPushButton::clicked, this, &QWidget::close);
}

frm_S_test::~frm_S_test() = default;

void frm_S_test::Form_Load(const MouldJob& job) {
    move(0, 0);
    lblOp_seq_sub->setText(job.seq);
    lblProduct_code->setText(job.productCode);
    lblproduct_name->setText(job.productName);
    lblpumbun->setText(job.pumbun);
    lblDate->setText(job.date);
    lblcar_name->setText(job.carName);
    lblstandard->setText(job.standard);
    lsQuery();
}

void frm_S_test::lsQuery() {
    // Only the job's day: another day's values would be saved over this day's sheet.
    const bool found =
        gfOPEN_RS(MoldTestSql::load(lblOp_seq_sub->text(), lblDate->text()), false, caption());
    // Every column is given a text. A field left over from an earlier job is emptied when no row
    // is found or its value is null.
    for (const QString& column : MoldTestValues::columns()) {
        QString text;
        // Only the first row of the result is read.
        if (found && gRs.isOpen()) {
            const QVariant v = gRs->value(0, column);
            text = v.isNull() ? QString() : v.toString();
        }
        // buildFields made one field per column of the same list, so this lookup finds a label for
        // each column.
        m_fields.value(column)->setText(text);
    }
    // The shared record set is closed whether or not a row was found.
    gRs.close();
}

void frm_S_test::fieldClicked(ClickableLabel* f) {
    // A cancelled keypad empties the field.
    const bool accepted = m_keypad->showModal() == QDialog::Accepted;
    f->setText(accepted ? m_keypad->KEYPAD_no : QString());
}

QHash<QString, QString> frm_S_test::values() const {
    QHash<QString, QString> v;
    for (auto it = m_fields.cbegin(); it != m_fields.cend(); ++it)
        v.insert(it.key(), it.value()->text());
    return v;
}

// Returns true after telling the worker which field holds the first non-number, with its caption
// and text. Returns false when every value passes.
bool frm_S_test::refusedValue() {
    const std::optional<QString> wrong = MoldTestValues::firstNonNumber(values());
    if (!wrong)
        return false;
    showWorkerMessage(MoldTestValues::caption(*wrong) + QStringLiteral(" 값이 숫자가 아닙니다: ") +
                          field(*wrong)->text(),
                      this);
    return true;
}

void frm_S_test::btnSave_Click() {
    // Values are spliced as numbers: a text would make the statement invalid.
    if (refusedValue())
        return;
    const QString seq = lblOp_seq_sub->text();
    const QString date = lblDate->text();
    const QVariant count = gfGET_VALUE(MoldTestSql::count(seq, date), caption());
    // An invalid count stops the save before any statement is built.
    if (!count.isValid())
        return;
    const qint64 n = count.toLongLong();
    // Two or more stored sheets for the same job and day stop the save, and the worker is shown
    // the count.
    if (n > 1) {
        showWorkerMessage(QStringLiteral("같은 작업의 같은 날 성형검사가 %1건 있어 저장할 수 "
                                         "없습니다. 관리자에게 문의하십시오.")
                              .arg(n),
                          this);
        return;
    }
    // With one stored sheet it is updated. With none, a new row is inserted that also carries the
    // product code. The statement goes through the shared list gsSQLs.
    gsSQLs = {n == 1 ? MoldTestSql::update(seq, date, values())
                     : MoldTestSql::insert(seq, lblProduct_code->text(), date, values())};
    if (!gfEXEC_SQLS(gsSQLs, caption()))
        return;
    // The message and the close follow only a successful execution; on failure the form stays open
    // with its values.
    showWorkerMessage(QStringLiteral("저장이 완료되었습니다."), this);
    close();
}

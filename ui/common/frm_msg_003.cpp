#include "ui/common/frm_msg_003.h"

#include "core/modbas.h"
#include "domain/workorders/jobstart.h"
#include "ui/common/frm_msg_001.h"
#include "ui/common/messagebox.h"

#include <QLabel>

frm_MSG_003::frm_MSG_003(QWidget* parent)
    : YesNoDialog(parent, QStringLiteral("frm_MSG_003"),
                  QStringLiteral("계속 입력을 하시겠습니까?")) {
    lblseq = new QLabel(this);
    lblseq->setObjectName(QStringLiteral("lblseq"));
    lblseq->hide();
}

// The order is read, then numbered, checked again and started in one transaction; a line
// another terminal started in between is refused, one that cannot be read fails the save.
void frm_MSG_003::yes() {
    gsSQLs.clear();
    const std::optional<JobStartValues> order =
        JobStart::continuedOrder(lblseq->text(), windowTitle());
    const JobStart::Outcome outcome =
        order ? JobStart::run({*order, JobStart::From::NotRunning}, objectName()).outcome
              : JobStart::Outcome::Failed;
    if (outcome == JobStart::Outcome::Started) {
        YesNoDialog::yes();
        return;
    }
    const QString refusal = JobStart::refusalMessage(outcome);
    if (!refusal.isEmpty())
        showWorkerMessage(refusal, this);
    else
        MessageBox::critical(QStringLiteral("오류"), QStringLiteral("저장실패"));
}

#pragma once

#include "ui/common/yesnodialog.h"

class QLabel;

// Continue-input question: yes starts a further job for the work order line whose
// sequence the caller put into the hidden label lblseq; no answers "Cancel".
class frm_MSG_003 : public YesNoDialog {
    Q_OBJECT
public:
    explicit frm_MSG_003(QWidget* parent);

    QLabel* lblseq = nullptr;

protected:
    void yes() override;
};

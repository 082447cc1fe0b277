/*
 * A small modal dialog that offers to issue the process move sheet for the values it was given.
 * The issue key builds the sheet's cells from those values and makes sure the blank template file
 * exists. It then writes the filled sheet file and prints it, all under a busy pointer. A failure
 * at any step skips the steps after it and shows the collected reason. The dialog is centred on
 * the primary screen each time it is shown, and issuing leaves it open.
 */
#include "production/frm_s_operation_sheet.h"

#include "core/notifier.h"
#include "production/operationsheetprinter.h"
#include "production/operationsheetxlsx.h"
#include "ui/common/messagebox.h"
#include "ui/common/modal.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {
QPushButton* button(QWidget* parent, const QString& name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setMinimumSize(150, 64);
    // Without auto-default, a focused button does not become the dialog's default for the Enter
    // key.
    b->setAutoDefault(false);
    QFont f = b->font();
    f.setPixelSize(22);
    f.setBold(true);
    b->setFont(f);
    return b;
}

} // namespace

frm_S_operation_sheet::frm_S_operation_sheet(const OperationSheet::Values& values, QWidget* parent)
    : QDialog(parent), m_values(values) {
    setObjectName(QStringLiteral("frm_S_operation_sheet"));
    setWindowTitle(QStringLiteral("공정이동표 발행"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(20);
    Label1 = new QLabel(QStringLiteral("공정이동표 발행을 하시 겠습니까? "), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    QFont f = Label1->font();
    f.setPixelSize(24);
    f.setBold(true);
    Label1->setFont(f);
    layout->addWidget(Label1, 1);
    auto* row = new QHBoxLayout();
    row->setSpacing(16);
    cmdmakestatement = button(this, QStringLiteral("cmdmakestatement"), QStringLiteral("발행"));
    cmdUnload = button(this, QStringLiteral("cmdUnload"), QStringLiteral("닫기"));
    row->addStretch(1);
    row->addWidget(cmdmakestatement);
    row->addWidget(cmdUnload);
    row->addStretch(1);
    layout->addLayout(row);
    resize(520, 220);
    connect(cmdmakestatement, &QPushButton::clicked, this, [this] { cmdmakestatement_Click(); });
    connect(cmdUnload, &QPushButton::clicked, this, &QDialog::reject);
}

// The dialog lives on the stack and keeps its own copy of the values; this returns once it is
// closed.
void frm_S_operation_sheet::offer(const OperationSheet::Values& values, QWidget* parent) {
    frm_S_operation_sheet dialog(values, parent);
    runModal(dialog);
}

void frm_S_operation_sheet::showEvent(QShowEvent* event) {
    // Centring runs after the base showEvent, so frameGeometry already includes the window frame.
    QDialog::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect r = frameGeometry();
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }
}

bool frm_S_operation_sheet::cmdmakestatement_Click() {
    const QList<OperationSheet::Cell> cells = OperationSheet::cells(m_values);
    QString error;
    bool ok = true;
    {
        // The busy pointer ends with this block, before any warning is shown.
        const BusyPointer busy;
        // The blank sheet is the program's own; a missing one is written again.
        const QString blank = OperationSheet::templateFile();
        // The blank template is written with no cells only when its file is missing. If that write
        // fails, ok turns false and the chain below is skipped.
        if (!QFileInfo::exists(blank))
            ok = OperationSheetXlsx::write(blank, {}, &error);
        // Short-circuit order: the page is printed only after the filled file is written, and
        // error holds the first failing step's reason.
        ok = ok && OperationSheetXlsx::write(OperationSheet::issuedFile(), cells, &error) &&
             OperationSheetPrinter::print(cells, &error);
    }
    if (!ok)
        MessageBox::warning(appTitle(),
                            QStringLiteral("공정이동표를 출력할 수 없습니다.\n") + error);
    return ok;
}

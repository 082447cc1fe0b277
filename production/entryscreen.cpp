/*
 * Shared builders for the modal entry screens: hidden labels that carry a job's values, large
 * touch buttons, grid columns laid out from a Column table, and keypad entry into one grid cell. A
 * screen calls layOutGrid once after binding its grid, then typeIntoCell from its cell-click
 * handler.
 */
#include "production/entryscreen.h"

#include "ui/common/clsspread.h"
#include "ui/common/frmkey2.h"
#include "ui/common/spreadcelltype.h"
#include "ui/common/spreadview.h"

#include <QLabel>
#include <QPushButton>

namespace EntryScreen {

namespace {
constexpr int kRowHeight = 40;
constexpr int kFontSize = 16;
constexpr int kLength = 60;
} // namespace

// The label is parented and hidden, so it only carries text for the screen's queries and is
// deleted with its parent.
QLabel* hiddenField(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->hide();
    return l;
}

// Auto-default is off so that Enter in the dialog does not press the focused button.
QPushButton* pictureButton(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    b->setMinimumSize(160, 72);
    return b;
}

void layOutGrid(clsSpread* grid, const Column* columns, int count) {
    grid->SetInit(0, count, kRowHeight, 0, kFontSize, false, true, false, QStringLiteral("1"),
                  false);
    // Table entry i becomes grid column i + 1, as the grid counts columns from 1; numeric columns
    // get a separator, and columns not marked editable are locked.
    for (int i = 0; i < count; ++i) {
        const Column& c = columns[i];
        grid->SetColType(i + 1, {.header = QString::fromUtf8(c.header),
                                 .width = c.width,
                                 .cellType = c.type,
                                 .length = kLength,
                                 .separator = SpreadCellType::isNumeric(c.type),
                                 .hAlign = c.hAlign,
                                 .hidden = c.hidden,
                                 .locked = !c.editable});
    }
}

void typeIntoCell(frmKey2* keypad, clsSpread* grid, const QString& colId, int row) {
    keypad->showModal();
    // A cancelled keypad leaves KEYPAD_no empty.
    if (!keypad->KEYPAD_no.isEmpty())
        grid->ValueWithColID(colId, row, keypad->KEYPAD_no);
}

} // namespace EntryScreen

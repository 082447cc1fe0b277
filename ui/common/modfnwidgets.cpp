/*
 * Widget helpers for screens: forcing Latin input on a text box, and enabling a screen's standard
 * buttons from the current user's rights. gfMENU_AUTHORITY reads a version prefix, then the rights
 * string through MenuSql, and passes them to applyAuthority. applyAuthority disables every listed
 * button, then turns sets of them back on by digit.
 */
#include "ui/common/modfnwidgets.h"

#include "core/modbas.h"
#include "core/moddb.h"
#include "domain/common/menusql.h"
#include "ui/common/imeenglishfilter.h"

#include <QWidget>

namespace {
const char* const kButtons[] = {"btnSave",   "btnFind", "btnExcel", "btnDelete",
                                "btnClear",  "btnEdit", "btnCopy",  "btnRowAdd",
                                "btnCancel", "btnExit", "btnPrint"};

void enable(QWidget* screen, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (auto* w = screen->findChild<QWidget*>(QString::fromLatin1(name)))
            w->setEnabled(true);
}
} // namespace

void gfIME_ENGLISH(QWidget* textBox) {
    if (!textBox)
        return;
    textBox->setInputMethodHints(textBox->inputMethodHints() | Qt::ImhLatinOnly |
                                 Qt::ImhPreferLatin | Qt::ImhNoPredictiveText);
    // When applyNow handles the box at once, no filter is attached. Otherwise the direct-child
    // check keeps repeated calls from attaching a second filter.
    if (ImeEnglishFilter::applyNow(textBox))
        return;
    if (!textBox->findChild<ImeEnglishFilter*>(QString(), Qt::FindDirectChildrenOnly))
        new ImeEnglishFilter(textBox);
}

// Each position holding "1" adds its set, and sets overlap. For example "0100" enables Exit, Find,
// Clear, Save, Copy, RowAdd and Cancel. A short or empty string gives empty mid() results, so the
// missing digits grant nothing. Buttons absent from the screen are skipped.
void applyAuthority(QWidget* screen, const QString& rights, const QString& userId) {
    for (const char* name : kButtons)
        if (auto* w = screen->findChild<QWidget*>(QString::fromLatin1(name)))
            w->setEnabled(false);
    enable(screen, {"btnExit"});
    if (rights.mid(0, 1) == QLatin1String("1"))
        enable(screen, {"btnFind", "btnClear", "btnExcel"});
    if (rights.mid(1, 1) == QLatin1String("1"))
        enable(screen, {"btnFind", "btnClear", "btnSave", "btnCopy", "btnRowAdd", "btnCancel"});
    if (rights.mid(2, 1) == QLatin1String("1"))
        enable(screen, {"btnFind", "btnClear", "btnEdit", "btnCancel"});
    if (rights.mid(3, 1) == QLatin1String("1"))
        enable(screen, {"btnFind", "btnClear", "btnDelete", "btnCancel"});
    // The master user gets every standard button, whatever the digits say.
    if (userId == masterCode())
        for (const char* name : kButtons)
            enable(screen, {name});
}

void gfMENU_AUTHORITY(const QString& screenName, const QString& caption, QWidget* screen) {
    Q_UNUSED(caption);
    if (!screen)
        return;
    const QString prefix = gfGET_VALUE(MenuSql::version(), screenName).toString();
    const QString rights =
        gfGET_VALUE(MenuSql::authority(screenName, prefix, gsUSER_ID), screenName).toString();
    applyAuthority(screen, rights, gsUSER_ID);
    // Clears any minimized or maximized state, leaving the screen in its normal state.
    screen->setWindowState(screen->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
}

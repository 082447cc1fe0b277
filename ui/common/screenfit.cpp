/*
 * Lists, one readable line each, what a shown window hides from the user. It checks for a window
 * off its screen, a control off its window or cut by its parent, and text that would be clipped in
 * labels, buttons, check and radio boxes, line edits, combo boxes and SpreadView headers and
 * cells. problems() checks the window against its screen. It then passes each qualifying child
 * through the place and caption checks, and grids also through the column and cell checks. All of
 * these append to one list, and every text check measures through textFits.
 */
#include "ui/common/screenfit.h"

#include "ui/common/spreadcelltype.h"
#include "ui/common/spreadheaderview.h"
#include "ui/common/spreadmodel.h"
#include "ui/common/spreadview.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QWidget>

namespace {
// Prefers the object name. Without one it builds the class name plus any label or button text,
// e.g. QPushButton "OK".
QString nameOf(const QWidget* w) {
    QString name = w->objectName();
    if (name.isEmpty()) {
        QString text;
        if (const auto* l = qobject_cast<const QLabel*>(w))
            text = l->text();
        else if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            text = b->text();
        name = QString::fromLatin1(w->metaObject()->className()) +
               (text.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(text));
    }
    return name;
}

QString rectText(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Controls whose parts are drawn by a scroll area (a grid's headers, scroll bars, editors,
// a scrolled page) are checked through that area.
bool insideScrollArea(const QWidget* w, const QWidget* window) {
    // The walk stops below the window, so a window that is itself a scroll area does not exempt
    // its children. The scroll area itself is still checked.
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p))
            return true;
    return false;
}

void checkPlace(const QWidget* w, const QWidget* window, QStringList* out) {
    // Mapping the widget's origin into window coordinates lets it be compared with window->rect(),
    // which starts at 0,0.
    const QRect inWindow(w->mapTo(window, QPoint(0, 0)), w->size());
    if (!window->rect().contains(inWindow))
        *out << QStringLiteral("%1 lies outside its window (%2 in %3)")
                    .arg(nameOf(w), rectText(inWindow), rectText(window->rect()));
    const QWidget* parent = w->parentWidget();
    // geometry() is in the parent's coordinates, so it is compared with the parent's own rect. A
    // parent that is the window is skipped because the test above covers it.
    if (parent && parent != window && !parent->rect().contains(w->geometry()))
        *out << QStringLiteral("%1 is cut by %2").arg(nameOf(w), nameOf(parent));
}

void checkCaption(const QWidget* w, QStringList* out) {
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        // Pictures and rich text are skipped because textFits measures plain text only.
        if (l->text().isEmpty() || !l->pixmap().isNull() || l->textFormat() == Qt::RichText)
            return;
        // A negative indent counts as 0, and the total is taken off every side of the contents.
        const int m = l->margin() + std::max(0, l->indent());
        const QRect room = l->contentsRect().adjusted(m, m, -m, -m);
        if (!ScreenFit::textFits(l->fontMetrics(), l->text(), room.size(), l->wordWrap()))
            *out << QStringLiteral("%1 has no room for \"%2\" (%3)")
                        .arg(nameOf(w), l->text(), rectText(room));
    } else if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
        // Check and radio boxes must be tested before the general button branch, which would
        // otherwise take them. Their size hint already includes the indicator, so only width is
        // compared.
        const auto* b = static_cast<const QAbstractButton*>(w);
        if (!b->text().isEmpty() && b->sizeHint().width() > b->width())
            *out << QStringLiteral("%1 has no room for \"%2\"").arg(nameOf(w), b->text());
    } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
        if (b->text().isEmpty())
            return;
        // The button's frame and margins.
        const QSize room = b->size() - QSize(8, 4);
        // Measured unwrapped: an 80x24 push button leaves 72x20 for its caption.
        if (!ScreenFit::textFits(b->fontMetrics(), b->text(), room, false))
            *out << QStringLiteral("%1 has no room for \"%2\" (%3x%4)")
                        .arg(nameOf(w), b->text())
                        .arg(b->width())
                        .arg(b->height());
    } else if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
        // A framed box keeps a margin inside its frame; a spin box's own edit has neither.
        const QSize room = e->contentsRect().size() - (e->hasFrame() ? QSize(8, 2) : QSize(2, 0));
        if (!e->text().isEmpty() && !ScreenFit::textFits(e->fontMetrics(), e->text(), room, false))
            *out << QStringLiteral("%1 cuts \"%2\"").arg(nameOf(w), e->text());
    } else if (const auto* c = qobject_cast<const QComboBox*>(w)) {
        // Room for the drop-down arrow: a current text 100 pixels wide needs a combo at least 128
        // wide.
        const int arrow = 28;
        if (c->fontMetrics().horizontalAdvance(c->currentText()) + arrow > c->width())
            *out << QStringLiteral("%1 cuts \"%2\"").arg(nameOf(w), c->currentText());
    }
}

void checkGrid(const SpreadView* grid, QStringList* out) {
    const SpreadModel* m = grid->spreadModel();
    const QHeaderView* cols = grid->horizontalHeader();
    // Only a grid meant to fit its width is reported for a header row longer than its viewport.
    if (grid->fitsToWidth() && cols->length() > grid->viewport()->width())
        *out << QStringLiteral("%1 shows only part of its columns (%2 of %3 wide)")
                    .arg(nameOf(grid))
                    .arg(grid->viewport()->width())
                    .arg(cols->length());
    // The item view's text margin on each side and the grid line.
    constexpr int kCellMargin = 7;
    // c is the header's 0-based logical index. The model is 1-based, hence c + 1 in its calls.
    for (int c = 0; c < cols->count(); ++c) {
        if (cols->isSectionHidden(c) || cols->sectionSize(c) == 0)
            continue;
        const int width = cols->sectionSize(c);
        if (grid->headerTextWidth(c) > width)
            *out << QStringLiteral("%1 column %2 cuts its header \"%3\" (%4 < %5)")
                        .arg(nameOf(grid))
                        .arg(c + 1)
                        .arg(m->headerText(0, c + 1))
                        .arg(width)
                        .arg(grid->headerTextWidth(c));
        for (int r = 0; r < m->rowCount(); ++r) {
            // Joined cells have more room than one column and row, so they are left out.
            if (grid->isRowHidden(r) || grid->rowSpan(r, c) > 1 || grid->columnSpan(r, c) > 1)
                continue;
            const int type = m->cellType(r + 1, c + 1);
            if (type == SpreadCellType::Picture || type == SpreadCellType::CheckBox)
                continue;
            const QString text = m->displayText(r + 1, c + 1);
            if (text.isEmpty())
                continue;
            // Uses the scaled font the model hands out for FontRole, so the measure matches the
            // drawn text.
            const QFontMetrics fm(m->drawnFont(m->font(r + 1, c + 1)));
            // For an 80 wide column and a 24 high row the text gets 73x23.
            const QSize room(width - kCellMargin, grid->rowHeight(r) - 1);
            if (!ScreenFit::textFits(fm, text, room, grid->wordWrap()))
                *out << QStringLiteral("%1 cell [%2,%3] cuts \"%4\" (%5 wide)")
                            .arg(nameOf(grid))
                            .arg(r + 1)
                            .arg(c + 1)
                            .arg(text)
                            .arg(width);
        }
    }
}
} // namespace

bool ScreenFit::textFits(const QFontMetrics& fm, const QString& text, const QSize& room,
                         bool wrap) {
    const int flags = Qt::AlignLeft | Qt::AlignTop | (wrap ? Qt::TextWordWrap : 0);
    // The box is at least 1 wide so a zero or negative room still measures, and 100000 high so
    // height never limits the layout. Wrapped into two 16-pixel lines, a text needs 32 and fails a
    // 23-high room.
    const QRect need = fm.boundingRect(QRect(0, 0, std::max(1, room.width()), 100000), flags, text);
    return need.width() <= room.width() && need.height() <= room.height();
}

QStringList ScreenFit::problems(const QWidget* window) {
    QStringList out;
    // A window not on any screen skips the display check.
    if (const QScreen* screen = window->screen()) {
        const QRect display = screen->geometry();
        if (!display.contains(window->geometry()))
            out << QStringLiteral("%1 lies outside the display (%2 on %3)")
                       .arg(nameOf(window), rectText(window->geometry()), rectText(display));
    }
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        // Child windows are left for their own check. isVisibleTo judges visibility relative to
        // this window, so hidden-by-parent controls are skipped even before the window is shown.
        if (w->isWindow() || !w->isVisibleTo(window) || insideScrollArea(w, window))
            continue;
        checkPlace(w, window, &out);
        checkCaption(w, &out);
        if (const auto* grid = qobject_cast<const SpreadView*>(w))
            checkGrid(grid, &out);
    }
    return out;
}

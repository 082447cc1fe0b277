/*
 * Turns one script step into a single try against the windows as they stand. attempt sends wait,
 * expect-message, key, answer and expect-fit to their own checks, and sends every other kind to
 * onTarget, which resolves the target once through ReplayResolver. Each check returns either
 * notYet with the reason it does not hold yet, or holds with a list of actions; each action is
 * bound to a widget and handed back for the caller to run, so no input reaches the program during
 * the try itself. onTarget stores the target's window in m_lastWindow, which key falls back on
 * when no window has the focus. expect-message consumes messages from the observer given at
 * construction.
 */
#include "ui/replay/replaysteps.h"

#include "ui/common/screenfit.h"
#include "ui/common/spreadmodel.h"
#include "ui/replay/replayinput.h"
#include "ui/replay/replaymessages.h"
#include "ui/replay/replayresolver.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>

#include <utility>

namespace {
using Kind = ReplayStep::Kind;

// Wraps text in double quotes for reasons; quotes inside the text are not doubled, unlike
// ReplayTarget::text.
QString quoted(const QString& s) {
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// An empty list reads "none", so a reason still reads as a sentence, e.g. "entries none"; {A, B}
// gives "A", "B".
QString quotedList(const QStringList& items) {
    QStringList q;
    for (const QString& i : items)
        q << quoted(i);
    return q.isEmpty() ? QStringLiteral("none") : q.join(QStringLiteral(", "));
}

// Only red, green and blue are written, e.g. 255,0,0, matching the alpha-free rgb() comparison in
// expectColour.
QString rgb(const QColor& c) {
    return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

// The touch point is asked of the hit only when the action runs, so a widget that moved since the
// try is touched where it is then; when touchPoint gives no receiver, nothing is sent.
ReplayAction touchAction(const ReplayHit& hit) {
    return {hit.widget(), [hit](QWidget*) {
                QPoint at;
                if (QWidget* receiver = hit.touchPoint(&at))
                    ReplayInput::touch(receiver, at);
            }};
}

// Flattens each item in order, so an index into the result also picks the same item from the
// unflattened list.
QStringList flattened(const QStringList& items) {
    QStringList f;
    for (const QString& i : items)
        f << ReplayHit::flatten(i);
    return f;
}

// Grid drop-down cell: its editor opens on the cell, takes the entry, and Enter commits it.
ReplayAttempt chooseInCell(const ReplayHit& hit, const QString& text) {
    const QModelIndex cell = hit.cellIndex();
    const QStringList entries = cell.data(SpreadModel::ComboListRole).toStringList();
    // The entries come from the model's ComboListRole; a cell with no entries, or one that cannot
    // be edited, does not hold.
    if (entries.isEmpty() || !cell.flags().testFlag(Qt::ItemIsEditable))
        return ReplayAttempt::notYet(QStringLiteral("the cell is not an open drop-down cell"));
    // The script's text is matched against the flattened entries, but the index picks the
    // unflattened entry, which is what findText in the editor sees; e.g. if the second entry
    // flattens to the text, at is 1 and entries.at(1) is passed on.
    const qsizetype at = flattened(entries).indexOf(text);
    if (at < 0)
        return ReplayAttempt::notYet(QStringLiteral("entries ") + quotedList(flattened(entries)));
    // A persistent index keeps pointing at the same cell if rows move before the action runs.
    const QPersistentModelIndex index(cell);
    return ReplayAttempt::holds({{hit.widget(), [index, entry = entries.at(at)](QWidget* w) {
                                      auto* view = static_cast<QAbstractItemView*>(w);
                                      view->setCurrentIndex(index);
                                      view->scrollTo(index);
                                      // edit opens the cell's editor, and the window's focus
                                      // widget is taken as that editor; if it is not a combo box,
                                      // the action ends without choosing.
                                      view->edit(index);
                                      auto* box =
                                          qobject_cast<QComboBox*>(view->window()->focusWidget());
                                      if (!box)
                                          return;
                                      box->setCurrentIndex(box->findText(entry));
                                      // Return with a carriage-return text commits the chosen
                                      // entry into the cell.
                                      ReplayInput::key(box, {Qt::Key_Return, QStringLiteral("\r")});
                                  }}});
}

// The first entry whose flattened text equals the script's text wins; every entry checked before
// it is collected, so on a miss the reason lists all the entries.
ReplayAttempt chooseInCombo(QComboBox* box, const QString& text) {
    QStringList entries;
    for (int i = 0; i < box->count(); ++i) {
        if (ReplayHit::flatten(box->itemText(i)) != text) {
            entries << ReplayHit::flatten(box->itemText(i));
            continue;
        }
        // As a selection from the list does: the entry becomes current, then activated.
        return ReplayAttempt::holds({{box, [i](QWidget* w) {
                                          auto* b = static_cast<QComboBox*>(w);
                                          b->setCurrentIndex(i);
                                          // setCurrentIndex alone emits only the change signals,
                                          // so both activated signals are emitted here; handlers
                                          // connected to them then run as they would for a pick
                                          // from the list.
                                          emit b->activated(i);
                                          emit b->textActivated(b->itemText(i));
                                      }}});
    }
    return ReplayAttempt::notYet(QStringLiteral("entries ") + quotedList(entries));
}

// Only column 0 under the view's root index is searched; the matching row is touched at its cell.
// A view with no model lists nothing, so the reason is "entries none".
ReplayAttempt chooseInList(QAbstractItemView* view, const QString& text) {
    QStringList entries;
    const QAbstractItemModel* model = view->model();
    for (int r = 0; model && r < model->rowCount(view->rootIndex()); ++r) {
        const QModelIndex i = model->index(r, 0, view->rootIndex());
        const QString shown = i.data(Qt::DisplayRole).toString();
        if (ReplayHit::flatten(shown) == text)
            return ReplayAttempt::holds({touchAction(ReplayHit::cell(view, i))});
        entries << ReplayHit::flatten(shown);
    }
    return ReplayAttempt::notYet(QStringLiteral("entries ") + quotedList(entries));
}

struct ButtonName {
    const char* name;
    QMessageBox::StandardButton button;
};
// Script names of the standard buttons an answer step can name; buttonNames uses them to name
// buttons the way a script would.
constexpr ButtonName kButtons[] = {{"Ok", QMessageBox::Ok},
                                   {"Cancel", QMessageBox::Cancel},
                                   {"Yes", QMessageBox::Yes},
                                   {"No", QMessageBox::No},
                                   {"Retry", QMessageBox::Retry}};

// A standard button found in kButtons is named by its script name and any other button by its
// caption; e.g. Yes, No and a button captioned Later give "Yes, No, Later".
QString buttonNames(const QMessageBox* box) {
    QStringList names;
    for (QAbstractButton* b : box->buttons()) {
        const QMessageBox::StandardButton sb = box->standardButton(b);
        QString name = b->text();
        for (const ButtonName& n : kButtons) {
            if (n.button == sb)
                name = QLatin1String(n.name);
        }
        names << name;
    }
    return names.join(QStringLiteral(", "));
}

// The active modal widget is taken if it is a message box. Otherwise the first visible top-level
// message box that ReplayResolver::blockingModal does not report is taken, and null when there is
// none.
QMessageBox* openMessageBox() {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        return box;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (box && box->isVisible() && !ReplayResolver::blockingModal(box))
            return box;
    }
    return nullptr;
}
} // namespace

ReplayAttempt ReplaySteps::attempt(const ReplayStep& step, qint64 elapsedMs) {
    switch (step.kind) {
    case Kind::Wait:
        // A wait holds once elapsedMs reaches waitMs: with waitMs 500, 499 gives notYet with an
        // empty reason and 500 holds.
        return elapsedMs >= step.waitMs ? ReplayAttempt::holds() : ReplayAttempt::notYet(QString());
    case Kind::ExpectMessage:
        return expectMessage(step.text);
    case Kind::Key:
        return key(step);
    case Kind::Answer:
        return answer(step);
    case Kind::ExpectFit:
        return expectFit(step.text);
    // Click, Type, Expect, ExpectColor and Choose, the kinds that hasTarget reports, all go
    // through onTarget.
    default:
        return onTarget(step);
    }
}

ReplayAttempt ReplaySteps::onTarget(const ReplayStep& step) {
    QString problem;
    const ReplayHit hit = ReplayResolver::resolve(step.target, &problem);
    // When the target does not resolve, the step does not hold, and the resolver's problem is its
    // reason.
    if (!hit.widget())
        return ReplayAttempt::notYet(problem);
    // Stored before the enabled check, so even a step that stops on a disabled control leaves its
    // window for later key steps.
    m_lastWindow = hit.widget()->window();
    // Reading a control needs no input; disabled controls still show their text and colour.
    const bool input =
        step.kind == Kind::Click || step.kind == Kind::Type || step.kind == Kind::Choose;
    if (input && !hit.isEnabled())
        return ReplayAttempt::notYet(quoted(step.target.text()) + QStringLiteral(" is disabled"));
    switch (step.kind) {
    case Kind::Click:
        return click(hit);
    case Kind::Type:
        return type(hit, step.text);
    case Kind::Expect:
        return expect(hit, step.text);
    case Kind::ExpectColor:
        return expectColour(hit, step.colour);
    // Only Choose reaches here, because attempt sends every other kind without a target elsewhere.
    default:
        return choose(hit, step.text);
    }
}

// A click is one touch, at the point the hit gives when the action runs.
ReplayAttempt ReplaySteps::click(const ReplayHit& hit) {
    return ReplayAttempt::holds({touchAction(hit)});
}

// The focus comes without a touch (a touch may open an on-screen keyboard); each key then
// goes to whatever has the focus in that window, as typing on a keyboard does.
ReplayAttempt ReplaySteps::type(const ReplayHit& hit, const QString& text) {
    QList<ReplayAction> actions;
    // The first action activates the window, makes a grid's target cell current and scrolls it
    // into view, and gives the widget the focus; the key actions run after it in order.
    actions << ReplayAction{hit.widget(), [hit](QWidget* w) {
                                w->window()->activateWindow();
                                if (auto* view = qobject_cast<QAbstractItemView*>(w);
                                    view && hit.isCell()) {
                                    view->setCurrentIndex(hit.cellIndex());
                                    view->scrollTo(hit.cellIndex());
                                }
                                w->setFocus(Qt::OtherFocusReason);
                            }};
    // QPointer turns null if the window is deleted before a key action runs; that key then goes to
    // the target widget, as it does when the window has no focus widget.
    const QPointer<QWidget> window = hit.widget()->window();
    for (const ReplayInput::KeyStroke& k : ReplayInput::strokes(text)) {
        actions << ReplayAction{hit.widget(), [window, k](QWidget* w) {
                                    QWidget* focus = window ? window->focusWidget() : nullptr;
                                    ReplayInput::key(focus ? focus : w, k);
                                }};
    }
    return ReplayAttempt::holds(actions);
}

// The shown text must equal the script's text exactly, with no flattening or trimming; a control
// that gives no text does not hold.
ReplayAttempt ReplaySteps::expect(const ReplayHit& hit, const QString& text) {
    QString shown;
    if (!hit.text(&shown))
        return ReplayAttempt::notYet(QStringLiteral("the control shows no text"));
    if (shown == text)
        return ReplayAttempt::holds();
    return ReplayAttempt::notYet(QStringLiteral("shows ") + quoted(shown));
}

// QColor::rgb is compared, which leaves alpha out, so the background's alpha does not matter; an
// invalid background never matches.
ReplayAttempt ReplaySteps::expectColour(const ReplayHit& hit, const QColor& colour) {
    const QColor shown = hit.background();
    if (shown.isValid() && shown.rgb() == colour.rgb())
        return ReplayAttempt::holds();
    return ReplayAttempt::notYet(QStringLiteral("background ") + rgb(shown));
}

// The cell check comes first because a grid is also an item view and would otherwise be searched
// as a list.
ReplayAttempt ReplaySteps::choose(const ReplayHit& hit, const QString& text) {
    if (hit.isCell())
        return chooseInCell(hit, text);
    if (auto* box = qobject_cast<QComboBox*>(hit.widget()))
        return chooseInCombo(box, text);
    if (auto* view = qobject_cast<QAbstractItemView*>(hit.widget()))
        return chooseInList(view, text);
    return ReplayAttempt::notYet(
        QStringLiteral("the control is not a combo box, list or grid drop-down cell"));
}

// Receiver order: the focus widget, unless its window is blocked by a modal; then the active modal
// widget, the active window, and last the window of the last target. Within the chosen window, its
// focus widget gets the key, or the window itself when it has none.
ReplayAttempt ReplaySteps::key(const ReplayStep& step) const {
    QWidget* receiver = QApplication::focusWidget();
    if (receiver && ReplayResolver::blockingModal(receiver->window()))
        receiver = nullptr;
    if (!receiver) {
        QWidget* window = QApplication::activeModalWidget();
        if (!window)
            window = QApplication::activeWindow();
        if (!window)
            window = m_lastWindow;
        // m_lastWindow is null once that window is deleted, and any chosen window is used only
        // while visible.
        if (window && window->isVisible())
            receiver = window->focusWidget() ? window->focusWidget() : window;
    }
    if (!receiver)
        return ReplayAttempt::notYet(QStringLiteral("no window has the keyboard focus"));
    // Key steps send no modifiers; the code and text are the ones parsing gave for the key name.
    const ReplayInput::KeyStroke k{step.key, step.keyText, Qt::NoModifier};
    return ReplayAttempt::holds({{receiver, [k](QWidget* w) { ReplayInput::key(w, k); }}});
}

// The named standard button must exist and be visible. Otherwise the reason lists the box's
// buttons by script name; when it does, the button is touched like a click.
ReplayAttempt ReplaySteps::answer(const ReplayStep& step) {
    QMessageBox* box = openMessageBox();
    if (!box)
        return ReplayAttempt::notYet(QStringLiteral("no message box is open"));
    QAbstractButton* button = box->button(step.button);
    if (!button || !button->isVisible())
        return ReplayAttempt::notYet(QStringLiteral("the message box has the buttons ") +
                                     buttonNames(box));
    return ReplayAttempt::holds({touchAction(ReplayHit(button))});
}

ReplayAttempt ReplaySteps::expectFit(const QString& windowName) {
    QWidget* window = ReplayResolver::window(windowName);
    // The window is looked up by name through the resolver and must be visible before anything is
    // checked.
    if (!window || !window->isVisible())
        return ReplayAttempt::notYet(QStringLiteral("the window is not open"));
    // The screenshots of the documentation: each checked window as the worker sees it.
    const QString snapshots = qEnvironmentVariable("MES_FIT_SNAPSHOTS");
    // With MES_FIT_SNAPSHOTS set to a folder, the window's grab is saved there as the window name
    // plus .png before the check, e.g. Main becomes folder/Main.png; an unset or empty variable
    // saves nothing.
    if (!snapshots.isEmpty())
        window->grab().save(snapshots + QLatin1Char('/') + windowName + QStringLiteral(".png"));
    const QStringList problems = ScreenFit::problems(window);
    if (problems.isEmpty())
        return ReplayAttempt::holds();
    // Every problem ScreenFit reports is joined with "; " into one reason.
    return ReplayAttempt::notYet(problems.join(QStringLiteral("; ")));
}

ReplayAttempt ReplaySteps::expectMessage(const QString& text) const {
    // consume takes a matching message from the observer; on a miss, the reason lists the messages
    // still pending.
    if (m_messages->consume(text))
        return ReplayAttempt::holds();
    return ReplayAttempt::notYet(QStringLiteral("messages since the last expect-message: ") +
                                 quotedList(m_messages->pending()));
}

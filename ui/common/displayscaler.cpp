#include "ui/common/displayscaler.h"

#include "ui/common/spreadview.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace {
// Dynamic properties that keep what a widget had before scaling, and what the scaler set,
// so that a later scale starts from the design values and a value the screen's code set
// after scaling becomes the new design value.
constexpr char kFactor[] = "mesDisplayFactor";
constexpr char kFactorX[] = "mesDisplayFactorX"; // the grid columns' factor
constexpr char kBaseFont[] = "mesBaseFont";
constexpr char kScaledFont[] = "mesScaledFont";
constexpr char kBaseMin[] = "mesBaseMinSize";
constexpr char kScaledMin[] = "mesScaledMinSize";
constexpr char kBaseMax[] = "mesBaseMaxSize";
constexpr char kScaledMax[] = "mesScaledMaxSize";
constexpr char kBaseSize[] = "mesBaseWindowSize";

QPointer<DisplayScaler> g_scaler;

bool isScreenWindow(const QWidget* w) {
    const Qt::WindowType type = w->windowType();
    return w->isWindow() && (type == Qt::Window || type == Qt::Dialog || type == Qt::SplashScreen);
}

QFont scaledFont(const QFont& base, double f) {
    QFont font = base;
    if (base.pixelSize() > 0)
        font.setPixelSize(std::max(1, int(std::lround(base.pixelSize() * f))));
    else if (base.pointSizeF() > 0)
        font.setPointSizeF(std::max(1.0, base.pointSizeF() * f));
    return font;
}

int scaledLength(int length, double f) {
    if (length <= 0 || length >= QWIDGETSIZE_MAX)
        return length;
    return std::max(1, int(std::lround(length * f)));
}

QSize scaledSize(const QSize& s, double f) {
    return {scaledLength(s.width(), f), scaledLength(s.height(), f)};
}

// The design value: what the widget had before the first scale, unless the screen's code
// changed it since the scaler last set it.
template <typename T> T baseValue(QWidget* w, const char* base, const char* scaled, const T& now) {
    const QVariant b = w->property(base);
    if (!b.isValid() || w->property(scaled).value<T>() != now) {
        w->setProperty(base, QVariant::fromValue(now));
        return now;
    }
    return b.value<T>();
}

void scaleFont(QWidget* w, double f) {
    // Widgets without a font of their own inherit the scaled font of their window.
    if (!w->isWindow() && !w->testAttribute(Qt::WA_SetFont))
        return;
    const QFont base = baseValue<QFont>(w, kBaseFont, kScaledFont, w->font());
    const QFont font = scaledFont(base, f);
    w->setProperty(kScaledFont, QVariant::fromValue(font));
    w->setFont(font);
}

void scaleSizes(QWidget* w, double f) {
    const QSize min = baseValue<QSize>(w, kBaseMin, kScaledMin, w->minimumSize());
    const QSize max = baseValue<QSize>(w, kBaseMax, kScaledMax, w->maximumSize());
    const QSize newMin = scaledSize(min, f);
    const QSize newMax = scaledSize(max, f);
    w->setProperty(kScaledMin, newMin);
    w->setProperty(kScaledMax, newMax);
    w->setMinimumSize(newMin);
    w->setMaximumSize(newMax);
}

// A grid scales its own headers, scroll bars and editors.
bool insideGrid(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<const SpreadView*>(p))
            return true;
    return false;
}

void scaleWidget(QWidget* w, double f, double fx) {
    if (insideGrid(w))
        return;
    scaleFont(w, f);
    if (!w->isWindow())
        scaleSizes(w, f);
    if (auto* grid = qobject_cast<SpreadView*>(w))
        grid->setDisplayScale(f, fx);
}

// A window that covers its display keeps doing so; any other window is sized from its
// design size and kept centred where it was placed.
void scaleWindowSize(QWidget* window, const QSize& display, double f) {
    if (window->isFullScreen() || window->isMaximized())
        return;
    const QRect area =
        window->screen() ? window->screen()->availableGeometry() : QRect(QPoint(0, 0), display);
    // A screen laid out over the whole display may have been pushed wider by its controls
    // at their design size; scaled, they fit the display again.
    if (!window->property(kBaseSize).isValid()) {
        if (window->width() > area.width() || window->height() > area.height())
            window->setGeometry(area);
        return;
    }
    const QVariant base = window->property(kBaseSize);
    const QSize size = scaledSize(base.toSize(), f).boundedTo(display);
    // Centred where it was placed, and moved onto the display where that place is off it.
    const QPoint centre = window->geometry().center();
    if (size != window->size())
        window->resize(size);
    QRect r = window->geometry();
    r.moveCenter(centre);
    r.moveLeft(std::clamp(r.left(), area.left(), std::max(area.left(), area.right() - r.width())));
    r.moveTop(std::clamp(r.top(), area.top(), std::max(area.top(), area.bottom() - r.height())));
    window->move(r.topLeft());
}

QSize displayOf(const QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : DisplayScaler::designDisplay();
}
} // namespace

void DisplayScaler::install() {
    if (g_scaler || !qApp)
        return;
    g_scaler = new DisplayScaler(qApp);
    qApp->installEventFilter(g_scaler);
}

double DisplayScaler::factor(const QWidget* window) {
    const QVariant f = window->property(kFactor);
    return f.isValid() ? f.toDouble() : 1.0;
}

void DisplayScaler::scaleWindow(QWidget* window, const QSize& display) {
    const QSize design = designDisplay();
    const double fx = double(display.width()) / design.width();
    const double fy = double(display.height()) / design.height();
    double f = std::min(fx, fy);
    // A window over the whole display spreads its grids' columns over the width; a dialog
    // keeps its proportions.
    // A screen is laid out over the whole display by its own code; a dialog never is.
    const bool wide = !qobject_cast<QDialog*>(window) && window->width() >= display.width();
    if (!wide && !window->property(kBaseSize).isValid())
        window->setProperty(kBaseSize, window->size());
    // A dialog keeps its design size while it fits the display and shrinks to fit a smaller
    // one; only the screens over the whole display grow with it.
    if (!wide) {
        const QSize base = window->property(kBaseSize).toSize();
        f = std::min({1.0, double(display.width()) / std::max(1, base.width()),
                      double(display.height()) / std::max(1, base.height())});
    }
    window->setProperty(kFactor, f);
    window->setProperty(kFactorX, wide ? fx : f);
    scaleWidget(window, f, wide ? fx : f);
    // A window of a fixed size (set by its screen, not by its layout) scales like a control.
    if (!wide && window->minimumSize() == window->maximumSize())
        scaleSizes(window, f);
    for (QWidget* child : window->findChildren<QWidget*>())
        if (!child->isWindow())
            scaleWidget(child, f, wide ? fx : f);
    // The layout takes the scaled minimum sizes before the window is sized.
    if (QLayout* layout = window->layout())
        layout->activate();
    scaleWindowSize(window, display, f);
}

bool DisplayScaler::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show && event->type() != QEvent::Polish)
        return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w)
        return false;
    if (event->type() == QEvent::Show && isScreenWindow(w)) {
        const QSize display = displayOf(w);
        if (w->property(kFactor).isValid() && w->property("mesDisplay").toSize() == display)
            return false;
        w->setProperty("mesDisplay", display);
        scaleWindow(w, display);
    } else if (event->type() == QEvent::Polish && !w->isWindow()) {
        // A control added to a window that is already scaled.
        const QWidget* window = w->window();
        if (window && window->property(kFactor).isValid()) {
            scaleWidget(w, factor(window), window->property(kFactorX).toDouble());
        }
    }
    return false;
}

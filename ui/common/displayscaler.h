#pragma once

#include <QObject>
#include <QSize>

class QWidget;

// Scales every window to the display it opens on. The screens are laid out for the plant's
// design display; when a window is shown, its fonts, fixed and minimum sizes, its size (a
// dialog) and its grids' column widths and row heights follow the display's size, and the
// layouts place the controls. A widget added to a shown window later is scaled when it is
// first polished. One instance watches the whole application.
class DisplayScaler : public QObject {
public:
    static QSize designDisplay() { return {1280, 1024}; }

    // Installs the scaler on the application (once; later calls do nothing).
    static void install();
    // Scales a window now to the given display size (its available area); the scaler calls
    // this on every show with the window's own display.
    static void scaleWindow(QWidget* window, const QSize& display);
    // The factor a window was last scaled by (1 when never).
    static double factor(const QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

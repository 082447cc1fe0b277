#pragma once

#include <QStringList>

class QFontMetrics;
class QSize;
class QWidget;

// What a worker could not see or reach on a shown window: a control outside the display, its
// window or its parent, a caption without room for its text, a grid header or cell whose text
// is cut. Each problem is one line naming the control. The scripted terminal's expect-fit
// step and the screen tests use it.
namespace ScreenFit {

QStringList problems(const QWidget* window);

// Whether text drawn in that font fits the room whole (wrapped at spaces when wrap is set).
bool textFits(const QFontMetrics& fm, const QString& text, const QSize& room, bool wrap);

} // namespace ScreenFit

#pragma once

#include <QFont>

// A font of that pixel size and weight over a base font: the screens size their texts in
// pixels, and the display scaler scales them with the screen.
inline QFont pixelFont(const QFont& base, int pixels, bool bold = false) {
    QFont f = base;
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

inline QFont pixelFont(int pixels, bool bold = false) {
    return pixelFont(QFont(), pixels, bold);
}

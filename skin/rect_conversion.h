#pragma once

#include <QRect>

#include "skin/magnetic_form.h"

// The frame rules' half-open rectangles and Qt's.
inline QRect ToQRect(const ScreenRect& r) { return QRect(r.left, r.top, r.width(), r.height()); }

inline ScreenRect ToScreenRect(const QRect& r) {
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

#include "widgets/outline_box.h"

#include <QPainter>

OutlineBox::OutlineBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void OutlineBox::setBrushColor(const QColor& color) {
    brush_ = color;
    update();
}

void OutlineBox::setPenColor(const QColor& color) {
    pen_ = color;
    update();
}

void OutlineBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (brush_.isValid()) p.fillRect(rect(), brush_);
    if (pen_.isValid()) OutlineDevicePixels(p, rect(), pen_);
}

void OutlineDevicePixels(QPainter& p, const QRect& box, const QColor& colour) {
    // The device pixels the box covers, rounded as the window system rounds a
    // widget's area at a fractional scale; the outline is one device pixel on
    // each side of them, so no edge falls outside the painted area or blurs.
    const QTransform toDevice = p.deviceTransform();
    const QRectF device = toDevice.mapRect(QRectF(box));
    const int left = qRound(device.left());
    const int top = qRound(device.top());
    const int width = qRound(device.right()) - left;
    const int height = qRound(device.bottom()) - top;
    if (width <= 0 || height <= 0) return;
    const QTransform toLocal = toDevice.inverted();
    auto fill = [&](int x, int y, int w, int h) {
        p.fillRect(toLocal.mapRect(QRectF(x, y, w, h)), colour);
    };
    fill(left, top, width, 1);
    fill(left, top + height - 1, width, 1);
    fill(left, top, 1, height);
    fill(left + width - 1, top, 1, height);
}

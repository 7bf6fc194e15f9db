/*
 * A rectangle that lets mouse events pass through, with an optional fill and an optional one-pixel
 * outline.
 */
#include "widgets/shape.h"

#include <QPainter>

TShape::TShape(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TShape::setBrushColor(const QColor& color) {
    brush_ = color;
    update();
}

void TShape::setPenColor(const QColor& color) {
    pen_ = color;
    update();
}

void TShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (brush_.isValid()) p.fillRect(rect(), brush_);
    if (pen_.isValid()) {
        p.setPen(QPen(pen_, 1));
        p.setBrush(Qt::NoBrush);
        // Shrinking the rectangle by one keeps the right and bottom outline edges inside the
        // widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

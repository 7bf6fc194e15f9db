/*
 * Draws the dotted focus rectangle that the link widgets paint over themselves while they hold the
 * keyboard focus.
 */
#include "widgets/focus_mark.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QRect>

void DrawFocusMark(QPainter& painter, const QRect& rect, const QColor& color) {
    painter.save();
    QPen pen(color, 0, Qt::DotLine);  // cosmetic: one device pixel at any scale
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

#include "chart/chart_style.h"

#include <QPainter>

namespace chart_style {

QPen RunPen(int line) {
    QPen pen(line == 0 ? QColor(20, 90, 200) : QColor(230, 110, 0), 2.2);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    // The second line dashed over the first: with no extra payment the two
    // lie on each other, and the first shows between the dashes.
    if (line > 0) {
        pen.setDashPattern({3, 3});
        pen.setCapStyle(Qt::FlatCap);
    }
    return pen;
}

QPen PinPen(int place, int line) {
    static const QColor colours[] = {QColor(0, 140, 70), QColor(140, 60, 180), QColor(160, 90, 30)};
    static const Qt::PenStyle dashes[] = {Qt::DashLine, Qt::DotLine, Qt::DashDotLine};
    const int at = qBound(0, place, 2);
    QColor colour = colours[at];
    // The second line of a pin in the same colour, paler.
    if (line > 0) colour = colour.lighter(150);
    QPen pen(colour, 1.6, dashes[at], Qt::FlatCap, Qt::RoundJoin);
    // Its dashes fall between those of the first line, so that both show
    // where the two lie on each other.
    if (line > 0) {
        qreal period = 0;
        for (const qreal length : pen.dashPattern()) period += length;
        pen.setDashOffset(period / 2);
    }
    return pen;
}

QPixmap Swatch(const QPen& pen, qreal dpr, int width, int height) {
    QPixmap pixmap(QSize(width, height) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(pen);
    p.drawLine(QPointF(1, height / 2.0), QPointF(width - 1, height / 2.0));
    return pixmap;
}

QFont Font(int pixelSize, bool bold) {
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QString PinName(int place) { return QStringLiteral("Pin %1").arg(place + 1); }

}  // namespace chart_style

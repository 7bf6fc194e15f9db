#include "widgets/painter_canvas.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace widgets {

namespace {

constexpr qreal kUnitsPerInch = 254.0;  // tenths of a millimetre

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// Lines are drawn through a painter scaled to layout units. Text is drawn in
// device pixels with a font sized in device pixels: a pixel-size font under a
// scaled painter is scaled a second time by some paint engines (PDF among them).
PainterCanvas::PainterCanvas(QPainter& painter, QPagedPaintDevice& device)
    : painter_(painter),
      device_(device),
      unitsToDeviceX_(device.logicalDpiX() / kUnitsPerInch),
      unitsToDeviceY_(device.logicalDpiY() / kUnitsPerInch) {
    painter_.save();
    painter_.scale(unitsToDeviceX_, unitsToDeviceY_);
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap));
    painter_.setBrush(Qt::NoBrush);
    font_.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                       QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    font_.setStyleHint(QFont::SansSerif);
    font_.setWeight(QFont::Normal);
    font_.setItalic(false);
    SetFontHeight(core::PrintMetrics::kRowFontHeight);
}

PainterCanvas::~PainterCanvas() { painter_.restore(); }

QSize PainterCanvas::LayoutSize(const QPaintDevice& device) {
    const auto units = [](int pixels, int dpi) {
        return dpi > 0 ? static_cast<int>(std::floor(pixels * kUnitsPerInch / dpi)) : 0;
    };
    return {units(device.width(), device.logicalDpiX()),
            units(device.height(), device.logicalDpiY())};
}

void PainterCanvas::SetFontHeight(int height) {
    // The height asked for is the whole character cell, ascent plus descent;
    // a pixel size is the em height, which most faces exceed in their cell.
    const qreal wanted = std::max(1, height) * unitsToDeviceY_;
    font_.setPixelSize(std::max(1, qRound(wanted)));
    const QFontMetricsF metrics(font_, &device_);
    const qreal cell = metrics.ascent() + metrics.descent();
    if (cell > wanted) font_.setPixelSize(std::max(1, qRound(wanted * wanted / cell)));
    ascent_ = QFontMetricsF(font_, &device_).ascent();
}

int PainterCanvas::TextWidth(std::string_view text) {
    const qreal pixels = QFontMetricsF(font_, &device_).horizontalAdvance(FromUtf8(text));
    return qRound(pixels / unitsToDeviceX_);
}

void PainterCanvas::DrawText(int x, int y, std::string_view text) {
    const QPointF topLeft = painter_.transform().map(QPointF(x, y));
    painter_.save();
    painter_.resetTransform();
    painter_.setFont(font_);
    painter_.drawText(QPointF(topLeft.x(), topLeft.y() + ascent_), FromUtf8(text));
    painter_.restore();
}

void PainterCanvas::SetPenWidth(int width) {
    QPen pen = painter_.pen();
    pen.setWidth(std::max(0, width));
    painter_.setPen(pen);
}

void PainterCanvas::DrawLine(int x1, int y1, int x2, int y2) {
    painter_.drawLine(QPoint(x1, y1), QPoint(x2, y2));
}

bool PainterCanvas::NewPage() { return device_.newPage(); }

}  // namespace widgets

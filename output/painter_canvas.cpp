#include "output/painter_canvas.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace output {

namespace {

constexpr qreal kUnitsPerInch = 254.0;  // tenths of a millimetre

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// Everything is drawn in device pixels, positions and sizes converted here:
// a pixel-size font under a scaled painter is scaled a second time by some
// paint engines (PDF among them), and an unchanging painter state keeps the
// cost of a text down to the text itself, which matters on tables of
// thousands of pages.
PainterCanvas::PainterCanvas(QPainter& painter, QPagedPaintDevice& device)
    : painter_(painter),
      device_(device),
      unitsToDeviceX_(device.logicalDpiX() / kUnitsPerInch),
      unitsToDeviceY_(device.logicalDpiY() / kUnitsPerInch) {
    painter_.save();
    painter_.resetTransform();
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setPen(QPen(Qt::black, 0, Qt::SolidLine, Qt::FlatCap));
    painter_.setBrush(Qt::NoBrush);
    SetPenWidth(1);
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
    painter_.setFont(font_);
}

int PainterCanvas::TextWidth(std::string_view text) {
    const qreal pixels = QFontMetricsF(font_, &device_).horizontalAdvance(FromUtf8(text));
    return qRound(pixels / unitsToDeviceX_);
}

QPointF PainterCanvas::ToDevice(int x, int y) const {
    return {x * unitsToDeviceX_, y * unitsToDeviceY_};
}

void PainterCanvas::DrawText(int x, int y, std::string_view text) {
    painter_.drawText(ToDevice(x, y) + QPointF(0, ascent_), FromUtf8(text));
}

void PainterCanvas::SetPenWidth(int width) {
    QPen pen = painter_.pen();
    pen.setWidthF(std::max(0, width) * (unitsToDeviceX_ + unitsToDeviceY_) / 2);
    painter_.setPen(pen);
}

void PainterCanvas::DrawLine(int x1, int y1, int x2, int y2) {
    painter_.drawLine(ToDevice(x1, y1), ToDevice(x2, y2));
}

bool PainterCanvas::NewPage() { return device_.newPage(); }

}  // namespace output

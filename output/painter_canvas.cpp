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
    base_.setFamilies(FontFamilies());
    base_.setStyleHint(QFont::SansSerif);
    base_.setWeight(QFont::Normal);
    base_.setItalic(false);
    fonts_.push_back(MakeFont(core::PrintMetrics::kRowFontHeight));
    painter_.setFont(fonts_.front().font);
}

PainterCanvas::~PainterCanvas() { painter_.restore(); }

QStringList PainterCanvas::FontFamilies() {
    return {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
            QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")};
}

QSize PainterCanvas::LayoutSize(const QPaintDevice& device) {
    const auto units = [](int pixels, int dpi) {
        return dpi > 0 ? static_cast<int>(std::floor(pixels * kUnitsPerInch / dpi)) : 0;
    };
    return {units(device.width(), device.logicalDpiX()),
            units(device.height(), device.logicalDpiY())};
}

PainterCanvas::SizedFont PainterCanvas::MakeFont(int height) const {
    // The height asked for is the whole character cell, ascent plus descent;
    // a pixel size is the em height, which most faces exceed in their cell.
    const qreal wanted = std::max(1, height) * unitsToDeviceY_;
    QFont font = base_;
    font.setPixelSize(std::max(1, qRound(wanted)));
    const QFontMetricsF first(font, &device_);
    const qreal cell = first.ascent() + first.descent();
    if (cell > wanted) font.setPixelSize(std::max(1, qRound(wanted * wanted / cell)));
    QFontMetricsF metrics(font, &device_);
    const qreal ascent = metrics.ascent();
    return {height, font, metrics, ascent};
}

void PainterCanvas::SetFontHeight(int height) {
    const auto found = std::find_if(fonts_.begin(), fonts_.end(),
                                    [height](const SizedFont& f) { return f.height == height; });
    const std::size_t index = static_cast<std::size_t>(found - fonts_.begin());
    if (found == fonts_.end()) fonts_.push_back(MakeFont(height));
    if (index == current_) return;
    current_ = index;
    painter_.setFont(fonts_[current_].font);
}

int PainterCanvas::TextWidth(std::string_view text) {
    const qreal pixels = fonts_[current_].metrics.horizontalAdvance(ToQString(text));
    return qRound(pixels / unitsToDeviceX_);
}

QPointF PainterCanvas::ToDevice(int x, int y) const {
    return {x * unitsToDeviceX_, y * unitsToDeviceY_};
}

const QString& PainterCanvas::ToQString(std::string_view text) {
    const auto size = static_cast<qsizetype>(text.size());
    if (std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; })) {
        // Plain ASCII, the usual cell: copied into the buffer kept from the
        // last text, without an allocation of its own.
        text_.resize(size);
        QChar* out = text_.data();
        for (qsizetype i = 0; i < size; ++i) out[i] = QLatin1Char(text[static_cast<size_t>(i)]);
    } else {
        text_ = QString::fromUtf8(text.data(), size);
    }
    return text_;
}

// Each text is shaped and drawn by its own drawText, the cheapest exact way
// Qt 6.4 offers onto a PDF: whole columns laid out by one QTextLayout and
// drawn as one glyph run each came out slower, the layout costing more than
// the fewer text items save (see the print benchmarks).
void PainterCanvas::DrawText(int x, int y, std::string_view text) {
    painter_.drawText(ToDevice(x, y) + QPointF(0, fonts_[current_].ascent), ToQString(text));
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

#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

#include "core/print_layout.h"

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

namespace output {

// Draws printed pages through a QPainter in the layout unit of a tenth of a
// millimetre, measured from the device's origin (the corner of the printable
// area on a printer). Positions, pen widths and font sizes are converted to
// device pixels here; fonts get pixel sizes, since point sizes would depend on
// the engine's idea of the resolution. Text is a regular sans-serif face in
// black.
class PainterCanvas : public core::PrintCanvas {
public:
    // `painter` must be active on `device`. The painter's transform and state
    // are saved here and restored when the canvas goes away.
    PainterCanvas(QPainter& painter, QPagedPaintDevice& device);
    ~PainterCanvas() override;

    PainterCanvas(const PainterCanvas&) = delete;
    PainterCanvas& operator=(const PainterCanvas&) = delete;

    // The font families texts are written in, the first one installed.
    static QStringList FontFamilies();

    // The device's paintable width and height in layout units.
    static QSize LayoutSize(const QPaintDevice& device);

    void SetFontHeight(int height) override;
    int TextWidth(std::string_view text) override;
    void DrawText(int x, int y, std::string_view text) override;
    void SetPenWidth(int width) override;
    void DrawLine(int x1, int y1, int x2, int y2) override;
    bool NewPage() override;

private:
    // A font made for one character-cell height, with its metrics.
    struct SizedFont {
        int height;
        QFont font;
        QFontMetricsF metrics;
        qreal ascent;  // in device pixels
    };

    QPointF ToDevice(int x, int y) const;
    SizedFont MakeFont(int height) const;
    // `text` as a QString, in a buffer that is reused from text to text.
    const QString& ToQString(std::string_view text);

    QPainter& painter_;
    QPagedPaintDevice& device_;
    QFont base_;
    // The fonts of the heights asked for so far (a print uses two), made
    // once each, and the one in use.
    std::vector<SizedFont> fonts_;
    std::size_t current_ = 0;
    qreal unitsToDeviceX_ = 1;  // device pixels per layout unit
    qreal unitsToDeviceY_ = 1;
    QString text_;
};

}  // namespace output

#pragma once

#include <QColor>
#include <QFont>
#include <QPen>
#include <QPixmap>
#include <QString>

// The chart's fixed look: its own light colours (no desktop theme changes
// them, as with the program's other windows), a pen for each line of the run
// shown and for each pinned run, and its fonts.
namespace chart_style {

inline const QColor kBackground(Qt::white);
inline const QColor kInk(40, 40, 48);
inline const QColor kGrid(226, 228, 232);
inline const QColor kAxis(120, 124, 132);
inline const QColor kReadOutFill(255, 255, 232);
inline const QColor kBand(48, 140, 198, 48);

// The run shown: the balance with monthly payments (or the account's
// balance), solid, and the balance with extra payments, dashed.
QPen RunPen(int line);
// A pinned run in `place` (0 to 2): a colour and a dash of its own; its
// second line lighter, its dashes shifted by half the pattern.
QPen PinPen(int place, int line);
// A short stroke of `pen` for a legend or a button, at the device pixel
// ratio given.
QPixmap Swatch(const QPen& pen, qreal dpr, int width = 24, int height = 12);

QFont Font(int pixelSize, bool bold = false);

// "Pin 1" for place 0.
QString PinName(int place);

}  // namespace chart_style

#pragma once

#include <QColor>
#include <QWidget>

class QPainter;

// A rectangle with an optional fill and an outline: the boxes behind the
// entry fields, the frames around the page sections and the rule lines.
class OutlineBox : public QWidget {
    Q_OBJECT
public:
    explicit OutlineBox(QWidget* parent = nullptr);

    // An invalid colour draws no fill / no outline.
    void setBrushColor(const QColor& color);
    void setPenColor(const QColor& color);
    QColor BrushColor() const { return brush_; }
    QColor PenColor() const { return pen_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor brush_;
    QColor pen_ = Qt::black;
};

// Draws a one-device-pixel outline along the outermost device pixels of `box`
// (in the painter's coordinates), sharp and complete at any scale factor.
void OutlineDevicePixels(QPainter& p, const QRect& box, const QColor& colour);

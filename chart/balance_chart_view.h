#pragma once

#include <QRectF>
#include <QTimer>
#include <QWidget>

#include "chart/chart_scene.h"

// The chart on screen: draws its scene and lets the user explore it. The
// wheel zooms around the pointer, a range dragged with the left button zooms
// to it, a double click shows the whole run again; the pointer's month (or
// period) and the run's balances there are read out beside a marker. From
// the keyboard: Left and Right move the read-out, Home and End go to the
// ends, + and - zoom around it, 0 shows the whole run. Screen readers hear
// the read-out as the chart's description.
class BalanceChartView : public QWidget {
    Q_OBJECT
public:
    explicit BalanceChartView(QWidget* parent = nullptr);

    // Shows `content` whole; the run and pins must stay until the next call.
    void SetContent(ChartContent content, const core::RegionalSettings& region);
    ChartScene& Scene() { return scene_; }
    const ChartScene& Scene() const { return scene_; }

    // The read-out shown, if any.
    const ChartScene::ReadOut& CurrentReadOut() const { return readOut_; }
    // Moves the read-out to `x` (a month or period), as the pointer would.
    void ReadOutAt(double x);

    // Lays the chart out for its size (reducing its lines when they are not
    // reduced for it yet) now rather than at the next paint.
    void LayOutNow() { LayOut(); }

    // Whether the size is still changing: the lines wait to be reduced again.
    bool Settling() const { return settled_->isActive(); }

    // The chart as a picture at `dpr`, without read-out or dragged range.
    QImage Picture(qreal dpr) const;

    QSize sizeHint() const override { return {640, 360}; }
    QSize minimumSizeHint() const override { return {240, 160}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayOut();
    void SetReadOut(const ChartScene::ReadOut& readOut);
    void Announce();

    ChartScene scene_;
    // While the size changes, paints keep the lines reduced for the width
    // before, and the lines are reduced again once it has settled.
    QTimer* settled_ = nullptr;
    ChartScene::ReadOut readOut_;
    bool dragging_ = false;
    double dragFrom_ = 0;  // pixels
    double dragTo_ = 0;
};

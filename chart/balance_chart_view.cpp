/*
 * Lays the chart scene out for the widget's current size and paints it, turns mouse, wheel and key
 * input into read-out moves, dragged ranges and zooms, and tells screen readers where the read-out
 * is. The scene, the read-out, the drag's two pixel ends and the settling timer are the state
 * these handlers share. Every handler that reads PlotRect or converts pixels with XAtPixel lays
 * the scene out first, since the size may have changed since the last paint.
 */
#include "chart/balance_chart_view.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

namespace {

// A drag shorter than this is a click.
constexpr double kLeastDrag = 4;
// One notch of the wheel.
constexpr double kZoomStep = 0.8;
// How long the size must stay the same before the lines are reduced for it.
constexpr int kSettleMs = 150;

}  // namespace

BalanceChartView::BalanceChartView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("BalanceChartView"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::CrossCursor);
    setAccessibleName(QStringLiteral("Balance chart"));
    // Each resize restarts this one-shot timer; while it runs, layouts are told to keep the lines
    // reduced for the earlier width, and its timeout repaints so they are reduced again for the
    // new one.
    settled_ = new QTimer(this);
    settled_->setSingleShot(true);
    settled_->setInterval(kSettleMs);
    connect(settled_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void BalanceChartView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A window being dragged larger restarts the wait with every step, so the reduction waits
    // until 150 ms after the last resize.
    settled_->start();
}

void BalanceChartView::SetContent(ChartContent content, const core::RegionalSettings& region) {
    scene_.SetContent(std::move(content), region);
    // The old read-out and any drag belong to the content being replaced.
    readOut_ = {};
    dragging_ = false;
    // With lines, the description stays empty until a read-out is announced.
    setAccessibleDescription(scene_.HasLines() ? QString() : scene_.Content().emptyText);
    update();
}

void BalanceChartView::LayOut() {
    scene_.Layout(QRectF(rect()), devicePixelRatioF(), settled_->isActive());
}

void BalanceChartView::paintEvent(QPaintEvent*) {
    LayOut();
    QPainter painter(this);
    // Ordered by min and max so that a drag to the left gives the same band, over the plot's whole
    // height.
    const QRectF band(QPointF(std::min(dragFrom_, dragTo_), scene_.PlotRect().top()),
                      QPointF(std::max(dragFrom_, dragTo_), scene_.PlotRect().bottom()));
    scene_.Paint(painter, readOut_.valid ? &readOut_ : nullptr, dragging_ ? &band : nullptr);
}

QImage BalanceChartView::Picture(qreal dpr) const {
    // A copy, so the on-screen scene's layout is left alone; not settling, its lines are reduced
    // for this size and ratio.
    ChartScene scene = scene_;
    scene.Layout(QRectF(rect()), dpr);
    QImage image((QSizeF(size()) * dpr).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    QPainter painter(&image);
    scene.Paint(painter);
    return image;
}

void BalanceChartView::SetReadOut(const ChartScene::ReadOut& readOut) {
    // Only a change of validity or month repaints and is announced; the new balances are stored
    // either way.
    const bool changed = readOut.valid != readOut_.valid || readOut.x != readOut_.x;
    readOut_ = readOut;
    if (!changed) return;
    update();
    Announce();
}

void BalanceChartView::Announce() {
    setAccessibleDescription(ChartScene::Spoken(readOut_));
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void BalanceChartView::ReadOutAt(double x) {
    LayOut();
    SetReadOut(scene_.ReadOutAt(x));
}

void BalanceChartView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !scene_.HasLines())
        return QWidget::mousePressEvent(event);
    LayOut();
    const double x = event->position().x();
    // A press outside the plot starts no drag.
    if (x < scene_.PlotRect().left() || x > scene_.PlotRect().right()) return;
    dragging_ = true;
    dragFrom_ = dragTo_ = x;
}

void BalanceChartView::mouseMoveEvent(QMouseEvent* event) {
    if (!scene_.HasLines()) return;
    LayOut();
    const QRectF plot = scene_.PlotRect();
    // Clamped, a drag that leaves the plot ends at its edge and the read-out stays inside it.
    const double x = std::clamp(event->position().x(), plot.left(), plot.right());
    if (dragging_) {
        dragTo_ = x;
        update();
    }
    SetReadOut(scene_.ReadOutAt(scene_.XAtPixel(x)));
}

void BalanceChartView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !dragging_) return QWidget::mouseReleaseEvent(event);
    dragging_ = false;
    // A press at pixel 100 released at 102 moves 2, under 4: a click, and the view stays.
    if (std::abs(dragTo_ - dragFrom_) >= kLeastDrag) {
        scene_.ShowRange(scene_.XAtPixel(dragFrom_), scene_.XAtPixel(dragTo_));
        LayOut();
        // The read-out keeps its month, read again for the new range.
        if (readOut_.valid) SetReadOut(scene_.ReadOutAt(readOut_.x));
    }
    update();
}

void BalanceChartView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mouseDoubleClickEvent(event);
    dragging_ = false;
    scene_.ResetView();
    update();
}

void BalanceChartView::wheelEvent(QWheelEvent* event) {
    // Each notch is 120 units: one notch gives 0.8, two give 0.64, one notch back 1.25; finer
    // wheels give powers in between.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches == 0 || !scene_.HasLines()) return QWidget::wheelEvent(event);
    LayOut();
    scene_.ZoomAround(scene_.XAtPixel(event->position().x()), std::pow(kZoomStep, notches));
    event->accept();
    update();
}

void BalanceChartView::keyPressEvent(QKeyEvent* event) {
    if (!scene_.HasLines()) return QWidget::keyPressEvent(event);
    LayOut();
    const double span = scene_.ViewEnd() - scene_.ViewStart();
    // Without a read-out, the keys start from the left end of the view.
    const double at = readOut_.valid ? readOut_.x : scene_.ViewStart();
    // A step of one month or period, or a tenth of the range with Page keys.
    const double page = std::max(1.0, std::round(span / 10));
    // The zoom and reset keys leave it at the read-out's month.
    double to = at;
    switch (event->key()) {
        case Qt::Key_Left:
            to = at - 1;
            break;
        case Qt::Key_Right:
            to = at + 1;
            break;
        case Qt::Key_PageUp:
            to = at - page;
            break;
        case Qt::Key_PageDown:
            to = at + page;
            break;
        case Qt::Key_Home:
            to = 0;
            break;
        case Qt::Key_End:
            to = scene_.FullEnd();
            break;
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            scene_.ZoomAround(at, 0.5);
            break;
        case Qt::Key_Minus:
            scene_.ZoomAround(at, 2);
            break;
        case Qt::Key_0:
            scene_.ResetView();
            break;
        default:
            return QWidget::keyPressEvent(event);
    }
    // Keeps the read-out in view: the range follows it.
    if (to < scene_.ViewStart() || to > scene_.ViewEnd())
        scene_.ShowRange(to - span / 2, to + span / 2);
    LayOut();
    SetReadOut(scene_.ReadOutAt(to));
    update();
}

void BalanceChartView::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    // Keeps the read-out while the keys drive it or a drag is under way.
    if (hasFocus() || dragging_) return;
    SetReadOut({});
}

void BalanceChartView::focusInEvent(QFocusEvent* event) {
    // The chart draws no mark of the focus (the read-out shows where the
    // keys act), so unlike QWidget's own handler this repaints nothing: the
    // window coming up with the focus on the chart is not drawn twice.
    event->accept();
    // Reached from the keyboard, the read-out starts at the left end, for the
    // arrow keys to move; a click or the window coming up shows none yet.
    const bool byKeyboard =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    if (byKeyboard && !readOut_.valid && scene_.HasLines()) ReadOutAt(scene_.ViewStart());
}

// The frame's title bar and borders: the hit test, dragging the window by its
// strip through the snapping rules, and sizing it by its borders.
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>

#include "skin/rect_conversion.h"
#include "skin/skinned_frame.h"

namespace {

bool IsSizingEdge(core::HitCode code) {
    return code != core::HitCode::Client && code != core::HitCode::Caption;
}

}  // namespace

core::HitCode SkinnedFrame::HitTest(QPoint local) const {
    core::HitTestOptions options;
    options.resizeEnabled = resizeOptions.enabled;
    options.borderWidth = resizeOptions.borderWidth;
    options.alwaysMoveable = alwaysMoveable;
    options.captionHeight = captionHeight_;
    return core::FrameHitTest(local.x(), local.y(), owner_->width(), owner_->height(), options);
}

void SkinnedFrame::MoveStep(ScreenRect& r) {
    if (onMoving) {
        onMoving(this, r);
        return;
    }
    QScreen* screen = ScreenForPointer();
    if (!screen) return;
    const core::SnapScreen s{ToScreenRect(screen->geometry()),
                             ToScreenRect(screen->availableGeometry())};
    core::SnapMovingRect(r, owner_->width(), owner_->height(), s, margin.rules(), alwaysOnScreen);
}

QScreen* SkinnedFrame::ScreenForPointer() const {
    // During a drag the pointer is where the last move event put it.
    const QPoint pointer = drag_ == Drag::None ? QCursor::pos() : pointerGlobal_;
    if (QScreen* screen = QGuiApplication::screenAt(pointer)) return screen;
    if (QScreen* screen = owner_->screen()) return screen;
    return QGuiApplication::primaryScreen();
}

void SkinnedFrame::SizeStep(const QRect& proposed) {
    sizing_ = true;
    if (!busy_) RefreshSkin(false);
    owner_->setGeometry(proposed);
    lastOutline_ = ToScreenRect(owner_->rect());
}

void SkinnedFrame::EndDrag() {
    sizing_ = false;
    repaintFrame_ = true;
    owner_->update();
    lastOutline_ = ToScreenRect(owner_->rect());
    if (onResize) onResize(this);
}

bool SkinnedFrame::MousePress(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || drag_ != Drag::None) return false;
    // A control that lies over the strip answers its own presses: one that it
    // left unhandled and that came up to the owner starts no move or close.
    if (owner_->childAt(event->position().toPoint())) return false;
    const core::HitCode code = HitTest(event->position().toPoint());
    if (code == core::HitCode::Caption) {
        drag_ = Drag::Move;
    } else if (IsSizingEdge(code)) {
        drag_ = Drag::Size;
        dragEdge_ = code;
    } else {
        return false;
    }
    pressGlobal_ = event->globalPosition().toPoint();
    pointerGlobal_ = pressGlobal_;
    dragStartGeometry_ = owner_->geometry();
    return true;
}

bool SkinnedFrame::MouseMove(QMouseEvent* event) {
    using core::HitCode;
    if (drag_ == Drag::None) {
        if (!resizeOptions.enabled || event->buttons() != Qt::NoButton) return false;
        switch (HitTest(event->position().toPoint())) {
            case HitCode::Left:
            case HitCode::Right:
                owner_->setCursor(Qt::SizeHorCursor);
                break;
            case HitCode::Top:
            case HitCode::Bottom:
                owner_->setCursor(Qt::SizeVerCursor);
                break;
            case HitCode::TopLeft:
            case HitCode::BottomRight:
                owner_->setCursor(Qt::SizeFDiagCursor);
                break;
            case HitCode::TopRight:
            case HitCode::BottomLeft:
                owner_->setCursor(Qt::SizeBDiagCursor);
                break;
            default:
                owner_->unsetCursor();
        }
        return false;
    }
    pointerGlobal_ = event->globalPosition().toPoint();
    const QPoint delta = pointerGlobal_ - pressGlobal_;
    if (drag_ == Drag::Move) {
        const QPoint topLeft = dragStartGeometry_.topLeft() + delta;
        ScreenRect r{topLeft.x(), topLeft.y(), topLeft.x() + owner_->width(),
                     topLeft.y() + owner_->height()};
        MoveStep(r);
        owner_->move(r.left, r.top);
        return true;
    }
    // Size drag: the grabbed edges follow the pointer; at least one pixel stays.
    ScreenRect r = ToScreenRect(dragStartGeometry_);
    const bool left = dragEdge_ == HitCode::Left || dragEdge_ == HitCode::TopLeft ||
                      dragEdge_ == HitCode::BottomLeft;
    const bool right = dragEdge_ == HitCode::Right || dragEdge_ == HitCode::TopRight ||
                       dragEdge_ == HitCode::BottomRight;
    const bool top = dragEdge_ == HitCode::Top || dragEdge_ == HitCode::TopLeft ||
                     dragEdge_ == HitCode::TopRight;
    const bool bottom = dragEdge_ == HitCode::Bottom || dragEdge_ == HitCode::BottomLeft ||
                        dragEdge_ == HitCode::BottomRight;
    if (left) r.left = qMin(r.left + delta.x(), r.right - 1);
    if (right) r.right = qMax(r.right + delta.x(), r.left + 1);
    if (top) r.top = qMin(r.top + delta.y(), r.bottom - 1);
    if (bottom) r.bottom = qMax(r.bottom + delta.y(), r.top + 1);
    SizeStep(ToQRect(r));
    return true;
}

bool SkinnedFrame::MouseRelease(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || drag_ == Drag::None) return false;
    const Drag ended = drag_;
    drag_ = Drag::None;
    EndDrag();
    if (ended == Drag::Move) {
        // The press point, taken relative to where the window is now.
        const QPoint p = pressGlobal_ - owner_->pos();
        if (closeRect_.contains(p.x(), p.y())) owner_->close();
    }
    return true;
}

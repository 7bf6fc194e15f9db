// The frame's title bar and borders: the hit test, dragging the window by its
// strip through the snapping rules, sizing it by its borders, and moves that
// reach every part of it (with Alt held, or by the keyboard).
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "core/guarded.h"
#include "skin/rect_conversion.h"
#include "skin/skinned_frame.h"

namespace {

// Every code other than Client and Caption counts as a border, so MousePress starts a size drag
// for it; MouseMove then works out from dragEdge_ which sides follow the pointer, and a code
// naming none of the eight sides leaves the rectangle as it was.
bool IsSizingEdge(core::HitCode code) {
    return code != core::HitCode::Client && code != core::HitCode::Caption;
}

}  // namespace

// Sees the mouse events of the owner's window before any of its widgets
// (and before the press gives a widget the focus), and the key events of
// every widget of it before the widget does, so that Alt+drag and Alt+F7
// work over any control.
class OwnerWindowFilter : public QObject {
public:
    // The frame is the filter's QObject parent, so the filter is deleted with it. Installing on
    // qApp lets it see the events of every object in the application; eventFilter then keeps only
    // those of the owner's window.
    explicit OwnerWindowFilter(SkinnedFrame* frame) : QObject(frame), frame_(frame) {
        qApp->installEventFilter(this);
    }

protected:
    // Returning false passes an event on to the watched object unchanged. Returning true stops it
    // there, so a widget never sees an Alt+press or the keys of a keyboard move.
    bool eventFilter(QObject* watched, QEvent* event) override {
        bool ours = false;
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::MouseButtonRelease:
                // Mouse events are matched against the owner's QWindow, which receives them before
                // any widget does. windowHandle() is null until the native window exists, and a
                // watched object is never null, so nothing matches before then.
                ours = watched->isWindowType() &&
                       watched == static_cast<QObject*>(frame_->owner_->windowHandle());
                break;
            case QEvent::ShortcutOverride:
            case QEvent::KeyPress:
            case QEvent::WindowDeactivate:
                // For key events, any widget whose top-level window is the owner qualifies,
                // whichever child has the focus.
                ours = watched->isWidgetType() &&
                       static_cast<QWidget*>(watched)->window() == frame_->owner_;
                break;
            default:
                break;
        }
        if (!ours) return false;
        bool consumed = false;
        // When core::Guarded reports a failure, both kinds of move are reset so that no drag stays
        // stuck. consumed is then still false, and the event goes on to its target.
        if (!core::Guarded([&] { consumed = frame_->FilterWindowEvent(event); })) {
            frame_->drag_ = SkinnedFrame::Drag::None;
            frame_->keyboardMove_ = false;
        }
        return consumed;
    }

private:
    SkinnedFrame* frame_;
};

// No pointer to the filter is kept: its parent, the frame, owns it.
void SkinnedFrame::InstallWindowFilter() { new OwnerWindowFilter(this); }

// local is in the owner's coordinates. The owner's current size and the resize, caption and move
// settings are passed to core::FrameHitTest, which returns the code.
core::HitCode SkinnedFrame::HitTest(QPoint local) const {
    core::HitTestOptions options;
    options.resizeEnabled = resizeOptions.enabled;
    options.borderWidth = resizeOptions.borderWidth;
    options.alwaysMoveable = alwaysMoveable;
    options.captionHeight = captionHeight_;
    return core::FrameHitTest(local.x(), local.y(), owner_->width(), owner_->height(), options);
}

// When onMoving is set it replaces snapping entirely and r is left as the callback leaves it.
// Otherwise r is snapped to the full and available geometry of the pointer's screen under the
// margin rules. With no screen at all, r stays unsnapped.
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

// The screen under the pointer comes first, then the owner's screen, then the primary screen, so a
// null result only comes when Qt reports no screen at all.
QScreen* SkinnedFrame::ScreenForPointer() const {
    // During a drag the pointer is where the last move event put it.
    const QPoint pointer = drag_ == Drag::None ? QCursor::pos() : pointerGlobal_;
    if (QScreen* screen = QGuiApplication::screenAt(pointer)) return screen;
    if (QScreen* screen = owner_->screen()) return screen;
    return QGuiApplication::primaryScreen();
}

// Works like MoveStep but uses the reaching snap, and the caller chooses the screen: the pointer's
// screen during an Alt-drag, the owner's screen for a keyboard move, since there the pointer does
// not move.
void SkinnedFrame::ReachStep(ScreenRect& r, QScreen* screen) {
    if (onMoving) {
        onMoving(this, r);
        return;
    }
    if (!screen) return;
    const core::SnapScreen s{ToScreenRect(screen->geometry()),
                             ToScreenRect(screen->availableGeometry())};
    core::SnapReachingRect(r, owner_->width(), owner_->height(), s, margin.rules(), alwaysOnScreen);
}

// Handles two moves that work over any child control. An Alt+left press starts a Drag::Reach that
// mouse moves carry out and the release ends. Alt+F7 starts a keyboard move that arrow keys step
// and Return, Enter, Escape, a click or deactivation end. A return of true swallows the event.
bool SkinnedFrame::FilterWindowEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // A click ends a move by the keyboard where the window is.
            if (keyboardMove_) {
                EndKeyboardMove(true);
                return true;
            }
            // Alt only has to be among the modifiers, so Alt+Shift+press also starts the drag. Any
            // other button, or a press during a drag, goes on to the widgets.
            if (mouse->button() != Qt::LeftButton || !(mouse->modifiers() & Qt::AltModifier) ||
                drag_ != Drag::None)
                return false;
            drag_ = Drag::Reach;
            pressGlobal_ = mouse->globalPosition().toPoint();
            // From here on ScreenForPointer uses pointerGlobal_ instead of QCursor::pos().
            pointerGlobal_ = pressGlobal_;
            dragStartGeometry_ = owner_->geometry();
            return true;
        }
        case QEvent::MouseMove: {
            if (drag_ != Drag::Reach) return false;
            pointerGlobal_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            // The window follows the pointer's travel since the press. For example, a start at
            // (100,100), a press at (300,120) and a pointer at (350,90) propose a top-left of
            // (150,70) before ReachStep.
            ScreenRect r = ToScreenRect(QRect(
                dragStartGeometry_.topLeft() + pointerGlobal_ - pressGlobal_, owner_->size()));
            ReachStep(r, ScreenForPointer());
            owner_->move(r.left, r.top);
            return true;
        }
        case QEvent::MouseButtonRelease:
            if (drag_ != Drag::Reach ||
                static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
                return false;
            // drag_ is cleared before EndDrag, so its onResize callback already sees no drag in
            // progress.
            drag_ = Drag::None;
            EndDrag();
            return true;
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            // The modifiers must be exactly Alt, so Alt+Shift+F7 does not start a move.
            const bool startKey = key->key() == Qt::Key_F7 && key->modifiers() == Qt::AltModifier;
            if (!keyboardMove_ && !(startKey && drag_ == Drag::None)) return false;
            // Every key is the move's while it lasts: no shortcut takes it.
            event->accept();
            // Accepting the ShortcutOverride tells Qt to deliver the key as a KeyPress rather than
            // fire a shortcut. The override itself is swallowed here.
            if (event->type() == QEvent::ShortcutOverride) return true;
            // The starting Alt+F7 only records where the window was, so that Escape can put it
            // back. It takes no step.
            if (!keyboardMove_) {
                keyboardMove_ = true;
                keyboardMoveStart_ = owner_->pos();
                return true;
            }
            // Steps are 10 pixels, or 1 pixel with Ctrl held.
            const int step = key->modifiers() & Qt::ControlModifier ? 1 : 10;
            QPoint by;
            switch (key->key()) {
                case Qt::Key_Left:
                    by = {-step, 0};
                    break;
                case Qt::Key_Right:
                    by = {step, 0};
                    break;
                case Qt::Key_Up:
                    by = {0, -step};
                    break;
                case Qt::Key_Down:
                    by = {0, step};
                    break;
                case Qt::Key_Return:
                case Qt::Key_Enter:
                    EndKeyboardMove(true);
                    return true;
                case Qt::Key_Escape:
                    EndKeyboardMove(false);
                    return true;
                default:
                    return true;
            }
            // For example, a window at (200,150) with Ctrl+Left proposes (199,150) before
            // snapping.
            ScreenRect r = ToScreenRect(QRect(owner_->pos() + by, owner_->size()));
            ReachStep(r, owner_->screen());
            owner_->move(r.left, r.top);
            return true;
        }
        case QEvent::WindowDeactivate:
            // Losing activation keeps the window where it is. The event is not swallowed, so the
            // widget still receives it.
            if (keyboardMove_) EndKeyboardMove(true);
            return false;
        default:
            return false;
    }
}

// keep=false returns the window to keyboardMoveStart_. onResize runs either way, as it does after
// a mouse drag.
void SkinnedFrame::EndKeyboardMove(bool keep) {
    keyboardMove_ = false;
    if (!keep) owner_->move(keyboardMoveStart_);
    if (onResize) onResize(this);
}

// sizing_ is set before RefreshSkin, so the refresh runs knowing a size drag is under way; busy_
// skips the refresh while it is set. lastOutline_ is in the owner's own coordinates, because
// rect() starts at 0,0.
void SkinnedFrame::SizeStep(const QRect& proposed) {
    sizing_ = true;
    if (!busy_) RefreshSkin(false);
    owner_->setGeometry(proposed);
    lastOutline_ = ToScreenRect(owner_->rect());
}

// Clears sizing_ and marks the whole frame for repainting, scheduled by update(), so whatever the
// size steps left out is drawn now.
void SkinnedFrame::EndDrag() {
    sizing_ = false;
    repaintFrame_ = true;
    owner_->update();
    lastOutline_ = ToScreenRect(owner_->rect());
    if (onResize) onResize(this);
}

bool SkinnedFrame::MousePress(QMouseEvent* event) {
    // Alt+presses never get here during a Reach drag, because the filter has already swallowed
    // them.
    if (event->button() != Qt::LeftButton || drag_ != Drag::None) return false;
    // A control that lies over the strip answers its own presses: one that it
    // left unhandled and that came up to the owner starts no move or close.
    if (owner_->childAt(event->position().toPoint())) return false;
    const core::HitCode code = HitTest(event->position().toPoint());
    if (code == core::HitCode::Caption) {
        // A press on the caption moves the window; a press on a border sizes it from the grabbed
        // edge.
        drag_ = Drag::Move;
    } else if (IsSizingEdge(code)) {
        drag_ = Drag::Size;
        dragEdge_ = code;
    } else {
        return false;
    }
    pressGlobal_ = event->globalPosition().toPoint();
    pointerGlobal_ = pressGlobal_;
    // Every step is computed from this starting geometry plus the pointer's total travel, so
    // rounding or snapping in one step does not build up over later steps.
    dragStartGeometry_ = owner_->geometry();
    return true;
}

bool SkinnedFrame::MouseMove(QMouseEvent* event) {
    using core::HitCode;
    if (drag_ == Drag::None) {
        // Hovering with no button down only sets the cursor to the border's shape. Returning false
        // lets the widgets see the move as well.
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
        // The rectangle spans the window's current size at the proposed top-left, for MoveStep to
        // snap.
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
    // For example, a left edge with left 100, right 400 and delta.x 350 gives min(450, 399) = 399,
    // one less than right.
    if (left) r.left = qMin(r.left + delta.x(), r.right - 1);
    if (right) r.right = qMax(r.right + delta.x(), r.left + 1);
    if (top) r.top = qMin(r.top + delta.y(), r.bottom - 1);
    if (bottom) r.bottom = qMax(r.bottom + delta.y(), r.top + 1);
    SizeStep(ToQRect(r));
    return true;
}

bool SkinnedFrame::MouseRelease(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || drag_ == Drag::None) return false;
    // The kind of drag is saved before drag_ is cleared, because only a caption move can end in a
    // close.
    const Drag ended = drag_;
    drag_ = Drag::None;
    EndDrag();
    if (ended == Drag::Move) {
        // The press point, taken relative to where the window is now.
        const QPoint p = pressGlobal_ - owner_->pos();
        // With no travel, p is the press point in window coordinates, e.g. (590,10) inside
        // closeRect_, and the window closes. A move 40 pixels to the right gives (550,10), so a
        // real drag usually falls outside the close rectangle.
        if (closeRect_.contains(p.x(), p.y())) owner_->close();
    }
    return true;
}

/*
 * Replaces Qt's tooltips with drawn balloons across the application while active, through one
 * application-wide event filter. Enter and button-free move events find the hint owner, which is
 * the widget or the nearest ancestor within its window that has a toolTip(). They then start a
 * single-shot pause; when it fires, showPendingHint lays out the one lazily created HintBalloon at
 * the last pointer position. Presses, keys, the wheel, a context menu and the hide timeout cancel
 * the hint and mark its widget spent, so it stays hidden until the pointer leaves that widget. The
 * balloon reads its font, colours, width and radius from its owner on every layout and paint, and
 * the owner deletes it.
 */
#include "widgets/balloon_hints.h"

#include <QApplication>
#include <QEnterEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTextDocument>
#include <QToolTip>

#include "widgets/light_palette.h"

namespace {

// Within this time of a balloon going away, a hint on another widget follows after the short
// pause, as when the pointer runs along a row of controls.
constexpr int kFollowOnWindowMs = 300;

}  // namespace

HintBalloon::HintBalloon(const BalloonHints& owner)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                           Qt::WindowTransparentForInput),
      owner_(owner) {
    // A parentless top-level of tooltip type that cannot be focused and lets input pass through to
    // the windows below.
    setObjectName(QStringLiteral("HintBalloon"));
    setPalette(LightPalette());
    // Showing must not activate the balloon: pointerOver only starts hints in the active window,
    // so stealing activation would stop the next hint.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

// Each call recomputes the whole geometry, so the same balloon can be reused for any text and
// position.
void HintBalloon::showAt(const QString& text, const QPoint& tip) {
    text_ = text;
    const QFontMetrics metrics(owner_.HintFont());
    const int maxTextWidth = owner_.HintWidth() - 2 * kPaddingX;
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    // The tall 100000-pixel box lets the word-wrapped height come out in full instead of being
    // clipped.
    QRect textBounds = metrics.boundingRect(QRect(0, 0, maxTextWidth, 100000), flags, text);
    // A hint that needs more than one line fills the whole width; a short one gets a
    // narrower balloon.
    const bool wraps = metrics.horizontalAdvance(text) > maxTextWidth || text.contains(u'\n');
    // With width 200 and padding 10 the text may use 180 pixels; a 120-pixel hint on one line gets
    // a 120-pixel text area and a 140-pixel body.
    const int textWidth = wraps ? maxTextWidth : textBounds.width();
    const int radius = owner_.HintRadius();
    // The floor of radius + 30 (48 at radius 18) keeps the rounded corners and the tail base,
    // which reaches x 34 from tipX 14, inside the body.
    const int bodyWidth = std::max(textWidth + 2 * kPaddingX, radius + 30);
    const int bodyHeight = textBounds.height() + 2 * kPaddingY;

    // Above the pointer with the tail down where there is room, else below it.
    const QScreen* screen = QGuiApplication::screenAt(tip);
    // With no screen at all, a 2000-pixel box around the tip still gives the clamping below some
    // bounds.
    if (!screen) screen = QGuiApplication::primaryScreen();
    const QRect area =
        screen ? screen->availableGeometry() : QRect(tip - QPoint(1000, 1000), QSize(2000, 2000));
    const int totalHeight = bodyHeight + kTailHeight;
    const QPoint aboveTip = tip - QPoint(0, 2);
    const QPoint belowTip = tip + QPoint(0, 18);
    // Example: tip at y 40, screen top 0, body 29 high, so the total is 43. Above would start at
    // 38 − 43 = −5, which is off screen, so the balloon goes below unless 58 + 43 overflows the
    // bottom.
    tailBelow_ =
        aboveTip.y() - totalHeight >= area.top() || belowTip.y() + totalHeight > area.bottom();
    const QPoint globalTip = tailBelow_ ? aboveTip : belowTip;
    // The tail leans from the body towards the side of the screen the pointer is on.
    const bool tailLeft = globalTip.x() - area.left() < area.width() / 2;
    const int tipX = tailLeft ? kTailHeight : bodyWidth - kTailHeight;
    const int bodyTop = tailBelow_ ? 0 : kTailHeight;
    body_ = QRect(0, bodyTop, bodyWidth, bodyHeight);
    // The tip lies in the balloon's own coordinates: at its bottom edge when the tail is below,
    // else at y 0 with the body pushed down by the tail height.
    tip_ = QPoint(tipX, tailBelow_ ? bodyHeight + kTailHeight : 0);
    // The text rectangle always has the full wrapping width; a one-line hint fits in its measured
    // width, so it is drawn the same.
    textRect_ = QRect(kPaddingX, bodyTop + kPaddingY, maxTextWidth, textBounds.height());

    // The tail base sits one pixel inside the body, so the two shapes overlap and unite into a
    // single outline.
    const int baseY = tailBelow_ ? body_.bottom() - 1 : body_.top() + 1;
    const int baseNear = tailLeft ? tipX + 6 : tipX - 6;
    const int baseFar = tailLeft ? tipX + 20 : tipX - 20;
    QPolygonF tail;
    tail << QPointF(tip_) << QPointF(baseNear, baseY) << QPointF(baseFar, baseY);
    QPainterPath bodyPath;
    // The radius is capped at half the height, so a 29-pixel one-line body gets 14.5 instead of 18
    // and ends in round caps.
    const qreal r = std::min<qreal>(radius, bodyHeight / 2.0);
    bodyPath.addRoundedRect(QRectF(body_), r, r);
    QPainterPath tailPath;
    tailPath.addPolygon(tail);
    tailPath.closeSubpath();
    // Simplifying removes the inner edges of the union, so the outline pen draws one contour.
    shape_ = bodyPath.united(tailPath).simplified();

    // The extra room holds the shadow offset and the half-pixel shift of the outline drawn in
    // paintEvent.
    const QSize size(bodyWidth + kShadowOffset + 1, totalHeight + kShadowOffset + 1);
    // Subtracting the tip puts the tail point exactly on the chosen global point before clamping.
    QPoint topLeft = globalTip - tip_;
    // Keep the whole balloon on the screen; the tail then points as near the pointer as it can.
    topLeft.setX(std::clamp(topLeft.x(), area.left(),
                            std::max(area.left(), area.right() + 1 - size.width())));
    topLeft.setY(std::clamp(topLeft.y(), area.top(),
                            std::max(area.top(), area.bottom() + 1 - size.height())));

    // The window shape is the balloon plus a copy moved by the shadow offset, so the shadow is not
    // cut away and everything else stays see-through.
    QRegion mask(shape_.toFillPolygon().toPolygon(), Qt::WindingFill);
    mask += mask.translated(kShadowOffset, kShadowOffset);
    setFixedSize(size);
    move(topLeft);
    setMask(mask);
    update();
    show();
}

// The shadow is painted first and the body covers it. The outline is shifted half a pixel so its
// one-pixel pen falls on pixel centres, and the text is painted last.
void HintBalloon::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(owner_.HintShadowColor());
    p.drawPath(shape_.translated(kShadowOffset, kShadowOffset));
    p.setBrush(owner_.HintColor());
    p.setPen(QPen(owner_.HintShadowColor().darker(160), 1));
    p.drawPath(shape_.translated(0.5, 0.5));
    p.setFont(owner_.HintFont());
    p.setPen(owner_.HintTextColor());
    p.drawText(textRect_, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text_);
}

// The default hint font is bold at 11 pixels. A precise timer keeps the pause close to its
// millisecond value. The hide timeout cancels with spent set, so the hint does not come back while
// the pointer stays.
BalloonHints::BalloonHints(QObject* parent) : QObject(parent) {
    font_.setFamily(QStringLiteral("Arial"));
    font_.setPixelSize(11);
    font_.setBold(true);
    pauseTimer_.setSingleShot(true);
    pauseTimer_.setTimerType(Qt::PreciseTimer);
    hideTimer_.setSingleShot(true);
    connect(&pauseTimer_, &QTimer::timeout, this, &BalloonHints::showPendingHint);
    connect(&hideTimer_, &QTimer::timeout, this, [this] { cancel(true); });
}

// Deactivating removes the filter and hides the balloon; the balloon has no parent, so it is
// deleted only here.
BalloonHints::~BalloonHints() {
    setActive(false);
    delete balloon_;
}

// Repeating the same value does nothing, so the filter is never installed twice. qApp is checked
// because it may already be gone at shutdown.
void BalloonHints::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    if (active) {
        qApp->installEventFilter(this);
    } else {
        if (qApp) qApp->removeEventFilter(this);
        cancel(false);
        target_ = nullptr;
        spent_ = nullptr;
    }
}

HintBalloon* BalloonHints::VisibleBalloon() const {
    return balloon_ && balloon_->isVisible() ? balloon_ : nullptr;
}

void BalloonHints::HideHint() { cancel(true); }

// The search stops at the window, so a dialog never shows a hint taken from the window behind it;
// nullptr means no hint.
QWidget* BalloonHints::hintOwner(QWidget* widget) {
    // The same search as Qt's own: up the parents until one has a tooltip, within the window.
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (!w->toolTip().isEmpty()) return w;
        if (w->isWindow()) break;
    }
    return nullptr;
}

// The balloon draws plain text only, so rich tooltips are flattened through a text document.
QString BalloonHints::plainHintText(const QWidget* owner) {
    const QString tip = owner->toolTip();
    if (!Qt::mightBeRichText(tip)) return tip;
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

// lastHidden_ restarts only when a visible balloon is hidden; that timestamp drives the short
// follow-on pause in pointerOver.
void BalloonHints::cancel(bool spent) {
    pauseTimer_.stop();
    hideTimer_.stop();
    if (balloon_ && balloon_->isVisible()) {
        balloon_->hide();
        lastHidden_.start();
    }
    if (spent) spent_ = target_;
}

void BalloonHints::pointerOver(QWidget* widget, const QPoint& local, const QPoint& global) {
    pointer_ = global;
    // A move may reach an ancestor of the widget under the pointer: find the deepest one.
    QWidget* under = widget->childAt(local);
    QWidget* owner = hintOwner(under ? under : widget);
    if (owner == target_) return;  // moving within the same hint: nothing restarts

    // Example: a balloon hidden 200 ms ago is within the 300 ms window, so the next hint waits the
    // short 50 ms rather than 600.
    const bool followsOn = (balloon_ && balloon_->isVisible()) ||
                           (lastHidden_.isValid() && lastHidden_.elapsed() < kFollowOnWindowMs);
    // The previous hint is dropped without marking it spent, and the new target starts fresh.
    cancel(false);
    target_ = owner;
    spent_ = nullptr;
    if (!owner) return;
    const QWidget* window = owner->window();
    // The target stays set even when no pause starts, so further moves over it return early above.
    if (!window->isActiveWindow() && !owner->testAttribute(Qt::WA_AlwaysShowToolTips)) return;
    pauseTimer_.start(followsOn ? shortPause_ : pause_);
}

void BalloonHints::pointerLeft(QWidget* widget) {
    if (!target_) return;
    // Leaving a child of the target, which means coming back into the target, keeps it. Leaving
    // the target or an ancestor clears it, and clearing spent_ lets its hint show on the next
    // visit.
    if (widget == target_ || widget->isAncestorOf(target_)) {
        cancel(false);
        target_ = nullptr;
        spent_ = nullptr;
    }
}

void BalloonHints::showPendingHint() {
    // target_ is a QPointer, so a deleted widget reads as null here.
    if (!target_ || target_ == spent_ || !target_->isVisible()) return;
    const QString text = plainHintText(target_);
    if (text.isEmpty()) return;
    // The balloon is created on first use and kept.
    if (!balloon_) balloon_ = new HintBalloon(*this);
    balloon_->showAt(text, pointer_);
    // A timeout of 0 leaves the balloon up until something else cancels it.
    if (hideTimeout_ > 0) hideTimer_.start(hideTimeout_);
}

bool BalloonHints::eventFilter(QObject* watched, QEvent* event) {
    // The balloon's own events and non-widget objects are ignored. Every case but ToolTip returns
    // false, so the events still reach their widgets.
    if (!watched->isWidgetType() || watched == balloon_) return false;
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
        case QEvent::ToolTip: {
            QWidget* owner = hintOwner(widget);
            if (!owner) return false;  // item views and the like answer their own tooltips
            // Ours: Qt's tooltip never shows. If the pointer was not seen arriving (a tooltip
            // event asked for by hand), the pause starts now.
            auto* help = static_cast<QHelpEvent*>(event);
            if (owner != target_) pointerOver(widget, help->pos(), help->globalPos());
            return true;
        }
        case QEvent::Enter: {
            auto* enter = static_cast<QEnterEvent*>(event);
            pointerOver(widget, enter->position().toPoint(), enter->globalPosition().toPoint());
            break;
        }
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // Moves with a button held, such as drags, start no hint.
            if (mouse->buttons() == Qt::NoButton)
                pointerOver(widget, mouse->position().toPoint(), mouse->globalPosition().toPoint());
            break;
        }
        case QEvent::Leave:
            pointerLeft(widget);
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
            // Any of these hides the hint and marks its widget spent, so it stays hidden until the
            // pointer leaves the widget.
            if (target_) cancel(true);
            break;
        case QEvent::WindowDeactivate:
        case QEvent::Hide:
            // Deactivating or hiding the target or an ancestor drops the hint without marking it
            // spent.
            if (target_ && (widget == target_ || widget->isAncestorOf(target_))) {
                cancel(false);
                target_ = nullptr;
            }
            break;
        default:
            break;
    }
    return false;
}

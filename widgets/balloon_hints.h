#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QObject>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class BalloonHints;

// The balloon itself: a rounded body holding the word-wrapped hint text, a tail that points
// at the mouse pointer, and a shadow. A window of its own that never takes the focus or the
// mouse.
class HintBalloon : public QWidget {
    Q_OBJECT
public:
    explicit HintBalloon(const BalloonHints& owner);

    // Lays the balloon out for text, its tail pointing at tip (global), and shows it.
    void showAt(const QString& text, const QPoint& tip);
    QString text() const { return text_; }
    // The body without tail and shadow, in the balloon's coordinates.
    QRect bodyRect() const { return body_; }
    // The point of the tail, in global coordinates.
    QPoint tipPosition() const { return mapToGlobal(tip_); }
    bool tailBelowBody() const { return tailBelow_; }

    static constexpr int kShadowOffset = 4;
    static constexpr int kTailHeight = 14;
    static constexpr int kPaddingX = 10;
    static constexpr int kPaddingY = 8;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const BalloonHints& owner_;
    QString text_;
    QRect body_;
    QRect textRect_;
    QPoint tip_;
    bool tailBelow_ = true;
    QPainterPath shape_;
};

// Balloon hints in place of Qt's tooltips, for the whole application once activated: a
// widget's toolTip() (or the nearest ancestor's) is shown as a balloon after the pointer has
// rested on it for HintPause, and disappears after HideTimeout, when the pointer leaves, or
// on a mouse press or key press.
//
// Qt's own tooltip events come after its wake-up delay (about 700 ms): they are swallowed
// for widgets with a tooltip and the pause is timed here, from the moment the pointer comes
// over a widget with a hint. Moving within that widget does not restart the pause.
class BalloonHints : public QObject {
    Q_OBJECT
public:
    explicit BalloonHints(QObject* parent = nullptr);
    ~BalloonHints() override;

    void setActive(bool active);
    bool Active() const { return active_; }

    int HintPause() const { return pause_; }
    void setHintPause(int ms) { pause_ = std::max(0, ms); }
    // A hint that follows straight on another one comes after this shorter pause.
    int HintShortPause() const { return shortPause_; }
    void setHintShortPause(int ms) { shortPause_ = std::max(0, ms); }
    int HideTimeout() const { return hideTimeout_; }
    void setHideTimeout(int ms) { hideTimeout_ = std::max(0, ms); }

    QColor HintColor() const { return color_; }
    void setHintColor(const QColor& colour) { color_ = colour; }
    QColor HintShadowColor() const { return shadowColor_; }
    void setHintShadowColor(const QColor& colour) { shadowColor_ = colour; }
    int HintRadius() const { return radius_; }
    void setHintRadius(int radius) { radius_ = std::max(0, radius); }
    int HintWidth() const { return width_; }
    void setHintWidth(int width) { width_ = std::max(2 * HintBalloon::kPaddingX + 10, width); }
    QFont HintFont() const { return font_; }
    void setHintFont(const QFont& font) { font_ = font; }
    QColor HintTextColor() const { return textColor_; }
    void setHintTextColor(const QColor& colour) { textColor_ = colour; }

    // The balloon on screen, or nullptr when no hint is shown.
    HintBalloon* VisibleBalloon() const;
    // The widget whose hint is shown or waiting for its pause to end.
    QWidget* HintWidget() const { return target_; }
    // Whether a hint waits for its pause to end, and how many milliseconds of
    // it are left.
    bool Pausing() const { return pauseTimer_.isActive(); }
    int PauseLeft() const { return pauseTimer_.remainingTime(); }
    void HideHint();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pointerOver(QWidget* widget, const QPoint& local, const QPoint& global);
    void pointerLeft(QWidget* widget);
    void showPendingHint();
    void cancel(bool spent);
    static QWidget* hintOwner(QWidget* widget);
    static QString plainHintText(const QWidget* owner);

    bool active_ = false;
    int pause_ = 600;
    int shortPause_ = 50;
    int hideTimeout_ = 5000;
    QColor color_{255, 255, 225};
    QColor shadowColor_{192, 192, 192};
    int radius_ = 18;
    int width_ = 200;
    QFont font_;
    QColor textColor_{Qt::black};

    QPointer<QWidget> target_;  // the widget with the hint under the pointer
    QPointer<QWidget> spent_;   // its hint was shown or cancelled: not again until it is left
    QPoint pointer_;            // last pointer position, global
    QTimer pauseTimer_;
    QTimer hideTimer_;
    QElapsedTimer lastHidden_;  // when the last balloon went away
    HintBalloon* balloon_ = nullptr;
};

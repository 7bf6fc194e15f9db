#pragma once

#include <QWidget>
#include <functional>

// The close box of a skinned frame as assistive technology sees it: a push
// button named "Close" at the frame's close picture. The widget itself has no
// size (one lying over the frame would cost the window a buffer of its own
// size when painted); its accessible rectangle is the close picture's area.
// The frame handles the mouse. A window that puts the box in its tab order
// gives it Qt::TabFocus (none by default: a window whose only control it is
// would otherwise focus it when shown, and Enter would close it); with the
// focus, Space, Return or Enter press it, and the frame draws a focus mark.
class FrameCloseBox : public QWidget {
    Q_OBJECT
public:
    explicit FrameCloseBox(QWidget* owner);

    // Run by the press action.
    std::function<void()> onPress;
    void press();

    // The close picture's area, in the owner's coordinates.
    void setArea(const QRect& area);
    const QRect& Area() const { return area_; }

protected:
    void paintEvent(QPaintEvent*) override {}
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QRect area_;
};

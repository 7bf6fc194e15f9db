#pragma once

#include <QWidget>
#include <functional>

// The close box of a skinned frame as assistive technology sees it: a push
// button named "Close" at the frame's close picture. The widget itself has no
// size (one lying over the frame would cost the window a buffer of its own
// size when painted); its accessible rectangle is the close picture's area.
// The frame handles the mouse.
class TCloseBox : public QWidget {
    Q_OBJECT
public:
    explicit TCloseBox(QWidget* owner);

    // Run by the press action.
    std::function<void()> OnPress;
    void press();

    // The close picture's area, in the owner's coordinates.
    void setArea(const QRect& area);
    const QRect& Area() const { return area_; }

protected:
    void paintEvent(QPaintEvent*) override {}

private:
    QRect area_;
};

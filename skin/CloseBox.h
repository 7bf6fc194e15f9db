#pragma once

#include <QWidget>
#include <functional>

// The close box of a skinned frame as assistive technology sees it: a push
// button named "Close" over the frame's close picture. It draws nothing and
// lets every mouse event through to the frame below, which handles clicks.
class TCloseBox : public QWidget {
    Q_OBJECT
public:
    explicit TCloseBox(QWidget* owner);

    // Run by the press action.
    std::function<void()> OnPress;
    void press();

protected:
    void paintEvent(QPaintEvent*) override {}
};

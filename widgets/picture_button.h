#pragma once

#include <QAbstractButton>
#include <QPixmap>

// A picture that works as a push button: a left press and a left release both
// on the picture, or Space, Return or Enter while it has the keyboard focus,
// click it; other buttons, and a release elsewhere, do nothing. It takes
// every press on it, so that nothing under it (such as a window frame's drag
// strip) sees one. It takes the focus by Tab and then shows the links' focus
// mark. Screen readers see a button named by its accessible name, with a
// press action.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr);

    void setPixmap(const QPixmap& pixmap);
    QPixmap pixmap() const { return pixmap_; }

    QSize sizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap pixmap_;
};

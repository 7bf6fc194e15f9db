#include "widgets/picture_button.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "widgets/focus_mark.h"

namespace {

class PictureButtonAccessible : public QAccessibleWidget {
public:
    explicit PictureButtonAccessible(TPictureButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction()) static_cast<TPictureButton*>(widget())->click();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

QAccessibleInterface* PictureButtonFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("TPictureButton"))
        if (auto* button = qobject_cast<TPictureButton*>(object))
            return new PictureButtonAccessible(button);
    return nullptr;
}

}  // namespace

TPictureButton::TPictureButton(QWidget* parent) : QLabel(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(PictureButtonFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void TPictureButton::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton) pressed_ = true;
}

void TPictureButton::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

void TPictureButton::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void TPictureButton::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton) return;
    const bool click = pressed_ && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) emit clicked();
}

void TPictureButton::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter) {
        QLabel::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!event->isAutoRepeat()) emit clicked();
}

void TPictureButton::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    DrawFocusMark(painter, rect(), Qt::white);
}

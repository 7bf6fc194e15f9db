/*
 * Gives the frame's zero-sized close box an accessible push button and keyboard presses. A
 * factory, installed when the first box is built, hands Qt a CloseBoxAccessible for each
 * FrameCloseBox. Its press action, like Space, Return or Enter, ends in press(), which runs
 * onPress when it is set. The accessible rectangle is the area passed to setArea, mapped to the
 * screen through the owner.
 */
#include "skin/frame_close_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>

namespace {

class CloseBoxAccessible : public QAccessibleWidget {
public:
    explicit CloseBoxAccessible(FrameCloseBox* box) : QAccessibleWidget(box, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return QStringLiteral("Close");
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction()) static_cast<FrameCloseBox*>(widget())->press();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    // The widget has no size, so the rectangle comes from the stored area in owner coordinates,
    // mapped to global; a box without an owner reports an empty one.
    QRect rect() const override {
        const auto* box = static_cast<FrameCloseBox*>(widget());
        const QWidget* owner = box->parentWidget();
        if (!owner) return {};
        return QRect(owner->mapToGlobal(box->Area().topLeft()), box->Area().size());
    }
};

QAccessibleInterface* CloseBoxFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("FrameCloseBox"))
        if (auto* box = qobject_cast<FrameCloseBox*>(object)) return new CloseBoxAccessible(box);
    // Any other object gets null, so Qt tries its other factories.
    return nullptr;
}

}  // namespace

FrameCloseBox::FrameCloseBox(QWidget* owner) : QWidget(owner) {
    // A function-local static runs the install once per process, however many boxes are built.
    static const bool installed = [] {
        QAccessible::installFactory(CloseBoxFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("CloseBox"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QStringLiteral("Close"));
    setGeometry(0, 0, 0, 0);
}

void FrameCloseBox::setArea(const QRect& area) {
    area_ = area;
    // Keeps the widget zero-sized but placed at the area's top left.
    setGeometry(QRect(area.topLeft(), QSize(0, 0)));
}

void FrameCloseBox::press() {
    if (onPress) onPress();
}

void FrameCloseBox::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // Auto-repeats are accepted but ignored, so a held key presses only once.
    if (!event->isAutoRepeat()) press();
}

// The frame draws the focus mark: the owner repaints the box's area.
void FrameCloseBox::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (QWidget* owner = parentWidget()) owner->update(area_);
}

void FrameCloseBox::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (QWidget* owner = parentWidget()) owner->update(area_);
}

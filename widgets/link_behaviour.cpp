/*
 * Gives any widget link behaviour by attaching a LinkBehaviour child that filters its mouse and
 * key events and calls a press callback. A process-wide accessibility factory finds that child
 * through Of() and presents the widget as a link. The link's name and press action come back
 * through the same callbacks, so mouse, keyboard and assistive technology all end in one press
 * function.
 */
#include "widgets/link_behaviour.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace {

// Screen readers see a link, named by its own accessible name or its text,
// with a press action.
class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(QWidget* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override {
        const QString own = QAccessibleWidget::text(t);
        // Only an empty Name falls back to the callback; every other text and any set accessible
        // name pass through.
        if (t != QAccessible::Name || !own.isEmpty()) return own;
        const LinkBehaviour* link = LinkBehaviour::Of(widget());
        return link ? link->Name() : own;
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override {
        if (actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        // The press action calls the same callback as a click.
        if (const LinkBehaviour* link = LinkBehaviour::Of(widget())) link->Press();
    }

    QStringList keyBindingsForAction(const QString& actionName) const override {
        if (actionName == pressAction()) return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }
};

QAccessibleInterface* LinkAccessibleFactory(const QString&, QObject* object) {
    // Returns nullptr for anything that is not a link widget, leaving it to the other factories.
    if (!object || !object->isWidgetType() || !LinkBehaviour::Of(object)) return nullptr;
    return new LinkAccessible(static_cast<QWidget*>(object));
}

bool IsPressKey(int key) {
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

LinkBehaviour::LinkBehaviour(QWidget* link, std::function<QString()> name,
                             std::function<void()> press)
    : QObject(link), link_(link), name_(std::move(name)), press_(std::move(press)) {
    // The static local installs the factory once per process, however many links are made.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(LinkAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    link->setCursor(Qt::PointingHandCursor);
    // TabFocus gives the link the focus by Tab only, not by clicking it.
    link->setFocusPolicy(Qt::TabFocus);
    link->installEventFilter(this);
}

const LinkBehaviour* LinkBehaviour::Of(const QObject* object) {
    // Only direct children are searched, so a link nested inside another link's widget is not
    // mistaken for its parent.
    return object ? object->findChild<LinkBehaviour*>(QString(), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

bool LinkBehaviour::eventFilter(QObject* watched, QEvent* event) {
    if (watched != link_) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // A left double-click counts as another press, so a quick second click still
            // completes.
            if (mouse->button() != Qt::LeftButton) return false;
            pressed_ = true;
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton || !pressed_) return false;
            pressed_ = false;
            // A release outside the link is swallowed without pressing, which lets the user cancel
            // by dragging away.
            if (link_->rect().contains(mouse->position().toPoint())) press_();
            return true;
        }
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (!IsPressKey(key->key())) return false;
            // Auto-repeated press keys are swallowed, so holding the key presses the link just
            // once.
            if (!key->isAutoRepeat()) press_();
            return true;
        }
        default:
            return false;
    }
}

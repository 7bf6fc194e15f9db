/*
 * Gives the sizeless close box its accessible face and keyboard handling. A factory, installed on
 * the first construction, wraps each TCloseBox in a button named Close whose only action calls
 * press and whose rectangle is the stored area mapped to the screen through the owner. Space,
 * Return and Enter also call press, and a focus change asks the owner to repaint the area.
 */
#include "skin/close_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>

namespace {

class CloseBoxAccessible : public QAccessibleWidget {
public:
    explicit CloseBoxAccessible(TCloseBox* box) : QAccessibleWidget(box, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return QStringLiteral("Close");
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction()) static_cast<TCloseBox*>(widget())->press();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    QRect rect() const override {
        const auto* box = static_cast<TCloseBox*>(widget());
        const QWidget* owner = box->parentWidget();
        // With no owner the area has no place on screen, so the rectangle is empty.
        if (!owner) return {};
        return QRect(owner->mapToGlobal(box->Area().topLeft()), box->Area().size());
    }
};

QAccessibleInterface* CloseBoxFactory(const QString& className, QObject* object) {
    // Only this class gets the interface; returning null leaves any other object to Qt's other
    // factories.
    if (className == QLatin1String("TCloseBox"))
        if (auto* box = qobject_cast<TCloseBox*>(object)) return new CloseBoxAccessible(box);
    return nullptr;
}

}  // namespace

TCloseBox::TCloseBox(QWidget* owner) : QWidget(owner) {
    // The function-local static runs the installation once for the whole program, however many
    // boxes are built.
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

void TCloseBox::setArea(const QRect& area) {
    area_ = area;
    // The widget only moves and keeps zero size; the real area stays in area_ for the accessible
    // rect().
    setGeometry(QRect(area.topLeft(), QSize(0, 0)));
}

void TCloseBox::press() {
    if (OnPress) OnPress();
}

void TCloseBox::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // Repeats of a held key are accepted but never press again.
    if (!event->isAutoRepeat()) press();
}

// The frame draws the focus mark: the owner repaints the box's area.
void TCloseBox::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (QWidget* owner = parentWidget()) owner->update(area_);
}

void TCloseBox::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (QWidget* owner = parentWidget()) owner->update(area_);
}

/*
 * Builds the picture button on the standard button's click logic. Every mouse event is accepted
 * after the base handling. The activation keys click on the press rather than the release. An
 * accessibility factory is registered once, so screen readers get a button interface with a single
 * press action.
 */
#include "widgets/picture_button.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include "widgets/focus_mark.h"

namespace {

class PictureButtonAccessible : public QAccessibleWidget {
public:
    explicit PictureButtonAccessible(PictureButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        // The press action goes through click(), so it emits the same signals as a mouse or key
        // click.
        if (name == pressAction()) static_cast<PictureButton*>(widget())->click();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

QAccessibleInterface* PictureButtonFactory(const QString& className, QObject* object) {
    // Only objects whose class name is exactly PictureButton get this interface; anything else
    // returns null and is left to other factories.
    if (className == QLatin1String("PictureButton"))
        if (auto* button = qobject_cast<PictureButton*>(object))
            return new PictureButtonAccessible(button);
    return nullptr;
}

bool PressesButton(const QKeyEvent* event) {
    const int key = event->key();
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

PictureButton::PictureButton(QWidget* parent) : QAbstractButton(parent) {
    // The function-local static runs the lambda once per process, so creating many buttons
    // installs the factory a single time.
    static const bool installed = [] {
        QAccessible::installFactory(PictureButtonFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setCursor(Qt::PointingHandCursor);
    // Tab focus only: a mouse click does not move the keyboard focus here.
    setFocusPolicy(Qt::TabFocus);
}

void PictureButton::setPixmap(const QPixmap& pixmap) {
    pixmap_ = pixmap;
    updateGeometry();
    update();
}

// The hint is the picture's size in device-independent pixels, so a high-resolution pixmap does
// not make the button larger.
QSize PictureButton::sizeHint() const { return pixmap_.deviceIndependentSize().toSize(); }

// The button's own handling is for the left button; every press, move and
// release on the picture ends here either way.
void PictureButton::mousePressEvent(QMouseEvent* event) {
    QAbstractButton::mousePressEvent(event);
    event->accept();
}

void PictureButton::mouseMoveEvent(QMouseEvent* event) {
    QAbstractButton::mouseMoveEvent(event);
    event->accept();
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
    QAbstractButton::mouseReleaseEvent(event);
    event->accept();
}

// The keys click at once, on the press, as the links do.
void PictureButton::keyPressEvent(QKeyEvent* event) {
    if (!PressesButton(event)) {
        QAbstractButton::keyPressEvent(event);
        return;
    }
    event->accept();
    // Auto-repeated presses are accepted but do not click, so holding the key down clicks once.
    if (!event->isAutoRepeat()) click();
}

void PictureButton::keyReleaseEvent(QKeyEvent* event) {
    // Releases of the activation keys are taken here, so the base class never sees a release whose
    // press it did not handle.
    if (PressesButton(event)) {
        event->accept();
        return;
    }
    QAbstractButton::keyReleaseEvent(event);
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Placed as a label places its picture: at the left, centred in height.
    style()->drawItemPixmap(&painter, contentsRect(), Qt::AlignLeft | Qt::AlignVCenter, pixmap_);
    if (hasFocus()) DrawFocusMark(painter, rect(), Qt::white);
}

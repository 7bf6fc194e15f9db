/*
 * A QLabel acting as a link: it clicks in its own overridden mouse and key handlers and draws a
 * focus mark while focused. An accessibility factory installed once presents it as a link, named
 * by its text and with a press action that emits clicked().
 */
#include "widgets/link_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "widgets/focus_mark.h"

namespace {

class LinkLabelAccessible : public QAccessibleWidget {
public:
    explicit LinkLabelAccessible(TLinkLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override {
        const QString own = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && own.isEmpty())
            return static_cast<TLinkLabel*>(widget())->text();
        return own;
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override {
        if (actionName == pressAction())
            emit static_cast<TLinkLabel*>(widget())->clicked();
        else
            QAccessibleWidget::doAction(actionName);
    }
};

// The factory answers only for the TLinkLabel class name and objects that cast to it.
QAccessibleInterface* LinkLabelFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("TLinkLabel"))
        if (auto* label = qobject_cast<TLinkLabel*>(object)) return new LinkLabelAccessible(label);
    return nullptr;
}

}  // namespace

TLinkLabel::TLinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    // The static local installs the factory once per process.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(LinkLabelFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void TLinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    // The mark is drawn over the label's normal painting.
    if (!hasFocus()) return;
    QPainter painter(this);
    DrawFocusMark(painter, rect(), palette().color(foregroundRole()));
}

void TLinkLabel::mousePressEvent(QMouseEvent* event) {
    // Any other button clears pressed_, so only a left press can lead to a click.
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A click needs a left press and a left release with the release inside the label. pressed_ is
    // cleared in every case so a stray release cannot click.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    // clicked() is emitted after QLabel has handled the release.
    if (click) emit clicked();
}

void TLinkLabel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Auto-repeated keys and any other key go to QLabel; the press keys click once and stop there.
    if (!event->isAutoRepeat() &&
        (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

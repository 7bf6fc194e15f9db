/*
 * Makes the owner frameless and paints it instead, using the window title read at construction as
 * the caption: each paint event on the owner is caught here and drawn as a window-coloured fill, a
 * dark bar 26 pixels tall and white caption text.
 */
#include "skin/Skinner.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

TSkinner::TSkinner(QWidget* owner) : QObject(owner), OwnerForm(owner) {
    caption_ = owner->windowTitle();
    owner->setWindowFlag(Qt::FramelessWindowHint, true);
    owner->installEventFilter(this);
}

TSkinner::~TSkinner() { OwnerForm->removeEventFilter(this); }

void TSkinner::RefreshSkin(bool Full) {
    if (!Full) OwnerForm->update();
}

bool TSkinner::eventFilter(QObject* watched, QEvent* event) {
    if (watched == OwnerForm && event->type() == QEvent::Paint) {
        QPainter p(OwnerForm);
        p.fillRect(OwnerForm->rect(), OwnerForm->palette().window());
        p.fillRect(0, 0, OwnerForm->width(), 26, QColor(0x32, 0x3b, 0x45));
        p.setPen(Qt::white);
        p.drawText(15, 18, caption_);
        // Returning true consumes the event, so the owner's own paintEvent never runs.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

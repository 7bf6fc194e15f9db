/*
 * Makes a label act as a link through LinkBehaviour, which reports clicks through the lambda, and
 * paints a focus mark over it.
 */
#include "widgets/text_link.h"

#include <QPainter>

#include "widgets/focus_mark.h"
#include "widgets/link_behaviour.h"

TextLink::TextLink(const QString& text, QWidget* parent) : QLabel(text, parent) {
    new LinkBehaviour(
        this, [this] { return this->text(); }, [this] { emit clicked(); });
}

void TextLink::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    // The mark takes the label's own text colour.
    DrawFocusMark(painter, rect(), palette().color(foregroundRole()));
}

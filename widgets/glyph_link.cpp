/*
 * A link widget made of an optional glyph from an image list and a caption. LinkBehaviour handles
 * its clicks, keys, cursor, focus and accessibility, and funnels every press into click(). It
 * resizes itself whenever the caption, images, index or font change, and tracks hover through
 * enter, leave and move events.
 */
#include "widgets/glyph_link.h"

#include <QAccessible>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

#include "widgets/focus_mark.h"
#include "widgets/link_behaviour.h"

GlyphLink::GlyphLink(QWidget* parent) : QWidget(parent) {
    // The behaviour is a child of this widget and is deleted with it. It names the link by the
    // caption and presses it through click().
    new LinkBehaviour(
        this, [this] { return caption_; }, [this] { click(); });
    // Mouse tracking delivers button-free moves, so mouseMoveEvent can light the link up again
    // after ResetHover.
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover, false);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    fitSize();
}

void GlyphLink::setCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    fitSize();
    update();
    // Screen readers are told of the new name only while accessibility is active.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void GlyphLink::setImageList(const QList<QPixmap>& images) {
    images_ = images;
    fitSize();
    update();
}

// The index is not range-checked here; glyph() treats an index outside the list as no glyph.
void GlyphLink::setImgIndex(int index) {
    imgIndex_ = index;
    fitSize();
    update();
}

void GlyphLink::ResetHover() {
    hovered_ = false;
    update();
}

void GlyphLink::click() { emit clicked(); }

// Returns nullptr for an index outside the list or a null pixmap, so callers can test one pointer.
const QPixmap* GlyphLink::glyph() const {
    if (imgIndex_ < 0 || imgIndex_ >= images_.size()) return nullptr;
    const QPixmap& pixmap = images_.at(imgIndex_);
    return pixmap.isNull() ? nullptr : &pixmap;
}

// Example: a 40-pixel caption with a 16×16 glyph gives 16 + 4 + 40 = 60 pixels wide, and the
// height of the font or 16, whichever is taller. Device-independent size measures high-DPI pixmaps
// in logical pixels.
QSize GlyphLink::sizeHint() const {
    const QFontMetrics metrics(font());
    int width = caption_.isEmpty() ? 0 : metrics.horizontalAdvance(caption_);
    int height = metrics.height();
    if (const QPixmap* pixmap = glyph()) {
        const QSize glyphSize = pixmap->deviceIndependentSize().toSize();
        width += glyphSize.width() + (caption_.isEmpty() ? 0 : kGlyphGap);
        height = std::max(height, glyphSize.height());
    }
    return {width, height};
}

void GlyphLink::fitSize() {
    updateGeometry();
    resize(sizeHint());
}

void GlyphLink::setHovered(bool hovered) {
    if (hovered_ == hovered) return;
    hovered_ = hovered;
    update();
}

void GlyphLink::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    int x = 0;
    if (const QPixmap* pixmap = glyph()) {
        const QSize glyphSize = pixmap->deviceIndependentSize().toSize();
        // The glyph is centred vertically in the current height, which sizeHint makes at least the
        // glyph's own.
        painter.drawPixmap(0, (height() - glyphSize.height()) / 2, *pixmap);
        x = glyphSize.width() + kGlyphGap;
    }
    if (!caption_.isEmpty()) {
        QFont captionFont = font();
        captionFont.setUnderline(hovered_);
        painter.setFont(captionFont);
        painter.setPen(hovered_ ? palette().color(QPalette::Highlight)
                                : palette().color(foregroundRole()));
        painter.drawText(QRect(x, 0, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter,
                         caption_);
    }
    // The focus mark uses the ordinary text colour even while the caption is highlighted.
    if (hasFocus()) DrawFocusMark(painter, rect(), palette().color(foregroundRole()));
}

void GlyphLink::enterEvent(QEnterEvent* event) {
    setHovered(true);
    QWidget::enterEvent(event);
}

void GlyphLink::leaveEvent(QEvent* event) {
    setHovered(false);
    QWidget::leaveEvent(event);
}

void GlyphLink::mouseMoveEvent(QMouseEvent* event) {
    // After ResetHover the link lights up again as soon as the pointer moves over it.
    if (rect().contains(event->position().toPoint())) setHovered(true);
    QWidget::mouseMoveEvent(event);
}

void GlyphLink::changeEvent(QEvent* event) {
    // A new font changes the caption's size, so the widget refits.
    if (event->type() == QEvent::FontChange) fitSize();
    QWidget::changeEvent(event);
}

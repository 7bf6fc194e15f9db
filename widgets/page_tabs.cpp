/*
 * Gives a tab widget a strip whose tabs share one set width and are painted by a function the
 * owner supplies, with the standard drawing used while none is set. PageSize asks the style for
 * the page rectangle directly rather than measuring a laid-out page.
 */
#include "widgets/page_tabs.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>

OwnerDrawTabBar::OwnerDrawTabBar(QWidget* parent) : QTabBar(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setExpanding(false);
    setDrawBase(false);
    setUsesScrollButtons(false);
}

void OwnerDrawTabBar::setTabWidth(int width) {
    tabWidth_ = width;
    updateGeometry();
    update();
}

QSize OwnerDrawTabBar::tabSizeHint(int index) const {
    // Only the width is fixed; the height still comes from the base class, so font and style
    // changes keep affecting it.
    return {tabWidth_, QTabBar::tabSizeHint(index).height()};
}

void OwnerDrawTabBar::paintEvent(QPaintEvent* event) {
    if (!drawTab_) {
        QTabBar::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setFont(font());
    for (int i = 0; i < count(); ++i) {
        // Each tab is drawn between save and restore, so pen, font or clip changes made by the
        // drawer do not carry over to the next tab.
        painter.save();
        drawTab_(painter, i, tabRect(i), i == currentIndex());
        painter.restore();
    }
}

PageTabs::PageTabs(QWidget* parent) : QTabWidget(parent), bar_(new OwnerDrawTabBar) {
    setTabBar(bar_);
}

QSize PageTabs::PageSize() const {
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this).size();
}

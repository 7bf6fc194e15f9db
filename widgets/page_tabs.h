#pragma once

#include <QTabBar>
#include <QTabWidget>
#include <functional>

// Tab bar whose tabs all have one fixed width and are drawn by the owner.
class OwnerDrawTabBar : public QTabBar {
    Q_OBJECT
public:
    // Draws one tab: the painter, the tab's index, its rectangle in the bar's
    // coordinates, and whether it is the selected tab.
    using DrawTab = std::function<void(QPainter&, int, const QRect&, bool)>;

    explicit OwnerDrawTabBar(QWidget* parent = nullptr);

    void setTabWidth(int width);
    int TabWidth() const { return tabWidth_; }
    void setDrawTab(DrawTab draw) { drawTab_ = std::move(draw); }

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
    void paintEvent(QPaintEvent* event) override;

private:
    int tabWidth_ = 130;
    DrawTab drawTab_;
};

// A page control: pages under an owner-drawn tab strip. A click on the strip
// takes the keyboard focus, as the pages' focus-leave steps expect.
class PageTabs : public QTabWidget {
    Q_OBJECT
public:
    explicit PageTabs(QWidget* parent = nullptr);

    OwnerDrawTabBar* TabBar() const { return bar_; }

    // The size every page gets at the control's present size, known at once,
    // also while the control is hidden and before its layout has run.
    QSize PageSize() const;

private:
    OwnerDrawTabBar* bar_;
};

// The calculator pages: tab drawing, the View menu, the tab strip's position
// and the steps run when the keyboard focus enters or leaves a page.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "app/error_guard.h"
#include "app/form_builder.h"
#include "app/main_window.h"
#include "core/calculator_facts.h"
#include "skin/skinned_frame.h"
#include "widgets/glyph_link.h"
#include "widgets/light_palette.h"
#include "widgets/page_tabs.h"

namespace {
const QColor kTabColor(0xF3, 0xF3, 0xF3);
}

void MainWindow::BuildViewMenu() {
    viewMenu = new QMenu(this);
    // A window of its own: it takes no palette from the main window, and no
    // desktop theme changes it.
    viewMenu->setPalette(LightPalette());
    auto addItem = [this](const QString& caption, int tag, bool checked) {
        QAction* item = viewMenu->addAction(caption);
        item->setCheckable(true);
        item->setChecked(checked);
        item->setData(tag);
        return item;
    };
    compoundMenuItem = addItem(QStringLiteral("Compound Interest Calculator"), 0, true);
    mortgageMenuItem = addItem(QStringLiteral("Mortgage Calculator"), 1, false);
    creditCardMenuItem = addItem(QStringLiteral("Credit Card Calculator"), 2, false);
    auto* pageItems = new QActionGroup(viewMenu);
    pageItems->setExclusive(true);
    for (QAction* item : {compoundMenuItem, mortgageMenuItem, creditCardMenuItem})
        pageItems->addAction(item);
    menuSeparator = viewMenu->addSeparator();
    showTabsItem = addItem(QStringLiteral("Show Tabs"), 0, false);
}

void MainWindow::ConnectHandlers() {
    // A click on a page's Calculate button or table check box runs the page.
    for (const CalculatorPage& row : pages_) {
        const core::Calculator calculator = row.calculator;
        for (QAbstractButton* button :
             std::initializer_list<QAbstractButton*>{row.defaultButton, row.tableCheckBox})
            connect(button, &QAbstractButton::clicked, this,
                    GuardedSlot([this, calculator] { RunCalculatorPage(calculator); }));
        connect(row.menuItem, &QAction::triggered, this,
                GuardedSlot([this, item = row.menuItem] { ChoosePageFromMenu(item); }));
    }
    // The menu has flipped the check mark already: the tabs follow it.
    connect(showTabsItem, &QAction::triggered, this,
            GuardedSlot([this] { ShowTabs(showTabsItem->isChecked()); }));
    connect(viewMenu, &QMenu::aboutToShow, this,
            GuardedSlot([this] { CheckShownPageInMenu(viewMenu); }));

    connect(viewLink, &GlyphLink::clicked, this, GuardedSlot([this] { ShowViewMenu(viewLink); }));
    connect(aboutLink, &GlyphLink::clicked, this, GuardedSlot([this] { OpenAbout(aboutLink); }));
    connect(helpLink, &GlyphLink::clicked, this, GuardedSlot([this] { OpenHelp(helpLink); }));
    connect(printLink, &GlyphLink::clicked, this, GuardedSlot([this] { PrintTable(printLink); }));
    connect(exportLink, &GlyphLink::clicked, this,
            GuardedSlot([this] { ExportTable(exportLink); }));
    connect(chartLink, &GlyphLink::clicked, this, GuardedSlot([this] { OpenChart(chartLink); }));

    focusConnection_ =
        connect(qApp, &QApplication::focusChanged, this,
                [this](QWidget* old, QWidget* now) { Guarded([&] { OnFocusChanged(old, now); }); });
}

void MainWindow::ChoosePageFromMenu(QObject* Sender) {
    // The group of page items keeps the chosen one checked.
    auto* item = qobject_cast<QAction*>(Sender);
    const auto chosen =
        std::find_if(pages_.begin(), pages_.end(),
                     [item](const CalculatorPage& row) { return row.menuItem == item; });
    if (chosen == pages_.end() || pageTabs->currentWidget() == chosen->page) return;
    QWidget* oldPage = pageTabs->currentWidget();
    QWidget* focus = QApplication::focusWidget();
    const bool focusInOldPage = focus && oldPage->isAncestorOf(focus);
    pageTabs->setCurrentWidget(chosen->page);
    if (focusInOldPage) chosen->firstField->setFocus(Qt::TabFocusReason);
}

void MainWindow::ShowViewMenu(QObject*) {
    viewLink->ResetHover();
    // The link's edges are taken in its panel's coordinates, as the menu has
    // always been placed.
    const QPoint at(x() + viewLink->x() + viewLink->width(),
                    y() + viewLink->y() + viewLink->height());
    viewMenu->popup(at);
}

void MainWindow::CheckShownPageInMenu(QObject*) {
    PageRow(CurrentCalculator()).menuItem->setChecked(true);
}

void MainWindow::DrawPageTab(QPainter& Canvas, int TabIndex, const QRect& Rect, bool Active) {
    Canvas.setPen(Active ? QColor(255, 0, 0) : QColor(0, 0, 0));
    Canvas.fillRect(Rect, kTabColor);
    Canvas.setFont(pageTabs->font());
    const QRect text(Rect.left() + 10, Rect.top() + 3, 1000, 1000);
    Canvas.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                    pageTabs->tabText(TabIndex));
}

void MainWindow::ShowTabs(bool shown) {
    showTabsItem->setChecked(shown);
    if (shown) {
        pageTabs->move(-3, pageTabs->y());
        pageTabs->move(pageTabs->x(), 0);
    } else {
        pageTabs->move(pageTabs->x(), -30);
        pageTabs->move(-15, pageTabs->y());
    }
    LayOutWindow(nullptr);
    skinnedFrame->RefreshSkin(false);
}

namespace {
// Moves the table panel onto `page`, keeping its position and visibility.
void MoveTablePanel(QFrame* panel, QWidget* page) {
    if (panel->parentWidget() == page) return;
    const bool visible = !panel->isHidden();
    const QRect geometry = panel->geometry();
    panel->setParent(page);
    panel->setGeometry(geometry);
    panel->setVisible(visible);
}
}  // namespace

// Entering a page moves the table panel there and titles it; a page whose
// leave step clears its table check box runs that step too.
void MainWindow::EnterPage(const CalculatorPage& row) {
    MoveTablePanel(tablePanel, row.page);
    const std::string_view title = core::FactsOf(row.calculator).tableTitle;
    tableTitle->setText(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())));
    tableTitle->adjustSize();
    LeavePage(row);
}

void MainWindow::LeavePage(const CalculatorPage& row) {
    if (!row.leaveClearsTableCheckBox) return;
    if (row.tableCheckBox->isChecked()) {
        // Cleared by the program rather than clicked: the page runs again, as
        // for a click, with its table hidden.
        row.tableCheckBox->setChecked(false);
        RunCalculatorPage(row.calculator);
    }
    ShowTablePanel(tablePanel, false);
}

void MainWindow::OnFocusChanged(QWidget*, QWidget* now) {
    // The focus leaving the window (another window, a menu) crosses no page.
    if (!now || now->window() != this) return;
    const CalculatorPage* row = PageRowOf(now);
    QWidget* page = row ? row->page : nullptr;
    if (page == focusPage_) return;
    const CalculatorPage* left = PageRowOf(focusPage_);
    focusPage_ = page;
    if (left) LeavePage(*left);
    if (row) EnterPage(*row);
}

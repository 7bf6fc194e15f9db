#include "app/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QTableView>
#include <QUrl>
#include <algorithm>

#include "app/about_box.h"
#include "app/application.h"
#include "app/calculator_pages.h"
#include "app/form_builder.h"
#include "app/header_panel.h"
#include "app/manual.h"
#include "app/product_info.h"
#include "app/table_panel.h"
#include "chart/balance_chart_window.h"
#include "core/frame_rules.h"
#include "core/guarded.h"
#include "core/print_layout.h"
#include "output/csv_file.h"
#include "output/print_progress_dialog.h"
#include "output/table_output.h"
#include "output/workbook_file.h"
#include "skin/frame_close_box.h"
#include "skin/skinned_frame.h"
#include "widgets/balloon_hints.h"
#include "widgets/glyph_link.h"
#include "widgets/light_palette.h"
#include "widgets/page_tabs.h"
#include "widgets/picture_button.h"
#include "widgets/shell_open.h"

namespace {
// Glyphs of the links, in the order the links name them.
const char* const kGlyphFiles[] = {":/art/glyph_help.png",  ":/art/glyph_view.png",
                                   ":/art/glyph_print.png", ":/art/glyph_export.png",
                                   ":/art/glyph_about.png", ":/art/glyph_chart.png"};
const QColor kTabColor(0xF3, 0xF3, 0xF3);
constexpr int kPageControlHeight = 428;
// The page control's place with the tabs shown, and hidden above the frame.
constexpr QPoint kTabsShownAt(-3, 0);
constexpr QPoint kTabsHiddenAt(-15, -30);
// The window around the page frame: right of it (with the tabs shown, or
// hidden) and below it, where the footer sits.
constexpr int kRightOfFrame[] = {6, 16};
constexpr int kBelowFrame = 30;
constexpr int kMinimiseFromRight = 35;
constexpr int kFooterFromBottom = 21;
constexpr int kFooterRightMargin = 25;

// The screen the window is on, and its work area, for the placement rules.
core::SnapScreen ScreenAreas(const QScreen* screen) {
    auto rect = [](const QRect& r) {
        return core::ScreenRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    };
    return {rect(screen->geometry()), rect(screen->availableGeometry())};
}
}  // namespace

MainWindow::MainWindow(const core::RegionalSettings& regionalSettings, QWidget* parent)
    : QWidget(parent), region(regionalSettings), tableModel_(region) {
    setObjectName(QStringLiteral("mainWindow"));
    setFont(form::Arial(11));
    // A palette of its own, complete, so that no desktop theme changes the skin.
    QPalette pal = LightPalette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    resize(870, 546);

    desktop = output::Desktop::Of(this);
    manualFolders = ManualFolders(QCoreApplication::applicationDirPath());
    BuildFrame();
    balloonHints = new BalloonHints(this);
    QList<QPixmap> glyphs;
    for (const char* file : kGlyphFiles) glyphs.append(form::Art(QString::fromLatin1(file)));
    BuildHeader(glyphs);
    BuildPages();
    core::ResultTable laidOut;  // the title row and one empty row
    laidOut.SetRowCount(2);
    tableModel_.SetTable(std::move(laidOut));
    // As laid out the panel lies on the mortgage page, visible.
    tablePanel = new TablePanel(&tableModel_, glyphs, PageOf(core::Calculator::Mortgage));
    // A widget with a style sheet of its own takes the roles that the sheet
    // leaves open from the application, not from its parent: the grid's
    // column header is given the window's palette outright.
    tablePanel->grid->horizontalHeader()->setPalette(palette());
    BuildViewMenu();
    ConnectHandlers();
    // The frame's minimise and close boxes come last in the tab order, after
    // everything on the pages.
    QWidget* closeBox = skinnedFrame->CloseBox();
    QWidget* last = previousInFocusChain();
    while (last == minimiseButton || last == closeBox) last = last->previousInFocusChain();
    QWidget::setTabOrder(last, minimiseButton);
    closeBox->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(minimiseButton, closeBox);

    skinnedFrame->setCaption(QString::fromLatin1(fintaro::kProductName));
}

MainWindow::~MainWindow() {
    // The controls go after this destructor; their focus changes are no steps of ours.
    disconnect(focusConnection_);
}

void MainWindow::BuildFrame() {
    skinnedFrame = new SkinnedFrame(this);
    // The frame's stored settings: snapping margins, held on the screen,
    // dragged by its strip, no sizing borders.
    skinnedFrame->margin = SnapDistances{};
    skinnedFrame->alwaysOnScreen = true;
    skinnedFrame->alwaysMoveable = true;
    skinnedFrame->resizeOptions.enabled = false;
    skinnedFrame->resizeOptions.ratio.enabled = false;
    skinnedFrame->resizeOptions.ratio.setWidth(100);
    skinnedFrame->resizeOptions.ratio.setHeight(68);
    skinnedFrame->resizeOptions.ratio.setAspectRatio(1.45f);
    skinnedFrame->resizeOptions.borderWidth = 5;
    skinnedFrame->onResize = [this](QObject*) { core::Guarded([this] { LayOutWindow(); }); };
}

void MainWindow::BuildHeader(const QList<QPixmap>& glyphs) {
    header = new HeaderPanel(glyphs, this);

    minimisePanel = form::Panel(this, {375, 4, 15, 15});
    minimiseButton = new PictureButton(minimisePanel);
    minimiseButton->setPixmap(form::Art(QStringLiteral(":/art/minimise.png")));
    minimiseButton->setGeometry(0, 0, 15, 15);
    minimiseButton->setToolTip(QStringLiteral("Minimise"));
    minimiseButton->setAccessibleName(minimiseButton->toolTip());
    connect(minimiseButton, &PictureButton::clicked, this,
            core::GuardedSlot([this] { Minimise(); }));

    footer = new QLabel(this);
    footer->setGeometry(8, 524, 385, 13);
    footer->setAlignment(Qt::AlignCenter);
    footer->setFont(form::Verdana(11));
    form::SetTextColor(footer, form::kGreen);
}

void MainWindow::BuildPages() {
    pageFrame = form::Panel(this, {16, 88, 769, 433});
    pageFrame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pageFrame->setLineWidth(1);

    pageTabs = new PageTabs(pageFrame);
    pageTabs->setGeometry(-3, 0, 787, kPageControlHeight);
    pageTabs->TabBar()->setTabWidth(130);
    pageTabs->TabBar()->setDrawTab(
        [this](QPainter& canvas, int index, const QRect& rect, bool active) {
            canvas.setPen(active ? QColor(255, 0, 0) : QColor(0, 0, 0));
            canvas.fillRect(rect, kTabColor);
            canvas.setFont(pageTabs->font());
            const QRect text(rect.left() + 10, rect.top() + 3, 1000, 1000);
            canvas.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                            pageTabs->tabText(index));
        });
    const QPixmap picture = form::Art(QStringLiteral(":/art/page_picture.png"));
    // Each page is built on the page control, so that its labels are sized
    // in the window's font.
    for (CalculatorPage* page : MakeCalculatorPages(pageTabs)) {
        page->SetPicture(picture);
        pageTabs->addTab(page, page->TabCaption());
        pages_.push_back(page);
    }
    pageTabs->setCurrentIndex(0);
}

void MainWindow::BuildViewMenu() {
    viewMenu = new QMenu(this);
    // A window of its own: it takes no palette from the main window, and no
    // desktop theme changes it.
    viewMenu->setPalette(LightPalette());
    // The group of page items keeps the shown page's item checked.
    auto* pageItems = new QActionGroup(viewMenu);
    pageItems->setExclusive(true);
    for (CalculatorPage* page : pages_) {
        QAction* item = viewMenu->addAction(page->MenuCaption());
        item->setCheckable(true);
        item->setChecked(page == pages_.front());
        pageItems->addAction(item);
        menuItems_.push_back(item);
    }
    viewMenu->addSeparator();
    showTabsItem = viewMenu->addAction(QStringLiteral("Show Tabs"));
    showTabsItem->setCheckable(true);
}

void MainWindow::ConnectHandlers() {
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        CalculatorPage* page = pages_[i];
        connect(page, &CalculatorPage::runRequested, this,
                core::GuardedSlot([this, page] { RunPage(page); }));
        connect(page, &CalculatorPage::chartRequested, this,
                core::GuardedSlot([this, page] { OpenChartOf(page); }));
        connect(menuItems_[i], &QAction::triggered, this,
                core::GuardedSlot([this, page] { ChoosePage(page); }));
    }
    // The menu has flipped the check mark already: the tabs follow it.
    connect(showTabsItem, &QAction::triggered, this,
            core::GuardedSlot([this] { ShowTabs(showTabsItem->isChecked()); }));
    connect(viewMenu, &QMenu::aboutToShow, this, core::GuardedSlot([this] {
                menuItems_[static_cast<std::size_t>(CurrentCalculator())]->setChecked(true);
            }));

    connect(header, &HeaderPanel::logoClicked, this, core::GuardedSlot([this] { OpenWebSite(); }));
    connect(header->viewLink, &GlyphLink::clicked, this,
            core::GuardedSlot([this] { ShowViewMenu(); }));
    connect(header->aboutLink, &GlyphLink::clicked, this,
            core::GuardedSlot([this] { OpenAbout(); }));
    connect(header->helpLink, &GlyphLink::clicked, this, core::GuardedSlot([this] { OpenHelp(); }));
    connect(tablePanel->printLink, &GlyphLink::clicked, this,
            core::GuardedSlot([this] { PrintTable(); }));
    connect(tablePanel->exportLink, &GlyphLink::clicked, this,
            core::GuardedSlot([this] { ExportTable(); }));
    connect(tablePanel->chartLink, &GlyphLink::clicked, this,
            core::GuardedSlot([this] { OpenChart(); }));
    // Ctrl+G anywhere in the window, once a run has been made, acts as the
    // shown page's "Totals and Chart" link.
    // F1 in the main window and in the Balance Chart, its own window.
    auto* helpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
    helpKey->setContext(Qt::ApplicationShortcut);
    connect(helpKey, &QShortcut::activated, this, core::GuardedSlot([this] { OpenContextHelp(); }));
    auto* chartKeys = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), this);
    connect(chartKeys, &QShortcut::activated, this, core::GuardedSlot([this] {
                CalculatorPage* shown = PageHolding(pageTabs->currentWidget());
                if (lastRunPage_ && shown) OpenChartOf(shown);
            }));

    focusConnection_ =
        connect(qApp, &QApplication::focusChanged, this,
                [this](QWidget*, QWidget* now) { core::Guarded([&] { OnFocusChanged(now); }); });
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shown_ || event->spontaneous()) return;
    shown_ = true;
    core::Guarded([this] { FirstShow(); });
}

void MainWindow::FirstShow() {
    balloonHints->setActive(true);
    balloonHints->setHideTimeout(5000);
    resize(pageFrame->x() + pageFrame->width() + kRightOfFrame[false], height());
    pageTabs->move(kTabsHiddenAt);
    tablePanel->SetColumnWidths(core::kStartColumnWidths);
    ShowTablePanel(false);
    ShowTabs(true);
    // Placed once in the middle of the screen the window is on, never off
    // its top-left, and with its strip on the work area.
    if (const QScreen* own = screen()) {
        const core::ScreenPoint at = core::CentredOnScreen(width(), height(), ScreenAreas(own));
        move(at.x, at.y);
    }
    if (CalculatorPage* shown = PageHolding(pageTabs->currentWidget()))
        shown->FirstField()->setFocus();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    core::Guarded([this] { LayOutWindow(); });
}

void MainWindow::LayOutWindow() {
    // The resize below comes back through resizeEvent: that pass has nothing
    // left to do.
    if (layingOut_) return;
    const QScopedValueRollback<bool> once(layingOut_, true);
    const bool tabsShown = showTabsItem->isChecked();
    const QSize page = pageTabs->PageSize();
    pageFrame->resize(page.width() - 10, tabsShown ? page.height() + 20 : page.height() - 10);
    resize(pageFrame->x() + pageFrame->width() + kRightOfFrame[tabsShown],
           pageFrame->y() + pageFrame->height() + kBelowFrame);
    minimisePanel->move(width() - kMinimiseFromRight, minimisePanel->y());
    footer->setGeometry(footer->x(), height() - kFooterFromBottom, width() - kFooterRightMargin,
                        footer->height());
}

void MainWindow::CentreOnWorkArea() {
    const QScreen* own = screen();
    if (!own) return;
    const core::ScreenPoint at = core::CentredOnWorkArea(width(), height(), ScreenAreas(own));
    move(at.x, at.y);
}

void MainWindow::Minimise() { setWindowState(windowState() | Qt::WindowMinimized); }

void MainWindow::ShowTabs(bool shown) {
    showTabsItem->setChecked(shown);
    // Moved one coordinate at a time, as the page control has always moved.
    if (shown) {
        pageTabs->move(kTabsShownAt.x(), pageTabs->y());
        pageTabs->move(pageTabs->x(), kTabsShownAt.y());
    } else {
        pageTabs->move(pageTabs->x(), kTabsHiddenAt.y());
        pageTabs->move(kTabsHiddenAt.x(), pageTabs->y());
    }
    LayOutWindow();
    skinnedFrame->RefreshSkin(false);
}

void MainWindow::ShowTablePanel(bool visible) {
    if (!tablePanel->isHidden() == visible) return;
    // The table follows its page's totals link in the tab order: the grid,
    // then its three links, then on as before.
    if (visible) {
        const CalculatorPage* page = PageHolding(tablePanel->parentWidget());
        tablePanel->FollowInTabOrder(page ? page->totalsLink : nullptr);
    }
    tablePanel->setVisible(visible);
    const int width =
        visible ? tablePanel->geometry().right() + 1 + 30 : header->x() + header->width() + 10;
    pageTabs->resize(width, pageTabs->height());
    LayOutWindow();
    skinnedFrame->RefreshSkin(false);
    CentreOnWorkArea();
}

CalculatorPage* MainWindow::PageOf(core::Calculator calculator) const {
    return pages_[static_cast<std::size_t>(calculator)];
}

QAction* MainWindow::MenuItemOf(core::Calculator calculator) const {
    return menuItems_[static_cast<std::size_t>(calculator)];
}

core::Calculator MainWindow::CurrentCalculator() const {
    const CalculatorPage* page = PageHolding(pageTabs->currentWidget());
    return page ? page->Calculator() : core::Calculator::CompoundInterest;
}

CalculatorPage* MainWindow::PageHolding(const QWidget* widget) const {
    for (CalculatorPage* page : pages_)
        if (widget && (page == widget || page->isAncestorOf(widget))) return page;
    return nullptr;
}

void MainWindow::ShowViewMenu() {
    header->viewLink->ResetHover();
    // The link's edges are taken in its panel's coordinates, as the menu has
    // always been placed.
    const GlyphLink* link = header->viewLink;
    viewMenu->popup(QPoint(x() + link->x() + link->width(), y() + link->y() + link->height()));
}

void MainWindow::ChoosePage(CalculatorPage* page) {
    QWidget* oldPage = pageTabs->currentWidget();
    if (oldPage == page) return;
    QWidget* focus = QApplication::focusWidget();
    const bool focusInOldPage = focus && oldPage->isAncestorOf(focus);
    pageTabs->setCurrentWidget(page);
    if (focusInOldPage) page->FirstField()->setFocus(Qt::TabFocusReason);
}

void MainWindow::OnFocusChanged(QWidget* now) {
    // The focus leaving the window (another window, a menu) crosses no page.
    if (!now || now->window() != this) return;
    CalculatorPage* page = PageHolding(now);
    if (page == focusPage_) return;
    CalculatorPage* left = PageHolding(focusPage_);
    focusPage_ = page;
    if (left) LeavePage(left);
    if (page) EnterPage(page);
}

// Entering a page moves the table panel there and titles it; a page whose
// leave step clears its table check box runs that step too.
void MainWindow::EnterPage(CalculatorPage* page) {
    tablePanel->MoveOnto(page);
    tablePanel->ShowTitle(page->Calculator());
    LeavePage(page);
}

void MainWindow::LeavePage(CalculatorPage* page) {
    if (!page->LeaveClearsTableBox()) return;
    if (page->tableBox->isChecked()) {
        // Cleared by the program rather than clicked: the page runs again, as
        // for a click, with its table hidden.
        page->tableBox->setChecked(false);
        RunPage(page);
    }
    ShowTablePanel(false);
}

void MainWindow::RunPage(CalculatorPage* page) {
    lastRunPage_ = page;
    const core::CalculatorInput input = page->ReadInput();
    const QDate today = desktop.currentDate();
    const core::CalendarMonth month{today.month(), today.year()};
    core::CalculatorResult result;
    {
        // The run builds in the grid's old table rather than allocate its rows
        // anew, and hands the table it built to the grid.
        ResultTableModel::Refill refill(tableModel_);
        result = core::RunCalculator(input, region, month, refill.Take());
        refill.Put(std::move(result.table));
    }
    tablePanel->ShowRunLayout(page->Calculator());
    page->ShowResult(result);
    // A run that went through, or stopped at a limit, shows or hides the table
    // as its page's box says; a refusal, or an overflow that ended the run
    // part-way, leaves the panel as it was.
    const bool keepsPanel =
        result.outcome == core::RunOutcome::Refused || result.outcome == core::RunOutcome::Overflow;
    if (!keepsPanel) ShowTablePanel(page->tableBox->isChecked());
    ShowRunInChart(page, input, result, month);
}

// Hands the run, its inputs as the page shows them and the grid's table to
// the chart, or keeps them for when the chart is first opened.
void MainWindow::ShowRunInChart(CalculatorPage* page, const core::CalculatorInput& input,
                                const core::CalculatorResult& result, core::CalendarMonth month) {
    core::ChartRunFacts facts = core::ChartFacts(input, result, month, page->ShownFields(input));
    if (chart_) {
        chart_->ShowRun(std::move(facts), tableModel_.Table());
        return;
    }
    chartFacts_ = std::move(facts);
    chartRevision_ = tableModel_.Table().Revision();
}

void MainWindow::OpenChartOf(CalculatorPage* page) {
    if (lastRunPage_ != page) RunPage(page);
    OpenChart();
}

void MainWindow::OpenChart() {
    if (!chart_) {
        chart_ = std::make_unique<BalanceChartWindow>(this);
        chart_->SetRegion(region);
        chart_->setPrintAddress(QString::fromLatin1(fintaro::kProductDomain));
        const core::ResultTable& table = tableModel_.Table();
        if (chartFacts_ && table.Revision() == chartRevision_)
            chart_->ShowRun(std::move(*chartFacts_), table);
        else
            chart_->ShowEmpty();
        chartFacts_.reset();
    }
    chart_->OpenOrRaise();
}

void MainWindow::PrintTable() {
    const QString heading = QString::fromStdString(core::PrintHeading(
        core::FactsOf(tablePanel->TitledFor()).tableTitle, fintaro::kProductDomain));
    if (!chosenPrinter) chosenPrinter = std::make_unique<QPrinter>();
    if (!desktop.askPrinter(*chosenPrinter)) return;

    PrintProgressDialog progress(QStringLiteral("Print This Table"), this);
    const auto report = [&progress](int done, int count) { return progress.Report(done, count); };

    QString error;
    if (!output::PrintTable(*chosenPrinter, heading, tableModel_.Table(), region,
                            tablePanel->ColumnWidths(), &error, report) &&
        !error.isEmpty()) {
        desktop.showError(QStringLiteral("Print This Table"),
                          QStringLiteral("The table could not be printed.\n%1").arg(error));
    }
}

void MainWindow::ExportTable() {
    const QString offered =
        lastExportPath.isEmpty() ? QStringLiteral("export.csv") : lastExportPath;
    const QString path = desktop.askExportPath(offered);
    if (path.isEmpty()) return;
    lastExportPath = path;

    QString error;
    // The typed extension decides the file type.
    const bool written = output::IsWorkbookPath(path)
                             ? output::ExportTableToWorkbook(path, tableModel_.Table(), region,
                                                             CurrentCalculator(), &error)
                             : output::ExportTableToFile(path, tableModel_.Table(), region,
                                                         CurrentCalculator(), &error);
    if (!written) {
        desktop.showError(
            QStringLiteral("Export This Table"),
            QStringLiteral("The table could not be saved to %1.\n%2").arg(path, error));
        return;
    }
    ShellOpen(QUrl::fromLocalFile(path));
}

void MainWindow::OpenWebSite() {
    ShellOpen(QUrl(QString::fromLatin1(fintaro::kProductWebAddress)));
}

void MainWindow::OpenAbout() {
    // Made on first use: start-up does not wait for a box seldom opened.
    if (!aboutBox) aboutBox = new AboutBox(this);  // the window owns it
    connect(aboutBox, &AboutBox::manualRequested, this, &MainWindow::OpenHelp,
            Qt::UniqueConnection);
    aboutBox->ShowCentredModal();
}

void MainWindow::OpenHelp() {
    // A compiled help file in the executable's own folder (only there,
    // whatever the working directory) goes first; the manual otherwise.
    const QString path =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("help.chm"));
    if (QFileInfo::exists(path)) {
        ShellOpen(QUrl::fromLocalFile(path));
        return;
    }
    OpenManual(QString::fromLatin1(kManualStartPage));
}

void MainWindow::OpenManual(const QString& page, const QString& anchor) {
    const QString folder = FindManual(manualFolders);
    if (folder.isEmpty()) {
        QStringList looked;
        for (const QString& candidate : manualFolders)
            looked << QDir::toNativeSeparators(
                QDir(candidate).filePath(QString::fromLatin1(kManualStartPage)));
        desktop.showError(QStringLiteral("Help"),
                          QStringLiteral("The manual could not be found. It was looked for "
                                         "in:\n%1")
                              .arg(looked.join(QLatin1Char('\n'))));
        return;
    }
    ShellOpen(ManualPage(folder, page, anchor));
}

void MainWindow::OpenContextHelp() {
    if (chart_ && chart_->isVisible() && chart_->isActiveWindow()) {
        OpenManual(QStringLiteral("balance-chart.html"));
        return;
    }
    // The table's section while the grid or its links hold the focus.
    const QWidget* focus = QApplication::focusWidget();
    if (focus && tablePanel->isVisible() && tablePanel->isAncestorOf(focus)) {
        OpenManual(QStringLiteral("result-table.html"));
        return;
    }
    OpenManual(ManualPageOf(CurrentCalculator()));
}

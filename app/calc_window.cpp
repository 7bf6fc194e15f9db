// The main window's construction, start-up steps and size management.
#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTableView>

#include "app/about_box.h"
#include "app/error_guard.h"
#include "app/form_builder.h"
#include "app/main_window.h"
#include "app/product_info.h"
#include "chart/balance_chart_window.h"
#include "core/frame_rules.h"
#include "output/result_table_model.h"
#include "skin/frame_close_box.h"
#include "skin/skinned_frame.h"
#include "widgets/balloon_hints.h"
#include "widgets/glyph_link.h"
#include "widgets/light_palette.h"
#include "widgets/page_tabs.h"
#include "widgets/picture_button.h"
#include "widgets/text_link.h"

namespace {
// Glyphs of the links, in image-list order.
const char* const kGlyphFiles[] = {":/art/glyph_help.png",  ":/art/glyph_view.png",
                                   ":/art/glyph_print.png", ":/art/glyph_export.png",
                                   ":/art/glyph_about.png", ":/art/glyph_chart.png"};
constexpr int kPageControlHeight = 428;

// The screen the window is on, and its work area, for the placement rules.
core::SnapScreen ScreenAreas(const QScreen* screen) {
    auto rect = [](const QRect& r) {
        return core::ScreenRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    };
    return {rect(screen->geometry()), rect(screen->availableGeometry())};
}
}  // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    setFont(form::Arial(11));
    // A palette of its own, complete, so that no desktop theme changes the skin.
    QPalette pal = LightPalette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    resize(870, 546);

    InstallDefaultSeams();
    skinnedFrame = new SkinnedFrame(this);
    // The frame's stored settings: snapping margins, held on the screen,
    // dragged by its strip, no sizing borders.
    skinnedFrame->Margin = SnapDistances{};
    skinnedFrame->AlwaysOnScreen = true;
    skinnedFrame->AlwaysMoveable = true;
    skinnedFrame->oResize.Enabled = false;
    skinnedFrame->oResize.Ratio.Enabled = false;
    skinnedFrame->oResize.Ratio.setWidth(100);
    skinnedFrame->oResize.Ratio.setHeight(68);
    skinnedFrame->oResize.Ratio.setAspectRatio(1.45f);
    skinnedFrame->oResize.BorderWidth = 5;
    skinnedFrame->OnResize = [this](QObject* sender) { Guarded([&] { LayOutWindow(sender); }); };
    balloonHints = new BalloonHints(this);
    for (const char* file : kGlyphFiles) linkGlyphs.append(form::Art(QString::fromLatin1(file)));

    BuildHeader();
    BuildPageArea();
    BuildCompoundPage();
    BuildMortgagePage();
    BuildCreditCardPage();
    BuildTablePanel();
    // A widget with a style sheet of its own takes the roles that the sheet
    // leaves open from the application, not from its parent: the grid's
    // column header is given the window's palette outright.
    resultGrid->horizontalHeader()->setPalette(palette());
    BuildViewMenu();
    ListCalculatorPages();
    ConnectHandlers();
    NameControls();
    // The frame's minimise and close boxes come last in the tab order, after
    // everything on the pages.
    QWidget* closeBox = skinnedFrame->CloseBox();
    QWidget* last = previousInFocusChain();
    while (last == minimiseButton || last == closeBox) last = last->previousInFocusChain();
    QWidget::setTabOrder(last, minimiseButton);
    closeBox->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(minimiseButton, closeBox);

    FormCreate(this);
}

MainWindow::~MainWindow() {
    // The controls go after this destructor; their focus changes are no steps of ours.
    disconnect(focusConnection_);
    // The chart reads the grid's table, which goes before the child windows.
    delete BalanceChart;
    BalanceChart = nullptr;
}

void MainWindow::BuildHeader() {
    headerPanel = form::Panel(this, {8, 27, 393, 56});
    // The logo: the web domain in three pieces, each starting where the one
    // before it ends, so that they read as one word.
    const QFont logoFont = form::Verdana(27);
    const std::pair<const char*, QColor> pieces[] = {{fintaro::kLogoPiece1, Qt::black},
                                                     {fintaro::kLogoPiece2, QColor(255, 128, 0)},
                                                     {fintaro::kLogoPiece3, Qt::black}};
    TextLink* logo[3];
    int left = 8;
    for (int i = 0; i < 3; ++i) {
        logo[i] = new TextLink(QString::fromLatin1(pieces[i].first), headerPanel);
        logo[i]->setFont(logoFont);
        QPalette pal = logo[i]->palette();
        pal.setColor(QPalette::WindowText, pieces[i].second);
        logo[i]->setPalette(pal);
        logo[i]->move(left, 2);
        logo[i]->adjustSize();
        left += logo[i]->width();
        logo[i]->installEventFilter(this);
        connect(logo[i], &TextLink::clicked, this,
                GuardedSlot([this, piece = logo[i]] { OpenWebSite(piece); }));
    }
    logoStart = logo[0];
    logoMiddle = logo[1];
    logoEnd = logo[2];
    tagline =
        form::Label(headerPanel, QStringLiteral("Free personal finance calculators"), {10, 36});
    tagline->setFont(form::Arial(11));

    viewLink = form::MakeGlyphLink(headerPanel, QStringLiteral("View"), &linkGlyphs, 1, {337, 4});
    helpLink = form::MakeGlyphLink(headerPanel, QStringLiteral("Help"), &linkGlyphs, 0, {337, 21});
    aboutLink =
        form::MakeGlyphLink(headerPanel, QStringLiteral("About"), &linkGlyphs, 4, {337, 39});

    minimisePanel = form::Panel(this, {375, 4, 15, 15});
    auto* minimise = new PictureButton(minimisePanel);
    minimiseButton = minimise;
    minimiseButton->setPixmap(form::Art(QStringLiteral(":/art/minimise.png")));
    minimiseButton->setGeometry(0, 0, 15, 15);
    minimiseButton->setToolTip(QStringLiteral("Minimise"));
    connect(minimise, &PictureButton::clicked, this,
            GuardedSlot([this] { Minimise(minimiseButton); }));

    footer = new QLabel(this);
    footer->setGeometry(8, 524, 385, 13);
    footer->setAlignment(Qt::AlignCenter);
    footer->setFont(form::Verdana(11));
    QPalette pal = footer->palette();
    pal.setColor(QPalette::WindowText, form::kGreen);
    footer->setPalette(pal);
}

void MainWindow::BuildPageArea() {
    pageFrame = form::Panel(this, {16, 88, 769, 433});
    pageFrame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pageFrame->setLineWidth(1);

    pageTabs = new PageTabs(pageFrame);
    pageTabs->setGeometry(-3, 0, 787, kPageControlHeight);
    pageTabs->TabBar()->setTabWidth(130);
    pageTabs->TabBar()->setDrawTab(
        [this](QPainter& canvas, int index, const QRect& rect, bool active) {
            DrawPageTab(canvas, index, rect, active);
        });
    auto makePage = [this](const QString& caption, const char* name) {
        auto* page = new QWidget;
        page->setObjectName(QString::fromLatin1(name));
        page->setAutoFillBackground(true);
        QPalette pal = page->palette();
        pal.setColor(QPalette::Window, Qt::white);
        page->setPalette(pal);
        pageTabs->addTab(page, caption);
        return page;
    };
    compoundPage = makePage(QStringLiteral("Compound Interest"), "a1");
    mortgagePage = makePage(QStringLiteral("Mortgage Calc"), "a2");
    creditCardPage = makePage(QStringLiteral("Credit Card Calc"), "a3");
    pageTabs->setCurrentIndex(0);
}

// Object names for the controls that accessibility tools and tests look up.
void MainWindow::NameControls() {
    const std::pair<QObject*, const char*> names[] = {{compoundPrincipalField, "compound_p"},
                                                      {compoundPeriodsField, "compound_n"},
                                                      {compoundRateField, "compound_r"},
                                                      {compoundWithdrawalField, "compound_w"},
                                                      {compoundWithdrawFromField, "compound_minw"},
                                                      {compoundResultField, "compound_result"},
                                                      {mortgageAmountField, "mortgage_p"},
                                                      {mortgagePaymentField, "mortgage_min"},
                                                      {mortgageRateField, "mortgage_r"},
                                                      {mortgageExtraField, "mortgage_a"},
                                                      {mortgageTermField, "mortgage_n"},
                                                      {mortgageResultText, "mortgage_result"},
                                                      {cardBalanceField, "creditcard_p"},
                                                      {cardPaymentField, "creditcard_m"},
                                                      {cardRateField, "creditcard_r"},
                                                      {cardExtraField, "creditcard_a"},
                                                      {cardResultText, "creditcard_result"},
                                                      {tablePanel, "Panel3"},
                                                      {resultGrid, "StringGrid1"},
                                                      {compoundCalculateButton, "Button1"},
                                                      {mortgageCalculateButton, "Button2"},
                                                      {cardCalculateButton, "Button3"},
                                                      {compoundTableBox, "CheckBox1"},
                                                      {mortgageTableBox, "CheckBox2"},
                                                      {cardTableBox, "CheckBox3"},
                                                      {compoundWithdrawFromBox, "CheckBox4"}};
    for (const auto& [control, name] : names) control->setObjectName(QString::fromLatin1(name));

    // Assistive technology names each field after its label, without the "&".
    const std::pair<QWidget*, QString> labelled[] = {
        {compoundPrincipalField, compoundPrincipalLabel->text()},
        {compoundPeriodsField, compoundPeriodsLabel->text()},
        {compoundRateField, compoundRateLabel->text()},
        {compoundWithdrawalField, compoundWithdrawalLabel->text()},
        {compoundWithdrawFromField, compoundWithdrawFromBox->text()},
        {mortgageAmountField, mortgageAmountLabel->text()},
        {mortgagePaymentField, mortgagePaymentLabel->text()},
        {mortgageRateField, mortgageRateLabel->text()},
        {mortgageExtraField, mortgageExtraLabel->text()},
        {mortgageTermField, mortgageTermLabel->text()},
        {cardBalanceField, cardBalanceLabel->text()},
        {cardPaymentField, cardPaymentLabel->text()},
        {cardRateField, cardRateLabel->text()},
        {cardExtraField, cardExtraLabel->text()},
        {minimiseButton, minimiseButton->toolTip()}};
    for (const auto& [control, text] : labelled)
        control->setAccessibleName(QString(text).remove(QLatin1Char('&')).trimmed());
    // A result is named by the result itself, so that a screen reader says it;
    // its heading is the description. The labels are named by their own text.
    const std::pair<QWidget*, QString> results[] = {
        {compoundResultField, compoundResultLabel->text()},
        {mortgageResultText, mortgageResultsHeading->text()},
        {cardResultText, cardResultsHeading->text()}};
    for (const auto& [control, heading] : results)
        control->setAccessibleDescription(QString(heading).remove(QLatin1Char('&')).trimmed());
    compoundResultField->setAccessibleName(compoundResultField->text());
    // Each logo piece is named by its caption; all three open the same site.
    for (QLabel* piece : {logoStart, logoMiddle, logoEnd})
        piece->setAccessibleDescription(QString::fromLatin1(fintaro::kProductDomain));
}

void MainWindow::FormCreate(QObject*) {
    skinnedFrame->setCaption(QString::fromLatin1(fintaro::kProductName));
    QPalette pal = headerPanel->palette();
    pal.setColor(QPalette::Window, palette().color(QPalette::Window));
    headerPanel->setPalette(pal);
    mortgagePicture->setPixmap(compoundPicture->pixmap());
    cardPicture->setPixmap(compoundPicture->pixmap());
    // Errors that escape a handler end that handler and are dropped silently.
    SetUnhandledErrorHandler([](const char*) {});
    // Money text always writes negatives as minus, symbol, number; the rest of
    // the regional formats are read once here.
    Region = core::RegionalSettings::FromCurrentLocale();
}

void MainWindow::FormShow(QObject*) {
    balloonHints->setActive(true);
    balloonHints->setHideTimeout(5000);
    resize(pageFrame->x() + pageFrame->width() + 6, height());
    pageTabs->move(-15, -30);
    SetColumnWidths(core::kStartColumnWidths);
    ShowTablePanel(tablePanel, false);
    ShowTabs(true);
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shown_ || event->spontaneous()) return;
    shown_ = true;
    Guarded([this] {
        FormShow(this);
        // Placed once in the middle of the screen the window is on, never off
        // its top-left, and with its strip on the work area.
        if (const QScreen* own = screen()) {
            const core::ScreenPoint at = core::CentredOnScreen(width(), height(), ScreenAreas(own));
            move(at.x, at.y);
        }
        if (QLineEdit* first = FirstFieldOf(pageTabs->currentWidget())) first->setFocus();
    });
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Guarded([this] { FormResize(this); });
}

void MainWindow::FormResize(QObject* Sender) { LayOutWindow(Sender); }

void MainWindow::LayOutWindow(QObject*) {
    const bool tabsShown = showTabsItem->isChecked();
    const QSize page = pageTabs->PageSize();
    minimisePanel->move(width() - 35, minimisePanel->y());
    pageFrame->resize(page.width() - 10, tabsShown ? page.height() + 20 : page.height() - 10);
    resize(pageFrame->x() + pageFrame->width() + (tabsShown ? 16 : 6),
           pageFrame->y() + pageFrame->height() + 30);
    footer->setGeometry(footer->x(), height() - 21, width() - 25, footer->height());
    // The repeated pass through the resize event sees the final width.
    minimisePanel->move(width() - 35, minimisePanel->y());
}

void MainWindow::CentreOnWorkArea() {
    const QScreen* own = screen();
    if (!own) return;
    const core::ScreenPoint at = core::CentredOnWorkArea(width(), height(), ScreenAreas(own));
    move(at.x, at.y);
}

void MainWindow::Minimise(QObject*) { setWindowState(windowState() | Qt::WindowMinimized); }

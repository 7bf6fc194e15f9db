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

#include "app/about.h"
#include "app/calc.h"
#include "app/error_guard.h"
#include "app/form_builder.h"
#include "app/product_info.h"
#include "chart/balance_chart.h"
#include "core/frame_rules.h"
#include "output/result_table_model.h"
#include "skin/close_box.h"
#include "skin/skinner.h"
#include "widgets/balloon_hint.h"
#include "widgets/glyph_label.h"
#include "widgets/light_palette.h"
#include "widgets/link_label.h"
#include "widgets/page_control.h"
#include "widgets/picture_button.h"

namespace {
// Glyphs of the links, in image-list order.
const char* const kGlyphFiles[] = {":/art/glyph_help.png",  ":/art/glyph_view.png",
                                   ":/art/glyph_print.png", ":/art/glyph_export.png",
                                   ":/art/glyph_about.png", ":/art/glyph_chart.png"};
constexpr int kPageControlHeight = 428;

// The screen the window is on, and its work area, for the placement rules.
core::SnapScreen ScreenAreas(const QScreen* screen) {
    auto rect = [](const QRect& r) {
        return core::TRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    };
    return {rect(screen->geometry()), rect(screen->availableGeometry())};
}
}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    setFont(form::Arial(11));
    // A palette of its own, complete, so that no desktop theme changes the skin.
    QPalette pal = LightPalette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    resize(870, 546);

    InstallDefaultSeams();
    Skinner1 = new TSkinner(this);
    // The frame's stored settings: snapping margins, held on the screen,
    // dragged by its strip, no sizing borders.
    Skinner1->Margin = TMargin{};
    Skinner1->AlwaysOnScreen = true;
    Skinner1->AlwaysMoveable = true;
    Skinner1->oResize.Enabled = false;
    Skinner1->oResize.Ratio.Enabled = false;
    Skinner1->oResize.Ratio.setWidth(100);
    Skinner1->oResize.Ratio.setHeight(68);
    Skinner1->oResize.Ratio.setAspectRatio(1.45f);
    Skinner1->oResize.BorderWidth = 5;
    Skinner1->OnResize = [this](QObject* sender) { Guarded([&] { Skinner1Resize(sender); }); };
    DanHint1 = new TDanHint(this);
    for (const char* file : kGlyphFiles) ImageList1.append(form::Art(QString::fromLatin1(file)));

    BuildHeader();
    BuildPageArea();
    BuildCompoundPage();
    BuildMortgagePage();
    BuildCreditCardPage();
    BuildTablePanel();
    // A widget with a style sheet of its own takes the roles that the sheet
    // leaves open from the application, not from its parent: the grid's
    // column header is given the window's palette outright.
    StringGrid1->horizontalHeader()->setPalette(palette());
    BuildViewMenu();
    ListCalculatorPages();
    ConnectHandlers();
    NameControls();
    // The frame's minimise and close boxes come last in the tab order, after
    // everything on the pages.
    QWidget* closeBox = Skinner1->CloseBox();
    QWidget* last = previousInFocusChain();
    while (last == Image2 || last == closeBox) last = last->previousInFocusChain();
    QWidget::setTabOrder(last, Image2);
    closeBox->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(Image2, closeBox);

    FormCreate(this);
}

TForm1::~TForm1() {
    // The controls go after this destructor; their focus changes are no steps of ours.
    disconnect(focusConnection_);
    // The chart reads the grid's table, which goes before the child windows.
    delete BalanceChart;
    BalanceChart = nullptr;
}

void TForm1::BuildHeader() {
    Panel1 = form::Panel(this, {8, 27, 393, 56});
    // The logo: the web domain in three pieces, each starting where the one
    // before it ends, so that they read as one word.
    const QFont logoFont = form::Verdana(27);
    const std::pair<const char*, QColor> pieces[] = {{fintaro::kLogoPiece1, Qt::black},
                                                     {fintaro::kLogoPiece2, QColor(255, 128, 0)},
                                                     {fintaro::kLogoPiece3, Qt::black}};
    TLinkLabel* logo[3];
    int left = 8;
    for (int i = 0; i < 3; ++i) {
        logo[i] = new TLinkLabel(QString::fromLatin1(pieces[i].first), Panel1);
        logo[i]->setFont(logoFont);
        QPalette pal = logo[i]->palette();
        pal.setColor(QPalette::WindowText, pieces[i].second);
        logo[i]->setPalette(pal);
        logo[i]->move(left, 2);
        logo[i]->adjustSize();
        left += logo[i]->width();
        logo[i]->installEventFilter(this);
        connect(logo[i], &TLinkLabel::clicked, this,
                GuardedSlot([this, piece = logo[i]] { Label9Click(piece); }));
    }
    Label7 = logo[0];
    Label8 = logo[1];
    Label9 = logo[2];
    Label10 = form::Label(Panel1, QStringLiteral("Free personal finance calculators"), {10, 36});
    Label10->setFont(form::Arial(11));

    GlyphLabel2 = form::GlyphLink(Panel1, QStringLiteral("View"), &ImageList1, 1, {337, 4});
    GlyphLabel5 = form::GlyphLink(Panel1, QStringLiteral("Help"), &ImageList1, 0, {337, 21});
    GlyphLabel1 = form::GlyphLink(Panel1, QStringLiteral("About"), &ImageList1, 4, {337, 39});

    Panel2 = form::Panel(this, {375, 4, 15, 15});
    auto* minimise = new TPictureButton(Panel2);
    Image2 = minimise;
    Image2->setPixmap(form::Art(QStringLiteral(":/art/minimise.png")));
    Image2->setGeometry(0, 0, 15, 15);
    Image2->setToolTip(QStringLiteral("Minimise"));
    connect(minimise, &TPictureButton::clicked, this, GuardedSlot([this] { Image2Click(Image2); }));

    Label13 = new QLabel(this);
    Label13->setGeometry(8, 524, 385, 13);
    Label13->setAlignment(Qt::AlignCenter);
    Label13->setFont(form::Verdana(11));
    QPalette pal = Label13->palette();
    pal.setColor(QPalette::WindowText, form::kGreen);
    Label13->setPalette(pal);
}

void TForm1::BuildPageArea() {
    a = form::Panel(this, {16, 88, 769, 433});
    a->setFrameStyle(QFrame::Panel | QFrame::Raised);
    a->setLineWidth(1);

    a0 = new TPageControl(a);
    a0->setGeometry(-3, 0, 787, kPageControlHeight);
    a0->TabBar()->setTabWidth(130);
    a0->TabBar()->setDrawTab([this](QPainter& canvas, int index, const QRect& rect, bool active) {
        a0DrawTab(canvas, index, rect, active);
    });
    auto makePage = [this](const QString& caption, const char* name) {
        auto* page = new QWidget;
        page->setObjectName(QString::fromLatin1(name));
        page->setAutoFillBackground(true);
        QPalette pal = page->palette();
        pal.setColor(QPalette::Window, Qt::white);
        page->setPalette(pal);
        a0->addTab(page, caption);
        return page;
    };
    a1 = makePage(QStringLiteral("Compound Interest"), "a1");
    a2 = makePage(QStringLiteral("Mortgage Calc"), "a2");
    a3 = makePage(QStringLiteral("Credit Card Calc"), "a3");
    a0->setCurrentIndex(0);
}

// Object names for the controls that accessibility tools and tests look up.
void TForm1::NameControls() {
    const std::pair<QObject*, const char*> names[] = {{compound_p, "compound_p"},
                                                      {compound_n, "compound_n"},
                                                      {compound_r, "compound_r"},
                                                      {compound_w, "compound_w"},
                                                      {compound_minw, "compound_minw"},
                                                      {compound_result, "compound_result"},
                                                      {mortgage_p, "mortgage_p"},
                                                      {mortgage_min, "mortgage_min"},
                                                      {mortgage_r, "mortgage_r"},
                                                      {mortgage_a, "mortgage_a"},
                                                      {mortgage_n, "mortgage_n"},
                                                      {mortgage_result, "mortgage_result"},
                                                      {creditcard_p, "creditcard_p"},
                                                      {creditcard_m, "creditcard_m"},
                                                      {creditcard_r, "creditcard_r"},
                                                      {creditcard_a, "creditcard_a"},
                                                      {creditcard_result, "creditcard_result"},
                                                      {Panel3, "Panel3"},
                                                      {StringGrid1, "StringGrid1"},
                                                      {Button1, "Button1"},
                                                      {Button2, "Button2"},
                                                      {Button3, "Button3"},
                                                      {CheckBox1, "CheckBox1"},
                                                      {CheckBox2, "CheckBox2"},
                                                      {CheckBox3, "CheckBox3"},
                                                      {CheckBox4, "CheckBox4"}};
    for (const auto& [control, name] : names) control->setObjectName(QString::fromLatin1(name));

    // Assistive technology names each field after its label, without the "&".
    const std::pair<QWidget*, QString> labelled[] = {
        {compound_p, Label1->text()},       {compound_n, Label2->text()},
        {compound_r, Label3->text()},       {compound_w, Label11->text()},
        {compound_minw, CheckBox4->text()}, {mortgage_p, Label15->text()},
        {mortgage_min, Label17->text()},    {mortgage_r, Label19->text()},
        {mortgage_a, Label16->text()},      {mortgage_n, Label22->text()},
        {creditcard_p, Label26->text()},    {creditcard_m, Label28->text()},
        {creditcard_r, Label29->text()},    {creditcard_a, Label27->text()},
        {Image2, Image2->toolTip()}};
    for (const auto& [control, text] : labelled)
        control->setAccessibleName(QString(text).remove(QLatin1Char('&')).trimmed());
    // A result is named by the result itself, so that a screen reader says it;
    // its heading is the description. The labels are named by their own text.
    const std::pair<QWidget*, QString> results[] = {{compound_result, Label6->text()},
                                                    {mortgage_result, Label20->text()},
                                                    {creditcard_result, Label30->text()}};
    for (const auto& [control, heading] : results)
        control->setAccessibleDescription(QString(heading).remove(QLatin1Char('&')).trimmed());
    compound_result->setAccessibleName(compound_result->text());
    // Each logo piece is named by its caption; all three open the same site.
    for (QLabel* piece : {Label7, Label8, Label9})
        piece->setAccessibleDescription(QString::fromLatin1(fintaro::kProductDomain));
}

void TForm1::FormCreate(QObject*) {
    Skinner1->setCaption(QString::fromLatin1(fintaro::kProductName));
    QPalette pal = Panel1->palette();
    pal.setColor(QPalette::Window, palette().color(QPalette::Window));
    Panel1->setPalette(pal);
    fintpic2->setPixmap(fintpic1->pixmap());
    fintpic3->setPixmap(fintpic1->pixmap());
    // Errors that escape a handler end that handler and are dropped silently.
    SetUnhandledErrorHandler([](const char*) {});
    // Money text always writes negatives as minus, symbol, number; the rest of
    // the regional formats are read once here.
    Region = core::RegionalSettings::FromCurrentLocale();
}

void TForm1::FormShow(QObject*) {
    DanHint1->setActive(true);
    DanHint1->setHideTimeout(5000);
    resize(a->x() + a->width() + 6, height());
    a0->move(-15, -30);
    SetColumnWidths(core::kStartColumnWidths);
    ShowTablePanel(Panel3, false);
    ShowTabs1Click(nullptr);
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shown_ || event->spontaneous()) return;
    shown_ = true;
    Guarded([this] {
        FormShow(this);
        // Placed once in the middle of the screen the window is on, never off
        // its top-left, and with its strip on the work area.
        if (const QScreen* own = screen()) {
            const core::TPoint at = core::CentredOnScreen(width(), height(), ScreenAreas(own));
            move(at.x, at.y);
        }
        if (QLineEdit* first = FirstFieldOf(a0->currentWidget())) first->setFocus();
    });
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Guarded([this] { FormResize(this); });
}

void TForm1::FormResize(QObject* Sender) { Skinner1Resize(Sender); }

void TForm1::Skinner1Resize(QObject*) {
    const bool tabsShown = ShowTabs1->isChecked();
    const QSize page = a0->PageSize();
    Panel2->move(width() - 35, Panel2->y());
    a->resize(page.width() - 10, tabsShown ? page.height() + 20 : page.height() - 10);
    resize(a->x() + a->width() + (tabsShown ? 16 : 6), a->y() + a->height() + 30);
    Label13->setGeometry(Label13->x(), height() - 21, width() - 25, Label13->height());
    // The repeated pass through the resize event sees the final width.
    Panel2->move(width() - 35, Panel2->y());
}

void TForm1::CentreOnWorkArea() {
    const QScreen* own = screen();
    if (!own) return;
    const core::TPoint at = core::CentredOnWorkArea(width(), height(), ScreenAreas(own));
    move(at.x, at.y);
}

void TForm1::Image2Click(QObject*) { setWindowState(windowState() | Qt::WindowMinimized); }

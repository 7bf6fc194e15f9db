// The calculator pages: tab drawing, the View menu, the tab strip's position
// and the steps run when the keyboard focus enters or leaves a page.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "app/calc.h"
#include "app/error_guard.h"
#include "app/form_builder.h"
#include "core/calculator_facts.h"
#include "skin/skinner.h"
#include "widgets/glyph_label.h"
#include "widgets/light_palette.h"
#include "widgets/page_control.h"

namespace {
const QColor kTabColor(0xF3, 0xF3, 0xF3);
}

void TForm1::BuildViewMenu() {
    PopupMenu1 = new QMenu(this);
    // A window of its own: it takes no palette from the main window, and no
    // desktop theme changes it.
    PopupMenu1->setPalette(LightPalette());
    auto addItem = [this](const QString& caption, int tag, bool checked) {
        QAction* item = PopupMenu1->addAction(caption);
        item->setCheckable(true);
        item->setChecked(checked);
        item->setData(tag);
        return item;
    };
    CompoundInterestCalculator1 = addItem(QStringLiteral("Compound Interest Calculator"), 0, true);
    MortgageCalculator1 = addItem(QStringLiteral("Mortgage Calculator"), 1, false);
    CreditCardCalculator1 = addItem(QStringLiteral("Credit Card Calculator"), 2, false);
    N1 = PopupMenu1->addSeparator();
    ShowTabs1 = addItem(QStringLiteral("Show Tabs"), 0, false);
}

void TForm1::ConnectHandlers() {
    connect(Button1, &QPushButton::clicked, this, GuardedSlot([this] { Button1Click(Button1); }));
    connect(CheckBox1, &QCheckBox::toggled, this,
            GuardedSlot([this] { CheckBox1Click(CheckBox1); }));
    connect(Button2, &QPushButton::clicked, this, GuardedSlot([this] { Button2Click(Button2); }));
    connect(CheckBox2, &QCheckBox::toggled, this,
            GuardedSlot([this] { CheckBox2Click(CheckBox2); }));
    connect(Button3, &QPushButton::clicked, this, GuardedSlot([this] { Button3Click(Button3); }));
    connect(CheckBox3, &QCheckBox::toggled, this,
            GuardedSlot([this] { CheckBox3Click(CheckBox3); }));

    for (QAction* item : {CompoundInterestCalculator1, MortgageCalculator1, CreditCardCalculator1})
        connect(item, &QAction::triggered, this,
                GuardedSlot([this, item] { CompoundInterestCalculator1Click(item); }));
    connect(ShowTabs1, &QAction::triggered, this, GuardedSlot([this] {
                // The menu has already flipped the check mark; the handler flips it itself.
                ShowTabs1->setChecked(!ShowTabs1->isChecked());
                ShowTabs1Click(ShowTabs1);
            }));
    connect(PopupMenu1, &QMenu::aboutToShow, this,
            GuardedSlot([this] { PopupMenu1Popup(PopupMenu1); }));

    connect(GlyphLabel2, &TGlyphLabel::clicked, this,
            GuardedSlot([this] { GlyphLabel2Click(GlyphLabel2); }));
    connect(GlyphLabel1, &TGlyphLabel::clicked, this,
            GuardedSlot([this] { GlyphLabel1Click(GlyphLabel1); }));
    connect(GlyphLabel5, &TGlyphLabel::clicked, this,
            GuardedSlot([this] { GlyphLabel5Click(GlyphLabel5); }));
    connect(GlyphLabel3, &TGlyphLabel::clicked, this,
            GuardedSlot([this] { GlyphLabel3Click(GlyphLabel3); }));
    connect(GlyphLabel4, &TGlyphLabel::clicked, this,
            GuardedSlot([this] { GlyphLabel4Click(GlyphLabel4); }));
    connect(GlyphLabel6, &TGlyphLabel::clicked, this,
            GuardedSlot([this] { GlyphLabel6Click(GlyphLabel6); }));

    focusConnection_ =
        connect(qApp, &QApplication::focusChanged, this,
                [this](QWidget* old, QWidget* now) { Guarded([&] { OnFocusChanged(old, now); }); });
}

void TForm1::CompoundInterestCalculator1Click(QObject* Sender) {
    auto* item = qobject_cast<QAction*>(Sender);
    for (QAction* i : {CompoundInterestCalculator1, MortgageCalculator1, CreditCardCalculator1})
        i->setChecked(false);
    item->setChecked(true);

    const auto chosen =
        std::find_if(pages_.begin(), pages_.end(),
                     [item](const CalculatorPage& row) { return row.menuItem == item; });
    if (chosen == pages_.end() || a0->currentWidget() == chosen->page) return;
    QWidget* oldPage = a0->currentWidget();
    QWidget* focus = QApplication::focusWidget();
    const bool focusInOldPage = focus && oldPage->isAncestorOf(focus);
    a0->setCurrentWidget(chosen->page);
    if (focusInOldPage) chosen->firstField->setFocus(Qt::TabFocusReason);
}

void TForm1::GlyphLabel2Click(QObject*) {
    GlyphLabel2->ResetHover();
    // The link's edges are taken in its panel's coordinates, as the menu has
    // always been placed.
    const QPoint at(x() + GlyphLabel2->x() + GlyphLabel2->width(),
                    y() + GlyphLabel2->y() + GlyphLabel2->height());
    PopupMenu1->popup(at);
}

void TForm1::PopupMenu1Popup(QObject*) {
    for (QAction* i : {CompoundInterestCalculator1, MortgageCalculator1, CreditCardCalculator1})
        i->setChecked(false);
    PageRow(CurrentCalculator()).menuItem->setChecked(true);
}

void TForm1::a0DrawTab(QPainter& Canvas, int TabIndex, const QRect& Rect, bool Active) {
    Canvas.setPen(Active ? QColor(255, 0, 0) : QColor(0, 0, 0));
    Canvas.fillRect(Rect, kTabColor);
    Canvas.setFont(a0->font());
    const QRect text(Rect.left() + 10, Rect.top() + 3, 1000, 1000);
    Canvas.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, a0->tabText(TabIndex));
}

void TForm1::ShowTabs1Click(QObject*) {
    ShowTabs1->setChecked(!ShowTabs1->isChecked());
    if (ShowTabs1->isChecked()) {
        a0->move(-3, a0->y());
        a0->move(a0->x(), 0);
    } else {
        a0->move(a0->x(), -30);
        a0->move(-15, a0->y());
    }
    Skinner1Resize(nullptr);
    Skinner1->RefreshSkin(false);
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

void TForm1::a1Enter(QObject*) { EnterPage(PageRow(core::Calculator::CompoundInterest)); }

void TForm1::a2Enter(QObject*) { EnterPage(PageRow(core::Calculator::Mortgage)); }

void TForm1::a3Enter(QObject*) { EnterPage(PageRow(core::Calculator::CreditCard)); }

void TForm1::a1Exit(QObject*) { LeavePage(PageRow(core::Calculator::CompoundInterest)); }

void TForm1::a2Exit(QObject*) { LeavePage(PageRow(core::Calculator::Mortgage)); }

// Entering a page moves the table panel there and titles it; a page whose
// leave step clears its table check box runs that step too.
void TForm1::EnterPage(const CalculatorPage& row) {
    MoveTablePanel(Panel3, row.page);
    const std::string_view title = core::FactsOf(row.calculator).tableTitle;
    Label23->setText(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())));
    Label23->adjustSize();
    LeavePage(row);
}

void TForm1::LeavePage(const CalculatorPage& row) {
    if (!row.leaveClearsTableCheckBox) return;
    row.tableCheckBox->setChecked(false);
    ShowTablePanel(Panel3, false);
}

void TForm1::OnFocusChanged(QWidget*, QWidget* now) {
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

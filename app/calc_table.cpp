// The shared result table panel: the grid, its title and header, and showing
// or hiding the panel with the window's size following.
#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>
#include <QTableView>

#include "app/calc.h"
#include "app/form_builder.h"
#include "output/result_table_model.h"
#include "skin/skinner.h"
#include "widgets/glyph_label.h"
#include "widgets/page_control.h"
#include "widgets/shape.h"

namespace {
constexpr int kGridRowHeight = 20;
// The chart link's right edge lies as far inside the frame as the title's
// left edge does.
constexpr int kChartLinkInset = 12;
}  // namespace

void TForm1::BuildTablePanel() {
    // As laid out the panel lies on the mortgage page, visible.
    Panel3 = form::Panel(a2, {395, 5, 362, 382});
    Shape17 = form::Shape(Panel3, {1, 6, 361, 375}, Qt::white, Qt::black);

    Label23 = form::Label(Panel3, QStringLiteral("Amortization Table:"), {13, 0}, form::kRed);
    Label23->setAutoFillBackground(true);

    Label24 = new QLabel(QStringLiteral("Remaining Balance"), Panel3);
    Label24->setGeometry(69, 15, 292, 14);
    Label24->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette pal = Label24->palette();
    pal.setColor(QPalette::WindowText, form::kBlue);
    pal.setColor(QPalette::Window, Qt::white);
    Label24->setPalette(pal);
    Label24->setAutoFillBackground(true);

    tableModel_ = std::make_unique<ResultTableModel>(Region);
    TableModel = tableModel_.get();
    core::ResultTable laidOut;  // the title row and one empty row
    laidOut.SetRowCount(2);
    TableModel->SetTable(std::move(laidOut));
    StringGrid1 = new QTableView(Panel3);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setGeometry(2, 29, core::kGridWidth, 324);
    StringGrid1->setModel(TableModel);
    StringGrid1->setFrameShape(QFrame::NoFrame);
    StringGrid1->setShowGrid(true);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    StringGrid1->setWordWrap(false);
    // One stop in the tab order: the arrow keys move between the cells, Tab
    // goes on to the links below.
    StringGrid1->setTabKeyNavigation(false);
    // Rows all have one height and are never measured: a million rows stay cheap.
    QHeaderView* rows = StringGrid1->verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(kGridRowHeight);
    rows->setMinimumSectionSize(1);
    QHeaderView* columns = StringGrid1->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Fixed);
    columns->setStretchLastSection(false);
    columns->setHighlightSections(false);
    columns->setFixedHeight(kGridRowHeight);
    columns->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    columns->setStyleSheet(QStringLiteral(
        "QHeaderView::section { background-color: rgb(192, 220, 192); color: black;"
        " border: none; border-right: 1px solid #a0a0a0; border-bottom: 1px solid #a0a0a0;"
        " padding-left: 2px; }"));
    SetColumnWidths(core::kLaidOutColumnWidths);

    Shape27 = form::Shape(Panel3, {3, 353, 361, 2}, Qt::black, QColor());

    GlyphLabel3 =
        form::GlyphLink(Panel3, QStringLiteral("Print This Table"), &ImageList1, 2, {67, 360});
    GlyphLabel4 =
        form::GlyphLink(Panel3, QStringLiteral("Export This Table"), &ImageList1, 3, {191, 360});
    // The two links under the grid fill its width; the chart link sits on the
    // frame's top line across from the title, cutting the line as the title does.
    GlyphLabel6 = form::GlyphLink(Panel3, QStringLiteral("Chart This Table"), &ImageList1, 5, {});
    GlyphLabel6->move(Shape17->geometry().right() + 1 - kChartLinkInset - GlyphLabel6->width(), 0);
    GlyphLabel6->setAutoFillBackground(true);

    // Ctrl+P, Ctrl+E and Ctrl+G act as a click on the links, only while the
    // panel is shown: a shortcut of a hidden widget is not active.
    const std::pair<QKeySequence, TGlyphLabel*> shortcuts[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_P), GlyphLabel3},
        {QKeySequence(Qt::CTRL | Qt::Key_E), GlyphLabel4},
        {QKeySequence(Qt::CTRL | Qt::Key_G), GlyphLabel6}};
    for (const auto& [keys, link] : shortcuts) {
        auto* shortcut = new QShortcut(keys, Panel3);
        connect(shortcut, &QShortcut::activated, link, &TGlyphLabel::click);
    }
}

void TForm1::ShowTablePanel(QFrame* panel, bool visible) {
    if (!panel->isHidden() == visible) return;
    if (visible) {
        // The table follows its page's check box in the tab order: the grid,
        // then its three links, then on as before.
        if (const CalculatorPage* row = PageRowOf(panel->parentWidget()))
            QWidget::setTabOrder(row->tableCheckBox, StringGrid1);
        QWidget::setTabOrder(StringGrid1, GlyphLabel3);
        QWidget::setTabOrder(GlyphLabel3, GlyphLabel4);
        QWidget::setTabOrder(GlyphLabel4, GlyphLabel6);
    }
    panel->setVisible(visible);
    if (visible) {
        const QRect r = Panel3->geometry();
        a0->resize(r.x() + r.width() + 30, a0->height());
    } else {
        a0->resize(Panel1->x() + Panel1->width() + 10, a0->height());
    }
    Skinner1Resize(nullptr);
    Skinner1->RefreshSkin(false);
    CentreOnWorkArea();
}

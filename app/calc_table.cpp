// The shared result table panel: the grid, its title and header, and showing
// or hiding the panel with the window's size following.
#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>
#include <QTableView>

#include "app/form_builder.h"
#include "app/main_window.h"
#include "output/result_table_model.h"
#include "skin/skinned_frame.h"
#include "widgets/glyph_link.h"
#include "widgets/outline_box.h"
#include "widgets/page_tabs.h"

namespace {
constexpr int kGridRowHeight = 20;
// The chart link's right edge lies as far inside the frame as the title's
// left edge does.
constexpr int kChartLinkInset = 12;
}  // namespace

void MainWindow::BuildTablePanel() {
    // As laid out the panel lies on the mortgage page, visible.
    tablePanel = form::Panel(mortgagePage, {395, 5, 362, 382});
    tableOutline = form::Shape(tablePanel, {1, 6, 361, 375}, Qt::white, Qt::black);

    tableTitle =
        form::Label(tablePanel, QStringLiteral("Amortization Table:"), {13, 0}, form::kRed);
    tableTitle->setAutoFillBackground(true);

    tableHeaderLine = new QLabel(QStringLiteral("Remaining Balance"), tablePanel);
    tableHeaderLine->setGeometry(69, 15, 292, 14);
    tableHeaderLine->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette pal = tableHeaderLine->palette();
    pal.setColor(QPalette::WindowText, form::kBlue);
    pal.setColor(QPalette::Window, Qt::white);
    tableHeaderLine->setPalette(pal);
    tableHeaderLine->setAutoFillBackground(true);

    tableModel_ = std::make_unique<ResultTableModel>(Region);
    tableModel = tableModel_.get();
    core::ResultTable laidOut;  // the title row and one empty row
    laidOut.SetRowCount(2);
    tableModel->SetTable(std::move(laidOut));
    resultGrid = new QTableView(tablePanel);
    resultGrid->setObjectName(QStringLiteral("StringGrid1"));
    resultGrid->setGeometry(2, 29, core::kGridWidth, 324);
    resultGrid->setModel(tableModel);
    resultGrid->setFrameShape(QFrame::NoFrame);
    resultGrid->setShowGrid(true);
    resultGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    resultGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    resultGrid->setSelectionBehavior(QAbstractItemView::SelectItems);
    resultGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    resultGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    resultGrid->setWordWrap(false);
    // One stop in the tab order: the arrow keys move between the cells, Tab
    // goes on to the links below.
    resultGrid->setTabKeyNavigation(false);
    // Rows all have one height and are never measured: a million rows stay cheap.
    QHeaderView* rows = resultGrid->verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(kGridRowHeight);
    rows->setMinimumSectionSize(1);
    QHeaderView* columns = resultGrid->horizontalHeader();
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

    linkRule = form::Shape(tablePanel, {3, 353, 361, 2}, Qt::black, QColor());

    printLink = form::MakeGlyphLink(tablePanel, QStringLiteral("Print This Table"), &linkGlyphs, 2,
                                    {67, 360});
    exportLink = form::MakeGlyphLink(tablePanel, QStringLiteral("Export This Table"), &linkGlyphs,
                                     3, {191, 360});
    // The two links under the grid fill its width; the chart link sits on the
    // frame's top line across from the title, cutting the line as the title does.
    chartLink =
        form::MakeGlyphLink(tablePanel, QStringLiteral("Chart This Table"), &linkGlyphs, 5, {});
    chartLink->move(tableOutline->geometry().right() + 1 - kChartLinkInset - chartLink->width(), 0);
    chartLink->setAutoFillBackground(true);

    // Ctrl+P, Ctrl+E and Ctrl+G act as a click on the links, only while the
    // panel is shown: a shortcut of a hidden widget is not active.
    const std::pair<QKeySequence, GlyphLink*> shortcuts[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_P), printLink},
        {QKeySequence(Qt::CTRL | Qt::Key_E), exportLink},
        {QKeySequence(Qt::CTRL | Qt::Key_G), chartLink}};
    for (const auto& [keys, link] : shortcuts) {
        auto* shortcut = new QShortcut(keys, tablePanel);
        connect(shortcut, &QShortcut::activated, link, &GlyphLink::click);
    }
}

void MainWindow::ShowTablePanel(QFrame* panel, bool visible) {
    if (!panel->isHidden() == visible) return;
    if (visible) {
        // The table follows its page's check box in the tab order: the grid,
        // then its three links, then on as before.
        if (const CalculatorPage* row = PageRowOf(panel->parentWidget()))
            QWidget::setTabOrder(row->tableCheckBox, resultGrid);
        QWidget::setTabOrder(resultGrid, printLink);
        QWidget::setTabOrder(printLink, exportLink);
        QWidget::setTabOrder(exportLink, chartLink);
    }
    panel->setVisible(visible);
    if (visible) {
        const QRect r = tablePanel->geometry();
        pageTabs->resize(r.x() + r.width() + 30, pageTabs->height());
    } else {
        pageTabs->resize(headerPanel->x() + headerPanel->width() + 10, pageTabs->height());
    }
    LayOutWindow(nullptr);
    skinnedFrame->RefreshSkin(false);
    CentreOnWorkArea();
}

#include "app/table_panel.h"

#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>
#include <QTableView>

#include "app/form_builder.h"
#include "output/result_table_model.h"
#include "widgets/glyph_link.h"
#include "widgets/outline_box.h"

namespace {
constexpr int kGridRowHeight = 20;
// The chart link's right edge lies as far inside the frame as the title's
// left edge does.
constexpr int kChartLinkInset = 12;
// Places of the window's link glyphs.
constexpr int kPrintGlyph = 2;
constexpr int kExportGlyph = 3;
constexpr int kChartGlyph = 5;

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
}  // namespace

TablePanel::TablePanel(ResultTableModel* model, const QList<QPixmap>& glyphs, QWidget* page)
    : QFrame(page) {
    setObjectName(QStringLiteral("tablePanel"));
    setGeometry(395, 5, 362, 382);
    form::FillBackground(this, Qt::white);
    outline = form::Shape(this, {1, 6, 361, 375}, Qt::white, Qt::black);

    title = form::Label(this, QStringLiteral("Amortization Table:"), {13, 0}, form::kRed);
    title->setAutoFillBackground(true);

    headerLine = new QLabel(QStringLiteral("Remaining Balance"), this);
    headerLine->setGeometry(69, 15, 292, 14);
    headerLine->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette pal = headerLine->palette();
    pal.setColor(QPalette::WindowText, form::kBlue);
    pal.setColor(QPalette::Window, Qt::white);
    headerLine->setPalette(pal);
    headerLine->setAutoFillBackground(true);

    grid = new QTableView(this);
    grid->setObjectName(QStringLiteral("resultGrid"));
    grid->setGeometry(2, 29, core::kGridWidth, 324);
    grid->setModel(model);
    grid->setFrameShape(QFrame::NoFrame);
    grid->setShowGrid(true);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid->setWordWrap(false);
    // One stop in the tab order: the arrow keys move between the cells, Tab
    // goes on to the links below.
    grid->setTabKeyNavigation(false);
    // Rows all have one height and are never measured: a million rows stay cheap.
    QHeaderView* rows = grid->verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(kGridRowHeight);
    rows->setMinimumSectionSize(1);
    QHeaderView* columns = grid->horizontalHeader();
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

    form::Shape(this, {3, 353, 361, 2}, Qt::black, QColor());

    printLink = form::MakeGlyphLink(this, QStringLiteral("Print This Table"), glyphs, kPrintGlyph,
                                    {67, 360});
    exportLink = form::MakeGlyphLink(this, QStringLiteral("Export This Table"), glyphs,
                                     kExportGlyph, {191, 360});
    // The two links under the grid fill its width; the chart link sits on the
    // frame's top line across from the title, cutting the line as the title does.
    chartLink =
        form::MakeGlyphLink(this, QStringLiteral("Chart This Table"), glyphs, kChartGlyph, {});
    chartLink->move(outline->geometry().right() + 1 - kChartLinkInset - chartLink->width(), 0);
    chartLink->setAutoFillBackground(true);

    // Ctrl+P and Ctrl+E act as a click on the links, only while the panel is
    // shown: a shortcut of a hidden widget is not active. Ctrl+G is the
    // window's, which charts a run whether or not the table is shown.
    const std::pair<QKeySequence, GlyphLink*> shortcuts[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_P), printLink},
        {QKeySequence(Qt::CTRL | Qt::Key_E), exportLink}};
    for (const auto& [keys, link] : shortcuts) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, link, &GlyphLink::click);
    }
}

void TablePanel::MoveOnto(QWidget* page) {
    if (parentWidget() == page) return;
    const bool visible = !isHidden();
    const QRect place = geometry();
    setParent(page);
    setGeometry(place);
    setVisible(visible);
}

void TablePanel::ShowTitle(core::Calculator calculator) {
    titledFor_ = calculator;
    title->setText(Text(core::FactsOf(calculator).tableTitle));
    title->adjustSize();
}

void TablePanel::ShowRunLayout(core::Calculator calculator) {
    const core::CalculatorFacts& facts = core::FactsOf(calculator);
    headerLine->setText(Text(facts.tableHeader));
    if (facts.columnWidths) SetColumnWidths(*facts.columnWidths);
}

void TablePanel::SetColumnWidths(const core::ColumnWidths& widths) {
    QHeaderView* columns = grid->horizontalHeader();
    for (int c = 0; c < static_cast<int>(widths.size()); ++c)
        columns->resizeSection(c, widths[static_cast<std::size_t>(c)]);
}

core::ColumnWidths TablePanel::ColumnWidths() const {
    const QHeaderView* columns = grid->horizontalHeader();
    return {columns->sectionSize(0), columns->sectionSize(1), columns->sectionSize(2)};
}

void TablePanel::FollowInTabOrder(QWidget* before) {
    if (before) QWidget::setTabOrder(before, grid);
    QWidget::setTabOrder(grid, printLink);
    QWidget::setTabOrder(printLink, exportLink);
    QWidget::setTabOrder(exportLink, chartLink);
}

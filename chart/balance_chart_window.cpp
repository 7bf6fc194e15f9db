#include "chart/balance_chart_window.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <system_error>

#include "chart/analysis_print.h"
#include "chart/balance_chart_view.h"
#include "chart/chart_style.h"
#include "chart/picture_file.h"
#include "chart/schedule_model.h"
#include "chart/totals_model.h"
#include "core/calculator_facts.h"
#include "core/frame_rules.h"
#include "core/guarded.h"
#include "core/print_grid.h"
#include "output/csv_file.h"
#include "output/print_progress_dialog.h"
#include "output/workbook_file.h"
#include "skin/rect_conversion.h"
#include "skin/skinned_frame.h"
#include "widgets/light_palette.h"
#include "widgets/shell_open.h"

namespace {

// The totals show this many rows before they scroll: a loan run and three pins.
constexpr int kTotalsRowsShown = 8;
// Between the main window and the chart opened beside it.
constexpr int kGapToOwner = 8;

}  // namespace

BalanceChartWindow::BalanceChartWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("BalanceChart"));
    setWindowTitle(QStringLiteral("Balance Chart"));
    // The About box's look: a palette of its own, complete, so that no desktop
    // theme changes the window, on the button face colour, in Verdana.
    QPalette pal = LightPalette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
    setFont(chart_style::Font(12));
    region_ = core::RegionalSettings::FromCurrentLocale();

    skinnedFrame = new SkinnedFrame(this);
    skinnedFrame->setCaption(windowTitle());
    skinnedFrame->resizeOptions.enabled = true;
    skinnedFrame->resizeOptions.borderWidth = 5;

    desktop = output::Desktop::Of(this);

    BuildControls();
    setMinimumSize(kLeastSize);
    resize(kStartSize);
    Refresh();
}

BalanceChartWindow::~BalanceChartWindow() {
    if (totalling_.valid()) totalling_.wait();
    // The chart and the totals outlive the run and the pins (members, gone
    // before the children): they let go of them first.
    chartView->SetContent({}, region_);
    totals->SetRuns(calculator_, nullptr, nullptr, region_);
    schedule->SetSchedule({}, nullptr);
}

void BalanceChartWindow::BuildControls() {
    auto* layout = new QVBoxLayout(this);
    // Inside the frame: the caption strip at the top, the borders around.
    layout->setContentsMargins(12, 32, 12, 12);
    layout->setSpacing(8);

    views = new QTabWidget(this);
    views->setObjectName(QStringLiteral("ChartViews"));
    views->setDocumentMode(true);
    chartView = new BalanceChartView(views);
    views->addTab(chartView, QStringLiteral("C&hart"));
    schedulePage = BuildSchedulePage();
    views->addTab(schedulePage, QStringLiteral("Sche&dule"));
    connect(views, &QTabWidget::currentChanged, this,
            core::GuardedSlot([this] { UpdateSchedule(); }));
    layout->addWidget(views, 1);

    totals = new TotalsModel(this);
    totalsGrid = new QTableView(this);
    totalsGrid->setObjectName(QStringLiteral("TotalsGrid"));
    totalsGrid->setAccessibleName(QStringLiteral("Totals"));
    totalsGrid->setModel(totals);
    SkipActivationRepaints(totalsGrid);
    totalsGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    totalsGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    totalsGrid->setTabKeyNavigation(false);
    totalsGrid->setWordWrap(false);
    totalsGrid->verticalHeader()->hide();
    totalsGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    totalsGrid->verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 6);
    // The inputs take what room is left, and are cut short when it is
    // little: their tooltip has them whole.
    totalsGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    totalsGrid->horizontalHeader()->setTextElideMode(Qt::ElideRight);
    totalsGrid->setTextElideMode(Qt::ElideRight);
    totalsGrid->horizontalHeader()->setHighlightSections(false);
    totalsGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    totalsGrid->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout->addWidget(totalsGrid);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    pinButton = new QPushButton(QStringLiteral("&Pin This Run"), this);
    pinButton->setObjectName(QStringLiteral("PinButton"));
    connect(pinButton, &QPushButton::clicked, this, core::GuardedSlot([this] { PinThisRun(); }));
    buttons->addWidget(pinButton);
    for (int place = 0; place < core::PinnedRuns::kMostPins; ++place) {
        auto* remove = new QPushButton(QStringLiteral("Remove Pin &%1").arg(place + 1), this);
        remove->setObjectName(QStringLiteral("RemovePin%1").arg(place + 1));
        remove->setIcon(QIcon(chart_style::Swatch(chart_style::PinPen(place, 0), 2.0)));
        remove->setIconSize(QSize(24, 12));
        connect(remove, &QPushButton::clicked, this,
                core::GuardedSlot([this, place] { RemovePin(place); }));
        RemovePinButtons[static_cast<std::size_t>(place)] = remove;
        buttons->addWidget(remove);
    }
    buttons->addStretch(1);
    exportScheduleButton = new QPushButton(QStringLiteral("&Export Schedule..."), this);
    exportScheduleButton->setObjectName(QStringLiteral("ExportScheduleButton"));
    connect(exportScheduleButton, &QPushButton::clicked, this,
            core::GuardedSlot([this] { ExportScheduleClick(); }));
    buttons->addWidget(exportScheduleButton);
    saveButton = new QPushButton(QStringLiteral("&Save Picture..."), this);
    saveButton->setObjectName(QStringLiteral("SaveButton"));
    connect(saveButton, &QPushButton::clicked, this,
            core::GuardedSlot([this] { SavePictureClick(); }));
    buttons->addWidget(saveButton);
    // "&Pin This Run" has the P.
    printButton = new QPushButton(QStringLiteral("P&rint..."), this);
    printButton->setObjectName(QStringLiteral("PrintButton"));
    connect(printButton, &QPushButton::clicked, this, core::GuardedSlot([this] { PrintClick(); }));
    buttons->addWidget(printButton);
    layout->addLayout(buttons);
}

QWidget* BalanceChartWindow::BuildSchedulePage() {
    auto* page = new QWidget(views);
    page->setObjectName(QStringLiteral("SchedulePage"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 6, 0, 0);
    layout->setSpacing(6);

    // A loan's schedule follows one way of paying it at a time.
    auto* ways = new QHBoxLayout;
    plainScheduleButton = new QRadioButton(page);
    plainScheduleButton->setObjectName(QStringLiteral("PlainScheduleButton"));
    plainScheduleButton->setChecked(true);
    extraScheduleButton = new QRadioButton(page);
    extraScheduleButton->setObjectName(QStringLiteral("ExtraScheduleButton"));
    for (QRadioButton* way : {plainScheduleButton, extraScheduleButton}) {
        connect(way, &QRadioButton::toggled, this, [this](bool on) {
            if (!on) return;
            scheduleStale_ = true;
            core::Guarded([this] { UpdateSchedule(); });
        });
        ways->addWidget(way);
    }
    ways->addStretch(1);
    layout->addLayout(ways);

    scheduleNote = new QLabel(page);
    scheduleNote->setObjectName(QStringLiteral("ScheduleNote"));
    scheduleNote->setWordWrap(true);
    layout->addWidget(scheduleNote);

    schedule = new ScheduleModel(this);
    scheduleGrid = new QTableView(page);
    scheduleGrid->setObjectName(QStringLiteral("ScheduleGrid"));
    scheduleGrid->setAccessibleName(QStringLiteral("Schedule"));
    scheduleGrid->setModel(schedule);
    SkipActivationRepaints(scheduleGrid);
    scheduleGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    scheduleGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    scheduleGrid->setTabKeyNavigation(false);
    scheduleGrid->setWordWrap(false);
    // Rows all have one height and are never measured, nor are the columns
    // measured against every row: a million months stay smooth.
    QHeaderView* rows = scheduleGrid->verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(QFontMetrics(font()).height() + 6);
    // Columns as wide as their texts (FitScheduleColumns), the last taking
    // what is left; a narrow window scrolls rather than cut an amount.
    QHeaderView* columns = scheduleGrid->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Interactive);
    columns->setStretchLastSection(true);
    columns->setHighlightSections(false);
    layout->addWidget(scheduleGrid, 1);
    return page;
}

void BalanceChartWindow::SetRegion(const core::RegionalSettings& region) {
    region_ = region;
    scheduleStale_ = true;
    Refresh();
}

void BalanceChartWindow::ShowRun(core::ChartRunFacts facts, const core::ResultTable& table) {
    FinishTotals();
    calculator_ = facts.calculator;
    pending_ = Pending{std::move(facts), &table, table.Revision()};
    run_.reset();
    scheduleStale_ = true;
    emptyReason_.clear();
    // Closed, the run is only noted; the totals and the chart let go of the
    // run they showed all the same.
    if (isVisible()) TakePendingRun();
    Refresh();
}

void BalanceChartWindow::ShowEmpty(const QString& reason) {
    FinishTotals();
    pending_.reset();
    run_.reset();
    scheduleStale_ = true;
    emptyReason_ = reason;
    Refresh();
}

void BalanceChartWindow::TakePendingRun() {
    if (!pending_) return;
    const Pending pending = std::move(*pending_);
    pending_.reset();
    // A table changed since the run was noted holds another run's rows.
    if (pending.table->Revision() != pending.revision) {
        emptyReason_ = QStringLiteral("The table has changed since this run: calculate again.");
        return;
    }
    run_ = std::make_unique<core::ChartRun>(core::ReadChartRun(pending.facts, *pending.table));
    // The totals take a pass over the rows as long as the chart's reduction
    // does: they are worked out beside it (Refresh).
    try {
        totalling_ =
            std::async(std::launch::async, [run = run_.get()] { return core::TotalsOf(*run); });
    } catch (const std::system_error&) {
        run_->totals = core::TotalsOf(*run_);
    }
}

void BalanceChartWindow::FinishTotals() {
    if (totalling_.valid()) run_->totals = totalling_.get();
}

QString BalanceChartWindow::EmptyText() const {
    QString text = QString::fromLatin1(core::kEmptyTableText) + QLatin1Char('.');
    QString reason = emptyReason_;
    if (run_ && run_->facts.outcome != core::RunOutcome::Done)
        reason = QString::fromStdString(run_->facts.outcomeText);
    if (run_ && !run_->Readable())
        reason = QStringLiteral("The table has changed since this run: calculate again.");
    if (!reason.isEmpty()) text += QLatin1Char('\n') + reason;
    return text;
}

void BalanceChartWindow::Refresh() {
    const bool showable = run_ && !run_->empty && run_->Readable();
    const auto& pins = pins_.Of(calculator_);
    ChartContent content;
    if (showable) {
        content.run = run_.get();
        for (const auto& pin : pins) content.pins.push_back(&pin);
    } else {
        content.emptyText = EmptyText();
    }
    chartView->SetContent(std::move(content), region_);
    // The lines are reduced now, while the totals are worked out, rather
    // than at the chart's next paint.
    if (totalling_.valid() && isVisible()) chartView->LayOutNow();
    FinishTotals();

    totals->SetRuns(calculator_, run_.get(), &pins, region_);
    totalsGrid->clearSpans();
    for (const TotalsModel::Span& span : totals->Spans())
        totalsGrid->setSpan(span.row, span.column, span.rows, span.columns);
    QHeaderView* header = totalsGrid->horizontalHeader();
    for (int column = 0; column < totals->columnCount(); ++column)
        header->setSectionResizeMode(
            column, column == 1 ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
    // Room for every row up to a loan run and three pins, and for a scroll
    // bar under them when the window is narrow.
    const int rows = std::min(totals->rowCount(), kTotalsRowsShown);
    totalsGrid->setFixedHeight(
        header->sizeHint().height() + rows * totalsGrid->verticalHeader()->defaultSectionSize() +
        2 * totalsGrid->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2);

    const bool canPin = run_ && run_->Readable() && pins_.CanPin(*run_);
    pinButton->setEnabled(canPin);
    QString why;
    if (!canPin && run_) {
        if (!run_->totals.hasTotals || run_->empty)
            why = QStringLiteral("A run without totals cannot be pinned");
        else if (static_cast<int>(pins.size()) >= core::PinnedRuns::kMostPins)
            why = QStringLiteral("At most three runs can be pinned: remove one first");
        else
            why = QStringLiteral("This run is pinned already");
    }
    pinButton->setToolTip(why);
    for (int place = 0; place < core::PinnedRuns::kMostPins; ++place) {
        const bool pinned = std::any_of(pins.begin(), pins.end(),
                                        [place](const auto& pin) { return pin.place == place; });
        RemovePinButtons[static_cast<std::size_t>(place)]->setVisible(pinned);
    }
    saveButton->setEnabled(showable);
    const bool hasTotals = run_ && run_->Readable() && run_->totals.hasTotals;
    exportScheduleButton->setEnabled(hasTotals);
    printButton->setEnabled(hasTotals);

    // The switch names a loan's two ways by the table's column titles.
    const bool loan = run_ && run_->IsLoan() && run_->lineTitles.size() == 2;
    plainScheduleButton->setVisible(loan);
    extraScheduleButton->setVisible(loan);
    if (loan) {
        plainScheduleButton->setText(QString::fromStdString(run_->lineTitles[0]));
        extraScheduleButton->setText(QString::fromStdString(run_->lineTitles[1]));
    }
    UpdateSchedule();
}

core::ScheduleTable BalanceChartWindow::ScheduleOfRun() const {
    if (!run_ || !run_->Readable()) return {};
    return core::ScheduleTable(*run_, extraScheduleButton->isChecked(), region_);
}

void BalanceChartWindow::UpdateSchedule() {
    if (!scheduleStale_ || views->currentWidget() != schedulePage) return;
    scheduleStale_ = false;
    // Let go of the old schedule before the run it reads.
    schedule->SetSchedule({}, nullptr);
    core::ScheduleTable table = ScheduleOfRun();
    QString note;
    if (!run_ || !run_->Readable())
        note = EmptyText();
    else if (table.RowCount() == 0)
        note = QString::fromStdString(table.EmptyReason());
    scheduleNote->setText(note);
    scheduleNote->setVisible(!note.isEmpty());
    schedule->SetSchedule(std::move(table), run_.get());
    FitScheduleColumns();
}

// Each column as wide as its title and as the texts of the rows where its
// widest amount lies: the first months (a loan's balance and interest), the
// last month (a growing balance) and the totals row (every sum). Only these
// rows are measured, so a million months cost nothing here.
void BalanceChartWindow::FitScheduleColumns() {
    QHeaderView* columns = scheduleGrid->horizontalHeader();
    const QFontMetrics metrics(scheduleGrid->font());
    // The item's text margins on both sides, the grid line and a little air.
    const int margins =
        2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, scheduleGrid) + 1) + 1 +
        metrics.averageCharWidth();
    const int rows = schedule->rowCount();
    for (int column = 0; column < schedule->columnCount(); ++column) {
        int width = columns->sectionSizeHint(column);
        for (const int row : {0, 1, rows - 2, rows - 1}) {
            if (row < 0 || row >= rows) continue;
            const QModelIndex cell = schedule->index(row, column);
            // The bold totals: the model's font over the grid's, as drawn.
            const QVariant font = cell.data(Qt::FontRole);
            const QFontMetrics cellMetrics(font.isValid()
                                               ? font.value<QFont>().resolve(scheduleGrid->font())
                                               : scheduleGrid->font());
            width =
                std::max(width, cellMetrics.horizontalAdvance(cell.data().toString()) + margins);
        }
        columns->resizeSection(column, width);
    }
}

bool BalanceChartWindow::PinThisRun() {
    if (!run_ || !pins_.Pin(*run_)) return false;
    Refresh();
    return true;
}

bool BalanceChartWindow::RemovePin(int place) {
    if (!pins_.Unpin(calculator_, place)) return false;
    Refresh();
    return true;
}

bool BalanceChartWindow::SavePictureTo(const QString& path, QString* error) {
    return chart_files::SavePicture(path, chartView->Picture(devicePixelRatioF()), error);
}

void BalanceChartWindow::SavePictureClick() {
    const QString path = desktop.askPicturePath(lastPicturePath_);
    if (path.isEmpty()) return;
    lastPicturePath_ = path;
    QString error;
    if (!SavePictureTo(path, &error)) {
        desktop.showError(
            QString::fromLatin1(output::kSavePictureTitle),
            QStringLiteral("The picture could not be saved to %1.\n%2").arg(path, error));
    }
}

bool BalanceChartWindow::ExportScheduleTo(const QString& path, QString* error) {
    const core::ScheduleTable schedule = ScheduleOfRun();
    return output::IsWorkbookPath(path)
               ? output::ExportScheduleToWorkbook(path, schedule, region_, error)
               : output::ExportScheduleToFile(path, schedule, region_, error);
}

void BalanceChartWindow::ExportScheduleClick() {
    const QString offered =
        lastSchedulePath_.isEmpty() ? QStringLiteral("schedule.csv") : lastSchedulePath_;
    const QString path = desktop.askExportPath(offered);
    if (path.isEmpty()) return;
    lastSchedulePath_ = path;
    QString error;
    if (!ExportScheduleTo(path, &error)) {
        desktop.showError(
            QStringLiteral("Export Schedule"),
            QStringLiteral("The schedule could not be saved to %1.\n%2").arg(path, error));
        return;
    }
    ShellOpen(QUrl::fromLocalFile(path));
}

QString BalanceChartWindow::PrintHeading() const {
    const std::string title(core::FactsOf(calculator_).tableTitle);
    if (printAddress_.isEmpty()) return QString::fromStdString(title);
    return QString::fromStdString(core::PrintHeading(title, printAddress_.toStdString()));
}

core::AnalysisContent BalanceChartWindow::AnalysisOfRun() const {
    core::AnalysisContent content;
    content.heading = PrintHeading().toStdString();
    for (const core::ChartField& field : run_->facts.fields)
        content.inputs.push_back(
            {QString::fromStdString(field.label).trimmed().toStdString(), field.text});
    content.totals = totals->PrintedGrid();
    core::ScheduleTable schedule = ScheduleOfRun();
    // A loan's schedule is named by the way of paying it follows.
    content.scheduleTitle = run_->IsLoan() && !schedule.Title().empty()
                                ? "Schedule: " + schedule.Title()
                                : std::string("Schedule");
    content.schedule = core::ScheduleGrid(std::move(schedule));
    return content;
}

bool BalanceChartWindow::PrintTo(QPrinter& printer, QString* error,
                                 const output::PrintProgress& progress) {
    if (!run_ || !run_->Readable() || !run_->totals.hasTotals) {
        if (error) *error = EmptyText();
        return false;
    }
    return PrintAnalysis(printer, AnalysisOfRun(), chartView->Scene(), error, progress);
}

void BalanceChartWindow::PrintClick() {
    if (!chosenPrinter) chosenPrinter = std::make_unique<QPrinter>();
    if (!desktop.askPrinter(*chosenPrinter)) return;

    PrintProgressDialog progress(QStringLiteral("Print"), this);
    const auto report = [&progress](int done, int count) { return progress.Report(done, count); };
    QString error;
    if (!PrintTo(*chosenPrinter, &error, report) && !error.isEmpty()) {
        desktop.showError(QStringLiteral("Print"),
                          QStringLiteral("The analysis could not be printed.\n%1").arg(error));
    }
}

void BalanceChartWindow::OpenOrRaise() {
    // Placed the first time only: after that it stays where the user left it.
    if (!placed_) {
        PlaceBesideOwner();
        placed_ = true;
    }
    show();
    raise();
    activateWindow();
}

void BalanceChartWindow::PlaceBesideOwner() {
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* screen = owner ? owner->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const core::ScreenRect work = ToScreenRect(screen->availableGeometry());
    // Without a main window the whole work area stands for it: no side has
    // room, and the window opens in the middle.
    const core::ScreenRect ownerFrame = owner ? ToScreenRect(owner->frameGeometry()) : work;
    // The rule places frames; the window's size leaves its frame out.
    const QSize frame = frameGeometry().size() - size();
    const QSize start = kStartSize + frame;
    const QSize least = minimumSize() + frame;
    const core::ScreenRect at = core::PlacedBeside(
        ownerFrame, {start.width(), start.height(), least.width(), least.height()}, work,
        kGapToOwner);
    resize(at.width() - frame.width(), at.height() - frame.height());
    move(at.left, at.top);
}

void BalanceChartWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (pending_) {
        TakePendingRun();
        Refresh();
    }
}

void BalanceChartWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }

    QWidget::keyPressEvent(event);
}

#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <future>
#include <memory>
#include <optional>

#include "core/analysis_layout.h"
#include "core/chart_pins.h"
#include "core/chart_run.h"
#include "core/regional_settings.h"
#include "core/result_table.h"
#include "core/schedule_table.h"
#include "output/desktop.h"
#include "output/print_job.h"

class BalanceChartView;
class QLabel;
class QPrinter;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class ScheduleModel;
class SkinnedFrame;
class TotalsModel;

// The "Balance Chart" window: the chart of the last run's balances and, on a
// tab beside it, its schedule month by month; its totals below as a table,
// the runs pinned for comparison, and buttons to save the chart as a
// picture, export the schedule and print the whole analysis. It is not
// modal and follows the table: the main window hands it every run (ShowRun)
// and every emptied table (ShowEmpty). While it is closed it only notes what
// to show, so a calculation costs nothing more.
class BalanceChartWindow : public QWidget {
    Q_OBJECT
public:
    explicit BalanceChartWindow(QWidget* parent = nullptr);
    ~BalanceChartWindow() override;

    // The run just made and the table it filled. The chart reads the table
    // in place: the table must outlive the window, and every change of it
    // must be followed by ShowRun or ShowEmpty before the window next paints
    // (a change it was not told of shows as an empty chart, never as stale
    // rows).
    void ShowRun(core::ChartRunFacts facts, const core::ResultTable& table);
    // The table holds no run: the window says so, with `reason` when given,
    // and lets go of the table.
    void ShowEmpty(const QString& reason = {});
    // Shows the window, or raises it when it is shown. The first time it
    // opens beside the main window, on its screen, where there is room.
    void OpenOrRaise();

    void SetRegion(const core::RegionalSettings& region);

    // The web address the printed heading names after the table's title.
    void setPrintAddress(const QString& address) { printAddress_ = address; }
    const QString& PrintAddress() const { return printAddress_; }
    // The heading of the printed pages: the table's print's for the run's
    // calculator ("Amortization Table: - <address>").
    QString PrintHeading() const;

    // Pins the run shown; false when it cannot be pinned.
    bool PinThisRun();
    // Removes the pin in `place` (0 to 2) of the calculator shown.
    bool RemovePin(int place);
    // Writes the chart as PNG to `path`; false with the reason in `error`.
    bool SavePictureTo(const QString& path, QString* error);
    // Writes the schedule shown (or that the Schedule tab would show) as
    // CSV to `path`; false with the reason in `error`.
    bool ExportScheduleTo(const QString& path, QString* error);
    // Prints the analysis of the run shown on `printer` as it is set up: the
    // inputs, the chart, the totals with the pins' and the schedule the
    // switch chooses; false with the reason in `error` (empty on a cancel).
    bool PrintTo(QPrinter& printer, QString* error, const output::PrintProgress& progress = {});

    // What the window asks of the desktop, replaceable by tests.
    output::Desktop desktop;

    SkinnedFrame* skinnedFrame = nullptr;
    QTabWidget* views = nullptr;  // the chart and the schedule
    BalanceChartView* chartView = nullptr;
    QWidget* schedulePage = nullptr;
    QRadioButton* plainScheduleButton = nullptr;  // a loan paid with the monthly payment
    QRadioButton* extraScheduleButton = nullptr;  // and with the extra payment on top
    QLabel* scheduleNote = nullptr;               // why there is no schedule
    QTableView* scheduleGrid = nullptr;
    ScheduleModel* schedule = nullptr;
    QTableView* totalsGrid = nullptr;
    TotalsModel* totals = nullptr;
    QPushButton* pinButton = nullptr;
    std::array<QPushButton*, core::PinnedRuns::kMostPins> RemovePinButtons{};
    QPushButton* saveButton = nullptr;
    QPushButton* exportScheduleButton = nullptr;
    QPushButton* printButton = nullptr;
    std::unique_ptr<QPrinter> chosenPrinter;  // the printer and settings chosen last

    static constexpr QSize kStartSize{900, 660};
    // Small enough to open beside a main window in the middle of a
    // 1920-pixel screen.
    static constexpr QSize kLeastSize{480, 400};

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildControls();
    // Places the window and gives it its size for its first opening.
    void PlaceBesideOwner();
    QWidget* BuildSchedulePage();
    // Makes the run noted by ShowRun ready, when the window is shown.
    void TakePendingRun();
    // Waits for the totals being worked out, if any, and gives them to run_.
    void FinishTotals();
    // Hands the run, the pins and the empty state to the chart, the totals
    // and the buttons.
    void Refresh();
    void SavePictureClick();
    void ExportScheduleClick();
    void PrintClick();
    // What the print shows of the run, its totals and its schedule.
    core::AnalysisContent AnalysisOfRun() const;
    // The schedule of the run shown, paid the way the switch says.
    core::ScheduleTable ScheduleOfRun() const;
    // Hands the run's schedule to the Schedule tab while it is shown; it is
    // made again only after the run, the region or the switch changed.
    void UpdateSchedule();
    // Widens each column of the Schedule tab to its widest text.
    void FitScheduleColumns();
    QString EmptyText() const;

    struct Pending {
        core::ChartRunFacts facts;
        const core::ResultTable* table = nullptr;
        std::uint64_t revision = 0;
    };
    std::optional<Pending> pending_;
    std::unique_ptr<core::ChartRun> run_;
    // The totals of run_ being worked out on a thread of their own, from
    // TakePendingRun until Refresh.
    std::future<core::ChartRunTotals> totalling_;
    core::Calculator calculator_ = core::Calculator::Mortgage;
    core::PinnedRuns pins_;
    core::RegionalSettings region_;
    QString emptyReason_;
    QString lastPicturePath_;
    QString lastSchedulePath_;
    QString printAddress_;
    bool scheduleStale_ = true;
    bool placed_ = false;
};

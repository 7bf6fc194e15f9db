#pragma once

#include <QDate>
#include <QList>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/calculator_page.h"
#include "core/calculator.h"
#include "core/chart_run.h"
#include "core/regional_settings.h"
#include "output/desktop.h"
#include "output/result_table_model.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPrinter;
class AboutBox;
class BalanceChartWindow;
class BalloonHints;
class HeaderPanel;
class PageTabs;
class PictureButton;
class SkinnedFrame;
class TablePanel;

// The main window: the header, the calculator pages on their page control,
// the result table panel that moves onto the page entered, and the skinned
// frame around them. A page asks for a run; the window runs its calculator
// and shows the result on the page, in the table and in the Balance Chart.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    // `regionalSettings` holds the regional formats the runs, the grid, printing and
    // export use: read once, at start.
    explicit MainWindow(const core::RegionalSettings& regionalSettings =
                            core::RegionalSettings::FromCurrentLocale(),
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    // The calculator pages, in the order of core::kCalculators.
    const std::vector<CalculatorPage*>& Pages() const { return pages_; }
    CalculatorPage* PageOf(core::Calculator calculator) const;
    // The page of type `PageType`.
    template <class PageType>
    PageType* Page() const;
    // The calculator whose page is shown.
    core::Calculator CurrentCalculator() const;
    // The View menu's item that shows `calculator`'s page.
    QAction* MenuItemOf(core::Calculator calculator) const;
    // The grid's model, holding the table of the last run.
    const ResultTableModel& TableModel() const { return tableModel_; }

    // Shows or hides the table panel, the window's width following it.
    void ShowTablePanel(bool visible);
    void ShowTabs(bool shown);

    // What the window asks of the desktop; tests replace its parts.
    output::Desktop desktop;

    // The regional formats; tests may set others before a run.
    core::RegionalSettings region;

    SkinnedFrame* skinnedFrame = nullptr;
    BalloonHints* balloonHints = nullptr;
    HeaderPanel* header = nullptr;
    QFrame* minimisePanel = nullptr;
    PictureButton* minimiseButton = nullptr;
    QFrame* pageFrame = nullptr;
    PageTabs* pageTabs = nullptr;
    QLabel* footer = nullptr;
    QMenu* viewMenu = nullptr;
    QAction* showTabsItem = nullptr;
    TablePanel* tablePanel = nullptr;
    AboutBox* aboutBox = nullptr;  // made on first use unless given; a child window
    // The Balance Chart, made when first opened.
    BalanceChartWindow* ChartWindow() const { return chart_.get(); }

    // The folders the manual is looked for in; tests may set others.
    QStringList manualFolders;

    std::unique_ptr<QPrinter> chosenPrinter;  // the printer and settings chosen last
    QString lastExportPath;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildFrame();
    void BuildHeader(const QList<QPixmap>& glyphs);
    void BuildPages();
    void BuildViewMenu();
    void ConnectHandlers();
    void FirstShow();

    // The window's size follows the page control and whether the tabs show.
    void LayOutWindow();
    void CentreOnWorkArea();
    void Minimise();
    void ShowViewMenu();
    void ChoosePage(CalculatorPage* page);

    // Page focus: the page that holds the keyboard focus, and the steps run
    // when the focus crosses a page's boundary.
    void OnFocusChanged(QWidget* now);
    void EnterPage(CalculatorPage* page);
    void LeavePage(CalculatorPage* page);
    // The page that is or holds `widget`; nullptr outside the pages.
    CalculatorPage* PageHolding(const QWidget* widget) const;

    // A run of `page`'s calculator on its fields, and what it shows.
    void RunPage(CalculatorPage* page);
    void ShowRunInChart(CalculatorPage* page, const core::CalculatorInput& input,
                        const core::CalculatorResult& result, core::CalendarMonth month);

    void PrintTable();
    void ExportTable();
    void OpenChart();
    // The chart of `page`'s last run: run first when the table holds none.
    void OpenChartOf(CalculatorPage* page);
    void OpenWebSite();
    void OpenAbout();
    void OpenHelp();
    // The manual at `page` and `anchor`, or a message naming where it was
    // looked for when it is missing.
    void OpenManual(const QString& page, const QString& anchor = {});
    // F1: the manual's section of what is in front of the user.
    void OpenContextHelp();

    ResultTableModel tableModel_;
    std::vector<CalculatorPage*> pages_;
    std::vector<QAction*> menuItems_;  // one a page, in the pages' order
    QWidget* focusPage_ = nullptr;
    CalculatorPage* lastRunPage_ = nullptr;  // whose run the table holds
    QMetaObject::Connection focusConnection_;
    bool shown_ = false;
    bool layingOut_ = false;
    // The last run, for the chart not yet made, and the table's revision
    // then: a table changed since holds no run the chart can read.
    std::optional<core::ChartRunFacts> chartFacts_;
    std::uint64_t chartRevision_ = 0;
    // After the model: the chart reads the model's table until it is gone.
    std::unique_ptr<BalanceChartWindow> chart_;
};

template <class PageType>
PageType* MainWindow::Page() const {
    for (CalculatorPage* page : pages_)
        if (auto* typed = qobject_cast<PageType*>(page)) return typed;
    return nullptr;
}

#pragma once

#include <QDate>
#include <QList>
#include <QPixmap>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "app/calculator_page.h"
#include "core/calculator.h"
#include "core/calculator_facts.h"
#include "core/chart_run.h"
#include "core/regional_settings.h"

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPainter;
class QPrinter;
class QPushButton;
class QTableView;
class ResultTableModel;
class AboutBox;
class BalanceChartWindow;
class BalloonHints;
class GlyphLink;
class PageTabs;
class OutlineBox;
class SkinnedFrame;

// The main window: three calculator pages, the shared result table, and the
// links of the header. Its code is split by concern over the calc_*.cpp files.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // --- window and layout (calc_window.cpp)
    void FormCreate(QObject* Sender);
    void FormShow(QObject* Sender);
    void FormResize(QObject* Sender);
    void LayOutWindow(QObject* Sender);
    void CentreOnWorkArea();
    void Minimise(QObject* Sender);

    // --- result table panel (calc_table.cpp)
    void ShowTablePanel(QFrame* panel, bool visible);

    // --- pages and View menu (calc_pages.cpp)
    void ChoosePageFromMenu(QObject* Sender);
    void ShowViewMenu(QObject* Sender);
    void CheckShownPageInMenu(QObject* Sender);
    void DrawPageTab(QPainter& Canvas, int TabIndex, const QRect& Rect, bool Active);
    void ShowTabs(bool shown);

    // --- entry fields (calc_fields.cpp)
    void FilterFieldKey(QObject* Sender, QChar& Key);
    void ShowEditForm(QLineEdit* field, const QString& unit);
    void ShowDisplayForm(QLineEdit* field, const QString& unit, bool unitAfter, bool wholeNumber);
    void EnterMoneyField(QObject* Sender);
    void LeaveMoneyField(QObject* Sender);
    void EnterPercentField(QObject* Sender);
    void LeavePercentField(QObject* Sender);
    void EnterCountField(QObject* Sender);
    void LeaveCountField(QObject* Sender);

    // --- calculators (calc_run.cpp; their pages in calc_compound.cpp and calc_loans.cpp)
    // The calculator whose page is shown, and the window's row of each.
    core::Calculator CurrentCalculator() const;
    const CalculatorPage& PageRow(core::Calculator calculator) const;

    // --- printing and export (calc_output.cpp)
    void PrintTable(QObject* Sender);
    void ExportTable(QObject* Sender);

    // --- the balance chart (calc_chart.cpp)
    void OpenChart(QObject* Sender);

    // --- links (calc_links.cpp)
    void HighlightLogo(QObject* Sender);
    void UnhighlightLogo(QObject* Sender);
    void OpenWebSite(QObject* Sender);
    void OpenAbout(QObject* Sender);
    void OpenHelp(QObject* Sender);

    // Seams that tests replace: the current local date, the printer dialog
    // (true when the user confirms), the save dialog (empty when cancelled)
    // and the message box that reports a failure.
    std::function<QDate()> CurrentDate;
    std::function<bool(QPrinter&)> AskPrinter;
    std::function<QString(const QString& offeredPath)> AskExportPath;
    std::function<void(const QString& title, const QString& text)> ShowError;

    // Process-wide regional formats, read once when the window is created;
    // the runs, the grid, printing and export read them from here.
    core::RegionalSettings Region;

    // --- controls outside the pages
    SkinnedFrame* skinnedFrame = nullptr;
    BalloonHints* balloonHints = nullptr;
    QList<QPixmap> linkGlyphs;
    QFrame* headerPanel = nullptr;
    QLabel* logoStart = nullptr;
    QLabel* logoMiddle = nullptr;
    QLabel* logoEnd = nullptr;
    QLabel* tagline = nullptr;
    GlyphLink* aboutLink = nullptr;
    GlyphLink* viewLink = nullptr;
    GlyphLink* helpLink = nullptr;
    QFrame* minimisePanel = nullptr;
    QLabel* minimiseButton = nullptr;
    QFrame* pageFrame = nullptr;
    PageTabs* pageTabs = nullptr;
    QWidget* compoundPage = nullptr;
    QWidget* mortgagePage = nullptr;
    QWidget* creditCardPage = nullptr;
    QLabel* footer = nullptr;
    QMenu* viewMenu = nullptr;
    QAction* compoundMenuItem = nullptr;
    QAction* mortgageMenuItem = nullptr;
    QAction* creditCardMenuItem = nullptr;
    QAction* menuSeparator = nullptr;
    QAction* showTabsItem = nullptr;
    AboutBox* aboutBox = nullptr;  // made on first use unless given

    // --- result table panel
    QFrame* tablePanel = nullptr;
    OutlineBox* tableOutline = nullptr;
    QLabel* tableTitle = nullptr;
    QLabel* tableHeaderLine = nullptr;
    QTableView* resultGrid = nullptr;
    OutlineBox* linkRule = nullptr;
    GlyphLink* printLink = nullptr;
    GlyphLink* exportLink = nullptr;
    GlyphLink* chartLink = nullptr;
    ResultTableModel* tableModel = nullptr;      // owns the grid's table
    BalanceChartWindow* BalanceChart = nullptr;  // made when first opened

    // --- compound interest page compoundPage
    QLabel* compoundHeading = nullptr;
    OutlineBox* compoundInputBox = nullptr;
    QLabel* compoundPrincipalLabel = nullptr;
    QLabel* compoundPeriodsLabel = nullptr;
    QLabel* compoundRateLabel = nullptr;
    QLabel* compoundWithdrawalLabel = nullptr;
    QLineEdit* compoundPrincipalField = nullptr;
    QLineEdit* compoundPeriodsField = nullptr;
    QLineEdit* compoundRateField = nullptr;
    QLineEdit* compoundWithdrawalField = nullptr;
    QFrame* compoundWithdrawFromPanel = nullptr;
    QCheckBox* compoundWithdrawFromBox = nullptr;
    QLineEdit* compoundWithdrawFromField = nullptr;
    QPushButton* compoundCalculateButton = nullptr;
    QLabel* compoundResultsHeading = nullptr;
    OutlineBox* compoundResultsBox = nullptr;
    QLabel* compoundPicture = nullptr;
    QLabel* compoundResultLabel = nullptr;
    QLineEdit* compoundResultField = nullptr;
    OutlineBox* compoundResultOutline = nullptr;
    QCheckBox* compoundTableBox = nullptr;
    QLabel* compoundDisclaimerHeading = nullptr;
    OutlineBox* compoundDisclaimerBox = nullptr;
    QLabel* compoundDisclaimer = nullptr;

    // --- mortgage page mortgagePage
    QLabel* mortgageHeading = nullptr;
    QLabel* mortgageAmountLabel = nullptr;
    QLabel* mortgageExtraLabel = nullptr;
    QLabel* mortgagePaymentLabel = nullptr;
    QLabel* mortgageRateLabel = nullptr;
    QLabel* mortgageTermLabel = nullptr;
    QLineEdit* mortgageAmountField = nullptr;
    QLineEdit* mortgagePaymentField = nullptr;
    QLineEdit* mortgageRateField = nullptr;
    QLineEdit* mortgageExtraField = nullptr;
    QLineEdit* mortgageTermField = nullptr;
    QPushButton* mortgageCalculateButton = nullptr;
    QLabel* mortgageResultsHeading = nullptr;
    QLabel* mortgagePicture = nullptr;
    QLabel* mortgageResultText = nullptr;
    QCheckBox* mortgageTableBox = nullptr;
    QLabel* mortgageTipHeading = nullptr;
    QLabel* mortgageTip = nullptr;

    // --- credit card page creditCardPage
    QLabel* cardHeading = nullptr;
    QLabel* cardBalanceLabel = nullptr;
    QLabel* cardExtraLabel = nullptr;
    QLabel* cardPaymentLabel = nullptr;
    QLabel* cardRateLabel = nullptr;
    OutlineBox* cardRateOutline = nullptr;
    QLineEdit* cardBalanceField = nullptr;
    QLineEdit* cardPaymentField = nullptr;
    QLineEdit* cardRateField = nullptr;
    QLineEdit* cardExtraField = nullptr;
    QPushButton* cardCalculateButton = nullptr;
    QLabel* cardResultsHeading = nullptr;
    QLabel* cardPicture = nullptr;
    QLabel* cardResultText = nullptr;
    QCheckBox* cardTableBox = nullptr;
    QLabel* cardTipHeading = nullptr;
    QLabel* cardTip = nullptr;

    // --- printing and export
    std::unique_ptr<QPrinter> chosenPrinter;  // the printer and settings chosen last
    QString lastExportPath;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Layout built in code, one part at a time.
    void BuildHeader();
    void BuildPageArea();
    void BuildTablePanel();
    void BuildCompoundPage();
    void BuildMortgagePage();
    void BuildCreditCardPage();
    void BuildViewMenu();
    void ConnectHandlers();
    void ListCalculatorPages();
    void InstallDefaultSeams();
    void NameControls();

    // Entry fields: kind and the page's Calculate button.
    enum class FieldKind { Money, Percent, Count };
    QLineEdit* MakeEntryField(QWidget* page, FieldKind kind, const QString& text,
                              const QRect& field, const QRect& box);
    FieldKind KindOf(QObject* field) const;
    QPushButton* CalculateButtonOf(QObject* widget) const;
    double ReadNumberOr(QLineEdit* field, double fallback) const;
    // Writes the program's own text into an entry field, never cut to the
    // length the user may type.
    void SetFieldText(QLineEdit* field, const QString& text);
    // The text a field shows while it is not being edited.
    QString DisplayText(QLineEdit* field) const;

    // Page focus: the page that holds the keyboard focus, and the steps run
    // when the focus crosses a page's boundary.
    void OnFocusChanged(QWidget* old, QWidget* now);
    void EnterPage(const CalculatorPage& row);
    void LeavePage(const CalculatorPage& row);
    // The row of the page that is or holds `widget`; nullptr outside the pages.
    const CalculatorPage* PageRowOf(const QWidget* widget) const;
    QLineEdit* FirstFieldOf(const QWidget* page) const;

    // A run of a calculator on its page's fields, and what it shows.
    void RunCalculatorPage(core::Calculator calculator);
    void ShowRun(const CalculatorPage& row, const core::CalculatorInput& input,
                 const core::CalculatorResult& result, core::CalendarMonth month);
    // Hands the run, its inputs as the page shows them and the grid's table
    // to the chart, or keeps them for when the chart is first opened.
    void ShowRunInChart(const CalculatorPage& row, const core::CalculatorInput& input,
                        const core::CalculatorResult& result, core::CalendarMonth month);
    void SetColumnWidths(const core::ColumnWidths& widths);

    std::array<CalculatorPage, core::kCalculators.size()> pages_;
    // Declared after Region, so that the model, which reads it, goes first.
    std::unique_ptr<ResultTableModel> tableModel_;
    QList<QLineEdit*> entryFields_;
    QLineEdit* editingField_ = nullptr;  // the field showing its edit form
    QWidget* focusPage_ = nullptr;
    QMetaObject::Connection focusConnection_;
    bool shown_ = false;
    std::unique_ptr<AboutBox> ownAboutBox_;
    // The last run, for the chart not yet made, and the table's revision
    // then: a table changed since holds no run the chart can read.
    std::optional<core::ChartRunFacts> chartFacts_;
    std::uint64_t chartRevision_ = 0;
};

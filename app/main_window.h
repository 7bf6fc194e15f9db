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
    void ToggleTabs(QObject* Sender);
    void a1Enter(QObject* Sender);
    void a2Enter(QObject* Sender);
    void a3Enter(QObject* Sender);
    void a1Exit(QObject* Sender);
    void a2Exit(QObject* Sender);

    // --- entry fields (calc_fields.cpp)
    void compound_rKeyPress(QObject* Sender, QChar& Key);
    void ShowEditForm(QLineEdit* field, const QString& unit);
    void ShowDisplayForm(QLineEdit* field, const QString& unit, bool unitAfter, bool wholeNumber);
    void compound_pEnter(QObject* Sender);
    void compound_pExit(QObject* Sender);
    void compound_rEnter(QObject* Sender);
    void compound_rExit(QObject* Sender);
    void compound_nEnter(QObject* Sender);
    void compound_nExit(QObject* Sender);

    // --- calculators (calc_run.cpp; their pages in calc_compound.cpp and calc_loans.cpp)
    void Button1Click(QObject* Sender);
    void CheckBox1Click(QObject* Sender);
    void Button2Click(QObject* Sender);
    void CheckBox2Click(QObject* Sender);
    void Button3Click(QObject* Sender);
    void CheckBox3Click(QObject* Sender);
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
    QLabel* Label4 = nullptr;
    OutlineBox* Shape5 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label11 = nullptr;
    QLineEdit* compound_p = nullptr;
    QLineEdit* compound_n = nullptr;
    QLineEdit* compound_r = nullptr;
    QLineEdit* compound_w = nullptr;
    QFrame* Panel4 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QLineEdit* compound_minw = nullptr;
    QPushButton* Button1 = nullptr;
    QLabel* Label5 = nullptr;
    OutlineBox* Shape6 = nullptr;
    QLabel* fintpic1 = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* compound_result = nullptr;
    OutlineBox* Shape7 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QLabel* Label31 = nullptr;
    OutlineBox* Shape24 = nullptr;
    QLabel* Label21 = nullptr;

    // --- mortgage page mortgagePage
    QLabel* Label14 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* Label19 = nullptr;
    QLabel* Label22 = nullptr;
    QLineEdit* mortgage_p = nullptr;
    QLineEdit* mortgage_min = nullptr;
    QLineEdit* mortgage_r = nullptr;
    QLineEdit* mortgage_a = nullptr;
    QLineEdit* mortgage_n = nullptr;
    QPushButton* Button2 = nullptr;
    QLabel* Label20 = nullptr;
    QLabel* fintpic2 = nullptr;
    QLabel* mortgage_result = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QLabel* Label33 = nullptr;
    QLabel* Label34 = nullptr;

    // --- credit card page creditCardPage
    QLabel* Label25 = nullptr;
    QLabel* Label26 = nullptr;
    QLabel* Label27 = nullptr;
    QLabel* Label28 = nullptr;
    QLabel* Label29 = nullptr;
    OutlineBox* Shape22 = nullptr;
    QLineEdit* creditcard_p = nullptr;
    QLineEdit* creditcard_m = nullptr;
    QLineEdit* creditcard_r = nullptr;
    QLineEdit* creditcard_a = nullptr;
    QPushButton* Button3 = nullptr;
    QLabel* Label30 = nullptr;
    QLabel* fintpic3 = nullptr;
    QLabel* creditcard_result = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* Label32 = nullptr;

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

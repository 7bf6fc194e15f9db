// The "Chart This Table" link of the main window: it opens the "Balance
// Chart" window on the run the table shows, and the window follows every run
// of every page after, as a screen reader reads its totals.
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include "app/compound_page.h"
#include "app/credit_card_page.h"
#include "app/mortgage_page.h"
#include "app/table_panel.h"
#include "chart/balance_chart_view.h"
#include "chart/balance_chart_window.h"
#include "chart/totals_model.h"
#include "tests/window/window_fixture.h"
#include "widgets/glyph_link.h"
#include "widgets/outline_box.h"

namespace {

QString Cell(QTableView* grid, int row, int column) {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    if (!table || !table->tableInterface()) return QStringLiteral("<no table>");
    QAccessibleInterface* cell = table->tableInterface()->cellAt(row, column);
    return cell ? cell->text(QAccessible::Name) : QStringLiteral("<no cell>");
}

QStringList Row(QTableView* grid, int row) {
    QStringList cells;
    for (int column = 0; column < grid->model()->columnCount(); ++column)
        cells << Cell(grid, row, column);
    return cells;
}

// The mortgage page with its table shown, run on the page's own inputs
// ($1000 at 5 % over 12 months, $100 extra).
void ShowMortgageTable(ShownWindow& w) {
    w->MenuItemOf(core::Calculator::Mortgage)->trigger();
    w->Page<MortgagePage>()->tableBox->click();
    QVERIFY(!w->tablePanel->isHidden());
}

// Runs the page of `button` with `field` set to `text`.
void RunWith(QLineEdit* field, const QString& text, QPushButton* button) {
    field->setText(text);
    button->click();
}

BalanceChartWindow* OpenChart(ShownWindow& w) {
    w->tablePanel->chartLink->click();
    BalanceChartWindow* chart = w->ChartWindow();
    if (chart && !QTest::qWaitForWindowExposed(chart)) return nullptr;
    return chart;
}

}  // namespace

class ChartLinkTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    }

    // The worked example, from the click on the link (or its press through the
    // accessibility interface) to the totals a screen reader reads.
    void linkOpensTheChartOfTheRunShown_data() {
        QTest::addColumn<bool>("accessiblePress");
        QTest::newRow("click") << false;
        QTest::newRow("accessible press") << true;
    }

    void linkOpensTheChartOfTheRunShown() {
        QFETCH(bool, accessiblePress);
        ShownWindow w;
        ShowMortgageTable(w);
        // Nothing of the chart is made until it is opened.
        QVERIFY(!w->ChartWindow());
        if (accessiblePress)
            QAccessible::queryAccessibleInterface(w->tablePanel->chartLink)
                ->actionInterface()
                ->doAction(QAccessibleActionInterface::pressAction());
        else
            w->tablePanel->chartLink->click();
        BalanceChartWindow* chart = w->ChartWindow();
        QVERIFY(chart);
        QVERIFY(QTest::qWaitForWindowExposed(chart));
        QCOMPARE(chart->windowTitle(), QStringLiteral("Balance Chart"));
        QVERIFY(chart->isWindow());
        QVERIFY(!chart->isModal());
        QCOMPARE(Row(chart->totalsGrid, 0),
                 (QStringList{"This run", "$1000, 12 months, $100, 5%", "With Monthly Payments",
                              "12", "$1,027.29", "$27.29", ""}));
        QCOMPARE(Row(chart->totalsGrid, 1).mid(2),
                 (QStringList{"With Extra Payments", "6", "$1,013.60", "$13.60", "$13.69"}));
        QVERIFY(chart->chartView->Scene().HasLines());

        // Once more: the same window, raised, not a second one.
        chart->lower();
        w->tablePanel->chartLink->click();
        QCOMPARE(w->ChartWindow(), chart);
        QCOMPARE(w->findChildren<BalanceChartWindow*>().size(), 1);
        QVERIFY(chart->isVisible());
        QVERIFY(w.errors.isEmpty());
    }

    // Every run redraws the open chart, whichever page made it; a table
    // emptied or refused says so instead of drawing.
    void followsEveryRunOfEveryPage() {
        ShownWindow w;
        ShowMortgageTable(w);
        BalanceChartWindow* chart = OpenChart(w);
        QVERIFY(chart);
        QTRY_VERIFY(!chart->chartView->Settling());
        const QImage first = chart->chartView->Picture(1);
        const int reductions = chart->chartView->Scene().Reductions();

        RunWith(w->Page<MortgagePage>()->termField, QStringLiteral("24 months"),
                w->Page<MortgagePage>()->calculateButton);
        QTRY_VERIFY(chart->chartView->Scene().Reductions() > reductions);
        QCOMPARE(chart->chartView->Scene().FullEnd(), 24.0);
        QVERIFY(chart->chartView->Picture(1) != first);
        QCOMPARE(Cell(chart->totalsGrid, 0, 1), QStringLiteral("$1000, 24 months, $100, 5%"));
        QCOMPARE(Cell(chart->totalsGrid, 0, 3), QStringLiteral("24"));

        // A term of one month leaves the table without rows.
        RunWith(w->Page<MortgagePage>()->termField, QStringLiteral("1 month"),
                w->Page<MortgagePage>()->calculateButton);
        QVERIFY(!chart->chartView->Scene().HasLines());
        QVERIFY(chart->chartView->Scene().Content().emptyText.startsWith(
            QStringLiteral("The table is empty")));
        QVERIFY(!chart->pinButton->isEnabled());

        // Another page: leaving the mortgage page runs it once more (its
        // table hidden), then the compound interest table is shown.
        w->MenuItemOf(core::Calculator::CompoundInterest)->trigger();
        w->Page<CompoundPage>()->tableBox->click();
        QVERIFY(!w->tablePanel->isHidden());
        QCOMPARE(chart->totals->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("Final Balance"));
        QCOMPARE(Cell(chart->totalsGrid, 0, 2), QStringLiteral("$1,628.89"));
        QVERIFY(chart->chartView->Scene().HasLines());

        // A refused credit card run: the chart says why.
        w->MenuItemOf(core::Calculator::CreditCard)->trigger();
        w->Page<CreditCardPage>()->tableBox->click();
        RunWith(w->Page<CreditCardPage>()->paymentField, QStringLiteral("$1"),
                w->Page<CreditCardPage>()->calculateButton);
        QVERIFY(!chart->chartView->Scene().HasLines());
        const QString says = chart->chartView->Scene().Content().emptyText;
        QVERIFY2(says.startsWith(QStringLiteral("The table is empty.\n")) &&
                     says.size() > int(sizeof("The table is empty.\n")),
                 qPrintable(says));
        QVERIFY(w.errors.isEmpty());
    }

    // Runs made while the chart is closed are shown when it opens again;
    // the one the window was closed on is not.
    void runsWhileClosedShowWhenOpened() {
        ShownWindow w;
        ShowMortgageTable(w);
        BalanceChartWindow* chart = OpenChart(w);
        QVERIFY(chart);
        chart->close();
        RunWith(w->Page<MortgagePage>()->amountField, QStringLiteral("$2000"),
                w->Page<MortgagePage>()->calculateButton);
        QVERIFY(!chart->isVisible());
        QCOMPARE(OpenChart(w), chart);
        QCOMPARE(Cell(chart->totalsGrid, 0, 1), QStringLiteral("$2000, 12 months, $100, 5%"));
        QCOMPARE(Cell(chart->totalsGrid, 0, 5), QStringLiteral("$54.58"));
    }

    // A run made by Enter in a field still being edited lists that field as
    // it shows once left, its unit included.
    void aFieldBeingEditedIsListedInItsDisplayForm() {
        ShownWindow w;
        ShowMortgageTable(w);
        BalanceChartWindow* chart = OpenChart(w);
        QVERIFY(chart);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
        ShownWindow::Focus(w->Page<MortgagePage>()->amountField);
        QCOMPARE(w->Page<MortgagePage>()->amountField->text(), QStringLiteral("1000"));
        w->Page<MortgagePage>()->amountField->setText(QStringLiteral("2500"));
        QTest::keyClick(w->Page<MortgagePage>()->amountField, Qt::Key_Return);
        QCOMPARE(w->Page<MortgagePage>()->amountField->text(), QStringLiteral("2500"));
        QCOMPARE(Cell(chart->totalsGrid, 0, 1), QStringLiteral("$2500, 12 months, $100, 5%"));
    }

    // Pins keep runs of the main window beside the one shown, and go again
    // with their buttons.
    void pinsAndRemovesRuns() {
        ShownWindow w;
        ShowMortgageTable(w);
        BalanceChartWindow* chart = OpenChart(w);
        QVERIFY(chart);
        chart->pinButton->click();
        RunWith(w->Page<MortgagePage>()->amountField, QStringLiteral("$2000"),
                w->Page<MortgagePage>()->calculateButton);
        QVERIFY(chart->pinButton->isEnabled());
        chart->pinButton->click();
        RunWith(w->Page<MortgagePage>()->amountField, QStringLiteral("$3000"),
                w->Page<MortgagePage>()->calculateButton);
        QCOMPARE(chart->totals->rowCount(), 6);
        QCOMPARE(Cell(chart->totalsGrid, 0, 1), QStringLiteral("$3000, 12 months, $100, 5%"));
        QCOMPARE(Cell(chart->totalsGrid, 2, 0), QStringLiteral("Pin 1"));
        QCOMPARE(Cell(chart->totalsGrid, 2, 1), QStringLiteral("$1000, 12 months, $100, 5%"));
        QCOMPARE(Cell(chart->totalsGrid, 3, 5), QStringLiteral("$13.60"));
        QCOMPARE(Cell(chart->totalsGrid, 4, 0), QStringLiteral("Pin 2"));
        QCOMPARE(chart->chartView->Scene().Content().pins.size(), 2u);

        chart->RemovePinButtons[0]->click();
        QCOMPARE(chart->totals->rowCount(), 4);
        QCOMPARE(Cell(chart->totalsGrid, 2, 1), QStringLiteral("$2000, 12 months, $100, 5%"));
        QCOMPARE(chart->chartView->Scene().Content().pins.size(), 1u);
    }

    // Each page's "Totals and Chart" link: one click from a fresh start to
    // the totals of the page's own run, the table hidden, and its run made
    // first when the table holds another page's run (or none yet).
    void totalsLinkOpensThePagesOwnRun_data() {
        QTest::addColumn<bool>("accessiblePress");
        QTest::newRow("click") << false;
        QTest::newRow("accessible press") << true;
    }

    void totalsLinkOpensThePagesOwnRun() {
        QFETCH(bool, accessiblePress);
        ShownWindow w;
        const auto press = [accessiblePress](GlyphLink* link) {
            if (!accessiblePress) return link->click();
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(link);
            QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Totals and Chart"));
            face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        };
        w->MenuItemOf(core::Calculator::Mortgage)->trigger();
        QCOMPARE(w->Page<MortgagePage>()->resultText->text(),
                 QStringLiteral("Please press the calculate button"));
        press(w->Page<MortgagePage>()->totalsLink);
        BalanceChartWindow* chart = w->ChartWindow();
        QVERIFY(chart);
        QVERIFY(QTest::qWaitForWindowExposed(chart));
        QVERIFY(w->tablePanel->isHidden());
        // The page ran as Calculate runs it, and the chart shows that run.
        QVERIFY(w->Page<MortgagePage>()->resultText->text().endsWith(
            QStringLiteral("6 months quicker.")));
        QCOMPARE(w->Page<MortgagePage>()->paymentField->text(), QStringLiteral("$85.61"));
        QCOMPARE(Row(chart->totalsGrid, 1).mid(2),
                 (QStringList{"With Extra Payments", "6", "$1,013.60", "$13.60", "$13.69"}));

        // The card page has not run: its link runs it rather than show the
        // mortgage's run.
        w->MenuItemOf(core::Calculator::CreditCard)->trigger();
        press(w->Page<CreditCardPage>()->totalsLink);
        QCOMPARE(Cell(chart->totalsGrid, 0, 1), QStringLiteral("$1000, 5%, $10.00, $100"));
        QCOMPARE(Cell(chart->totalsGrid, 0, 3), QStringLiteral("130"));

        // Its own run again: no new run (the table keeps its revision).
        const std::uint64_t revision = w->TableModel().Table().Revision();
        press(w->Page<CreditCardPage>()->totalsLink);
        QCOMPARE(w->TableModel().Table().Revision(), revision);
        QVERIFY(chart->isVisible());
        QCOMPARE(w->findChildren<BalanceChartWindow*>().size(), 1);
        QVERIFY(w.errors.isEmpty());
    }

    // Print and export stay where they were under the grid; the chart link
    // lies on the frame's top line inside the panel, its caption whole, clear
    // of every page's table title and of the grid below it.
    void theChartLinkLeavesTheOtherLinksInPlace() {
        ShownWindow w;
        ShowMortgageTable(w);
        QCOMPARE(w->tablePanel->printLink->pos(), QPoint(67, 360));
        QCOMPARE(w->tablePanel->exportLink->pos(), QPoint(191, 360));
        const QRect chart = w->tablePanel->chartLink->geometry();
        QCOMPARE(w->tablePanel->chartLink->Caption(), QStringLiteral("Chart This Table"));
        QVERIFY(w->tablePanel->chartLink->isVisible());
        QVERIFY(chart.width() >= w->tablePanel->chartLink->sizeHint().width());
        QVERIFY(w->tablePanel->outline->geometry().contains(chart.topRight() + QPoint(0, 6)));
        QVERIFY(chart.bottom() < w->tablePanel->grid->geometry().top());
        for (QAction* page : {w->MenuItemOf(core::Calculator::CompoundInterest),
                              w->MenuItemOf(core::Calculator::Mortgage),
                              w->MenuItemOf(core::Calculator::CreditCard)}) {
            page->trigger();
            QVERIFY2(w->tablePanel->title->geometry().right() < chart.left(),
                     qPrintable(w->tablePanel->title->text()));
        }
        QCOMPARE(w->tablePanel->title->text(), QStringLiteral("Balance Pay Off Table:"));
    }
};

FINTARO_WINDOW_TEST_MAIN(ChartLinkTest)
#include "chart_link_test.moc"

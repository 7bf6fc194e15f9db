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
    w->mortgageMenuItem->trigger();
    w->mortgageTableBox->click();
    QVERIFY(!w->tablePanel->isHidden());
}

// Runs the page of `button` with `field` set to `text`.
void RunWith(QLineEdit* field, const QString& text, QPushButton* button) {
    field->setText(text);
    button->click();
}

BalanceChartWindow* OpenChart(ShownWindow& w) {
    w->chartLink->click();
    BalanceChartWindow* chart = w->BalanceChart;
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
        QVERIFY(!w->BalanceChart);
        if (accessiblePress)
            QAccessible::queryAccessibleInterface(w->chartLink)
                ->actionInterface()
                ->doAction(QAccessibleActionInterface::pressAction());
        else
            w->chartLink->click();
        BalanceChartWindow* chart = w->BalanceChart;
        QVERIFY(chart);
        QVERIFY(QTest::qWaitForWindowExposed(chart));
        QCOMPARE(chart->windowTitle(), QStringLiteral("Balance Chart"));
        QVERIFY(chart->isWindow());
        QVERIFY(!chart->isModal());
        QCOMPARE(Row(chart->TotalsGrid, 0),
                 (QStringList{"This run", "$1000, 12 months, $100, 5%", "With Monthly Payments",
                              "12", "$1,027.29", "$27.29", ""}));
        QCOMPARE(Row(chart->TotalsGrid, 1).mid(2),
                 (QStringList{"With Extra Payments", "6", "$1,013.60", "$13.60", "$13.69"}));
        QVERIFY(chart->Chart->Scene().HasLines());

        // Once more: the same window, raised, not a second one.
        chart->lower();
        w->chartLink->click();
        QCOMPARE(w->BalanceChart, chart);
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
        QTRY_VERIFY(!chart->Chart->Settling());
        const QImage first = chart->Chart->Picture(1);
        const int reductions = chart->Chart->Scene().Reductions();

        RunWith(w->mortgageTermField, QStringLiteral("24 months"), w->mortgageCalculateButton);
        QTRY_VERIFY(chart->Chart->Scene().Reductions() > reductions);
        QCOMPARE(chart->Chart->Scene().FullEnd(), 24.0);
        QVERIFY(chart->Chart->Picture(1) != first);
        QCOMPARE(Cell(chart->TotalsGrid, 0, 1), QStringLiteral("$1000, 24 months, $100, 5%"));
        QCOMPARE(Cell(chart->TotalsGrid, 0, 3), QStringLiteral("24"));

        // A term of one month leaves the table without rows.
        RunWith(w->mortgageTermField, QStringLiteral("1 month"), w->mortgageCalculateButton);
        QVERIFY(!chart->Chart->Scene().HasLines());
        QVERIFY(chart->Chart->Scene().Content().emptyText.startsWith(
            QStringLiteral("The table is empty")));
        QVERIFY(!chart->PinButton->isEnabled());

        // Another page: leaving the mortgage page runs it once more (its
        // table hidden), then the compound interest table is shown.
        w->compoundMenuItem->trigger();
        w->compoundTableBox->click();
        QVERIFY(!w->tablePanel->isHidden());
        QCOMPARE(chart->Totals->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("Final Balance"));
        QCOMPARE(Cell(chart->TotalsGrid, 0, 2), QStringLiteral("$1,628.89"));
        QVERIFY(chart->Chart->Scene().HasLines());

        // A refused credit card run: the chart says why.
        w->creditCardMenuItem->trigger();
        w->cardTableBox->click();
        RunWith(w->cardPaymentField, QStringLiteral("$1"), w->cardCalculateButton);
        QVERIFY(!chart->Chart->Scene().HasLines());
        const QString says = chart->Chart->Scene().Content().emptyText;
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
        RunWith(w->mortgageAmountField, QStringLiteral("$2000"), w->mortgageCalculateButton);
        QVERIFY(!chart->isVisible());
        QCOMPARE(OpenChart(w), chart);
        QCOMPARE(Cell(chart->TotalsGrid, 0, 1), QStringLiteral("$2000, 12 months, $100, 5%"));
        QCOMPARE(Cell(chart->TotalsGrid, 0, 5), QStringLiteral("$54.58"));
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
        ShownWindow::Focus(w->mortgageAmountField);
        QCOMPARE(w->mortgageAmountField->text(), QStringLiteral("1000"));
        w->mortgageAmountField->setText(QStringLiteral("2500"));
        QTest::keyClick(w->mortgageAmountField, Qt::Key_Return);
        QCOMPARE(w->mortgageAmountField->text(), QStringLiteral("2500"));
        QCOMPARE(Cell(chart->TotalsGrid, 0, 1), QStringLiteral("$2500, 12 months, $100, 5%"));
    }

    // Pins keep runs of the main window beside the one shown, and go again
    // with their buttons.
    void pinsAndRemovesRuns() {
        ShownWindow w;
        ShowMortgageTable(w);
        BalanceChartWindow* chart = OpenChart(w);
        QVERIFY(chart);
        chart->PinButton->click();
        RunWith(w->mortgageAmountField, QStringLiteral("$2000"), w->mortgageCalculateButton);
        QVERIFY(chart->PinButton->isEnabled());
        chart->PinButton->click();
        RunWith(w->mortgageAmountField, QStringLiteral("$3000"), w->mortgageCalculateButton);
        QCOMPARE(chart->Totals->rowCount(), 6);
        QCOMPARE(Cell(chart->TotalsGrid, 0, 1), QStringLiteral("$3000, 12 months, $100, 5%"));
        QCOMPARE(Cell(chart->TotalsGrid, 2, 0), QStringLiteral("Pin 1"));
        QCOMPARE(Cell(chart->TotalsGrid, 2, 1), QStringLiteral("$1000, 12 months, $100, 5%"));
        QCOMPARE(Cell(chart->TotalsGrid, 3, 5), QStringLiteral("$13.60"));
        QCOMPARE(Cell(chart->TotalsGrid, 4, 0), QStringLiteral("Pin 2"));
        QCOMPARE(chart->Chart->Scene().Content().pins.size(), 2u);

        chart->RemovePinButtons[0]->click();
        QCOMPARE(chart->Totals->rowCount(), 4);
        QCOMPARE(Cell(chart->TotalsGrid, 2, 1), QStringLiteral("$2000, 12 months, $100, 5%"));
        QCOMPARE(chart->Chart->Scene().Content().pins.size(), 1u);
    }

    // Print and export stay where they were under the grid; the chart link
    // lies on the frame's top line inside the panel, its caption whole, clear
    // of every page's table title and of the grid below it.
    void theChartLinkLeavesTheOtherLinksInPlace() {
        ShownWindow w;
        ShowMortgageTable(w);
        QCOMPARE(w->printLink->pos(), QPoint(67, 360));
        QCOMPARE(w->exportLink->pos(), QPoint(191, 360));
        const QRect chart = w->chartLink->geometry();
        QCOMPARE(w->chartLink->Caption(), QStringLiteral("Chart This Table"));
        QVERIFY(w->chartLink->isVisible());
        QVERIFY(chart.width() >= w->chartLink->sizeHint().width());
        QVERIFY(w->tableOutline->geometry().contains(chart.topRight() + QPoint(0, 6)));
        QVERIFY(chart.bottom() < w->resultGrid->geometry().top());
        for (QAction* page : {w->compoundMenuItem, w->mortgageMenuItem, w->creditCardMenuItem}) {
            page->trigger();
            QVERIFY2(w->tableTitle->geometry().right() < chart.left(),
                     qPrintable(w->tableTitle->text()));
        }
        QCOMPARE(w->tableTitle->text(), QStringLiteral("Balance Pay Off Table:"));
    }
};

FINTARO_WINDOW_TEST_MAIN(ChartLinkTest)
#include "chart_link_test.moc"

// The "Balance Chart" window: its totals as a screen reader reads them, pins,
// following the runs, the empty state, the picture, zoom and the read-out.
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <signal.h>
#include <sys/resource.h>

#include <QAccessible>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "app/application.h"
#include "chart/balance_chart_view.h"
#include "chart/chart_style.h"
#include "chart/totals_model.h"
#include "chart_fixture.h"
#include "skin/skinned_frame.h"

QString AccessibleCell(QTableView* grid, int row, int column) {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    if (!table || !table->tableInterface()) return QStringLiteral("<no table>");
    QAccessibleInterface* cell = table->tableInterface()->cellAt(row, column);
    return cell ? cell->text(QAccessible::Name) : QStringLiteral("<no cell>");
}

namespace {

QStringList AccessibleRow(QTableView* grid, int row) {
    QStringList cells;
    for (int column = 0; column < grid->model()->columnCount(); ++column)
        cells << AccessibleCell(grid, row, column);
    return cells;
}

QStringList AccessibleHeader(QTableView* grid, QAccessible::Role role = QAccessible::ColumnHeader) {
    // The table's children that are column (or row) headers, in their order.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    QStringList titles;
    for (int i = 0; i < table->childCount() && i < 64; ++i) {
        QAccessibleInterface* child = table->child(i);
        if (child && child->role() == role) titles << child->text(QAccessible::Name);
    }
    return titles;
}

// The share of the columns of `area` in which some pixel has `colour`, give
// or take what smoothing mixes in.
double ColumnsShowing(const QImage& picture, const QRect& area, const QColor& colour) {
    int showing = 0;
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const QColor c = picture.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                    std::abs(c.blue() - colour.blue()) <=
                40) {
                ++showing;
                break;
            }
        }
    }
    return area.width() > 0 ? double(showing) / area.width() : 0;
}

}  // namespace

class BalanceChartTest : public QObject {
    Q_OBJECT

    std::unique_ptr<BalanceChartWindow> window;
    core::ResultTable table;
    QStringList errors;

    void Open() {
        window->OpenOrRaise();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

private slots:
    void initTestCase() {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    }

    void init() {
        table = core::ResultTable{};
        window = std::make_unique<BalanceChartWindow>();
        window->SetRegion(core::RegionalSettings{});
        errors.clear();
        window->desktop.showError = [this](const QString& title, const QString& text) {
            errors << title + QStringLiteral(": ") + text;
        };
        window->desktop.askPicturePath = [](const QString&) { return QString(); };
    }

    void cleanup() { window.reset(); }

    // The glyph of the link that opens the window, at 1x and 2x.
    void chartGlyphAtBothScales() {
        const QImage one(QStringLiteral(":/art/glyph_chart.png"));
        const QImage two(QStringLiteral(":/art/glyph_chart@2x.png"));
        QCOMPARE(one.size(), QSize(16, 16));
        QCOMPARE(two.size(), QSize(32, 32));
    }

    void windowIsTheSkinnedBalanceChart() {
        Open();
        QCOMPARE(window->windowTitle(), QStringLiteral("Balance Chart"));
        QCOMPARE(window->skinnedFrame->caption(), QStringLiteral("Balance Chart"));
        QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(!window->isModal());
    }

    // The worked example of the totals, read through the accessibility
    // interface as a screen reader reads it.
    void totalsReadThroughAccessibility() {
        window->ShowRun(ChartRuns::Mortgage(table), table);
        Open();
        QCOMPARE(AccessibleHeader(window->totalsGrid),
                 (QStringList{"Run", "Inputs", "Balance", "Months to Pay Off", "Total Paid",
                              "Total Interest", "Interest Saved"}));
        QCOMPARE(AccessibleRow(window->totalsGrid, 0),
                 (QStringList{"This run", "$1000, 5%, 12 months, $100", "With Monthly Payments",
                              "12", "$1,027.29", "$27.29", ""}));
        QCOMPARE(AccessibleRow(window->totalsGrid, 1).mid(2),
                 (QStringList{"With Extra Payments", "6", "$1,013.60", "$13.60", "$13.69"}));
        // Each row named for a screen reader by its run and its balance.
        QCOMPARE(AccessibleHeader(window->totalsGrid, QAccessible::RowHeader),
                 (QStringList{"This run, With Monthly Payments", "This run, With Extra Payments"}));
        // The run's name and inputs cover both of its rows.
        QCOMPARE(window->totalsGrid->rowSpan(0, 0), 2);
        QCOMPARE(window->totalsGrid->rowSpan(0, 1), 2);
    }

    void compoundTotals() {
        window->ShowRun(ChartRuns::Compound(table, {1000, 5, 10, 200, 1500, true}), table);
        Open();
        QCOMPARE(AccessibleHeader(window->totalsGrid),
                 (QStringList{"Run", "Inputs", "Final Balance", "Total Interest Earned",
                              "Total Withdrawn"}));
        QCOMPARE(AccessibleRow(window->totalsGrid, 0),
                 (QStringList{"This run", "$1000, 5", "$1,410.51", "$610.51", "$200.00"}));
    }

    void pinsAndRemovesRuns() {
        Open();
        const auto run = [this](double amount) {
            window->ShowRun(ChartRuns::Mortgage(table, {amount, 5, 12, 100}), table);
        };
        const auto removeButtonsShown = [this] {
            QList<bool> shown;
            for (QPushButton* button : window->RemovePinButtons) shown << button->isVisible();
            return shown;
        };
        QCOMPARE(removeButtonsShown(), (QList<bool>{false, false, false}));
        for (double amount : {1000.0, 2000.0, 3000.0}) {
            run(amount);
            QVERIFY(window->pinButton->isEnabled());
            window->pinButton->click();
            // The run just pinned cannot be pinned twice.
            QVERIFY(!window->pinButton->isEnabled());
        }
        QCOMPARE(removeButtonsShown(), (QList<bool>{true, true, true}));
        run(4000);
        QVERIFY(!window->pinButton->isEnabled());
        QVERIFY(window->pinButton->toolTip().contains(QStringLiteral("At most three")));
        // This run's two rows, then two for each pin, named with its inputs.
        QCOMPARE(window->totals->rowCount(), 8);
        QCOMPARE(AccessibleCell(window->totalsGrid, 4, 0), QStringLiteral("Pin 2"));
        QCOMPARE(AccessibleCell(window->totalsGrid, 4, 1),
                 QStringLiteral("$2000, 5%, 12 months, $100"));
        QCOMPARE(window->chartView->Scene().Content().pins.size(), 3u);

        window->RemovePinButtons[1]->click();
        QCOMPARE(removeButtonsShown(), (QList<bool>{true, false, true}));
        QCOMPARE(window->totals->rowCount(), 6);
        QCOMPARE(AccessibleCell(window->totalsGrid, 4, 0), QStringLiteral("Pin 3"));
        QCOMPARE(window->chartView->Scene().Content().pins.size(), 2u);
        QVERIFY(window->pinButton->isEnabled());
        window->pinButton->click();  // takes the free place
        QCOMPARE(AccessibleCell(window->totalsGrid, 4, 0), QStringLiteral("Pin 2"));
        QCOMPARE(AccessibleCell(window->totalsGrid, 4, 1),
                 QStringLiteral("$4000, 5%, 12 months, $100"));

        // Another calculator's run shows its own pins: none yet. Back on
        // the mortgage, its pins are there again.
        window->ShowRun(ChartRuns::Compound(table, {1000, 10, 5, 0, 0, false}), table);
        QCOMPARE(removeButtonsShown(), (QList<bool>{false, false, false}));
        QCOMPARE(window->totals->rowCount(), 1);
        run(1000);
        QCOMPARE(removeButtonsShown(), (QList<bool>{true, true, true}));
        QCOMPARE(window->chartView->Scene().Content().pins.size(), 3u);
    }

    void followsEveryRun() {
        window->ShowRun(ChartRuns::Mortgage(table), table);
        Open();
        QTRY_VERIFY(!window->chartView->Settling());
        const QImage first = window->chartView->Picture(1);
        const int reductions = window->chartView->Scene().Reductions();
        window->ShowRun(ChartRuns::Mortgage(table, {1000, 9, 24, 50}), table);
        QTRY_VERIFY(window->chartView->Scene().Reductions() > reductions);
        QCOMPARE(window->chartView->Scene().FullEnd(), 24.0);
        QVERIFY(window->chartView->Picture(1) != first);
        QCOMPARE(AccessibleCell(window->totalsGrid, 0, 3), QStringLiteral("24"));
    }

    // The lines are reduced once as the window opens and once a run while it
    // is open (beside the totals, before the paint), never again by a paint.
    void linesReducedOnceAnOpeningAndOnceARun() {
        window->ShowRun(ChartRuns::Mortgage(table, {200000, 6, 360, 100}), table);
        QCOMPARE(window->chartView->Scene().Reductions(), 0);
        Open();
        QCOMPARE(window->chartView->Scene().Reductions(), 1);
        QCOMPARE(AccessibleCell(window->totalsGrid, 0, 3), QStringLiteral("360"));
        window->ShowRun(ChartRuns::Mortgage(table, {1000, 9, 24, 50}), table);
        QCOMPARE(window->chartView->Scene().Reductions(), 2);
        QCOMPARE(AccessibleCell(window->totalsGrid, 0, 3), QStringLiteral("24"));
        window->chartView->repaint();
        // Past the wait for a settled size, and the paint it asks for.
        QTRY_VERIFY(!window->chartView->Settling());
        QCoreApplication::processEvents();
        QCOMPARE(window->chartView->Scene().Reductions(), 2);
    }

    // A resize repaints at once with the lines as they were reduced, and
    // reduces them again for the new width once the size has settled.
    void resizeRedrawsAtOnceThenReducesAgain() {
        window->ShowRun(ChartRuns::Mortgage(table, {200000, 6, 360, 100}), table);
        Open();
        QTRY_VERIFY(window->chartView->Scene().Exact());
        QTRY_VERIFY(!window->chartView->Settling());
        QCoreApplication::processEvents();
        const int reductions = window->chartView->Scene().Reductions();
        window->resize(window->size() - QSize(40, 0));
        window->chartView->repaint();
        QCOMPARE(window->chartView->Scene().Reductions(), reductions);
        QVERIFY(!window->chartView->Scene().Exact());
        QTRY_VERIFY(window->chartView->Scene().Exact());
        QCOMPARE(window->chartView->Scene().Reductions(), reductions + 1);
    }

    void equalLinesBothShow_data() {
        QTest::addColumn<qint64>("term");
        QTest::addColumn<bool>("pinned");
        QTest::newRow("30 years") << qint64(360) << false;
        // More months than pixel columns: the lines are filled column by column.
        QTest::newRow("the longest term") << qint64(1048575) << false;
        QTest::newRow("pinned, 30 years") << qint64(360) << true;
        QTest::newRow("pinned, 5000 months") << qint64(5000) << true;
    }

    // Without an extra payment a loan's two balances are the same month by
    // month: both lines still show, each in its own colour, along the plot.
    void equalLinesBothShow() {
        QFETCH(qint64, term);
        QFETCH(bool, pinned);
        window->ShowRun(ChartRuns::Mortgage(table, {200000, 6, term, 0}), table);
        Open();
        QList<QPen> pens{chart_style::RunPen(0), chart_style::RunPen(1)};
        if (pinned) {
            // Once its totals, worked out beside the window, are in.
            QTRY_VERIFY(window->pinButton->isEnabled());
            QVERIFY(window->PinThisRun());
            // A run far below the pin, sharing none of its pixels.
            window->ShowRun(ChartRuns::Mortgage(table, {1000, 6, 12, 0}), table);
            pens = {chart_style::PinPen(0, 0), chart_style::PinPen(0, 1)};
        }
        QTRY_VERIFY(!window->chartView->Settling());
        const QImage picture = window->chartView->Picture(1);
        const QRect plot =
            window->chartView->Scene().PlotRect().toAlignedRect().adjusted(2, 0, -2, 0);
        for (const QPen& pen : pens) {
            const double share = ColumnsShowing(picture, plot, pen.color());
            QVERIFY2(
                share > 0.2,
                qPrintable(
                    QStringLiteral("%1 in %2 of the columns").arg(pen.color().name()).arg(share)));
        }
    }

    // A pinned what-if of the loan shown, with another extra payment: its
    // line with monthly payments is the run's, and both show.
    void aPinOnTheRunsLineShowsWithIt() {
        window->ShowRun(ChartRuns::Mortgage(table, {200000, 6, 360, 200}), table);
        Open();
        QTRY_VERIFY(window->pinButton->isEnabled());
        QVERIFY(window->PinThisRun());
        window->ShowRun(ChartRuns::Mortgage(table, {200000, 6, 360, 100}), table);
        QTRY_VERIFY(!window->chartView->Settling());
        const QImage picture = window->chartView->Picture(1);
        const QRect plot =
            window->chartView->Scene().PlotRect().toAlignedRect().adjusted(2, 0, -2, 0);
        for (const QPen& pen : {chart_style::RunPen(0), chart_style::PinPen(0, 0)}) {
            const double share = ColumnsShowing(picture, plot, pen.color());
            QVERIFY2(
                share > 0.2,
                qPrintable(
                    QStringLiteral("%1 in %2 of the columns").arg(pen.color().name()).arg(share)));
        }
    }

    void emptyTableSaysSoInsteadOfDrawing_data() {
        QTest::addColumn<int>("how");
        QTest::addColumn<QString>("says");
        QTest::newRow("emptied") << 0 << "The table is empty.";
        QTest::newRow("refused") << 1
                                 << "The table is empty.\nThe minimum payment cannot be this low "
                                    "of this credit card balance";
        QTest::newRow("no periods") << 2 << "The table is empty.";
        QTest::newRow("changed without a word")
            << 3 << "The table is empty.\nThe table has changed since this run: calculate again.";
    }

    void emptyTableSaysSoInsteadOfDrawing() {
        QFETCH(int, how);
        QFETCH(QString, says);
        window->ShowRun(ChartRuns::Mortgage(table), table);
        Open();
        QVERIFY(window->chartView->Scene().HasLines());
        if (how == 0) window->ShowEmpty();
        if (how == 1) window->ShowRun(ChartRuns::CreditCard(table, {1000, 24, 10, 100}), table);
        if (how == 2) window->ShowRun(ChartRuns::Compound(table, {1000, 0, 5, 0, 0, false}), table);
        if (how == 3) {
            // A table that changes and is not followed by ShowRun is not read.
            window->hide();
            window->ShowRun(ChartRuns::Mortgage(table), table);
            ChartRuns::Mortgage(table, {5000, 5, 600, 0});
            Open();
        }
        QVERIFY(!window->chartView->Scene().HasLines());
        QCOMPARE(window->chartView->Scene().Content().emptyText, says);
        QVERIFY(!window->saveButton->isEnabled());
        QVERIFY(!window->pinButton->isEnabled());
        // Nothing is drawn: one colour all over.
        const QImage picture = window->chartView->Picture(1);
        const QImage corner = picture.copy(0, 0, 40, 40);
        QCOMPARE(corner.pixelColor(0, 0), QColor(Qt::white));
        QCOMPARE(corner.pixelColor(39, 39), QColor(Qt::white));
    }

    // A table changed behind the chart's back is never read: with pins
    // shown, the run's own lines and read-out go, the pins stay.
    void aTableChangedUnannouncedIsNotRead() {
        window->ShowRun(ChartRuns::Mortgage(table), table);
        Open();
        QVERIFY(window->PinThisRun());
        window->ShowRun(ChartRuns::Mortgage(table, {2000, 5, 12, 100}), table);
        window->chartView->repaint();
        QCOMPARE(window->chartView->Scene().PointsDrawn() > 0, true);
        const std::size_t withRun = window->chartView->Scene().PointsDrawn();
        table = core::ResultTable{};  // gone, as far as the chart can tell
        table.SetRowCount(3);
        window->chartView->repaint();
        QVERIFY(window->chartView->Scene().PointsDrawn() < withRun);
        window->chartView->ReadOutAt(3);
        QVERIFY(!window->chartView->CurrentReadOut().valid);
    }

    void runsWhileClosedAreTakenWhenOpened() {
        window->ShowRun(ChartRuns::Mortgage(table), table);
        // Nothing worked out while the window is closed.
        QCOMPARE(window->totals->rowCount(), 1);
        QCOMPARE(AccessibleCell(window->totalsGrid, 0, 2), QStringLiteral("The table is empty"));
        Open();
        QCOMPARE(window->totals->rowCount(), 2);
        QCOMPARE(AccessibleCell(window->totalsGrid, 1, 6), QStringLiteral("$13.69"));
    }

    void readOutOfTheMonthUnderThePointer() {
        window->ShowRun(ChartRuns::Mortgage(table), table);
        Open();
        window->chartView->ReadOutAt(5.3);
        const ChartScene::ReadOut& readOut = window->chartView->CurrentReadOut();
        QVERIFY(readOut.valid);
        QCOMPARE(readOut.heading, QStringLiteral("05/2027"));
        QCOMPARE(readOut.lines.at(1), QStringLiteral("With Extra Payments: $85.20"));
        QVERIFY(window->chartView->accessibleDescription().startsWith(QStringLiteral("05/2027: ")));
        // The pointer over the plot's right end reads the last month.
        const QRectF plot = window->chartView->Scene().PlotRect();
        QTest::mouseMove(window->chartView,
                         QPoint(qRound(plot.right()) - 1, qRound(plot.center().y())));
        QTRY_COMPARE(window->chartView->CurrentReadOut().heading, QStringLiteral("12/2027"));
        QCOMPARE(window->chartView->CurrentReadOut().lines,
                 (QStringList{"With Monthly Payments: $0.00", "With Extra Payments: $0.00"}));
        // A compound interest period with a withdrawal reads both its rows.
        window->ShowRun(ChartRuns::Compound(table, {1000, 5, 10, 200, 1500, true}), table);
        window->chartView->ReadOutAt(5);
        QCOMPARE(window->chartView->CurrentReadOut().heading, QStringLiteral("Period 05"));
        QCOMPARE(window->chartView->CurrentReadOut().lines,
                 QStringList{"Account Balance: $1,610.51, then $1,410.51"});
        window->chartView->ReadOutAt(0);
        QCOMPARE(window->chartView->CurrentReadOut().heading, QStringLiteral("Start"));
    }

    void zoomByWheelDragAndKeysResetByDoubleClick() {
        window->ShowRun(ChartRuns::Mortgage(table, {200000, 6, 360, 100}), table);
        Open();
        BalanceChartView* chart = window->chartView;
        const ChartScene& scene = chart->Scene();
        QCOMPARE(scene.ViewEnd(), 360.0);
        const QRectF plot = scene.PlotRect();
        const QPointF middle = plot.center();
        QWheelEvent wheel(middle, chart->mapToGlobal(middle), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(chart, &wheel);
        QVERIFY(scene.ViewEnd() - scene.ViewStart() < 300);
        QVERIFY(scene.Zoomed());
        QTest::mouseDClick(chart, Qt::LeftButton, {}, middle.toPoint());
        QVERIFY(!scene.Zoomed());

        // A dragged range: from a quarter to half of the plot's width.
        const int y = qRound(middle.y());
        const int from = qRound(plot.left() + plot.width() / 4);
        const int to = qRound(plot.left() + plot.width() / 2);
        QTest::mousePress(chart, Qt::LeftButton, {}, QPoint(from, y));
        QTest::mouseMove(chart, QPoint(to, y));
        QTest::mouseRelease(chart, Qt::LeftButton, {}, QPoint(to, y));
        QVERIFY(qAbs(scene.ViewStart() - 90) < 2);
        QVERIFY(qAbs(scene.ViewEnd() - 180) < 2);

        chart->setFocus();
        QTest::keyClick(chart, Qt::Key_0);
        QVERIFY(!scene.Zoomed());
        QTest::keyClick(chart, Qt::Key_Home);
        QTest::keyClick(chart, Qt::Key_Right);
        QTest::keyClick(chart, Qt::Key_Right);
        QCOMPARE(chart->CurrentReadOut().x, 2.0);
        QTest::keyClick(chart, Qt::Key_Plus);
        QVERIFY(scene.Zoomed());
        QTest::keyClick(chart, Qt::Key_End);
        QCOMPARE(chart->CurrentReadOut().x, 360.0);
        QCOMPARE(scene.ViewEnd(), 360.0);
    }

    void savesThePictureOrSaysWhyNot() {
        QTemporaryDir dir;
        window->ShowRun(ChartRuns::Mortgage(table), table);
        Open();
        const QString path = dir.filePath(QStringLiteral("chart.png"));
        window->desktop.askPicturePath = [&path](const QString&) { return path; };
        window->saveButton->click();
        QVERIFY(errors.isEmpty());
        const QImage saved(path);
        QCOMPARE(saved.size(), window->chartView->size() * window->devicePixelRatio());
        QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
                 window->chartView->Picture(window->devicePixelRatio())
                     .convertToFormat(QImage::Format_RGB32));

        // A folder in the way: said in the export's words, nothing left behind.
        const QString folder = dir.filePath(QStringLiteral("folder.png"));
        QVERIFY(QDir().mkdir(folder));
        window->desktop.askPicturePath = [&folder](const QString&) { return folder; };
        window->saveButton->click();
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().startsWith(
                     QStringLiteral("Save Picture: The picture could not be saved to %1.\n")
                         .arg(folder)),
                 qPrintable(errors.first()));
        QVERIFY(errors.first().section(QLatin1Char('\n'), 1).size() > 0);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"chart.png"});

        // A write that fails part way (a file size limit of 1 KB): said,
        // and the file there before keeps its content.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old content");
        old.close();
        rlimit unlimited{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &unlimited) == 0);
        const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
        rlimit limited = unlimited;
        limited.rlim_cur = 1024;
        QVERIFY(setrlimit(RLIMIT_FSIZE, &limited) == 0);
        window->desktop.askPicturePath = [&path](const QString&) { return path; };
        window->saveButton->click();
        setrlimit(RLIMIT_FSIZE, &unlimited);
        signal(SIGXFSZ, oldHandler);
        QCOMPARE(errors.size(), 2);
        QVERIFY2(errors.last().endsWith(QStringLiteral("File too large")),
                 qPrintable(errors.last()));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old content"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"chart.png"});

        // A cancelled dialog writes nothing and says nothing.
        window->desktop.askPicturePath = [](const QString&) { return QString(); };
        window->saveButton->click();
        QCOMPARE(errors.size(), 2);
    }

    // The window keeps its own light colours under a dark desktop theme.
    void ownLightPaletteUnderADarkTheme() {
        const QPalette saved = QApplication::palette();
        QPalette dark(QColor(45, 45, 48), QColor(30, 30, 30));
        dark.setColor(QPalette::WindowText, Qt::white);
        dark.setColor(QPalette::Text, Qt::white);
        dark.setColor(QPalette::Base, QColor(20, 20, 20));
        QApplication::setPalette(dark);
        window = std::make_unique<BalanceChartWindow>();
        window->ShowRun(ChartRuns::Mortgage(table), table);
        Open();
        QCOMPARE(window->palette().color(QPalette::Window), QColor(239, 239, 239));
        QCOMPARE(window->totalsGrid->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(window->totalsGrid->palette().color(QPalette::Text), QColor(Qt::black));
        QCOMPARE(window->chartView->Picture(1).pixelColor(2, 2), QColor(Qt::white));
        QApplication::setPalette(saved);
    }
};

int main(int argc, char** argv) {
    Application app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    BalanceChartTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "balance_chart_test.moc"

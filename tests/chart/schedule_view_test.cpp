// The Schedule tab of the "Balance Chart" window: reached by the keyboard,
// read by a screen reader cell by cell with its column title, its totals
// row equal to the totals below, the largest run scrolled to its end, and
// its export to CSV with the table export's failure handling.
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <signal.h>
#include <sys/resource.h>

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "app/application.h"
#include "chart/balance_chart_view.h"
#include "chart/schedule_model.h"
#include "chart/totals_model.h"
#include "chart_fixture.h"
#include "core/schedule_export.h"
#include "tests/window/url_recorder.h"

QString AccessibleCell(QTableView* grid, int row, int column) {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    if (!table || !table->tableInterface()) return QStringLiteral("<no table>");
    QAccessibleInterface* cell = table->tableInterface()->cellAt(row, column);
    return cell ? cell->text(QAccessible::Name) : QStringLiteral("<no cell>");
}

namespace {

// The column title a screen reader says with a cell.
QString AccessibleColumnTitle(QTableView* grid, int row, int column) {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    QAccessibleInterface* cell = table->tableInterface()->cellAt(row, column);
    if (!cell || !cell->tableCellInterface()) return QStringLiteral("<no cell>");
    // The title of the cell's column, as the table gives it to a screen
    // reader (its column description).
    return table->tableInterface()->columnDescription(cell->tableCellInterface()->columnIndex());
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

}  // namespace

class ScheduleViewTest : public QObject {
    Q_OBJECT

    std::unique_ptr<BalanceChartWindow> window;
    core::ResultTable table;
    QStringList errors;

    void Open() {
        window->OpenOrRaise();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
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
    }

    void cleanup() { window.reset(); }

    // The worked example of the mortgage page, from the keyboard alone.
    void loanScheduleByKeyboardAndScreenReader() {
        window->ShowRun(ChartRuns::Mortgage(table), table);
        Open();
        QCOMPARE(window->views->currentWidget(), window->chartView);
        // Alt+D: the Schedule tab.
        QTest::keyClick(window.get(), Qt::Key_D, Qt::AltModifier);
        QTRY_COMPARE(window->views->currentWidget(), window->schedulePage);
        QVERIFY(window->plainScheduleButton->isVisible());
        QCOMPARE(window->plainScheduleButton->text(), QStringLiteral("With Monthly Payments"));
        QCOMPARE(window->extraScheduleButton->text(), QStringLiteral("With Extra Payments"));
        QVERIFY(window->scheduleNote->isHidden());

        // Twelve months and the totals row, each cell said with its title.
        QCOMPARE(window->schedule->rowCount(), 13);
        QCOMPARE(AccessibleCell(window->scheduleGrid, 0, 4), QStringLiteral("$4.17"));
        QCOMPARE(AccessibleColumnTitle(window->scheduleGrid, 0, 4), QStringLiteral("Interest"));
        QCOMPARE(AccessibleColumnTitle(window->scheduleGrid, 12, 2), QStringLiteral("Payment"));
        QCOMPARE(AccessibleCell(window->scheduleGrid, 12, 0), QStringLiteral("Total"));
        // The sums are the totals below, as they are read there.
        QCOMPARE(AccessibleCell(window->scheduleGrid, 12, 4),
                 AccessibleCell(window->totalsGrid, 0, 5));
        QCOMPARE(AccessibleCell(window->scheduleGrid, 11, 0),
                 AccessibleCell(window->totalsGrid, 0, 3));
        // The totals are read with their titles too.
        QCOMPARE(AccessibleColumnTitle(window->totalsGrid, 0, 5), QStringLiteral("Total Interest"));

        // The other way of paying, chosen from the keyboard.
        window->plainScheduleButton->setFocus();
        QTest::keyClick(window->plainScheduleButton, Qt::Key_Right);
        QVERIFY(window->extraScheduleButton->isChecked());
        QCOMPARE(window->schedule->rowCount(), 7);
        QCOMPARE(AccessibleCell(window->scheduleGrid, 6, 4),
                 AccessibleCell(window->totalsGrid, 1, 5));
        QCOMPARE(AccessibleCell(window->scheduleGrid, 0, 3), QStringLiteral("$100.00"));

        // A new run while the tab is shown: its schedule at once.
        window->ShowRun(ChartRuns::Mortgage(table, {1000, 5, 24, 100}), table);
        QCOMPARE(window->schedule->rowCount(), 9);
        QCOMPARE(AccessibleCell(window->scheduleGrid, 7, 0),
                 AccessibleCell(window->totalsGrid, 1, 3));
        // Ctrl+Tab back to the chart.
        window->scheduleGrid->setFocus();
        QTest::keyClick(window->scheduleGrid, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(window->views->currentWidget(), window->chartView);
        QVERIFY(errors.isEmpty());
    }

    void compoundScheduleHasNoSwitch() {
        window->ShowRun(ChartRuns::Compound(table, {1000, 5, 10, 200, 1500, true}), table);
        Open();
        window->views->setCurrentWidget(window->schedulePage);
        QVERIFY(window->plainScheduleButton->isHidden());
        QCOMPARE(window->schedule->rowCount(), 6);
        QCOMPARE(AccessibleColumnTitle(window->scheduleGrid, 4, 2), QStringLiteral("Withdrawn"));
        QCOMPARE(AccessibleCell(window->scheduleGrid, 4, 2), QStringLiteral("$200.00"));
        QCOMPARE(AccessibleCell(window->scheduleGrid, 5, 1),
                 AccessibleCell(window->totalsGrid, 0, 3));
        QCOMPARE(AccessibleCell(window->scheduleGrid, 5, 2),
                 AccessibleCell(window->totalsGrid, 0, 4));
    }

    // In a window at its least size every amount shows whole: a column is
    // as wide as its widest text (a loan's first balance, a growing
    // balance's last, the totals), and the grid scrolls across instead.
    void everyAmountFitsItsColumn_data() {
        QTest::addColumn<int>("calculator");
        QTest::addRow("mortgage") << int(core::Calculator::Mortgage);
        QTest::addRow("compound interest") << int(core::Calculator::CompoundInterest);
    }

    void everyAmountFitsItsColumn() {
        QFETCH(int, calculator);
        window->SetRegion(core::RegionalSettings::FromLocaleName("de_DE.UTF-8"));
        window->ShowRun(calculator == int(core::Calculator::Mortgage)
                            ? ChartRuns::Mortgage(table, {320000, 6.25, 360, 250})
                            : ChartRuns::Compound(table, {100000, 8, 60, 0, 0, false}),
                        table);
        Open();
        window->resize(window->minimumSize());
        window->views->setCurrentWidget(window->schedulePage);
        QTableView* grid = window->scheduleGrid;
        const int rows = window->schedule->rowCount();
        QVERIFY(rows > 2);
        // The room a cell's text has: its width less the text margins.
        const int margins =
            2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
        for (const int row : {0, rows - 2, rows - 1}) {
            for (int column = 0; column < window->schedule->columnCount(); ++column) {
                const QModelIndex cell = window->schedule->index(row, column);
                const QVariant font = cell.data(Qt::FontRole);
                const QFontMetrics metrics(
                    font.isValid() ? font.value<QFont>().resolve(grid->font()) : grid->font());
                const QString text = cell.data().toString();
                QVERIFY2(metrics.horizontalAdvance(text) + margins <= grid->columnWidth(column),
                         qPrintable(QStringLiteral("row %1, column %2: \"%3\" in %4 pixels")
                                        .arg(row)
                                        .arg(column)
                                        .arg(text)
                                        .arg(grid->columnWidth(column))));
            }
        }
        // Columns wider than the grid together are reached by scrolling.
        int across = 0;
        for (int column = 0; column < window->schedule->columnCount(); ++column)
            across += grid->columnWidth(column);
        if (across > grid->viewport()->width()) QVERIFY(grid->horizontalScrollBar()->maximum() > 0);
    }

    // A run without totals has no schedule, and says why where the rows
    // would be; there is nothing to export.
    void refusedRunSaysWhy() {
        window->ShowRun(ChartRuns::CreditCard(table, {1000, 24, 10, 0}), table);
        Open();
        window->views->setCurrentWidget(window->schedulePage);
        QCOMPARE(window->schedule->rowCount(), 0);
        QVERIFY(window->scheduleNote->isVisible());
        QVERIFY2(window->scheduleNote->text().startsWith(QStringLiteral("No totals")),
                 qPrintable(window->scheduleNote->text()));
        QVERIFY(!window->exportScheduleButton->isEnabled());
        window->ShowEmpty();
        QVERIFY(window->scheduleNote->text().startsWith(QStringLiteral("The table is empty")));
    }

    // The longest run a card can make: 1,048,575 months, its last one
    // reached by scrolling to the end.
    void largestRunScrollsToItsEnd() {
        window->ShowRun(ChartRuns::CreditCard(table, {1048575, 0, 1, 0}), table);
        Open();
        window->views->setCurrentWidget(window->schedulePage);
        QCOMPARE(window->schedule->rowCount(), 1048576);
        window->scheduleGrid->setFocus();
        QTest::keyClick(window->scheduleGrid, Qt::Key_End, Qt::ControlModifier);
        QScrollBar* bar = window->scheduleGrid->verticalScrollBar();
        QTRY_COMPARE(bar->value(), bar->maximum());
        const QModelIndex last = window->schedule->index(1048574, 0);
        QVERIFY(window->scheduleGrid->viewport()->rect().intersects(
            window->scheduleGrid->visualRect(last)));
        QCOMPARE(window->schedule->data(last, Qt::DisplayRole).toString(),
                 QStringLiteral("1048575"));
        QCOMPARE(
            window->schedule->data(window->schedule->index(1048574, 6), Qt::DisplayRole).toString(),
            QStringLiteral("$0.00"));
    }

    void exportsTheScheduleOrSaysWhyNot() {
        UrlRecorder opened;
        QTemporaryDir dir;
        window->ShowRun(ChartRuns::Compound(table, {10000, 2, 5, 0, 0, false}), table);
        Open();
        const QString path = dir.filePath(QStringLiteral("schedule.csv"));
        QString offered;
        window->desktop.askExportPath = [&](const QString& offer) {
            offered = offer;
            return path;
        };
        window->exportScheduleButton->click();
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
        QCOMPARE(offered, QStringLiteral("schedule.csv"));
        QCOMPARE(ReadFile(path), QByteArray("Account Balance,\r\nPeriod,Interest,Withdrawn,Balance,"
                                            "\r\n1,$500.00,$0.00,$10500.00,\r\n2,$525.00,$0.00,"
                                            "$11025.00,\r\nTotal,$1025.00,$0.00,,\r\n"));
        // Opened with the desktop's program for it, as the table's export is.
        QCOMPARE(opened.opened, QList<QUrl>{QUrl::fromLocalFile(path)});
        // A name typed with ".xlsx" writes a workbook.
        const QString workbook = dir.filePath(QStringLiteral("schedule.xlsx"));
        window->desktop.askExportPath = [&](const QString&) { return workbook; };
        window->exportScheduleButton->click();
        QVERIFY(ReadFile(workbook).startsWith("PK\x03\x04"));
        QCOMPARE(opened.opened.size(), 2);
        QVERIFY(QFile::remove(workbook));
        window->desktop.askExportPath = [&](const QString& offer) {
            offered = offer;
            return path;
        };

        // A folder in the way: said, nothing left behind.
        const QString folder = dir.filePath(QStringLiteral("folder.csv"));
        QVERIFY(QDir().mkdir(folder));
        window->desktop.askExportPath = [&](const QString& offer) {
            offered = offer;
            return folder;
        };
        window->exportScheduleButton->click();
        QCOMPARE(offered, workbook);  // the last path chosen is offered again
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().startsWith(
                     QStringLiteral("Export Schedule: The schedule could not be saved to %1.\n")
                         .arg(folder)),
                 qPrintable(errors.first()));
        QVERIFY(errors.first().section(QLatin1Char('\n'), 1).size() > 0);

        // A write that fails part way (a file size limit of 1 KB, the largest
        // schedule): said, and the file there before keeps its content.
        window->ShowRun(ChartRuns::Mortgage(table, {200000, 6.5, 360, 0}), table);
        rlimit unlimited{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &unlimited) == 0);
        const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
        rlimit limited = unlimited;
        limited.rlim_cur = 1024;
        QVERIFY(setrlimit(RLIMIT_FSIZE, &limited) == 0);
        window->desktop.askExportPath = [&path](const QString&) { return path; };
        window->exportScheduleButton->click();
        setrlimit(RLIMIT_FSIZE, &unlimited);
        signal(SIGXFSZ, oldHandler);
        QCOMPARE(errors.size(), 2);
        QVERIFY2(errors.last().endsWith(QStringLiteral("File too large")),
                 qPrintable(errors.last()));
        QVERIFY(ReadFile(path).startsWith("Account Balance,"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"schedule.csv"});

        // A cancelled dialog writes nothing and says nothing.
        window->desktop.askExportPath = [](const QString&) { return QString(); };
        window->exportScheduleButton->click();
        QCOMPARE(errors.size(), 2);
        QCOMPARE(opened.opened.size(), 2);
    }
};

int main(int argc, char** argv) {
    Application app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    ScheduleViewTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "schedule_view_test.moc"

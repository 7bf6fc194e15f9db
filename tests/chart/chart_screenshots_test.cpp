// The "Balance Chart" window on a real X server, at the scale factor the
// build gives this executable, under the application's light and dark
// palettes, and opened from the main window's link: saved for review, and
// checked where a fault would show.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

#include "app/application.h"
#include "app/mortgage_page.h"
#include "app/table_panel.h"
#include "chart/balance_chart_view.h"
#include "chart/schedule_model.h"
#include "chart/totals_model.h"
#include "chart_fixture.h"
#include "tests/window/settled_grab.h"
#include "tests/window/window_fixture.h"
#include "widgets/glyph_link.h"

QString AccessibleCell(QTableView*, int, int) { return {}; }

class ChartScreenshotsTest : public QObject {
    Q_OBJECT

private slots:
    void windowForReview_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void windowForReview() {
        QFETCH(bool, dark);
        const QPalette saved = QApplication::palette();
        if (dark) {
            QPalette palette(QColor(53, 53, 53), QColor(30, 30, 30));
            palette.setColor(QPalette::WindowText, Qt::white);
            palette.setColor(QPalette::Text, Qt::white);
            palette.setColor(QPalette::ButtonText, Qt::white);
            palette.setColor(QPalette::Base, QColor(25, 25, 25));
            QApplication::setPalette(palette);
        }
        core::ResultTable table;
        BalanceChartWindow window;
        window.SetRegion(core::RegionalSettings{});
        // Two pinned what-ifs and the run shown: a 30-year mortgage.
        for (double extra : {0.0, 200.0}) {
            window.ShowRun(ChartRuns::Mortgage(table, {200000, 6.5, 360, extra}), table);
            if (extra == 0) window.OpenOrRaise();
            QVERIFY(window.PinThisRun());
        }
        window.ShowRun(ChartRuns::Mortgage(table, {200000, 6.5, 360, 500}), table);
        window.OpenOrRaise();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.chartView->ReadOutAt(120);

        const qreal dpr = window.devicePixelRatio();
        QCOMPARE(dpr, qreal(FINTARO_TEST_SCALE));
        const QImage shot = SettledGrab(&window);
        QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
        shot.save(QStringLiteral(SCREENSHOT_DIR "/chart-scale-%1-%2.png")
                      .arg(dpr)
                      .arg(dark ? QStringLiteral("dark") : QStringLiteral("light")));

        // Drawn at the device's resolution, in the window's own colours
        // whatever the application's palette.
        QCOMPARE(shot.width(), qRound(window.width() * dpr));
        const QPoint inChart = window.chartView->mapTo(&window, QPoint(3, 3));
        QCOMPARE(shot.pixelColor(qRound(inChart.x() * dpr), qRound(inChart.y() * dpr)),
                 QColor(Qt::white));
        const QPoint inTotals = window.totalsGrid->viewport()->mapTo(
            &window, QPoint(window.totalsGrid->viewport()->width() - 3, 3));
        QCOMPARE(shot.pixelColor(qRound(inTotals.x() * dpr), qRound(inTotals.y() * dpr)),
                 QColor(Qt::white));

        // The schedule beside the chart, of the run with the extra payment.
        window.views->setCurrentWidget(window.schedulePage);
        window.extraScheduleButton->click();
        QCOMPARE(window.schedule->rowCount(), 178);  // 177 months and the totals
        const QImage schedule = SettledGrab(&window);
        schedule.save(QStringLiteral(SCREENSHOT_DIR "/schedule-scale-%1-%2.png")
                          .arg(dpr)
                          .arg(dark ? QStringLiteral("dark") : QStringLiteral("light")));
        const QPoint inSchedule = window.scheduleGrid->viewport()->mapTo(
            &window, QPoint(window.scheduleGrid->viewport()->width() / 2, 3));
        QCOMPARE(schedule.pixelColor(qRound(inSchedule.x() * dpr), qRound(inSchedule.y() * dpr)),
                 QColor(Qt::white));
        QApplication::setPalette(saved);
    }

    // A table of more rows than the plot has pixels: a saw of withdrawals
    // that wears the balance down, filled column by column.
    void denseLineForReview() {
        core::ResultTable table;
        BalanceChartWindow window;
        window.SetRegion(core::RegionalSettings{});
        window.ShowRun(ChartRuns::Compound(table, {1000, 3000, 0.1, 1.5, 0, false}), table);
        window.OpenOrRaise();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const qreal dpr = window.devicePixelRatio();
        const QImage shot = SettledGrab(&window);
        shot.save(QStringLiteral(SCREENSHOT_DIR "/chart-scale-%1-dense.png").arg(dpr));
        // The line starts at the principal, top left, in the run's colour.
        const ChartScene& scene = window.chartView->Scene();
        const QPointF start = window.chartView->mapTo(&window, QPoint(0, 0)) +
                              QPointF(scene.PixelAtX(1), scene.PixelAtValue(1000));
        const QColor colour = shot.pixelColor((start * dpr).toPoint());
        QVERIFY2(colour.blue() > 150 && colour.red() < 120, qPrintable(colour.name()));
    }

    // The main window's table with its three links, and the chart its link
    // opens on three what-ifs of a 30-year mortgage, two of them pinned.
    void openedFromTheMainWindow() {
        ShownWindow w;
        w->MenuItemOf(core::Calculator::Mortgage)->trigger();
        w->Page<MortgagePage>()->tableBox->click();
        QVERIFY(!w->tablePanel->isHidden());
        w->Page<MortgagePage>()->amountField->setText(QStringLiteral("$200000"));
        w->Page<MortgagePage>()->termField->setText(QStringLiteral("360 months"));
        w->Page<MortgagePage>()->rateField->setText(QStringLiteral("6.5%"));
        const qreal dpr = w->devicePixelRatio();
        QCOMPARE(dpr, qreal(FINTARO_TEST_SCALE));
        for (const char* extra : {"$0", "$200", "$500"}) {
            w->Page<MortgagePage>()->extraField->setText(QString::fromLatin1(extra));
            w->Page<MortgagePage>()->calculateButton->click();
            if (!w->ChartWindow()) {
                const QImage main = SettledGrab(w.form.get());
                main.save(QStringLiteral(SCREENSHOT_DIR "/chart-link-scale-%1.png").arg(dpr));
                // The chart glyph is drawn at the link's left end: not the
                // panel's plain colour all over.
                const QRect glyph(w->tablePanel->chartLink->mapTo(w.form.get(), QPoint(0, 0)),
                                  QSize(16, 16));
                QSet<QRgb> colours;
                for (int y = glyph.top(); y <= glyph.bottom(); ++y)
                    for (int x = glyph.left(); x <= glyph.right(); ++x)
                        colours.insert(main.pixel(qRound(x * dpr), qRound(y * dpr)));
                QVERIFY(colours.size() > 3);
                w->tablePanel->chartLink->click();
                QVERIFY(w->ChartWindow());
                QVERIFY(QTest::qWaitForWindowExposed(w->ChartWindow()));
            }
            if (QString::fromLatin1(extra) != QStringLiteral("$500"))
                QVERIFY(w->ChartWindow()->PinThisRun());
        }
        BalanceChartWindow* chart = w->ChartWindow();
        chart->raise();
        chart->activateWindow();
        chart->chartView->ReadOutAt(120);
        QVERIFY(QTest::qWaitForWindowActive(chart));
        const QImage shot = SettledGrab(chart);
        shot.save(QStringLiteral(SCREENSHOT_DIR "/chart-from-window-scale-%1.png").arg(dpr));
        QCOMPARE(chart->totals->rowCount(), 6);
        QCOMPARE(chart->chartView->Scene().Content().pins.size(), 2u);
        QVERIFY(chart->chartView->Scene().HasLines());
        QVERIFY(w.errors.isEmpty());
    }
};

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", QByteArray::number(FINTARO_TEST_SCALE));
    Application app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    ChartScreenshotsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "chart_screenshots_test.moc"

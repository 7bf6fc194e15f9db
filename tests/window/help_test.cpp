// Help and F1: the manual's start page, the section of what is in front of
// the user (the page shown, the table, the Balance Chart), a message naming
// where a missing manual was looked for, the manual the build made and the
// one an install puts under its prefix; and every shortcut the manual lists
// is one the windows have, and the other way round.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QShortcut>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include "app/about_box.h"
#include "app/compound_page.h"
#include "app/credit_card_page.h"
#include "app/header_panel.h"
#include "app/manual.h"
#include "app/mortgage_page.h"
#include "app/table_panel.h"
#include "chart/balance_chart_window.h"
#include "url_recorder.h"
#include "widgets/glyph_link.h"
#include "window_fixture.h"

namespace {

// A manual of one start page in a folder of its own.
struct StandInManual {
    QTemporaryDir dir;
    StandInManual() {
        QFile start(dir.filePath(QString::fromLatin1(kManualStartPage)));
        if (start.open(QIODevice::WriteOnly)) start.write("<h1>Manual</h1>");
    }
    QUrl Page(const QString& page, const QString& anchor = {}) const {
        return ManualPage(dir.path(), page, anchor);
    }
};

// The key combinations the manual's keyboard page lists.
QStringList ManualShortcuts() {
    QFile page(QStringLiteral(MANUAL_SOURCE_DIR "/keyboard.html"));
    if (!page.open(QIODevice::ReadOnly)) return {QStringLiteral("<no keyboard page>")};
    const QString html = QString::fromUtf8(page.readAll());
    QStringList keys;
    const QRegularExpression kbd(QStringLiteral("<kbd class=\"shortcut\">([^<]+)</kbd>"));
    for (auto it = kbd.globalMatch(html); it.hasNext();) {
        const QString key = it.next().captured(1).trimmed();
        if (!keys.contains(key)) keys << key;
    }
    return keys;
}

}  // namespace

class HelpTest : public QObject {
    Q_OBJECT

private slots:
    void helpOpensTheStartPage() {
        UrlRecorder opened;
        StandInManual manual;
        ShownWindow w;
        w->manualFolders = {QStringLiteral("/nonexistent/manual"), manual.dir.path()};
        w->header->helpLink->click();
        QCOMPARE(opened.opened, QList<QUrl>{manual.Page(QStringLiteral("index.html"))});
        QVERIFY(w.errors.isEmpty());
    }

    // The About box points to the manual too.
    void theAboutBoxOpensTheManual() {
        UrlRecorder opened;
        StandInManual manual;
        ShownWindow w;
        w->manualFolders = {manual.dir.path()};
        QTimer::singleShot(0, w.about.get(), [&] {
            QCOMPARE(w.about->manualLink->Caption(), QStringLiteral("User Manual"));
            w.about->manualLink->click();
            w.about->accept();
        });
        w->header->aboutLink->click();
        QCOMPARE(opened.opened, QList<QUrl>{manual.Page(QStringLiteral("index.html"))});
    }

    void f1OpensTheSectionInFront() {
        UrlRecorder opened;
        StandInManual manual;
        ShownWindow w;
        w->manualFolders = {manual.dir.path()};
        const auto pressF1 = [](QWidget* at) { QTest::keyClick(at, Qt::Key_F1); };
        pressF1(w->Page<CompoundPage>()->principalField);
        w->MenuItemOf(core::Calculator::Mortgage)->trigger();
        pressF1(w->Page<MortgagePage>()->amountField);
        w->MenuItemOf(core::Calculator::CreditCard)->trigger();
        pressF1(w->Page<CreditCardPage>()->balanceField);
        // The table, while its grid holds the focus.
        w->Page<CreditCardPage>()->tableBox->click();
        w->tablePanel->grid->setFocus(Qt::TabFocusReason);
        pressF1(w->tablePanel->grid);
        // The Balance Chart window.
        w->Page<CreditCardPage>()->totalsLink->click();
        BalanceChartWindow* chart = w->ChartWindow();
        QVERIFY(chart);
        chart->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(chart));
        QTRY_VERIFY(chart->isActiveWindow());
        QCOMPARE(QApplication::activeWindow(), chart);
        pressF1(chart);
        QCOMPARE(opened.opened, (QList<QUrl>{manual.Page(QStringLiteral("compound-interest.html")),
                                             manual.Page(QStringLiteral("mortgage.html")),
                                             manual.Page(QStringLiteral("credit-card.html")),
                                             manual.Page(QStringLiteral("result-table.html")),
                                             manual.Page(QStringLiteral("balance-chart.html"))}));
        QVERIFY(w.errors.isEmpty());
    }

    void aMissingManualSaysWhereItWasLookedFor() {
        UrlRecorder opened;
        ShownWindow w;
        w->manualFolders = {QStringLiteral("/nonexistent/one"), QStringLiteral("/nonexistent/two")};
        w->header->helpLink->click();
        QTest::keyClick(w->Page<CompoundPage>()->principalField, Qt::Key_F1);
        QVERIFY(opened.opened.isEmpty());
        QCOMPARE(w.errors.size(), 2);
        QCOMPARE(w.errors.first(),
                 QStringLiteral("Help: The manual could not be found. It was looked for in:\n"
                                "/nonexistent/one/index.html\n/nonexistent/two/index.html"));
    }

    // The manual the build made, found from the build tree.
    void theBuiltManualIsFound() {
        const QString folder = FindManual(ManualFolders(QCoreApplication::applicationDirPath()));
        QCOMPARE(QDir(folder).canonicalPath(),
                 QDir(QStringLiteral(BUILD_DIR "/manual")).canonicalPath());
        for (const char* picture : {"main-window", "mortgage-table", "balance-chart", "schedule"})
            QVERIFY2(QFile::exists(QDir(folder).filePath(
                         QStringLiteral("images/%1.png").arg(QLatin1String(picture)))),
                     picture);
    }

    // Installed under a prefix: the manual lies where the installed program
    // looks first.
    void anInstalledManualIsFound() {
        QTemporaryDir prefix;
        QProcess install;
        install.start(QStringLiteral("cmake"),
                      {QStringLiteral("--install"), QStringLiteral(BUILD_DIR),
                       QStringLiteral("--prefix"), prefix.path()});
        QVERIFY(install.waitForFinished(120000));
        QVERIFY2(install.exitCode() == 0, install.readAllStandardError().constData());
        const QString folder = FindManual(ManualFolders(prefix.filePath(QStringLiteral("bin"))));
        QCOMPARE(folder, prefix.filePath(QStringLiteral("share/doc/fintaro-calculator/manual")));
        QVERIFY(QFile::exists(QDir(folder).filePath(QStringLiteral("images/schedule.png"))));
        QVERIFY(QFile::exists(QDir(folder).filePath(QStringLiteral("balance-chart.html"))));
    }

    // Every shortcut the manual lists is one the windows have, and every
    // shortcut of the windows is listed.
    void theManualListsTheWindowsShortcuts() {
        UrlRecorder opened;
        StandInManual manual;
        ShownWindow w;
        w->manualFolders = {manual.dir.path()};
        const QStringList listed = ManualShortcuts();
        QVERIFY2(!listed.isEmpty(), "the keyboard page lists no shortcut");

        w->Page<CompoundPage>()->totalsLink->click();
        BalanceChartWindow* chart = w->ChartWindow();
        QVERIFY(chart);
        QStringList windows;
        for (QWidget* window : std::initializer_list<QWidget*>{w.form.get(), chart})
            for (const QShortcut* shortcut : window->findChildren<QShortcut*>())
                windows << shortcut->key().toString(QKeySequence::PortableText);
        for (const QString& key : windows)
            QVERIFY2(listed.contains(key),
                     qPrintable(key + QStringLiteral(" is not in the manual")));

        // Keys the windows handle themselves, tried: Enter runs the page,
        // Esc closes the chart.
        for (const QString& key : listed) {
            if (windows.contains(key)) continue;
            if (key == QStringLiteral("Enter")) {
                w->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
                auto* page = w->Page<CompoundPage>();
                ShownWindow::Focus(page->principalField);
                page->principalField->setText(QStringLiteral("2000"));
                QTest::keyClick(page->principalField, Qt::Key_Return);
                QCOMPARE(page->resultField->text(), QStringLiteral("$3,257.79"));
            } else if (key == QStringLiteral("Esc")) {
                chart->show();
                chart->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(chart));
                QTest::keyClick(chart, Qt::Key_Escape);
                QVERIFY(!chart->isVisible());
            } else {
                QFAIL(qPrintable(key + QStringLiteral(" is listed but no window has it")));
            }
        }
    }
};

FINTARO_WINDOW_TEST_MAIN(HelpTest)
#include "help_test.moc"

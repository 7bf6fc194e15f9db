// The window with the keyboard alone: the table is one stop in the tab order,
// its links print, export and chart from the keyboard, Ctrl+P, Ctrl+E and Ctrl+G
// act while the table is shown, and every link shows when it has the focus.
#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>

#include "chart/balance_chart_window.h"
#include "widgets/glyph_link.h"
#include "window_fixture.h"

namespace {

// Records the print and export dialogs the window asks for, and cancels them.
struct DialogsAsked {
    int print = 0;
    int exportTable = 0;

    explicit DialogsAsked(ShownWindow& w) {
        w->AskPrinter = [this](QPrinter&) {
            ++print;
            return false;
        };
        w->AskExportPath = [this](const QString&) {
            ++exportTable;
            return QString();
        };
    }
};

void PressTab(Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
}

bool ChartShown(ShownWindow& w) { return w->BalanceChart && w->BalanceChart->isVisible(); }

// Closes the chart window and gives the main window back its activation.
void CloseChart(ShownWindow& w) {
    if (w->BalanceChart) w->BalanceChart->close();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    // From the table's check box, Tab goes to the grid (one stop: the arrow
    // keys move inside it), then to the three links, then on round the window.
    void theTableIsOneStopBeforeItsLinks_data() {
        QTest::addColumn<int>("page");
        QTest::newRow("compound interest") << 0;
        QTest::newRow("mortgage") << 1;
        QTest::newRow("credit card") << 2;
    }

    void theTableIsOneStopBeforeItsLinks() {
        QFETCH(int, page);
        ShownWindow w;
        DialogsAsked asked(w);
        QAction* items[] = {w->compoundMenuItem, w->mortgageMenuItem, w->creditCardMenuItem};
        QCheckBox* boxes[] = {w->compoundTableBox, w->mortgageTableBox, w->cardTableBox};
        items[page]->trigger();
        QCheckBox* box = boxes[page];
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(!w->tablePanel->isHidden());

        PressTab();
        QCOMPARE(QApplication::focusWidget(), w->resultGrid);
        const QModelIndex first = w->resultGrid->currentIndex();
        QTest::keyClick(w->resultGrid, Qt::Key_Down);
        QTest::keyClick(w->resultGrid, Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), w->resultGrid);
        QVERIFY(w->resultGrid->currentIndex() != first);
        PressTab();
        QCOMPARE(QApplication::focusWidget(), w->printLink);
        PressTab();
        QCOMPARE(QApplication::focusWidget(), w->exportLink);
        PressTab();
        QCOMPARE(QApplication::focusWidget(), w->chartLink);
        QTest::keyClick(w->chartLink, Qt::Key_Return);
        QVERIFY(ChartShown(w));
        CloseChart(w);
        QCOMPARE(QApplication::focusWidget(), w->chartLink);
        QTest::keyClick(w->chartLink, Qt::Key_Space);
        QVERIFY(ChartShown(w));
        CloseChart(w);
        PressTab(Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), w->exportLink);

        QTest::keyClick(w->exportLink, Qt::Key_Return);
        QCOMPARE(asked.exportTable, 1);
        PressTab(Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), w->printLink);
        QTest::keyClick(w->printLink, Qt::Key_Space);
        QCOMPARE(asked.print, 1);
        PressTab(Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), w->resultGrid);
        PressTab(Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), box);

        // On round the window and back to the box: nothing holds the focus.
        for (int step = 0; step < 5; ++step) PressTab();
        QVERIFY(!w->tablePanel->isAncestorOf(QApplication::focusWidget()));
        int presses = 0;
        while (QApplication::focusWidget() != box && presses < 40) {
            PressTab();
            ++presses;
        }
        QCOMPARE(QApplication::focusWidget(), box);
    }

    void ctrlPCtrlEAndCtrlGActOnlyWhileTheTableIsShown() {
        ShownWindow w;
        DialogsAsked asked(w);
        QTest::keyClick(w->compoundPrincipalField, Qt::Key_P, Qt::ControlModifier);
        QTest::keyClick(w->compoundPrincipalField, Qt::Key_E, Qt::ControlModifier);
        QTest::keyClick(w->compoundPrincipalField, Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(asked.print + asked.exportTable, 0);
        QVERIFY(!ChartShown(w));

        w->compoundTableBox->click();
        QVERIFY(!w->tablePanel->isHidden());
        ShownWindow::Focus(w->compoundPrincipalField);
        QTest::keyClick(w->compoundPrincipalField, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(asked.print, 1);
        QTest::keyClick(w->compoundPrincipalField, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(asked.exportTable, 1);
        QCOMPARE(w->compoundPrincipalField->text(),
                 QStringLiteral("1000"));  // the field took no key
        w->resultGrid->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w->resultGrid, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(asked.exportTable, 2);
        QTest::keyClick(w->resultGrid, Qt::Key_G, Qt::ControlModifier);
        QVERIFY(ChartShown(w));
        CloseChart(w);

        w->compoundTableBox->click();
        QVERIFY(w->tablePanel->isHidden());
        ShownWindow::Focus(w->compoundPrincipalField);
        QTest::keyClick(w->compoundPrincipalField, Qt::Key_P, Qt::ControlModifier);
        QTest::keyClick(w->compoundPrincipalField, Qt::Key_E, Qt::ControlModifier);
        QTest::keyClick(w->compoundPrincipalField, Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(asked.print, 1);
        QCOMPARE(asked.exportTable, 2);
        QVERIFY(!ChartShown(w));
    }

    // A focused link carries a dotted mark in its text colour along its edge;
    // without the focus it looks exactly as before.
    void aFocusedLinkShowsAMarkAndLooksAsBeforeWithout() {
        ShownWindow w;
        // The table's links first: the focus leaving the page hides the table.
        w->compoundTableBox->click();
        for (QWidget* link : std::initializer_list<QWidget*>{
                 w->printLink, w->exportLink, w->chartLink, w->logoStart, w->logoMiddle, w->logoEnd,
                 w->viewLink, w->helpLink, w->aboutLink}) {
            ShownWindow::Focus(w->compoundPrincipalField);
            const QImage plain = link->grab().toImage();
            link->setFocus(Qt::TabFocusReason);
            QVERIFY(link->isVisible());
            QVERIFY(link->hasFocus());
            const QImage focused = link->grab().toImage();
            const QColor ink = link->palette().color(link->foregroundRole());
            int marked = 0;
            for (int y = 0; y < plain.height(); ++y) {
                for (int x = 0; x < plain.width(); ++x) {
                    if (plain.pixel(x, y) == focused.pixel(x, y)) continue;
                    const bool edge =
                        x == 0 || y == 0 || x == plain.width() - 1 || y == plain.height() - 1;
                    QVERIFY2(edge,
                             qPrintable(QStringLiteral("changed inside at %1,%2").arg(x).arg(y)));
                    QCOMPARE(focused.pixelColor(x, y), ink);
                    ++marked;
                }
            }
            // Dotted: a dot and a gap of two pixels along the whole edge.
            const int ring = 2 * (plain.width() + plain.height()) - 4;
            QVERIFY2(marked >= ring / 4, qPrintable(QString::number(marked)));

            ShownWindow::Focus(w->compoundPrincipalField);
            QCOMPARE(link->grab().toImage(), plain);
        }
    }
};

FINTARO_WINDOW_TEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"

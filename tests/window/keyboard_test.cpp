// The window with the keyboard alone: the table is one stop in the tab order,
// its links print, export and chart from the keyboard, Ctrl+P, Ctrl+E and Ctrl+G
// act while the table is shown, and every link shows when it has the focus.
#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>

#include "app/compound_page.h"
#include "app/credit_card_page.h"
#include "app/header_panel.h"
#include "app/mortgage_page.h"
#include "app/table_panel.h"
#include "chart/balance_chart_window.h"
#include "widgets/glyph_link.h"
#include "window_fixture.h"

namespace {

// Records the print and export dialogs the window asks for, and cancels them.
struct DialogsAsked {
    int print = 0;
    int exportTable = 0;

    explicit DialogsAsked(ShownWindow& w) {
        w->desktop.askPrinter = [this](QPrinter&) {
            ++print;
            return false;
        };
        w->desktop.askExportPath = [this](const QString&) {
            ++exportTable;
            return QString();
        };
    }
};

void PressTab(Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
}

bool ChartShown(ShownWindow& w) { return w->ChartWindow() && w->ChartWindow()->isVisible(); }

// Closes the chart window and gives the main window back its activation.
void CloseChart(ShownWindow& w) {
    if (w->ChartWindow()) w->ChartWindow()->close();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    // From the table's check box, Tab goes to the page's totals link, then to
    // the grid (one stop: the arrow keys move inside it), then to the three
    // links, then on round the window.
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
        QAction* items[] = {w->MenuItemOf(core::Calculator::CompoundInterest),
                            w->MenuItemOf(core::Calculator::Mortgage),
                            w->MenuItemOf(core::Calculator::CreditCard)};
        QCheckBox* boxes[] = {w->Page<CompoundPage>()->tableBox, w->Page<MortgagePage>()->tableBox,
                              w->Page<CreditCardPage>()->tableBox};
        items[page]->trigger();
        QCheckBox* box = boxes[page];
        GlyphLink* totalsLink = w->Pages()[static_cast<std::size_t>(page)]->totalsLink;
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(!w->tablePanel->isHidden());

        PressTab();
        QCOMPARE(QApplication::focusWidget(), totalsLink);
        PressTab();
        QCOMPARE(QApplication::focusWidget(), w->tablePanel->grid);
        const QModelIndex first = w->tablePanel->grid->currentIndex();
        QTest::keyClick(w->tablePanel->grid, Qt::Key_Down);
        QTest::keyClick(w->tablePanel->grid, Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), w->tablePanel->grid);
        QVERIFY(w->tablePanel->grid->currentIndex() != first);
        PressTab();
        QCOMPARE(QApplication::focusWidget(), w->tablePanel->printLink);
        PressTab();
        QCOMPARE(QApplication::focusWidget(), w->tablePanel->exportLink);
        PressTab();
        QCOMPARE(QApplication::focusWidget(), w->tablePanel->chartLink);
        QTest::keyClick(w->tablePanel->chartLink, Qt::Key_Return);
        QVERIFY(ChartShown(w));
        CloseChart(w);
        QCOMPARE(QApplication::focusWidget(), w->tablePanel->chartLink);
        QTest::keyClick(w->tablePanel->chartLink, Qt::Key_Space);
        QVERIFY(ChartShown(w));
        CloseChart(w);
        PressTab(Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), w->tablePanel->exportLink);

        QTest::keyClick(w->tablePanel->exportLink, Qt::Key_Return);
        QCOMPARE(asked.exportTable, 1);
        PressTab(Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), w->tablePanel->printLink);
        QTest::keyClick(w->tablePanel->printLink, Qt::Key_Space);
        QCOMPARE(asked.print, 1);
        PressTab(Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), w->tablePanel->grid);
        PressTab(Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), totalsLink);
        PressTab(Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), box);

        // On round the window and back to the box: nothing holds the focus.
        for (int step = 0; step < 6; ++step) PressTab();
        QVERIFY(!w->tablePanel->isAncestorOf(QApplication::focusWidget()));
        int presses = 0;
        while (QApplication::focusWidget() != box && presses < 40) {
            PressTab();
            ++presses;
        }
        QCOMPARE(QApplication::focusWidget(), box);
    }

    // Ctrl+P and Ctrl+E act while the table is shown; Ctrl+G once a run has
    // been made, table shown or not.
    void tableShortcutsWhileShownChartShortcutOnceARunExists() {
        ShownWindow w;
        DialogsAsked asked(w);
        QTest::keyClick(w->Page<CompoundPage>()->principalField, Qt::Key_P, Qt::ControlModifier);
        QTest::keyClick(w->Page<CompoundPage>()->principalField, Qt::Key_E, Qt::ControlModifier);
        QTest::keyClick(w->Page<CompoundPage>()->principalField, Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(asked.print + asked.exportTable, 0);
        QVERIFY(!ChartShown(w));

        w->Page<CompoundPage>()->tableBox->click();
        QVERIFY(!w->tablePanel->isHidden());
        ShownWindow::Focus(w->Page<CompoundPage>()->principalField);
        QTest::keyClick(w->Page<CompoundPage>()->principalField, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(asked.print, 1);
        QTest::keyClick(w->Page<CompoundPage>()->principalField, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(asked.exportTable, 1);
        QCOMPARE(w->Page<CompoundPage>()->principalField->text(),
                 QStringLiteral("1000"));  // the field took no key
        w->tablePanel->grid->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w->tablePanel->grid, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(asked.exportTable, 2);
        QTest::keyClick(w->tablePanel->grid, Qt::Key_G, Qt::ControlModifier);
        QVERIFY(ChartShown(w));
        CloseChart(w);

        w->Page<CompoundPage>()->tableBox->click();
        QVERIFY(w->tablePanel->isHidden());
        ShownWindow::Focus(w->Page<CompoundPage>()->principalField);
        QTest::keyClick(w->Page<CompoundPage>()->principalField, Qt::Key_P, Qt::ControlModifier);
        QTest::keyClick(w->Page<CompoundPage>()->principalField, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(asked.print, 1);
        QCOMPARE(asked.exportTable, 2);
        QVERIFY(!ChartShown(w));
        QTest::keyClick(w->Page<CompoundPage>()->principalField, Qt::Key_G, Qt::ControlModifier);
        QVERIFY(ChartShown(w));
        CloseChart(w);
    }

    // Ctrl+A in a field selects its whole text, so that typing replaces it.
    void ctrlASelectsTheWholeField() {
        ShownWindow w;
        QLineEdit* field = w->Page<CompoundPage>()->principalField;
        ShownWindow::Focus(field);
        field->setCursorPosition(2);
        QVERIFY(!field->hasSelectedText());
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(field->selectedText(), QStringLiteral("1000"));
        QTest::keyClicks(field, QStringLiteral("25"));
        QCOMPARE(field->text(), QStringLiteral("25"));
    }

    // A focused link carries a dotted mark in its text colour along its edge;
    // without the focus it looks exactly as before.
    void aFocusedLinkShowsAMarkAndLooksAsBeforeWithout() {
        ShownWindow w;
        // The table's links first: the focus leaving the page hides the table.
        w->Page<CompoundPage>()->tableBox->click();
        for (QWidget* link : std::initializer_list<QWidget*>{
                 w->tablePanel->printLink, w->tablePanel->exportLink, w->tablePanel->chartLink,
                 w->Page<CompoundPage>()->totalsLink, w->header->logoStart, w->header->logoMiddle,
                 w->header->logoEnd, w->header->viewLink, w->header->helpLink,
                 w->header->aboutLink}) {
            ShownWindow::Focus(w->Page<CompoundPage>()->principalField);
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

            ShownWindow::Focus(w->Page<CompoundPage>()->principalField);
            QCOMPARE(link->grab().toImage(), plain);
        }
    }
};

FINTARO_WINDOW_TEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"

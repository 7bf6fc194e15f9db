// The mortgage and credit card pages in the real window.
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
#include "widgets/page_tabs.h"
#include "window_fixture.h"

// Each slot builds its own ShownWindow, so no page state, table contents or check box carries over
// from one test to the next.
class LoansWindowTest : public QObject {
    Q_OBJECT

private:
    // Grid row 0 is the horizontal header and rows 1 to n are model rows 0 to n-1, so the numbers
    // match the rows as they are seen; Cell(w, 1, 0) reads model row 0, column 0, and Cell(w, 130,
    // 0) reads model row 129.
    static QString Cell(ShownWindow& w, int gridRow, int column) {
        if (gridRow == 0)
            return w->tablePanel->grid->model()->headerData(column, Qt::Horizontal).toString();
        return w->tablePanel->grid->model()->index(gridRow - 1, column).data().toString();
    }

private slots:
    // Calculating the compound page first empties the balance heading, so the later "Remaining
    // Balance" can only have been written by the mortgage run.
    void mortgageCalculatesAndShowsItsTableBesideThePage() {
        ShownWindow w;
        QTest::mouseClick(w->Page<CompoundPage>()->calculateButton,
                          Qt::LeftButton);  // empties the balance heading
        QCOMPARE(w->tablePanel->headerLine->text(), QString());
        // The page is switched through its menu item, which runs the same switch a user gets from
        // the View menu.
        w->MenuItemOf(core::Calculator::Mortgage)->trigger();
        QTest::mouseClick(w->Page<MortgagePage>()->calculateButton, Qt::LeftButton);
        QCOMPARE(w->Page<MortgagePage>()->paymentField->text(), QStringLiteral("$85.61"));
        QCOMPARE(w->Page<MortgagePage>()->resultText->text(),
                 QStringLiteral("With $100.00 Additional Monthly Payment, you should be able to "
                                "pay off this Mortgage 6 months quicker."));
        QCOMPARE(w->tablePanel->headerLine->text(), QStringLiteral("Remaining Balance"));
        // With the default mortgage inputs the schedule takes 12 rows, and its first date is the
        // month after today.
        QCOMPARE(w->tablePanel->grid->model()->rowCount(), 12);
        QCOMPARE(Cell(w, 0, 1), QStringLiteral("With Monthly Payments"));
        QCOMPARE(Cell(w, 1, 0), QStringLiteral("01/2027"));
        // Row 5 of column 2 still holds a balance while row 6 is empty, so that column ends before
        // the grid's 12 rows do.
        QCOMPARE(Cell(w, 5, 2), QStringLiteral("$85.20"));
        QCOMPARE(Cell(w, 6, 2), QString());
        // Calculating fills the table but does not show it; only checking the page's box does
        // that.
        QVERIFY(w->tablePanel->isHidden());

        // The click lands at (5, 8) in the box's own coordinates rather than at its centre;
        // checking it is what brings the panel into view.
        QTest::mouseClick(w->Page<MortgagePage>()->tableBox, Qt::LeftButton, {}, QPoint(5, 8));
        QVERIFY(w->Page<MortgagePage>()->tableBox->isChecked());
        QVERIFY(!w->tablePanel->isHidden());
        // The window has one table panel, and it is reparented into whichever page is current.
        QCOMPARE(w->tablePanel->parentWidget(), w->Page<MortgagePage>());
        QCOMPARE(w->pageTabs->width(), 787);
        QCOMPARE(w->tablePanel->title->text(), QStringLiteral("Amortization Table:"));
    }

    // The payment field holds output: whatever is typed there is overwritten by the next run, and
    // Return in the amount field starts that run.
    void whatIsTypedIntoTheMinimumPaymentChangesNothing() {
        ShownWindow w;
        w->MenuItemOf(core::Calculator::Mortgage)->trigger();
        w->Page<MortgagePage>()->paymentField->setText(QStringLiteral("$5000"));
        QTest::keyClick(w->Page<MortgagePage>()->amountField, Qt::Key_Return);
        QCOMPARE(w->Page<MortgagePage>()->paymentField->text(), QStringLiteral("$85.61"));
        QVERIFY(w->Page<MortgagePage>()->resultText->text().endsWith(
            QStringLiteral("6 months quicker.")));
    }

    // A run that computes no payment clears the payment of the run before,
    // which would belong to nothing on the screen; leaving the empty field
    // does not make up a $1 either.
    void aRunWithoutAPaymentClearsThePaymentField_data() {
        // Each row names a field by its object name, the text put into it and the result message
        // the refused run must show.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        const QString same = QStringLiteral("There will be no difference");
        const QString tooLong = QStringLiteral("The loan term can be at most 1048575 months");
        // A zero rate and a rate too small to change the balance both end in "no difference" and
        // compute no payment.
        QTest::newRow("zero rate") << "mortgageRateField"
                                   << "0" << same;
        QTest::newRow("rate too small to grow") << "mortgageRateField"
                                                << "0.00000000000000001" << same;
        QTest::newRow("zero term") << "mortgageTermField"
                                   << "0" << same;
        // 1048576 is one month past the 1048575 the message names.
        QTest::newRow("term past the limit") << "mortgageTermField"
                                             << "1048576" << tooLong;
        // 2147483648 is one past the largest signed 32-bit integer, and it must get the same
        // message as a term just past the limit.
        QTest::newRow("term past 32 bits") << "mortgageTermField"
                                           << "2147483648" << tooLong;
    }

    void aRunWithoutAPaymentClearsThePaymentField() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        ShownWindow w;
        w->MenuItemOf(core::Calculator::Mortgage)->trigger();
        QTest::mouseClick(w->Page<MortgagePage>()->calculateButton, Qt::LeftButton);
        QCOMPARE(w->Page<MortgagePage>()->paymentField->text(), QStringLiteral("$85.61"));

        // findChild searches the whole window by object name, so the data's field names must match
        // the widgets' object names; the old text is kept so it can be restored afterwards.
        auto* edit = w->findChild<QLineEdit*>(field);
        const QString before = edit->text();
        edit->setText(typed);
        QTest::mouseClick(w->Page<MortgagePage>()->calculateButton, Qt::LeftButton);
        QCOMPARE(w->Page<MortgagePage>()->resultText->text(), result);
        QCOMPARE(w->Page<MortgagePage>()->paymentField->text(), QString());
        // Focusing the empty payment field and then leaving it checks that its leave step does not
        // turn the empty text into the $1 that an empty money field becomes elsewhere.
        ShownWindow::Focus(w->Page<MortgagePage>()->paymentField);
        QCOMPARE(w->Page<MortgagePage>()->paymentField->text(), QString());
        ShownWindow::Focus(w->Page<MortgagePage>()->extraField);
        QCOMPARE(w->Page<MortgagePage>()->paymentField->text(), QString());

        // With the input restored the run succeeds again and writes the payment back, which shows
        // the clearing came only from the refused run.
        edit->setText(before);
        QTest::mouseClick(w->Page<MortgagePage>()->calculateButton, Qt::LeftButton);
        QCOMPARE(w->Page<MortgagePage>()->paymentField->text(), QStringLiteral("$85.61"));
    }

    // A payment longer than what may be typed is written whole: cut, it would
    // read as a thousandth of itself.
    void aLongPaymentIsWrittenWhole() {
        ShownWindow w;
        w->MenuItemOf(core::Calculator::Mortgage)->trigger();
        // A rate of twenty nines with a 100-month term gives a payment whose digits fill far more
        // than the field's typing limit.
        w->Page<MortgagePage>()->rateField->setText(QStringLiteral("99999999999999999999"));
        w->Page<MortgagePage>()->termField->setText(QStringLiteral("100"));
        QTest::mouseClick(w->Page<MortgagePage>()->calculateButton, Qt::LeftButton);
        QCOMPARE(w->Page<MortgagePage>()->paymentField->text(),
                 QStringLiteral("$83333333333333327872.00"));
    }

    void aRunInDecemberStartsWithJanuary() {
        ShownWindow w;
        // desktop.currentDate is a seam replaced by a lambda, so each run sees a fixed today: on
        // 31 Dec 2026 the first row is 01/2027, and on 3 Nov 2026 it is 12/2026 followed by
        // 01/2027.
        w->desktop.currentDate = [] { return QDate(2026, 12, 31); };
        w->MenuItemOf(core::Calculator::Mortgage)->trigger();
        QTest::mouseClick(w->Page<MortgagePage>()->calculateButton, Qt::LeftButton);
        QCOMPARE(Cell(w, 1, 0), QStringLiteral("01/2027"));
        w->desktop.currentDate = [] { return QDate(2026, 11, 3); };
        QTest::mouseClick(w->Page<MortgagePage>()->calculateButton, Qt::LeftButton);
        QCOMPARE(Cell(w, 1, 0), QStringLiteral("12/2026"));
        QCOMPARE(Cell(w, 2, 0), QStringLiteral("01/2027"));
    }

    // No Calculate click is made here: checking the table box alone produces the result text, the
    // payment and the 130-row grid checked below.
    void creditCardCalculatesAndKeepsItsBoxWhenLeft() {
        ShownWindow w;
        QTest::mouseClick(w->Page<CompoundPage>()->calculateButton,
                          Qt::LeftButton);  // empties the balance heading
        QCOMPARE(w->tablePanel->headerLine->text(), QString());
        w->MenuItemOf(core::Calculator::CreditCard)->trigger();
        QTest::mouseClick(w->Page<CreditCardPage>()->tableBox, Qt::LeftButton, {}, QPoint(5, 8));
        QCOMPARE(w->Page<CreditCardPage>()->resultText->text(),
                 QStringLiteral("With $100.00 Monthly Additional Payment, you should be able to "
                                "pay off this Credit Card balance 10 years quicker"));
        QCOMPARE(w->Page<CreditCardPage>()->paymentField->text(), QStringLiteral("$10.00"));
        // The last of the 130 rows still has its date, 10/2037, but both balance cells are empty;
        // joining the two cells compares both at once.
        QCOMPARE(w->tablePanel->grid->model()->rowCount(), 130);
        QCOMPARE(Cell(w, 130, 0), QStringLiteral("10/2037"));
        QCOMPARE(Cell(w, 130, 1) + Cell(w, 130, 2), QString());
        QVERIFY(!w->tablePanel->isHidden());
        QCOMPARE(w->tablePanel->parentWidget(), w->Page<CreditCardPage>());
        QCOMPARE(w->tablePanel->headerLine->text(), QStringLiteral("Remaining Balance"));

        // The credit card page has no leave step: the box stays checked, and
        // entering the compound interest page hides the table.
        w->MenuItemOf(core::Calculator::CompoundInterest)->trigger();
        QVERIFY(w->Page<CreditCardPage>()->tableBox->isChecked());
        QVERIFY(w->tablePanel->isHidden());
    }

    // With the table already showing, a rate of 24 makes the page refuse the run; the grid is left
    // with one row and the panel stays visible.
    void creditCardRefusalLeavesTheTableAsItWas() {
        ShownWindow w;
        w->MenuItemOf(core::Calculator::CreditCard)->trigger();
        QTest::mouseClick(w->Page<CreditCardPage>()->tableBox, Qt::LeftButton, {}, QPoint(5, 8));
        QVERIFY(!w->tablePanel->isHidden());
        w->Page<CreditCardPage>()->rateField->setText(QStringLiteral("24"));
        QTest::mouseClick(w->Page<CreditCardPage>()->calculateButton, Qt::LeftButton);
        QCOMPARE(w->Page<CreditCardPage>()->resultText->text(),
                 QStringLiteral("The minimum payment cannot be this low of this credit card "
                                "balance"));
        QCOMPARE(w->tablePanel->grid->model()->rowCount(), 1);
        QVERIFY(!w->tablePanel->isHidden());
    }
};

// The test class declares Q_OBJECT inside this .cpp file, so the moc output included after the
// main macro supplies its meta-object code, without which the private slots could not be found and
// run.
FINTARO_WINDOW_TEST_MAIN(LoansWindowTest)
#include "loans_window_test.moc"

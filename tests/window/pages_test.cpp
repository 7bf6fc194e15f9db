// The calculator pages, the View menu, the tab strip and the entry fields,
// driven with keys and clicks.
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "app/compound_page.h"
#include "app/credit_card_page.h"
#include "app/header_panel.h"
#include "app/mortgage_page.h"
#include "app/table_panel.h"
#include "widgets/glyph_link.h"
#include "widgets/outline_box.h"
#include "widgets/page_tabs.h"
#include "window_fixture.h"

// Each slot builds its own ShownWindow; fields are addressed either through the page members or by
// object name through findChild.
class PagesTest : public QObject {
    Q_OBJECT

private:
    // Leaves `field` the way a user does: Tab to the next control.
    static void Leave(QLineEdit* field) {
        QVERIFY(field->hasFocus());
        QTest::keyClick(field, Qt::Key_Tab);
        QVERIFY(!field->hasFocus());
    }

    // The click goes to the centre of the tab's rectangle, and processEvents lets any queued work
    // from the tab change finish before the caller checks.
    static void ClickTab(ShownWindow& w, int index) {
        OwnerDrawTabBar* bar = w->pageTabs->TabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        QCoreApplication::processEvents();
    }

private slots:
    // Focus is put in the periods field and the principal is changed without calculating, so the
    // switch shows both the page's leave step and its recalculation.
    void menuMovesTheFocusToTheNewPageAndHidesTheTable() {
        ShownWindow w;
        w->Page<CompoundPage>()->tableBox->click();
        QVERIFY(!w->tablePanel->isHidden());
        ShownWindow::Focus(w->Page<CompoundPage>()->periodsField);
        w->Page<CompoundPage>()->principalField->setText(
            QStringLiteral("$2000"));  // not calculated yet

        w->MenuItemOf(core::Calculator::Mortgage)->trigger();
        QCOMPARE(w->pageTabs->currentIndex(), 1);
        QVERIFY(!w->Page<CompoundPage>()->tableBox->isChecked());
        // Clearing the box recalculated the compound interest with the new principal.
        QCOMPARE(w->Page<CompoundPage>()->resultField->text(), QStringLiteral("$3,257.79"));
        QVERIFY(w->tablePanel->isHidden());
        QCOMPARE(w->tablePanel->parentWidget(), w->Page<MortgagePage>());
        QCOMPARE(w->tablePanel->title->text(), QStringLiteral("Amortization Table:"));
        // The new page's first field takes the focus with its whole text selected.
        QCOMPARE(QApplication::focusWidget(), w->Page<MortgagePage>()->amountField);
        QCOMPARE(w->Page<MortgagePage>()->amountField->text(), QStringLiteral("1000"));
        QCOMPARE(w->Page<MortgagePage>()->amountField->selectedText(), QStringLiteral("1000"));
        QCOMPARE(w->Page<CompoundPage>()->periodsField->text(),
                 QStringLiteral("10"));  // its leave step ran
        QVERIFY(w->MenuItemOf(core::Calculator::Mortgage)->isChecked());
        QVERIFY(!w->MenuItemOf(core::Calculator::CompoundInterest)->isChecked());

        // A second switch moves the panel again and gives it the credit card page's own title.
        w->MenuItemOf(core::Calculator::CreditCard)->trigger();
        QCOMPARE(w->tablePanel->parentWidget(), w->Page<CreditCardPage>());
        QCOMPARE(w->tablePanel->title->text(), QStringLiteral("Balance Pay Off Table:"));
        QCOMPARE(QApplication::focusWidget(), w->Page<CreditCardPage>()->balanceField);
    }

    // The same switch through the real popup: opened by the View link, chosen
    // with the mouse and then with the keyboard.
    void theViewMenuSwitchesPagesByMouseAndKeys() {
        ShownWindow w;
        w->Page<CompoundPage>()->tableBox->click();
        ShownWindow::Focus(w->Page<CompoundPage>()->periodsField);

        // The popup opens asynchronously, so QTRY_ waits for it to appear and, after a choice, to
        // close.
        w->header->viewLink->click();
        QTRY_VERIFY(w->viewMenu->isVisible());
        QTest::mouseClick(
            w->viewMenu, Qt::LeftButton, {},
            w->viewMenu->actionGeometry(w->MenuItemOf(core::Calculator::Mortgage)).center());
        QTRY_VERIFY(!w->viewMenu->isVisible());
        QCOMPARE(w->pageTabs->currentIndex(), 1);
        QVERIFY(!w->Page<CompoundPage>()->tableBox->isChecked());  // the page's leave step ran
        QVERIFY(w->tablePanel->isHidden());
        QCOMPARE(w->tablePanel->title->text(), QStringLiteral("Amortization Table:"));
        QTRY_COMPARE(QApplication::focusWidget(), w->Page<MortgagePage>()->amountField);

        w->header->viewLink->click();
        QTRY_VERIFY(w->viewMenu->isVisible());
        // Down moves from the mortgage item to the next one, credit card, and Return chooses it
        // just as the mouse click did.
        w->viewMenu->setActiveAction(w->MenuItemOf(core::Calculator::Mortgage));
        QTest::keyClick(w->viewMenu, Qt::Key_Down);
        QCOMPARE(w->viewMenu->activeAction(), w->MenuItemOf(core::Calculator::CreditCard));
        QTest::keyClick(w->viewMenu, Qt::Key_Return);
        QTRY_VERIFY(!w->viewMenu->isVisible());
        QCOMPARE(w->pageTabs->currentIndex(), 2);
        QCOMPARE(w->tablePanel->title->text(), QStringLiteral("Balance Pay Off Table:"));
        QTRY_COMPARE(QApplication::focusWidget(), w->Page<CreditCardPage>()->balanceField);
    }

    // Choosing the page already shown runs no leave step: the box stays checked, the table stays
    // visible and the window does not move.
    void choosingTheCurrentPageChangesNothing() {
        ShownWindow w;
        w->Page<CompoundPage>()->tableBox->click();
        const QPoint pos = w->pos();
        w->MenuItemOf(core::Calculator::CompoundInterest)->trigger();
        QVERIFY(w->Page<CompoundPage>()->tableBox->isChecked());
        QVERIFY(!w->tablePanel->isHidden());
        QCOMPARE(w->pos(), pos);
        QCOMPARE(QApplication::focusWidget(), w->Page<CompoundPage>()->principalField);
        QVERIFY(w->MenuItemOf(core::Calculator::CompoundInterest)->isChecked());
    }

    // Unlike the menu, clicking the tab already current runs the page's leave step and leaves the
    // focus on the tab bar.
    void clickingTheCurrentTabRunsTheLeaveStep() {
        ShownWindow w;
        w->Page<CompoundPage>()->tableBox->click();
        ClickTab(w, 0);
        QCOMPARE(QApplication::focusWidget(), w->pageTabs->TabBar());
        QVERIFY(!w->Page<CompoundPage>()->tableBox->isChecked());
        QVERIFY(w->tablePanel->isHidden());
    }

    // Changing the tab does not update the menu's check marks at once; they are brought up to date
    // when the menu is opened.
    void theMenuMarksThePageChosenByATab() {
        ShownWindow w;
        ClickTab(w, 2);
        QCOMPARE(w->pageTabs->currentIndex(), 2);
        QVERIFY(w->MenuItemOf(core::Calculator::CompoundInterest)
                    ->isChecked());  // not yet brought up to date
        w->header->viewLink->click();
        QTRY_VERIFY(w->viewMenu->isVisible());
        QVERIFY(w->MenuItemOf(core::Calculator::CreditCard)->isChecked());
        QVERIFY(!w->MenuItemOf(core::Calculator::CompoundInterest)->isChecked());
        QVERIFY(!w->header->viewLink->IsHovered());
        // The menu opens at the link's corner taken in its panel's coordinates.
        const QPoint expected(w->x() + w->header->viewLink->x() + w->header->viewLink->width(),
                              w->y() + w->header->viewLink->y() + w->header->viewLink->height());
        // The position is compared only when the menu fits on screen at the expected point, since
        // a popup that would leave the screen is moved.
        const QRect screen = w->screen()->availableGeometry();
        if (screen.contains(QRect(expected, w->viewMenu->size())))
            QCOMPARE(w->viewMenu->pos(), expected);
        w->viewMenu->close();
        // The page's enter step runs once the focus enters it.
        ShownWindow::Focus(w->Page<CreditCardPage>()->paymentField);
        QCOMPARE(w->tablePanel->title->text(), QStringLiteral("Balance Pay Off Table:"));
    }

    void showTabsTwiceRestoresTheLayoutWithoutMovingTheWindow() {
        ShownWindow w;
        const QSize shown = w->size();
        const QPoint pos = w->pos();
        // Hiding the tabs moves the tab widget to (-15, -30) and shrinks the window by 10 by 30
        // pixels without moving it; showing them puts back (-3, 0) and the first size.
        w->showTabsItem->trigger();
        QVERIFY(!w->showTabsItem->isChecked());
        QCOMPARE(w->pageTabs->pos(), QPoint(-15, -30));
        QCOMPARE(w->width(), shown.width() - 10);
        QCOMPARE(w->height(), shown.height() - 30);
        QCOMPARE(w->pos(), pos);
        // The menu still switches calculators with the tabs hidden.
        w->MenuItemOf(core::Calculator::Mortgage)->trigger();
        QCOMPARE(w->pageTabs->currentIndex(), 1);
        w->showTabsItem->trigger();
        QVERIFY(w->showTabsItem->isChecked());
        QCOMPARE(w->pageTabs->pos(), QPoint(-3, 0));
        QCOMPARE(w->size(), shown);
        QCOMPARE(w->pos(), pos);
    }

    void tabsAreGreyWithTheSelectedCaptionInRed() {
        ShownWindow w;
        w->pageTabs->setCurrentIndex(1);
        OwnerDrawTabBar* bar = w->pageTabs->TabBar();
        // Grabbing the bar gives an image in device pixels, so every logical point is multiplied
        // by the device pixel ratio before a pixel is read.
        const QImage image = bar->grab().toImage();
        const qreal dpr = image.devicePixelRatio();
        for (int tab = 0; tab < 3; ++tab) {
            const QRect r = bar->tabRect(tab);
            QCOMPARE(r.width(), 130);
            QCOMPARE(image.pixelColor(QPoint(r.left() + 2, r.top() + 1) * dpr),
                     QColor(0xF3, 0xF3, 0xF3));
            int red = 0, black = 0;
            for (int y = r.top(); y < r.bottom(); ++y)
                for (int x = r.left() + 10; x < r.right(); ++x) {
                    const QColor c = image.pixelColor(QPoint(x, y) * dpr);
                    // Only pure red and pure black pixels are counted: the selected tab's caption
                    // must have red and no black, while the other tabs must have no red.
                    red += c == QColor(255, 0, 0);
                    black += c == QColor(0, 0, 0);
                }
            QVERIFY2((tab == 1) == (red > 0), qPrintable(QString::number(tab)));
            QVERIFY2((tab == 1) == (black == 0), qPrintable(QString::number(tab)));
            // Nothing is drawn left of the caption's start.
            for (int y = r.top(); y < r.bottom(); ++y)
                QCOMPARE(image.pixelColor(QPoint(r.left() + 5, y) * dpr), QColor(0xF3, 0xF3, 0xF3));
        }
    }

    // Each row gives a field's object name, the text pasted into it, the display form expected
    // after leaving, and whether the region uses a decimal comma.
    void displayFormsOfPastedTexts_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("commaDecimal");
        const QString p = QStringLiteral("compoundPrincipalField"),
                      n = QStringLiteral("compoundPeriodsField"),
                      r = QStringLiteral("compoundRateField");
        // Characters other than digits and the point are dropped: "1,5" becomes 15, only the first
        // point of "1.2.3" stays, and a minus sign is removed rather than read.
        QTest::newRow("dollars and words") << p << "$ 9.50 USD"
                                           << "$9.50" << false;
        QTest::newRow("comma is no separator") << p << "1,5"
                                               << "$15" << false;
        QTest::newRow("second point dropped") << p << "1.2.3"
                                              << "$1.23" << false;
        QTest::newRow("trailing point") << p << "5."
                                        << "$5" << false;
        // A lone point and an empty field both read as one, just as an emptied withdrawal does.
        QTest::newRow("lone point") << p << "."
                                    << "$1" << false;
        QTest::newRow("empty") << p << ""
                               << "$1" << false;
        QTest::newRow("minus dropped") << p << "-5"
                                       << "$5" << false;
        QTest::newRow("percent") << r << "7.5 %"
                                 << "7.5%" << false;
        // A count is cleaned and then rounded up (the rounding's cases are
        // core's); the fields read the point in every region.
        QTest::newRow("count with words rounds up") << n << "2.1 periods"
                                                    << "3" << false;
        QTest::newRow("comma region rounds 2.5 up") << n << "2.5"
                                                    << "3" << true;
    }

    void displayFormsOfPastedTexts() {
        QFETCH(QString, field);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QFETCH(bool, commaDecimal);
        ShownWindow w;
        // Even with a comma region, "2.5" is read as two and a half and rounded up to 3.
        if (commaDecimal) w->region.decimalSeparator = ",";
        auto* edit = w->findChild<QLineEdit*>(field);
        QVERIFY(edit);
        ShownWindow::Focus(edit);
        edit->setText(pasted);  // a paste from the context menu is not filtered
        Leave(edit);
        QCOMPARE(edit->text(), shown);
    }

    // Focusing a field shows its bare number selected, and leaving it restores the display form
    // with its $ or %; a count reads the same both ways.
    void editFormsShowTheBareNumberSelected_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("display");
        QTest::newRow("count with words") << "mortgageTermField"
                                          << "12"
                                          << "12";
        QTest::newRow("percent") << "compoundRateField"
                                 << "5"
                                 << "5%";
        QTest::newRow("money") << "cardExtraField"
                               << "100"
                               << "$100";
    }

    void editFormsShowTheBareNumberSelected() {
        QFETCH(QString, field);
        QFETCH(QString, edit);
        QFETCH(QString, display);
        ShownWindow w;
        auto* e = w->findChild<QLineEdit*>(field);
        // The page holding the field is made current first, because a field on a page that is not
        // shown cannot take the focus.
        for (QWidget* page : w->Pages())
            if (page->isAncestorOf(e)) w->pageTabs->setCurrentWidget(page);
        ShownWindow::Focus(e);
        QCOMPARE(e->text(), edit);
        QCOMPARE(e->selectedText(), edit);
        Leave(e);
        QCOMPARE(e->text(), display);
    }

    // The key filter keeps only digits, the point and Backspace: typing "a-1,2x.5$ %" leaves
    // "12.5", and Ctrl+V does not paste.
    void keyFilterLetsOnlyDigitsPointAndBackspaceThrough() {
        ShownWindow w;
        QLineEdit* p = w->Page<CompoundPage>()->principalField;
        QCOMPARE(QApplication::focusWidget(), p);
        QTest::keyClicks(p, QStringLiteral("a-1,2x.5$ %"));
        QCOMPARE(p->text(), QStringLiteral("12.5"));
        QTest::keyClick(p, Qt::Key_Backspace);
        QCOMPARE(p->text(), QStringLiteral("12."));
        QGuiApplication::clipboard()->setText(QStringLiteral("999"));
        QTest::keyClick(p, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(p->text(), QStringLiteral("12."));
        // After "12." only 17 of the 23 digits fit, because typing stops at 20 characters.
        QTest::keyClicks(p, QStringLiteral("12345678901234567890123"));
        QCOMPARE(p->text().size(), 20);
    }

    // The limit is for typing and pasting: leaving a full field writes its
    // display form without losing a digit, and coming back shows them all.
    void aFullFieldKeepsEveryDigitWhenLeft_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("display");
        const QString digits = QStringLiteral("99999999999999999999");
        QTest::newRow("money") << "compoundPrincipalField"
                               << "$" + digits;
        QTest::newRow("money on a loan page") << "mortgageExtraField"
                                              << "$" + digits;
        QTest::newRow("percent") << "cardRateField" << digits + "%";
        QTest::newRow("count") << "mortgageTermField" << digits;
    }

    void aFullFieldKeepsEveryDigitWhenLeft() {
        QFETCH(QString, field);
        QFETCH(QString, display);
        ShownWindow w;
        auto* e = w->findChild<QLineEdit*>(field);
        for (QWidget* page : w->Pages())
            if (page->isAncestorOf(e)) w->pageTabs->setCurrentWidget(page);
        ShownWindow::Focus(e);
        // Twenty digits fill the field; the display form written on leaving is longer than the
        // limit yet keeps every digit, and the edit form shows all twenty again.
        QTest::keyClicks(e, QStringLiteral("99999999999999999999"));
        QCOMPARE(e->text().size(), 20);
        Leave(e);
        QCOMPARE(e->text(), display);
        ShownWindow::Focus(e);
        QCOMPARE(e->text(), QStringLiteral("99999999999999999999"));
        QTest::keyClick(e, Qt::Key_End);
        QTest::keyClicks(e, QStringLiteral("9"));  // still no 21st character typed
        QCOMPARE(e->text().size(), 20);
    }

    // The run uses the whole number left in a full field.
    void aFullPrincipalIsCalculatedWhole() {
        ShownWindow w;
        QTest::keyClicks(w->Page<CompoundPage>()->principalField,
                         QStringLiteral("99999999999999999999"));
        Leave(w->Page<CompoundPage>()->principalField);
        // The whole twenty-nine number reaches the calculation, and a result this large is shown
        // in E notation without a dollar sign or grouping.
        QTest::mouseClick(w->Page<CompoundPage>()->calculateButton, Qt::LeftButton);
        // 1E20 x 1.05^10; a digit fewer would read E19.
        QCOMPARE(w->Page<CompoundPage>()->resultField->text(),
                 QStringLiteral("1.62889462677744124E20"));
    }

    // Return calculates without leaving the field, so the field keeps its focus and its bare edit
    // form "2000".
    void enterCalculatesFromTheEditForm() {
        ShownWindow w;
        QLineEdit* p = w->Page<CompoundPage>()->principalField;
        p->selectAll();
        QTest::keyClicks(p, QStringLiteral("2000"));
        QTest::keyClick(p, Qt::Key_Return);
        QCOMPARE(w->Page<CompoundPage>()->resultField->text(), QStringLiteral("$3,257.79"));
        QCOMPARE(QApplication::focusWidget(), p);
        QCOMPARE(p->text(), QStringLiteral("2000"));
    }

    // A withdrawal above zero shows the minimum balance option, and an emptied field reads $1,
    // which also shows it.
    void withdrawalShowsTheMinimumBalanceOption_data() {
        QTest::addColumn<QString>("withdrawal");
        QTest::addColumn<bool>("optionShown");
        QTest::addColumn<QString>("shown");
        QTest::newRow("zero") << "$0" << false << "$0";
        QTest::newRow("fifty") << "$50" << true << "$50";
        QTest::newRow("emptied reads one") << "" << true << "$1";
    }

    void withdrawalShowsTheMinimumBalanceOption() {
        QFETCH(QString, withdrawal);
        QFETCH(bool, optionShown);
        QFETCH(QString, shown);
        ShownWindow w;
        ShownWindow::Focus(w->Page<CompoundPage>()->withdrawalField);
        w->Page<CompoundPage>()->withdrawalField->setText(withdrawal);
        ShownWindow::Focus(w->Page<CompoundPage>()->principalField);
        QCOMPARE(w->Page<CompoundPage>()->withdrawalField->text(), shown);
        // With the option shown the Calculate button moves down from y 169 to 193, 24 pixels, and
        // the input box grows from 206 to 214.
        QCOMPARE(!w->Page<CompoundPage>()->withdrawFromPanel->isHidden(), optionShown);
        QCOMPARE(w->Page<CompoundPage>()->calculateButton->geometry(),
                 QRect(295, optionShown ? 193 : 169, 86, 25));
        QCOMPARE(w->Page<CompoundPage>()->inputBox->height(), optionShown ? 214 : 206);
    }

    // Leaving the minimum field with a value above zero checks the box, even after the user has
    // cleared it, and a zero clears it.
    void leavingTheMinimumSetsItsCheckBox() {
        ShownWindow w;
        ShownWindow::Focus(w->Page<CompoundPage>()->withdrawalField);
        w->Page<CompoundPage>()->withdrawalField->setText(QStringLiteral("200"));
        ShownWindow::Focus(w->Page<CompoundPage>()->withdrawFromField);
        w->Page<CompoundPage>()->withdrawFromField->setText(QStringLiteral("500"));
        ShownWindow::Focus(w->Page<CompoundPage>()->principalField);
        QVERIFY(w->Page<CompoundPage>()->withdrawFromBox->isChecked());
        // The user clears the box; leaving the field checks it again.
        QTest::mouseClick(w->Page<CompoundPage>()->withdrawFromBox, Qt::LeftButton, {},
                          QPoint(5, 8));
        QVERIFY(!w->Page<CompoundPage>()->withdrawFromBox->isChecked());
        ShownWindow::Focus(w->Page<CompoundPage>()->withdrawFromField);
        ShownWindow::Focus(w->Page<CompoundPage>()->principalField);
        QVERIFY(w->Page<CompoundPage>()->withdrawFromBox->isChecked());
        ShownWindow::Focus(w->Page<CompoundPage>()->withdrawFromField);
        w->Page<CompoundPage>()->withdrawFromField->setText(QStringLiteral("0"));
        ShownWindow::Focus(w->Page<CompoundPage>()->principalField);
        QVERIFY(!w->Page<CompoundPage>()->withdrawFromBox->isChecked());

        // With the option in force withdrawals wait for the minimum.
        ShownWindow::Focus(w->Page<CompoundPage>()->withdrawFromField);
        w->Page<CompoundPage>()->withdrawFromField->setText(QStringLiteral("1500"));
        ShownWindow::Focus(w->Page<CompoundPage>()->principalField);
        w->Page<CompoundPage>()->principalField->setText(QStringLiteral("1000"));
        w->Page<CompoundPage>()->periodsField->setText(QStringLiteral("5"));
        w->Page<CompoundPage>()->rateField->setText(QStringLiteral("10"));
        // The keypad's Enter key calculates just as Return does.
        QTest::keyClick(w->Page<CompoundPage>()->principalField, Qt::Key_Enter);
        QCOMPARE(w->Page<CompoundPage>()->resultField->text(), QStringLiteral("$1,410.51"));
    }

    // Each row gives an Alt letter and the object name of the field it must focus.
    void altLettersMoveTheFocus_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("field");
        QTest::newRow("Alt+I") << int(Qt::Key_I) << "compoundRateField";
        QTest::newRow("Alt+S") << int(Qt::Key_S) << "compoundPrincipalField";
        QTest::newRow("Alt+F") << int(Qt::Key_F) << "compoundResultField";
    }

    void altLettersMoveTheFocus() {
        QFETCH(int, key);
        QFETCH(QString, field);
        ShownWindow w;
        ShownWindow::Focus(w->Page<CompoundPage>()->periodsField);
        // The focus starts in the periods field, so any field these letters move to is a real
        // move; the keys go to the window's form.
        QTest::keyClick(w.form.get(), Qt::Key(key), Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), field);
    }
};

// The .moc include after the main macro provides the meta-object code for the Q_OBJECT class
// defined in this .cpp file.
FINTARO_WINDOW_TEST_MAIN(PagesTest)
#include "pages_test.moc"

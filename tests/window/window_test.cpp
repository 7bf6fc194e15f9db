// The main window at start-up, its size management, the compound interest
// page and the handling of errors that escape a handler.
#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <stdexcept>

#include "app/compound_page.h"
#include "app/credit_card_page.h"
#include "app/mortgage_page.h"
#include "app/table_panel.h"
#include "core/frame_rules.h"
#include "core/regional_settings.h"
#include "output/result_table_model.h"
#include "skin/skinned_frame.h"
#include "tests/skin/built_in_frame.h"
#include "widgets/balloon_hints.h"
#include "widgets/glyph_link.h"
#include "widgets/page_tabs.h"
#include "window_fixture.h"

class WindowTest : public QObject {
    Q_OBJECT

private:
    // Sets the compound page's four fields with setText, so no keys or focus changes reach them.
    // It then presses Calculate with a real mouse click, which runs the page on those texts.
    static void Calculate(ShownWindow& w, const QString& p, const QString& n, const QString& r,
                          const QString& withdrawal) {
        w->Page<CompoundPage>()->principalField->setText(p);
        w->Page<CompoundPage>()->periodsField->setText(n);
        w->Page<CompoundPage>()->rateField->setText(r);
        w->Page<CompoundPage>()->withdrawalField->setText(withdrawal);
        QTest::mouseClick(w->Page<CompoundPage>()->calculateButton, Qt::LeftButton);
    }

private slots:
    // Start-up state in exact pixels. The tab control sits 3 pixels left of the window's edge at
    // its narrow width of 411. The result shows zero money in the default region, and the
    // principal field holds the focus.
    void startsOnTheCompoundPageWithTabsAndNoTable() {
        ShownWindow w;
        QCOMPARE(w->pageTabs->currentIndex(), 0);
        QVERIFY(w->showTabsItem->isChecked());
        QCOMPARE(w->pageTabs->pos(), QPoint(-3, 0));
        QCOMPARE(w->pageTabs->width(), 411);
        QVERIFY(w->tablePanel->isHidden());
        QCOMPARE(w->Page<CompoundPage>()->resultField->text(), QStringLiteral("$0.00"));
        QCOMPARE(QApplication::focusWidget(), w->Page<CompoundPage>()->principalField);
        // The focus entered the page: the panel is there with the page's title.
        QCOMPARE(w->tablePanel->parentWidget(), w->Page<CompoundPage>());
        QCOMPARE(w->tablePanel->title->text(), QStringLiteral("Compound Interest Table:"));
        const QHeaderView* columns = w->tablePanel->grid->horizontalHeader();
        // These widths hold before any run. After a run the same columns become 80, 139 and 139,
        // as calculateFillsTheGridAndSetsItsColumns checks.
        QCOMPARE(columns->sectionSize(0), 50);
        QCOMPARE(columns->sectionSize(1), 154);
        QCOMPARE(columns->sectionSize(2), 154);
    }

    void firstShowCentresOnTheWholeDesktop() {
        ShownWindow w;
        const QRect desktop = Desktop();
        // Centred on the whole virtual desktop, not the work area, and clamped at 0. For example,
        // a desktop 1000 wide and a window 422 wide give x = (1000 − 422) / 2 = 289. A window
        // wider than the desktop starts at 0.
        QCOMPARE(w->x(), std::max(0, (desktop.width() - w->width()) / 2));
        QCOMPARE(w->y(), std::max(0, (desktop.height() - w->height()) / 2));
    }

    void relayoutSizesTheWindowFromThePageSize() {
        ShownWindow w;
        // Pending layout events are handled first, so the sizes read below are those after the
        // relayout.
        QCoreApplication::processEvents();
        const QSize page = w->pageTabs->PageSize();
        QCOMPARE(w->Page<CompoundPage>()->size(),
                 page);  // the page control lays its pages out at that size
        // Every outer size derives from the page size. For example, a page of 400×300 gives a
        // frame of 390×320 and a window of 422×438. The minimise panel is then at x 387, and the
        // footer at y 417 with width 397.
        QCOMPARE(w->pageFrame->size(), QSize(page.width() - 10, page.height() + 20));
        QCOMPARE(w->width(), page.width() + 22);
        QCOMPARE(w->height(), page.height() + 138);
        QCOMPARE(w->minimisePanel->x(), w->width() - 35);
        QCOMPARE(w->footer->y(), w->height() - 21);
        QCOMPARE(w->footer->width(), w->width() - 25);
    }

    // Ticking the box with no earlier run also calculates, so the result becomes $1,628.89. The
    // tab control widens from 411 to 787.
    void showingTheTableWidensAndRecentresOnTheWorkArea() {
        ShownWindow w;
        const QSize before = w->size();
        w->Page<CompoundPage>()->tableBox->click();
        QVERIFY(!w->tablePanel->isHidden());
        QCOMPARE(w->pageTabs->width(), 787);
        QVERIFY(w->width() > before.width());
        const QRect area = WorkArea();
        // Wider than this 800-pixel screen: the strip's top-left stays on it.
        QVERIFY(w->width() > area.width());
        // The x is the work area's left edge rather than a negative centred value. The y is still
        // centred on the work area's height.
        QCOMPARE(w->pos(), QPoint(area.left(), (area.height() - w->height()) / 2));
        QCOMPARE(w->Page<CompoundPage>()->resultField->text(), QStringLiteral("$1,628.89"));

        // Unticking restores the narrow width and the exact earlier size. The window is then
        // centred again, now horizontally too because it fits.
        w->Page<CompoundPage>()->tableBox->click();
        QVERIFY(w->tablePanel->isHidden());
        QCOMPARE(w->pageTabs->width(), 411);
        QCOMPARE(w->size(), before);
        QCOMPARE(w->pos(),
                 QPoint((area.width() - w->width()) / 2, (area.height() - w->height()) / 2));
    }

    // Calling ShowTablePanel with the panel's current visibility must neither move nor resize the
    // window. It is called first hidden with false, then shown with true after the box opened the
    // panel. move(7, 9) before each call sets a position that only a recentring would change.
    void showingAnAlreadyShownPanelChangesNothing() {
        ShownWindow w;
        w->move(7, 9);
        w->ShowTablePanel(false);
        QCOMPARE(w->pos(), QPoint(7, 9));
        w->Page<CompoundPage>()->tableBox->click();
        w->move(7, 9);
        w->ShowTablePanel(true);
        QCOMPARE(w->pos(), QPoint(7, 9));
        QCOMPARE(w->pageTabs->width(), 787);
    }

    void calculateFillsTheGridAndSetsItsColumns() {
        ShownWindow w;
        // A run on the start-up fields. With ten periods, row index 9 holds the final balance,
        // equal to the result. The first row's interest is $50.00, and the last row is empty.
        QTest::mouseClick(w->Page<CompoundPage>()->calculateButton, Qt::LeftButton);
        QCOMPARE(w->Page<CompoundPage>()->resultField->text(), QStringLiteral("$1,628.89"));
        QAbstractItemModel* grid = w->tablePanel->grid->model();
        QCOMPARE(grid->rowCount(), 11);  // ten periods and the empty last row
        QCOMPARE(grid->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Account Balance"));
        QCOMPARE(grid->index(9, 1).data().toString(), QStringLiteral("$1,628.89"));
        QCOMPARE(grid->index(0, 2).data().toString(), QStringLiteral("Interest: $50.00"));
        QCOMPARE(grid->index(10, 0).data().toString(), QString());
        QCOMPARE(w->tablePanel->headerLine->text(), QString());
        const QHeaderView* columns = w->tablePanel->grid->horizontalHeader();
        // After a run the columns take these widths, unlike 50, 154 and 154 at start-up.
        QCOMPARE(columns->sectionSize(0), 80);
        QCOMPARE(columns->sectionSize(1), 139);
        QCOMPARE(columns->sectionSize(2), 139);
        QVERIFY(w->tablePanel->isHidden());  // the table box is not checked
    }

    // Each row gives the periods and rate to type, the expected result text, and the grid's row
    // count after the run. Counts past the limit, even ones that fit neither 32 nor 64 bits, get
    // the same refusal and leave one row. Doubling at 100% for 1100 periods overflows but keeps
    // 1023 rows plus the empty last row.
    void refusalsAndOverflowSayWhatHappened_data() {
        QTest::addColumn<QString>("periods");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("gridRows");
        QTest::newRow("too many periods") << "500001"
                                          << "5"
                                          << "At most 500000 periods" << 1;
        QTest::newRow("count beyond 32 bits") << "3000000000"
                                              << "5"
                                              << "At most 500000 periods" << 1;
        QTest::newRow("count beyond 64 bits") << "99999999999999999999"
                                              << "5"
                                              << "At most 500000 periods" << 1;
        QTest::newRow("overflow keeps the rows") << "1100"
                                                 << "100"
                                                 << "Value too large" << 1023 + 1;
    }

    void refusalsAndOverflowSayWhatHappened() {
        QFETCH(QString, periods);
        QFETCH(QString, rate);
        QFETCH(QString, result);
        QFETCH(int, gridRows);
        ShownWindow w;
        // The first run with the start-up fields fills the grid with 11 rows. A count of 1
        // afterwards therefore shows that the refused run emptied the grid rather than leaving the
        // old rows.
        QTest::mouseClick(w->Page<CompoundPage>()->calculateButton, Qt::LeftButton);
        Calculate(w, QStringLiteral("$1"), periods, rate, QStringLiteral("$0"));
        QCOMPARE(w->Page<CompoundPage>()->resultField->text(), result);
        QCOMPARE(w->tablePanel->grid->model()->rowCount(), gridRows);
    }

    // The table box follows the check box after a run, but an overflow leaves
    // the panel as it was, shown or hidden.
    void overflowLeavesTheTablePanelAsItWas() {
        // This run overflows with the box clear. Clicking at (5, 8) inside the box then ticks it
        // and runs again on the same 1100 periods. That run overflows too, so the panel stays
        // hidden although the box is checked.
        ShownWindow w;
        Calculate(w, QStringLiteral("$1"), QStringLiteral("1100"), QStringLiteral("100"),
                  QStringLiteral("$0"));
        QTest::mouseClick(w->Page<CompoundPage>()->tableBox, Qt::LeftButton, {}, QPoint(5, 8));
        QVERIFY(w->Page<CompoundPage>()->tableBox->isChecked());
        QCOMPARE(w->Page<CompoundPage>()->resultField->text(), QStringLiteral("Value too large"));
        QVERIFY(w->tablePanel->isHidden());

        // A 10-period run goes through and shows the panel because the box is ticked. The wide
        // width is kept for the last check.
        Calculate(w, QStringLiteral("$1"), QStringLiteral("10"), QStringLiteral("100"),
                  QStringLiteral("$0"));
        QVERIFY(!w->tablePanel->isHidden());
        const int wide = w->width();
        w->Page<CompoundPage>()->periodsField->setText(QStringLiteral("1100"));
        // Unticking with periods back at 1100 runs again and overflows. The panel stays shown and
        // the window keeps its wide width, though the box is now clear.
        QTest::mouseClick(w->Page<CompoundPage>()->tableBox, Qt::LeftButton, {}, QPoint(5, 8));
        QVERIFY(!w->Page<CompoundPage>()->tableBox->isChecked());
        QCOMPARE(w->Page<CompoundPage>()->resultField->text(), QStringLiteral("Value too large"));
        QVERIFY(!w->tablePanel->isHidden());
        QCOMPARE(w->width(), wide);
    }

    // One rule for the three calculators: a run that went through, or stopped
    // at a limit, shows or hides the table as its page's box says; a refusal,
    // or an overflow that ended the run part-way, leaves the panel as it was.
    // Each case runs twice, with the panel the opposite of the box.
    void eachRunShowsOrKeepsTheTablePanelByItsOutcome_data() {
        // Each row gives the page index (0 compound, 1 mortgage, 2 credit card), the field object
        // names with the text to set, the expected result text, and whether the panel ends as the
        // box says.
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("typed");  // field=text
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("followsBox");
        QTest::newRow("compound done") << 0 << QStringList{} << "$1,628.89" << true;
        QTest::newRow("compound limit")
            << 0 << QStringList{"compoundPeriodsField=500001"} << "At most 500000 periods" << true;
        QTest::newRow("compound overflow")
            << 0 << QStringList{"compoundPeriodsField=1100", "compoundRateField=100"}
            << "Value too large" << false;
        QTest::newRow("mortgage done") << 1 << QStringList{}
                                       << "With $100.00 Additional Monthly Payment, you should be "
                                          "able to pay off this Mortgage 6 months quicker."
                                       << true;
        QTest::newRow("mortgage limit") << 1 << QStringList{"mortgageTermField=1048576"}
                                        << "The loan term can be at most 1048575 months" << true;
        QTest::newRow("mortgage overflow")
            << 1 << QStringList{"mortgageRateField=99999999999999999999", "mortgageTermField=100"}
            << "The amounts are too large to calculate this loan" << false;
        QTest::newRow("credit card done")
            << 2 << QStringList{}
            << "With $100.00 Monthly Additional Payment, you should be able to pay off this "
               "Credit Card balance 10 years quicker"
            << true;
        QTest::newRow("credit card refusal")
            << 2 << QStringList{"cardRateField=24"}
            << "The minimum payment cannot be this low of this credit card balance" << false;
    }

    void eachRunShowsOrKeepsTheTablePanelByItsOutcome() {
        QFETCH(int, page);
        QFETCH(QStringList, typed);
        QFETCH(QString, result);
        QFETCH(bool, followsBox);
        // Two fresh windows per row: first box ticked with the panel hidden, then box clear with
        // the panel shown. Following the box and keeping the panel therefore always give different
        // panel states.
        for (const bool boxChecked : {true, false}) {
            ShownWindow w;
            QAction* pages[] = {w->MenuItemOf(core::Calculator::CompoundInterest),
                                w->MenuItemOf(core::Calculator::Mortgage),
                                w->MenuItemOf(core::Calculator::CreditCard)};
            QPushButton* buttons[] = {w->Page<CompoundPage>()->calculateButton,
                                      w->Page<MortgagePage>()->calculateButton,
                                      w->Page<CreditCardPage>()->calculateButton};
            QCheckBox* boxes[] = {w->Page<CompoundPage>()->tableBox,
                                  w->Page<MortgagePage>()->tableBox,
                                  w->Page<CreditCardPage>()->tableBox};
            // The menu action switches to the page before its fields are set.
            pages[page]->trigger();
            for (const QString& entry : typed) {
                const QStringList fieldAndText = entry.split(QLatin1Char('='));
                // Fields are found by their object names, so each name in the data must match a
                // QLineEdit in the window.
                w->findChild<QLineEdit*>(fieldAndText[0])->setText(fieldAndText[1]);
            }
            // The panel the opposite of the box, which is set without a run.
            w->ShowTablePanel(!boxChecked);
            boxes[page]->setChecked(boxChecked);
            QTest::mouseClick(buttons[page], Qt::LeftButton);
            const QString shown = page == 0 ? w->Page<CompoundPage>()->resultField->text()
                                            : (page == 1 ? w->Page<MortgagePage>()->resultText
                                                         : w->Page<CreditCardPage>()->resultText)
                                                  ->text();
            QCOMPARE(shown, result);
            const bool panelShown = !w->tablePanel->isHidden();
            // For example, when followsBox is false and boxChecked is true, the panel was hidden
            // before the run and must still be hidden after it.
            QCOMPARE(panelShown, followsBox ? boxChecked : !boxChecked);
        }
    }

    void negativeAmountsReadMinusSymbolNumberInEveryRegion_data() {
        QTest::addColumn<QString>("locale");
        for (const char* name :
             {"C", "en_US.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "ja_JP.UTF-8", "de_CH.UTF-8"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void negativeAmountsReadMinusSymbolNumberInEveryRegion() {
        QFETCH(QString, locale);
        ShownWindow w;
        // The region is set only in the window's settings, not in the process locale.
        w->region = core::RegionalSettings::FromLocaleName(locale.toLatin1().constData());
        // No decimals typed, so every region reads the fields alike.
        Calculate(w, QStringLiteral("100"), QStringLiteral("6"), QStringLiteral("0"),
                  QStringLiteral("50"));
        // Reading 100, 6 periods, 0% and a withdrawal of 50 gives 100 − 6 × 50 = −200. The result
        // must start with the minus sign, then the region's symbol, then the digits. The second
        // row's third column holds the −50 in the same order.
        const QString symbol = QString::fromStdString(w->region.currencySymbol);
        QVERIFY2(w->Page<CompoundPage>()->resultField->text().startsWith(QStringLiteral("-") +
                                                                         symbol + "200"),
                 qPrintable(w->Page<CompoundPage>()->resultField->text()));
        QVERIFY(w->tablePanel->grid->model()->index(1, 2).data().toString().contains(
            QStringLiteral("-") + symbol + "50"));
    }

    void anErrorEscapingAHandlerShowsNothingAndTheProgramGoesOn() {
        ShownWindow w;
        // An event handler that throws, reached through the event loop.
        QMetaObject::invokeMethod(
            w.form.get(), [] { throw std::runtime_error("boom"); }, Qt::QueuedConnection);
        // processEvents delivers the queued call now, so its exception is raised during this test.
        QCoreApplication::processEvents();
        // A handler whose last step throws: the failure report itself fails here.
        w->desktop.showError = [](const QString&, const QString&) {
            throw std::runtime_error("no box");
        };
        // The export path lies under /proc in a directory that does not exist, so the export
        // fails. Reporting that failure then calls the throwing showError.
        w->desktop.askExportPath = [](const QString&) {
            return QStringLiteral("/proc/no/such/dir/x.csv");
        };
        w->tablePanel->exportLink->click();
        QCoreApplication::processEvents();

        // After both failures no modal box is up, and every other visible top-level window is at
        // most a menu. The final Calculate shows the window still runs its handlers.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        for (QWidget* top : QApplication::topLevelWidgets())
            QVERIFY2(top == w.form.get() || !top->isVisible() || top->inherits("QMenu"),
                     qPrintable(top->metaObject()->className()));
        QTest::mouseClick(w->Page<CompoundPage>()->calculateButton, Qt::LeftButton);
        QCOMPARE(w->Page<CompoundPage>()->resultField->text(), QStringLiteral("$1,628.89"));
    }

    void hintsShowAsBalloonsAfterTheirPause() {
        ShownWindow w;
        QCOMPARE(w->balloonHints->HintPause(), 600);
        QCOMPARE(w->balloonHints->HideTimeout(), 5000);
        QElapsedTimer pause;
        pause.start();
        QTest::mouseMove(w->Page<CompoundPage>()->calculateButton, QPoint(10, 10));
        QTRY_VERIFY(w->balloonHints->VisibleBalloon() != nullptr);
        // The hint pause is 600 ms. Requiring at least 550 ms from the mouse move allows for timer
        // slack while proving the balloon did not appear at once.
        QVERIFY(pause.elapsed() >= 550);
        QCOMPARE(w->balloonHints->VisibleBalloon()->text(),
                 QStringLiteral("Click this button to calculate the future value"));
        QCOMPARE(w->balloonHints->HintWidget(), w->Page<CompoundPage>()->calculateButton);
    }

    // The frame of the window as shown: pieces at the corners, bands along the
    // edges, the caption in white in the strip, the window's own white inside.
    void theFrameIsComposedForTheShownWindow() {
        ShownWindow w;
        const int W = w->width(), H = w->height();
        // QTRY_COMPARE waits until the frame image has been composed at the window's current size
        // before any pixel is compared.
        QTRY_COMPARE(w->skinnedFrame->FrameImage().size(), QSize(W, H));
        // The caption's glyphs are white over the strip, right of x 15, below y 5.
        int captionPixels = 0;
        // Compares against the built-in expected frame with a white caption colour. The rectangle
        // spans x 15 to W − 26 and y 5 to 26. captionPixels receives the count found there, which
        // must exceed 50.
        const QString wrong = built_in_frame::FirstWrongPixel(
            w->skinnedFrame->FrameImage(), built_in_frame::ExpectedFrame(W, H, qRgb(255, 255, 255)),
            QRect(15, 5, W - 26 - 15, 26 - 5), &captionPixels);
        if (!wrong.isEmpty()) QFAIL(qPrintable(wrong));
        QVERIFY(captionPixels > 50);

        // Its settings: no sizing bands, dragged by the strip of the top piece.
        using core::HitCode;
        // The strip is 26 high: y 25 is still caption and y 26 is client. The left edge and the
        // bottom-right corner are client too.
        QCOMPARE(w->skinnedFrame->CaptionHeight(), 26);
        QCOMPARE(w->skinnedFrame->HitTest(QPoint(2, H / 2)), HitCode::Client);
        QCOMPARE(w->skinnedFrame->HitTest(QPoint(W - 1, H - 1)), HitCode::Client);
        QCOMPARE(w->skinnedFrame->HitTest(QPoint(2, 2)), HitCode::Caption);
        QCOMPARE(w->skinnedFrame->HitTest(QPoint(W / 2, 25)), HitCode::Caption);
        QCOMPARE(w->skinnedFrame->HitTest(QPoint(W / 2, 26)), HitCode::Client);
    }

    void minimisePictureMinimisesTheWindow() {
        ShownWindow w;
        QTest::mouseClick(w->minimiseButton, Qt::LeftButton);
        // Only the window's state flag is checked, not what the window manager draws.
        QVERIFY(w->windowState() & Qt::WindowMinimized);
    }
};

FINTARO_WINDOW_TEST_MAIN(WindowTest)
#include "window_test.moc"

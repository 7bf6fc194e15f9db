// What a screen reader hears of the calculators: each result control is named
// by the result itself, and every run announces it.
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QPushButton>

#include "app/compound_page.h"
#include "app/credit_card_page.h"
#include "app/mortgage_page.h"
#include "window_fixture.h"

namespace {

// Switches Qt's accessibility on, as a screen reader's bridge does, and keeps
// the events the window sends it.
class AccessibilityEvents {
public:
    AccessibilityEvents() {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        seen().clear();
        QAccessible::installUpdateHandler(&Record);
    }
    ~AccessibilityEvents() {
        QAccessible::installUpdateHandler(nullptr);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
    }

    // How many events of `type` `object` has sent.
    int Count(QObject* object, QAccessible::Event type) const {
        return static_cast<int>(std::count(seen().begin(), seen().end(), Seen{object, type}));
    }

private:
    using Seen = std::pair<QObject*, QAccessible::Event>;
    static QList<Seen>& seen() {
        static QList<Seen> events;
        return events;
    }
    static void Record(QAccessibleEvent* event) { seen().append({event->object(), event->type()}); }
};

QString TextOf(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
    return qobject_cast<QLineEdit*>(control)->text();
}

}  // namespace

class AccessTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QAccessible::installUpdateHandler(nullptr); }

    void resultsAreNamedByTheResultAndAnnounced_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("heading");
        QTest::newRow("future value") << 0 << "compoundPrincipalField"
                                      << "$1000"
                                      << "$1,628.89"
                                      << "Future Value:";
        QTest::newRow("periods past the limit") << 0 << "compoundPeriodsField"
                                                << "500001"
                                                << "At most 500000 periods"
                                                << "Future Value:";
        QTest::newRow("mortgage sentence")
            << 1 << "mortgageAmountField"
            << "$1000"
            << "With $100.00 Additional Monthly Payment, you should be able to pay off this "
               "Mortgage 6 months quicker."
            << "Results:";
        QTest::newRow("mortgage term past the limit")
            << 1 << "mortgageTermField"
            << "1048576"
            << "The loan term can be at most 1048575 months"
            << "Results:";
        QTest::newRow("credit card sentence")
            << 2 << "cardBalanceField"
            << "$1000"
            << "With $100.00 Monthly Additional Payment, you should be able to pay off this "
               "Credit Card balance 10 years quicker"
            << "Results:";
        QTest::newRow("credit card refusal")
            << 2 << "cardRateField"
            << "24"
            << "The minimum payment cannot be this low of this credit card balance"
            << "Results:";
    }

    void resultsAreNamedByTheResultAndAnnounced() {
        QFETCH(int, page);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QFETCH(QString, heading);
        ShownWindow w;
        AccessibilityEvents events;
        QAction* items[] = {w->MenuItemOf(core::Calculator::CompoundInterest),
                            w->MenuItemOf(core::Calculator::Mortgage),
                            w->MenuItemOf(core::Calculator::CreditCard)};
        QPushButton* buttons[] = {w->Page<CompoundPage>()->calculateButton,
                                  w->Page<MortgagePage>()->calculateButton,
                                  w->Page<CreditCardPage>()->calculateButton};
        QWidget* controls[] = {w->Page<CompoundPage>()->resultField,
                               w->Page<MortgagePage>()->resultText,
                               w->Page<CreditCardPage>()->resultText};
        QWidget* control = controls[page];
        items[page]->trigger();
        w->findChild<QLineEdit*>(field)->setText(typed);

        QTest::mouseClick(buttons[page], Qt::LeftButton);
        QCOMPARE(TextOf(control), result);
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(control);
        QVERIFY(reader);
        QCOMPARE(reader->text(QAccessible::Name), result);
        QCOMPARE(reader->text(QAccessible::Description), heading);
        QCOMPARE(events.Count(control, QAccessible::NameChanged), 1);

        // The same result again is announced again: the user asked for it.
        QTest::mouseClick(buttons[page], Qt::LeftButton);
        QCOMPARE(reader->text(QAccessible::Name), result);
        QCOMPARE(events.Count(control, QAccessible::NameChanged), 2);
    }
};

FINTARO_WINDOW_TEST_MAIN(AccessTest)
#include "access_test.moc"

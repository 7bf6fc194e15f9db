// What a screen reader hears of the calculators: the future value is named by
// its heading and reads the result as its text, the loans' result sentences
// are named by themselves, every run announces its result, and no picture is
// left without a name.
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "app/about_box.h"
#include "app/compound_page.h"
#include "app/credit_card_page.h"
#include "app/mortgage_page.h"
#include "window_fixture.h"

namespace {

// Switches Qt's accessibility on, as a screen reader's bridge does, and keeps
// the events the window sends it.
class AccessibilityEvents {
public:
    // Turns on the platform's accessibility so that widgets start sending update events, then
    // empties the shared list so that events from earlier tests are not counted, and only then
    // installs the handler.
    AccessibilityEvents() {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        seen().clear();
        QAccessible::installUpdateHandler(&Record);
    }
    // Removes the handler before switching accessibility off. Each test constructs this after its
    // ShownWindow, so it is destroyed first and nothing is recorded while the window is torn down.
    ~AccessibilityEvents() {
        QAccessible::installUpdateHandler(nullptr);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
    }

    // How many events of `type` `object` has sent.
    int Count(QObject* object, QAccessible::Event type) const {
        // Counts the recorded (object, event type) pairs that match exactly. A control that sent
        // the event twice since construction gives 2, and one that sent only other types gives 0.
        return static_cast<int>(std::count(seen().begin(), seen().end(), Seen{object, type}));
    }

private:
    using Seen = std::pair<QObject*, QAccessible::Event>;
    // The list is a function-local static because the update handler is a plain function pointer
    // and cannot capture an instance. It therefore outlives every instance, which is why the
    // constructor clears it.
    static QList<Seen>& seen() {
        static QList<Seen> events;
        return events;
    }
    // Keeps only the sender and the event type, which are all that Count compares.
    static void Record(QAccessibleEvent* event) { seen().append({event->object(), event->type()}); }
};

// Callers pass only result controls. The loans' result is a QLabel, and anything else is taken to
// be a QLineEdit.
QString TextOf(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
    return qobject_cast<QLineEdit*>(control)->text();
}

}  // namespace

class AccessTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test function, so no handler pointing at Record stays installed even when a
    // test returned early on a failed check.
    void cleanup() { QAccessible::installUpdateHandler(nullptr); }

    // Each row gives the page index (0 compound, 1 mortgage, 2 credit card) used by the arrays in
    // the test, the object name of the field to type into, the text to type and the expected
    // result. It also gives what the reader must report as Name, Value and Description, and which
    // event announces the run.
    void resultsAreNamedAndAnnounced_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("description");
        QTest::addColumn<int>("announcement");
        const QString hint = "This is the actual amount you'll make based on the above inputs";
        // The event types are stored as int because the column is an int; the test casts them
        // back.
        const int textUpdate = QAccessible::TextUpdated;
        const int nameChange = QAccessible::NameChanged;
        // Here the field is named by its heading, its Value is the result and its Description is
        // the hint. In the loan rows the Name is the sentence itself, the Value is empty and the
        // Description is "Results:".
        QTest::newRow("future value") << 0 << "compoundPrincipalField"
                                      << "$1000"
                                      << "$1,628.89"
                                      << "Future Value:"
                                      << "$1,628.89" << hint << textUpdate;
        // One period past the limit named in the message, so the message takes the result's place
        // as both text and Value.
        QTest::newRow("periods past the limit") << 0 << "compoundPeriodsField"
                                                << "500001"
                                                << "At most 500000 periods"
                                                << "Future Value:"
                                                << "At most 500000 periods" << hint << textUpdate;
        const QString mortgage =
            "With $100.00 Additional Monthly Payment, you should be able to pay off this "
            "Mortgage 6 months quicker.";
        QTest::newRow("mortgage sentence")
            << 1 << "mortgageAmountField"
            << "$1000" << mortgage << mortgage << QString() << "Results:" << nameChange;
        const QString termLimit = "The loan term can be at most 1048575 months";
        // The typed term is one more than the limit the message names.
        QTest::newRow("mortgage term past the limit")
            << 1 << "mortgageTermField"
            << "1048576" << termLimit << termLimit << QString() << "Results:" << nameChange;
        const QString card =
            "With $100.00 Monthly Additional Payment, you should be able to pay off this "
            "Credit Card balance 10 years quicker";
        QTest::newRow("credit card sentence")
            << 2 << "cardBalanceField"
            << "$1000" << card << card << QString() << "Results:" << nameChange;
        const QString refusal =
            "The minimum payment cannot be this low of this credit card balance";
        QTest::newRow("credit card refusal")
            << 2 << "cardRateField"
            << "24" << refusal << refusal << QString() << "Results:" << nameChange;
    }

    void resultsAreNamedAndAnnounced() {
        QFETCH(int, page);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QString, description);
        QFETCH(int, announcement);
        // Converts the stored int back to the event type that Count compares.
        const auto announced = static_cast<QAccessible::Event>(announcement);
        // The window comes first so that the events recorder, destroyed in reverse order, removes
        // its handler before the window goes.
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
        // Shows the wanted page before typing; the field is then found by object name anywhere in
        // the window.
        items[page]->trigger();
        w->findChild<QLineEdit*>(field)->setText(typed);

        QTest::mouseClick(buttons[page], Qt::LeftButton);
        QCOMPARE(TextOf(control), result);
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(control);
        QVERIFY(reader);
        QCOMPARE(reader->text(QAccessible::Name), name);
        QCOMPARE(reader->text(QAccessible::Value), value);
        QCOMPARE(reader->text(QAccessible::Description), description);
        // Only checked when the control offers a text interface, in which case its full text must
        // be the result.
        if (QAccessibleTextInterface* text = reader->textInterface())
            QCOMPARE(text->text(0, text->characterCount()), result);
        // Exactly one announcement per run, from the result control itself.
        QCOMPARE(events.Count(control, announced), 1);

        // The same result again is announced again: the user asked for it.
        QTest::mouseClick(buttons[page], Qt::LeftButton);
        // A second click with unchanged input must still send the event, so the count goes from 1
        // to 2.
        QCOMPARE(reader->text(QAccessible::Name), name);
        QCOMPARE(events.Count(control, announced), 2);
    }

    // Every picture of the main window and the About box is named for what
    // it shows; none is an image without a name.
    void picturesAreNamed() {
        ShownWindow w;
        AccessibilityEvents events;
        QList<QAccessibleInterface*> pictures;
        // std::function lets the lambda call itself. It walks the tree depth-first, collects every
        // node with the Graphic role and skips null children.
        const std::function<void(QAccessibleInterface*)> collect = [&](QAccessibleInterface* node) {
            if (node->role() == QAccessible::Graphic) pictures << node;
            for (int i = 0; i < node->childCount(); ++i)
                if (QAccessibleInterface* child = node->child(i)) collect(child);
        };
        // Both the main form and the About box are walked, so pictures in either are checked.
        collect(QAccessible::queryAccessibleInterface(w.form.get()));
        collect(QAccessible::queryAccessibleInterface(w.about.get()));
        QList<QObject*> shown;
        for (QAccessibleInterface* picture : pictures) {
            // A picture with an empty Name fails and reports its object name.
            QVERIFY2(!picture->text(QAccessible::Name).isEmpty(),
                     qPrintable(picture->object()->objectName()));
            shown << picture->object();
        }
        // Each known picture must have been found with the Graphic role; a picture exposed under
        // another role fails here.
        for (QObject* expected : std::initializer_list<QObject*>{
                 w->Page<CompoundPage>()->picture, w->Page<MortgagePage>()->picture,
                 w->Page<CreditCardPage>()->picture, w.about->programIcon})
            QVERIFY2(shown.contains(expected), qPrintable(expected->objectName()));
    }
};

FINTARO_WINDOW_TEST_MAIN(AccessTest)
#include "access_test.moc"

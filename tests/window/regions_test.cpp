// Fractions typed into the calculators give the same figures in every region:
// the fields read the point wherever the user lives, and what the program
// writes into a field reads back as the same number. Only the money texts of
// results and cells follow the region.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <clocale>

#include "app/compound_page.h"
#include "app/credit_card_page.h"
#include "app/mortgage_page.h"
#include "app/table_panel.h"
#include "core/money_text.h"
#include "core/number_text.h"
#include "core/regional_settings.h"
#include "output/result_table_model.h"
#include "window_fixture.h"

namespace {

const char* const kLocales[] = {"C", "de_DE.UTF-8", "fr_FR.UTF-8", "de_CH.UTF-8", "ja_JP.UTF-8"};

// The amount in a region's money text: its digits, and its decimal separator
// read as the point. Every other character (symbol, grouping) is dropped.
double MoneyAmount(const QString& text, const core::RegionalSettings& region) {
    const std::string money = text.toStdString();
    const std::string& decimal = region.moneyDecimalSeparator;
    std::string number;
    for (std::size_t i = 0; i < money.size();) {
        if (money.compare(i, decimal.size(), decimal) == 0) {
            number += '.';
            i += decimal.size();
        } else {
            if (money[i] >= '0' && money[i] <= '9') number += money[i];
            ++i;
        }
    }
    return std::stod(number);
}

// Every cell of the grid in the default region's money text: the numbers the
// run stored, whatever region the window shows them in.
QStringList TableInDefaultRegion(ShownWindow& w) {
    const core::ResultTable& table = w->TableModel().Table();
    QStringList cells;
    for (int row = 0; row < table.RowCount(); ++row)
        for (int column = 0; column < core::ResultTable::kColumnCount; ++column)
            cells << QString::fromStdString(table.Cell(column, row, core::RegionalSettings{}));
    return cells;
}

// Types `text` over a field's content, as a user does.
void Type(QLineEdit* field, const QString& text) {
    ShownWindow::Focus(field);
    field->selectAll();
    QTest::keyClicks(field, text);
}

}  // namespace

class RegionsTest : public QObject {
    Q_OBJECT

    // A window whose regional formats are those of `locale`, as if it had
    // been started there.
    static void UseRegion(ShownWindow& w, const QString& locale) {
        const std::string name = locale.toStdString();
        const char* saved = std::setlocale(LC_ALL, nullptr);
        const std::string restore = saved ? saved : "C";
        const bool installed = std::setlocale(LC_ALL, name.c_str()) != nullptr;
        std::setlocale(LC_ALL, restore.c_str());
        QVERIFY2(installed, qPrintable(locale + " is not installed: run scripts/setup-debian.sh"));
        w->region = core::RegionalSettings::FromLocaleName(name.c_str());
    }

    static void AddRegionRows() {
        QTest::addColumn<QString>("locale");
        for (const char* locale : kLocales) QTest::newRow(locale) << QString::fromLatin1(locale);
    }

private slots:
    void compoundInterestReadsTypedFractions_data() { AddRegionRows(); }

    void compoundInterestReadsTypedFractions() {
        QFETCH(QString, locale);
        ShownWindow w;
        UseRegion(w, locale);
        Type(w->Page<CompoundPage>()->principalField, QStringLiteral("1000.5"));
        Type(w->Page<CompoundPage>()->periodsField, QStringLiteral("10.4"));
        Type(w->Page<CompoundPage>()->rateField, QStringLiteral("5.5"));
        QTest::keyClick(w->Page<CompoundPage>()->rateField, Qt::Key_Return);

        // Leaving the count rounds it up to 11: 1000.5 x 1.055^11 = 1802.993...
        QCOMPARE(w->Page<CompoundPage>()->periodsField->text(), QStringLiteral("11"));
        QCOMPARE(MoneyAmount(w->Page<CompoundPage>()->resultField->text(), w->region), 1802.99);
        QCOMPARE(w->Page<CompoundPage>()->resultField->text(),
                 QString::fromStdString(core::MoneyText2(1802.99, w->region)));
        const QStringList cells = TableInDefaultRegion(w);
        QCOMPARE(cells.mid(3, 3), (QStringList{"01", "$1,055.53", "Interest: $55.03"}));
        QCOMPARE(cells.mid(33, 3), (QStringList{"11", "$1,802.99", "Interest: $93.99"}));
    }

    void mortgageReadsTypedFractionsAndWritesAPaymentThatReadsBack_data() { AddRegionRows(); }

    void mortgageReadsTypedFractionsAndWritesAPaymentThatReadsBack() {
        QFETCH(QString, locale);
        ShownWindow w;
        UseRegion(w, locale);
        w->MenuItemOf(core::Calculator::Mortgage)->trigger();
        Type(w->Page<MortgagePage>()->amountField, QStringLiteral("1000.5"));
        Type(w->Page<MortgagePage>()->rateField, QStringLiteral("3.5"));
        Type(w->Page<MortgagePage>()->extraField, QStringLiteral("100.4"));
        Type(w->Page<MortgagePage>()->termField, QStringLiteral("12.4"));
        QTest::keyClick(w->Page<MortgagePage>()->termField, Qt::Key_Return);

        QCOMPARE(w->Page<MortgagePage>()->resultText->text(),
                 "With " + QString::fromStdString(core::MoneyText(100, w->region)) +
                     " Additional Monthly Payment, you should be able to pay off this Mortgage 6 "
                     "months quicker.");
        // The payment reads back as itself, also after the focus passes through.
        QCOMPARE(core::ReadFieldNumber(w->Page<MortgagePage>()->paymentField->text().toStdString()),
                 84.96);
        ShownWindow::Focus(w->Page<MortgagePage>()->paymentField);
        ShownWindow::Focus(w->Page<MortgagePage>()->extraField);
        QCOMPARE(core::ReadFieldNumber(w->Page<MortgagePage>()->paymentField->text().toStdString()),
                 84.96);
        const QStringList cells = TableInDefaultRegion(w);
        QCOMPARE(cells.mid(3, 3), (QStringList{"01/2027", "$918.45", "$818.45"}));
    }

    // The credit card page writes its minimum payment back and reads it on the
    // next run: calculating again, or through the table's check box, gives the
    // same table.
    void creditCardGivesTheSameTableEveryRun_data() { AddRegionRows(); }

    void creditCardGivesTheSameTableEveryRun() {
        QFETCH(QString, locale);
        ShownWindow w;
        UseRegion(w, locale);
        w->MenuItemOf(core::Calculator::CreditCard)->trigger();
        Type(w->Page<CreditCardPage>()->balanceField, QStringLiteral("1000.5"));
        Type(w->Page<CreditCardPage>()->paymentField, QStringLiteral("1000.4"));
        Type(w->Page<CreditCardPage>()->rateField, QStringLiteral("5.5"));
        Type(w->Page<CreditCardPage>()->extraField, QStringLiteral("100.4"));
        QTest::keyClick(w->Page<CreditCardPage>()->extraField, Qt::Key_Return);

        // A minimum of 1000 pays 1000.5 plus a month's interest in two months.
        const QStringList first = TableInDefaultRegion(w);
        QCOMPARE(first.mid(3), (QStringList{"01/2027", "$5.09", "", "02/2027", "", ""}));
        QCOMPARE(
            core::ReadFieldNumber(w->Page<CreditCardPage>()->paymentField->text().toStdString()),
            1000.0);
        const QString sentence = w->Page<CreditCardPage>()->resultText->text();
        QCOMPARE(sentence, "With " + QString::fromStdString(core::MoneyText(100, w->region)) +
                               " Monthly Additional Payment, you should be able to pay off this "
                               "Credit Card balance 1 month quicker");
        const QString payment = w->Page<CreditCardPage>()->paymentField->text();

        QTest::mouseClick(w->Page<CreditCardPage>()->calculateButton, Qt::LeftButton);
        QCOMPARE(TableInDefaultRegion(w), first);
        QCOMPARE(w->Page<CreditCardPage>()->paymentField->text(), payment);
        QCOMPARE(w->Page<CreditCardPage>()->resultText->text(), sentence);

        QTest::mouseClick(w->Page<CreditCardPage>()->tableBox, Qt::LeftButton, {}, QPoint(5, 8));
        QVERIFY(!w->tablePanel->isHidden());
        QCOMPARE(TableInDefaultRegion(w), first);
        QCOMPARE(w->Page<CreditCardPage>()->paymentField->text(), payment);
    }
};

FINTARO_WINDOW_TEST_MAIN(RegionsTest)
#include "regions_test.moc"

// Every result shows whole, and every box lies inside its page, with the
// fonts the project installs: the longest texts each calculator can write
// (longest durations, 18-digit amounts, refusals and limits) in each test
// region, and the page areas the page control leaves visible.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "app/compound_page.h"
#include "app/credit_card_page.h"
#include "app/mortgage_page.h"
#include "app/table_panel.h"
#include "core/compound_interest.h"
#include "core/credit_card.h"
#include "core/money_text.h"
#include "core/mortgage.h"
#include "core/regional_settings.h"
#include "core/savings_sentence.h"
#include "tests/desktop/totals_link_place.h"
#include "tests/window/window_fixture.h"
#include "widgets/outline_box.h"
#include "widgets/page_tabs.h"

namespace {

// The largest amounts a sentence shows in full: the largest double below
// 10^18, and the largest with 18 significant digits in scientific form.
const double kEighteenDigits = 999999999999999872.0;
const double kHuge = 9.99999999999999999e300;

QStringList LoanSentences(const core::RegionalSettings& region, std::string_view middle,
                          std::string_view ending) {
    QStringList texts;
    for (double additional : {kEighteenDigits, kHuge, -kEighteenDigits, 0.01})
        for (std::int32_t months : {1048571, 1048574, 131, 1})
            texts << QString::fromStdString(
                core::SavingsSentence(months, additional, region, middle, ending));
    return texts;
}

// Whether a label shows `text` whole at its present size.
QString LabelOverflow(QLabel* label, const QString& text) {
    label->setText(text);
    const int needed =
        label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
    const int width = label->wordWrap() ? label->width() : label->sizeHint().width();
    if (needed <= label->height() && width <= label->width()) return {};
    return QStringLiteral("%1 (%2x%3) needs %4x%5 for \"%6\"")
        .arg(label->objectName())
        .arg(label->width())
        .arg(label->height())
        .arg(width)
        .arg(needed)
        .arg(text);
}

// Whether a one-line field shows `text` whole, its inner margins counted.
QString FieldOverflow(QLineEdit* field, const QString& text) {
    field->setText(text);
    const int needed = field->fontMetrics().horizontalAdvance(text) + 4;
    if (needed <= field->width()) return {};
    return QStringLiteral("%1 (%2 wide) needs %3 for \"%4\"")
        .arg(field->objectName())
        .arg(field->width())
        .arg(needed)
        .arg(text);
}

}  // namespace

class LayoutFitTest : public QObject {
    Q_OBJECT

private slots:
    void resultsShowWhole_data() {
        QTest::addColumn<QByteArray>("locale");
        for (const char* name :
             {"C.UTF-8", "en_US.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "de_CH.UTF-8", "ja_JP.UTF-8"})
            QTest::newRow(name) << QByteArray(name);
    }

    void resultsShowWhole() {
        QFETCH(QByteArray, locale);
        const core::RegionalSettings region = core::RegionalSettings::FromLocaleName(locale);
        ShownWindow w;
        QStringList wrong;

        QStringList mortgage = LoanSentences(
            region, " Additional Monthly Payment, you should be able to pay off this Mortgage ",
            " quicker.");
        mortgage << QString::fromLatin1(core::kMortgageTermTooLongText.data(),
                                        core::kMortgageTermTooLongText.size())
                 << QString::fromLatin1(core::kMortgageTooLargeText.data(),
                                        core::kMortgageTooLargeText.size());
        for (const QString& text : mortgage)
            wrong << LabelOverflow(w->Page<MortgagePage>()->resultText, text);

        QStringList card = LoanSentences(
            region,
            " Monthly Additional Payment, you should be able to pay off this Credit Card balance ",
            " quicker");
        card << QString::fromLatin1(core::kCreditCardRefusalText.data(),
                                    core::kCreditCardRefusalText.size())
             << QString::fromLatin1(core::kCreditCardTooLargeText.data(),
                                    core::kCreditCardTooLargeText.size());
        for (const QString& text : card)
            wrong << LabelOverflow(w->Page<CreditCardPage>()->resultText, text);

        // The future value: 15 significant digits with the widest exponent.
        for (double value : {-1.23456789012345e-308, 1.23456789012345e+308, -123456789012345.0,
                             0.000123456789012345})
            wrong << FieldOverflow(
                w->Page<CompoundPage>()->resultField,
                QStringLiteral("$") +
                    QString::fromStdString(core::GeneralNumberText(value, region)));
        wrong << FieldOverflow(w->Page<CompoundPage>()->resultField,
                               QStringLiteral("At most %1 periods").arg(core::kMaxCompoundPeriods));
        wrong.removeAll(QString());
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // A real run whose sentence needs a fourth line: the card balance of 10000
    // at 15 % with a minimum of 130 and 100 extra.
    void aFourLineSentenceShowsWhole() {
        ShownWindow w;
        w->pageTabs->setCurrentIndex(2);
        ShownWindow::Focus(w->Page<CreditCardPage>()->balanceField);
        w->Page<CreditCardPage>()->balanceField->setText(QStringLiteral("10000"));
        w->Page<CreditCardPage>()->rateField->setText(QStringLiteral("15"));
        w->Page<CreditCardPage>()->paymentField->setText(QStringLiteral("130"));
        w->Page<CreditCardPage>()->extraField->setText(QStringLiteral("100"));
        w->Page<CreditCardPage>()->calculateButton->click();
        const QString sentence = w->Page<CreditCardPage>()->resultText->text();
        QVERIFY2(sentence.endsWith(QLatin1String("quicker")), qPrintable(sentence));
        const QString wrong = LabelOverflow(w->Page<CreditCardPage>()->resultText, sentence);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // Every box, label and control of a page lies inside the area the page
    // control shows, the texts fit their labels, a result label leaves the
    // check box below it free, and the totals link lies clear in its box.
    void everyBoxInsideItsPage_data() {
        QTest::addColumn<int>("page");
        QTest::newRow("compound interest") << 0;
        QTest::newRow("mortgage") << 1;
        QTest::newRow("credit card") << 2;
    }

    void everyBoxInsideItsPage() {
        QFETCH(int, page);
        ShownWindow w;
        w->pageTabs->setCurrentIndex(page);
        QCoreApplication::processEvents();
        QWidget* shown = w->pageTabs->currentWidget();
        const QRect visible = shown->visibleRegion().boundingRect();
        QVERIFY(visible.height() > 300);
        QStringList wrong;
        for (QWidget* child : shown->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isHidden() || child == w->tablePanel) continue;
            if (!visible.contains(child->geometry()))
                wrong << QStringLiteral("%1 %2 at %3,%4 %5x%6 outside %7x%8")
                             .arg(QLatin1String(child->metaObject()->className()),
                                  child->objectName())
                             .arg(child->x())
                             .arg(child->y())
                             .arg(child->width())
                             .arg(child->height())
                             .arg(visible.width())
                             .arg(visible.height());
            if (auto* label = qobject_cast<QLabel*>(child); label && !label->text().isEmpty()) {
                wrong << LabelOverflow(label, label->text());
                // A one-line label is sized to its text in the font it
                // shows in (its caption as typed, before it took a buddy):
                // one sized in another font cuts off its text or covers the
                // field beside it.
                QLabel sizedAlone(label->text());
                sizedAlone.setFont(label->font());
                sizedAlone.adjustSize();
                if (!label->wordWrap() && label->size() != sizedAlone.size())
                    wrong << QStringLiteral("%1 \"%2\" is %3x%4, its text %5x%6")
                                 .arg(label->objectName(), label->text())
                                 .arg(label->width())
                                 .arg(label->height())
                                 .arg(sizedAlone.width())
                                 .arg(sizedAlone.height());
            }
        }
        wrong << TotalsLinkMisplaced(w->Pages()[static_cast<std::size_t>(page)]);
        for (QLabel* result :
             {w->Page<MortgagePage>()->resultText, w->Page<CreditCardPage>()->resultText})
            for (QCheckBox* box :
                 {w->Page<MortgagePage>()->tableBox, w->Page<CreditCardPage>()->tableBox})
                if (result->parentWidget() == box->parentWidget() &&
                    result->geometry().intersects(box->geometry()))
                    wrong << QStringLiteral("%1 overlaps %2")
                                 .arg(result->objectName(), box->objectName());
        wrong.removeAll(QString());
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }
};

FINTARO_WINDOW_TEST_MAIN(LayoutFitTest)
#include "layout_fit_test.moc"

// The mortgage and credit card pages.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/form_builder.h"
#include "app/main_window.h"
#include "widgets/outline_box.h"

namespace {

// Shows a prompt until a result replaces it. The text is red, 13px and selectable with the mouse,
// so a result can be copied.
QLabel* ResultLabel(QWidget* page, const QRect& geometry) {
    QLabel* label =
        form::WrappedLabel(page, QStringLiteral("Please press the calculate button"), geometry);
    label->setFont(form::Arial(13));
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, form::kRed);
    label->setPalette(pal);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The label is placed empty; no pixmap is set here.
QLabel* Picture(QWidget* page, int top) {
    auto* picture = new QLabel(page);
    picture->setGeometry(26, top, 74, 45);
    return picture;
}

}  // namespace

void MainWindow::BuildMortgagePage() {
    QWidget* page = mortgagePage;
    // The result sentence may need four lines (five rows of a taller fallback
    // font for some currency symbols): the results box is taller than the
    // other sections, which give up their spare rows so that the tip's box
    // still ends inside the page.
    form::Shape(page, {12, 11, 377, 201}, QColor(), Qt::black);
    // The sections are 11..212, 224..321 and 333..397, so the tip's box ends just inside the page.
    form::Shape(page, {12, 224, 377, 97}, QColor(), Qt::black);
    form::Shape(page, {12, 333, 378, 64}, QColor(), Qt::black);
    mortgageHeading = form::Heading(page, QStringLiteral("Mortgage Calculator:"), {29, 4});
    mortgageResultsHeading = form::Heading(page, QStringLiteral("Results:"), {29, 218});
    mortgageTipHeading = form::Heading(page, QStringLiteral("Tip:"), {29, 326});

    mortgageAmountField = MakeEntryField(page, FieldKind::Money, QStringLiteral("$1000"),
                                         {233, 37, 141, 15}, {229, 35, 152, 19});
    // A Count field: its display form has no unit, so after the first visit it shows only the
    // number.
    mortgageTermField = MakeEntryField(page, FieldKind::Count, QStringLiteral("12 months"),
                                       {233, 68, 141, 15}, {229, 66, 152, 19});
    // When a run clears this field, KeepsEmpty keeps it empty on both entry and exit.
    mortgagePaymentField = MakeEntryField(page, FieldKind::Money, QStringLiteral("$10"),
                                          {233, 96, 141, 15}, {229, 94, 152, 19});
    mortgageExtraField = MakeEntryField(page, FieldKind::Money, QStringLiteral("$100"),
                                        {233, 129, 141, 15}, {229, 127, 152, 19});
    // The rate field is 80 pixels wide inside a 152-pixel box, so its outline extends past its
    // text.
    mortgageRateField = MakeEntryField(page, FieldKind::Percent, QStringLiteral("5%"),
                                       {233, 159, 80, 14}, {229, 157, 152, 19});
    mortgageAmountLabel = form::Label(page, QStringLiteral("Loan Amount ($):"), {129, 37});
    mortgageTermLabel = form::Label(page, QStringLiteral("Loan Term:"), {160, 68});
    mortgagePaymentLabel = form::Label(page, QStringLiteral("Minimum Monthly Payment:"), {68, 96});
    mortgageExtraLabel =
        form::Label(page, QStringLiteral("&Additional Monthly Payment:"), {65, 129});
    mortgageRateLabel = form::Label(page, QStringLiteral("Annual &Interest Rate (%):"), {88, 159});
    // Only the two labels with a mnemonic get a buddy; the other three labels have none.
    mortgageExtraLabel->setBuddy(mortgageExtraField);
    mortgageRateLabel->setBuddy(mortgageRateField);

    mortgageAmountField->setToolTip(
        QStringLiteral("This is the total loan amount you plan to borrow"));
    mortgagePaymentField->setToolTip(
        QStringLiteral("This field is automatically calculated based on your first two inputs"));
    mortgageRateField->setToolTip(
        QStringLiteral("This is the interest rate charged by the loan company"));
    mortgageExtraField->setToolTip(QStringLiteral(
        "You can pay more than the average monthly deposit to pay off your loans faster!"));
    mortgageTermField->setToolTip(
        QStringLiteral("This is the number of MONTHS for which you plan to borrow it"));

    // The button spans 181..206, inside the input box that ends at 212.
    mortgageCalculateButton = form::Button(page, QStringLiteral("&Calculate"), {295, 181, 86, 25});
    mortgageCalculateButton->setToolTip(QStringLiteral(
        "Click this button to calculate how fast your can pay off the loans by adding an "
        "additional monthly deposit"));
    mortgagePicture = Picture(page, 234);
    // Rows 226..298 of the 224..321 results box, leaving 300..317 for the table checkbox.
    mortgageResultText = ResultLabel(page, {110, 226, 272, 72});
    mortgageResultText->setObjectName(QStringLiteral("mortgage_result"));
    mortgageTableBox =
        form::CheckBox(page, QStringLiteral("Show Amortization Table"), {186, 300, 194, 17});
    mortgageTableBox->setToolTip(QStringLiteral(
        "This will load a table comparing how fast your loan is payed off when you add an "
        "additional monthly payment to it"));
    mortgageTip = form::WrappedLabel(
        page,
        QStringLiteral("Just $100.00 More Per Month Applied Towards the Principal on a 30 Year "
                       "Loan will help you pay off your Mortgage 7 Years quicker. Keep playing "
                       "with other figures until you find the scenario that best fits your "
                       "needs!"),
        {25, 341, 359, 53});

    // The chain runs amount, payment, rate, extra, term, Calculate, table, which differs from the
    // on-screen order, where term is second.
    QWidget::setTabOrder(mortgageAmountField, mortgagePaymentField);
    QWidget::setTabOrder(mortgagePaymentField, mortgageRateField);
    QWidget::setTabOrder(mortgageRateField, mortgageExtraField);
    QWidget::setTabOrder(mortgageExtraField, mortgageTermField);
    QWidget::setTabOrder(mortgageTermField, mortgageCalculateButton);
    QWidget::setTabOrder(mortgageCalculateButton, mortgageTableBox);
}

void MainWindow::BuildCreditCardPage() {
    QWidget* page = creditCardPage;
    // As on the mortgage page: a taller results box, and the calculator's and
    // the tip's boxes closer around their contents, all inside the page.
    form::Shape(page, {12, 11, 377, 187}, QColor(), Qt::black);
    // The sections are 11..198, 217..312 and 324..397.
    form::Shape(page, {12, 217, 377, 95}, QColor(), Qt::black);
    form::Shape(page, {12, 324, 378, 73}, QColor(), Qt::black);
    cardHeading = form::Heading(page, QStringLiteral("Credit Card Calculator:"), {29, 4});
    cardResultsHeading = form::Heading(page, QStringLiteral("Results:"), {29, 211});
    cardTipHeading = form::Heading(page, QStringLiteral("Tip:"), {29, 318});

    // The grey ring at 225..385 by 67..92 surrounds the rate box (229..381 by 70..89). Clearing
    // the attribute lets the ring receive mouse events, so hovering it shows its tooltip.
    cardRateOutline = form::Shape(page, {225, 67, 160, 25}, QColor(), QColor(192, 192, 192));
    cardRateOutline->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    cardRateOutline->setToolTip(
        QStringLiteral("This is the rate of interest charged by the credit card company"));
    cardBalanceField = MakeEntryField(page, FieldKind::Money, QStringLiteral("$1000"),
                                      {233, 37, 141, 15}, {229, 35, 152, 19});
    cardRateField = MakeEntryField(page, FieldKind::Percent, QStringLiteral("5%"),
                                   {233, 73, 80, 14}, {229, 70, 152, 19});
    cardPaymentField = MakeEntryField(page, FieldKind::Money, QStringLiteral("$10"),
                                      {233, 107, 141, 15}, {229, 105, 152, 19});
    cardExtraField = MakeEntryField(page, FieldKind::Money, QStringLiteral("$100"),
                                    {233, 142, 141, 15}, {229, 140, 152, 19});
    cardBalanceLabel = form::Label(page, QStringLiteral("Credit Card Balance ($):"), {97, 37});
    cardRateLabel = form::Label(page, QStringLiteral("Credit Card's Interest Rate (%):"), {55, 72});
    cardPaymentLabel = form::Label(page, QStringLiteral("&Minimum Monthly Payment:"), {72, 107});
    cardExtraLabel = form::Label(page, QStringLiteral("&Additional Monthly Payment:"), {69, 142});
    cardPaymentLabel->setBuddy(cardPaymentField);
    cardExtraLabel->setBuddy(cardExtraField);

    cardBalanceField->setToolTip(
        QStringLiteral("This is the amount remaining to be paid on your credit card"));
    cardPaymentField->setToolTip(
        QStringLiteral("This is the minimum payment due on your credit card every month"));
    cardRateField->setToolTip(QStringLiteral(
        "This is the yearly rate of interest, compounded monthly, that the card charges on your "
        "balance"));
    cardExtraField->setToolTip(QStringLiteral(
        "This is the additional amount you can pay after the minimum payment to pay off your "
        "credit card balance faster"));

    // The button spans 165..190, inside the input box that ends at 198.
    cardCalculateButton = form::Button(page, QStringLiteral("&Calculate"), {295, 165, 86, 25});
    cardCalculateButton->setToolTip(QStringLiteral(
        "Click this button to see how fast you can pay off your credit card balance by adding "
        "an additional monthly payment"));
    cardPicture = Picture(page, 227);
    // The result occupies 219..291, with the table checkbox at 292..309, both inside the results
    // box that ends at 312.
    cardResultText = ResultLabel(page, {110, 219, 272, 72});
    cardResultText->setObjectName(QStringLiteral("creditcard_result"));
    cardTableBox =
        form::CheckBox(page, QStringLiteral("Show Balance Pay Off Table"), {186, 292, 194, 17});
    cardTableBox->setToolTip(QStringLiteral(
        "This will load a table comparing how fast your loan is payed off when you add an "
        "additional monthly payment to it"));
    // The tip's five sentences get 66 rows, 330..396, inside the box that ends at 397.
    cardTip = form::WrappedLabel(
        page,
        QStringLiteral("We advise paying at least $100.00 Per month more than the minimum "
                       "payment your Credit Card Company requires. Apply this additional "
                       "$100.00 Per Month toward principal. Just $100.00 More Per Month will "
                       "help you pay your Credit Card off much faster.. as well as make your "
                       "Credit Reports look very good!"),
        {25, 330, 359, 66});

    // Extra comes after Calculate in the chain, although it is drawn above the button.
    QWidget::setTabOrder(cardBalanceField, cardPaymentField);
    QWidget::setTabOrder(cardPaymentField, cardRateField);
    QWidget::setTabOrder(cardRateField, cardCalculateButton);
    QWidget::setTabOrder(cardCalculateButton, cardExtraField);
    QWidget::setTabOrder(cardExtraField, cardTableBox);
}

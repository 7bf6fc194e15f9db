/*
 * Builds the credit card page on CalculatorPage: three outlined boxes with headings, a grey
 * outline around the rate field with its own tooltip, four entry fields, and a result sentence
 * under the Results heading as the result control. It keeps the base ReadInput, and it passes
 * false so that leaving the page leaves the table box as it is.
 */
#include "app/credit_card_page.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "app/form_builder.h"
#include "widgets/glyph_link.h"
#include "widgets/outline_box.h"

namespace {
using Kind = EntryField::Kind;
using core::Field;

// Only the payment and additional payment labels have "&", so only those two fields get mnemonics
// and buddies. The rate's text area is 80 wide, against 141 for the others.
const CalculatorPage::FieldRow kFields[] = {
    {Field::CreditCardBalance,
     Kind::Money,
     "cardBalanceField",
     "$1000",
     "Credit Card Balance ($):",
     {97, 37},
     {233, 37, 141, 15},
     {229, 35, 152, 19},
     "This is the amount remaining to be paid on your credit card"},
    {Field::CreditCardRate,
     Kind::Percent,
     "cardRateField",
     "5%",
     "Credit Card's Interest Rate (%):",
     {55, 72},
     {233, 73, 80, 14},
     {229, 70, 152, 19},
     "This is the yearly rate of interest, compounded monthly, that the card charges on your "
     "balance"},
    {Field::CreditCardMinimum,
     Kind::Money,
     "cardPaymentField",
     "$10",
     "&Minimum Monthly Payment:",
     {72, 107},
     {233, 107, 141, 15},
     {229, 105, 152, 19},
     "This is the minimum payment due on your credit card every month"},
    {Field::CreditCardAdditional,
     Kind::Money,
     "cardExtraField",
     "$100",
     "&Additional Monthly Payment:",
     {69, 142},
     {233, 142, 141, 15},
     {229, 140, 152, 19},
     "This is the additional amount you can pay after the minimum payment to pay off your "
     "credit card balance faster"},
};
}  // namespace

CreditCardPage::CreditCardPage(QWidget* parent)
    : CalculatorPage(core::Calculator::CreditCard, "card", QStringLiteral("Credit Card Calc"),
                     QStringLiteral("Credit Card Calculator"), false, parent) {
    // As on the mortgage page: a taller results box, and the calculator's and
    // the tip's boxes closer around their contents, all inside the page.
    form::Shape(this, {12, 11, 377, 187}, QColor(), Qt::black);
    form::Shape(this, {12, 217, 377, 95}, QColor(), Qt::black);
    form::Shape(this, {12, 324, 378, 73}, QColor(), Qt::black);
    form::Heading(this, QStringLiteral("Credit Card Calculator:"), {29, 4});
    const QLabel* resultsHeading = form::Heading(this, QStringLiteral("Results:"), {29, 211});
    form::Heading(this, QStringLiteral("Tip:"), {29, 318});

    // The rate's outline carries the rate's hint, also around the field.
    OutlineBox* rateOutline =
        form::Shape(this, {225, 67, 160, 25}, QColor(), QColor(192, 192, 192));
    // Clearing the attribute lets the outline receive mouse events, which its tooltip needs in
    // order to appear on hover.
    rateOutline->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    rateOutline->setToolTip(
        QStringLiteral("This is the rate of interest charged by the credit card company"));

    // The indices follow the order of kFields.
    const std::vector<EntryField*> fields = AddFields(kFields);
    balanceField = fields[0];
    rateField = fields[1];
    paymentField = fields[2];
    extraField = fields[3];

    AddCalculateButton(
        {295, 165, 86, 25},
        QStringLiteral("Click this button to see how fast you can pay off your credit card "
                       "balance by adding an additional monthly payment"));
    AddPicture(227);
    // AddResultText both returns the label and makes it the result control, and the Results
    // heading supplies its description.
    resultText = AddResultText({110, 219, 272, 72}, resultsHeading);
    AddTableBox(QStringLiteral("Show Balance Pay Off Table"), {186, 292, 194, 17},
                QStringLiteral("This will load a table comparing how fast your loan is payed off "
                               "when you add an additional monthly payment to it"));
    // The link shares the table box's top, on the left side of the results box.
    AddTotalsLink({26, 292});
    form::WrappedLabel(
        this,
        QStringLiteral("We advise paying at least $100.00 Per month more than the minimum "
                       "payment your Credit Card Company requires. Apply this additional "
                       "$100.00 Per Month toward principal. Just $100.00 More Per Month will "
                       "help you pay your Credit Card off much faster.. as well as make your "
                       "Credit Reports look very good!"),
        {25, 330, 359, 66});

    // Payment comes before rate, and the additional payment comes only after Calculate.
    ChainTabOrder(
        {balanceField, paymentField, rateField, calculateButton, extraField, tableBox, totalsLink});
}

/*
 * Builds the mortgage page from a fixed table of five entry rows plus hand-placed boxes, headings,
 * button, result text, table box, totals link and tip, at fixed pixel positions. The constructor
 * keeps pointers to the fields it made for the page's users. It marks the payment field to stay
 * empty after a run that computes none, and sets a tab order of its own that differs from the
 * rows' order.
 */
#include "app/mortgage_page.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "app/form_builder.h"
#include "widgets/glyph_link.h"

namespace {
using Kind = EntryField::Kind;
using core::Field;

// Each row pairs a core field and its entry kind with an object name, a sample text, the label
// text, the label's position, two rectangles and a hint. Both rectangles start near x 229 to 233
// in every row, so the fields line up in one column while the label positions vary from row to
// row.
const CalculatorPage::FieldRow kFields[] = {
    {Field::MortgageAmount,
     Kind::Money,
     "mortgageAmountField",
     "$1000",
     "Loan Amount ($):",
     {129, 37},
     {233, 37, 141, 15},
     {229, 35, 152, 19},
     "This is the total loan amount you plan to borrow"},
    {Field::MortgageTerm,
     Kind::Count,
     "mortgageTermField",
     "12 months",
     "Loan Term:",
     {160, 68},
     {233, 68, 141, 15},
     {229, 66, 152, 19},
     "This is the number of MONTHS for which you plan to borrow it"},
    {Field::MortgagePayment,
     Kind::Money,
     "mortgagePaymentField",
     "$10",
     "Minimum Monthly Payment:",
     {68, 96},
     {233, 96, 141, 15},
     {229, 94, 152, 19},
     "This field is automatically calculated based on your first two inputs"},
    {Field::MortgageAdditional,
     Kind::Money,
     "mortgageExtraField",
     "$100",
     "&Additional Monthly Payment:",
     {65, 129},
     {233, 129, 141, 15},
     {229, 127, 152, 19},
     "You can pay more than the average monthly deposit to pay off your loans faster!"},
    {Field::MortgageRate,
     Kind::Percent,
     "mortgageRateField",
     "5%",
     "Annual &Interest Rate (%):",
     {88, 159},
     {233, 159, 80, 14},
     {229, 157, 152, 19},
     "This is the interest rate charged by the loan company"},
};
}  // namespace

MortgagePage::MortgagePage(QWidget* parent)
    : CalculatorPage(core::Calculator::Mortgage, "mortgage", QStringLiteral("Mortgage Calc"),
                     QStringLiteral("Mortgage Calculator"), true, parent) {
    // The result sentence may need four lines (five rows of a taller fallback
    // font for some currency symbols): the results box is taller than the
    // other sections, which give up their spare rows so that the tip's box
    // still ends inside the page.
    form::Shape(this, {12, 11, 377, 201}, QColor(), Qt::black);
    // The first box spans y 11 to 11 + 201 = 212. The results box spans y 224 to 321 and the tip's
    // box y 333 to 397, each starting 12 pixels below the end of the one before.
    form::Shape(this, {12, 224, 377, 97}, QColor(), Qt::black);
    form::Shape(this, {12, 333, 378, 64}, QColor(), Qt::black);
    form::Heading(this, QStringLiteral("Mortgage Calculator:"), {29, 4});
    const QLabel* resultsHeading = form::Heading(this, QStringLiteral("Results:"), {29, 218});
    form::Heading(this, QStringLiteral("Tip:"), {29, 326});

    const std::vector<EntryField*> fields = AddFields(kFields);
    // These indices follow the row order of kFields, so a row moved in the table must be moved
    // here too.
    amountField = fields[0];
    termField = fields[1];
    paymentField = fields[2];
    extraField = fields[3];
    rateField = fields[4];
    // A run that computes no payment clears it; it stays empty until the next.
    paymentField->SetKeepsEmpty(true);

    // The button's bottom edge, 181 + 25 = 206, stays inside the first box, which ends at 212.
    AddCalculateButton({295, 181, 86, 25},
                       QStringLiteral("Click this button to calculate how fast your can pay off "
                                      "the loans by adding an additional monthly deposit"));
    AddPicture(234);
    // The result text runs from y 226 to 298, just above the table box and totals link at y 300,
    // all inside the results box ending at 321.
    resultText = AddResultText({110, 226, 272, 72}, resultsHeading);
    AddTableBox(QStringLiteral("Show Amortization Table"), {186, 300, 194, 17},
                QStringLiteral("This will load a table comparing how fast your loan is payed off "
                               "when you add an additional monthly payment to it"));
    AddTotalsLink({26, 300});
    form::WrappedLabel(
        this,
        QStringLiteral("Just $100.00 More Per Month Applied Towards the Principal on a 30 Year "
                       "Loan will help you pay off your Mortgage 7 Years quicker. Keep playing "
                       "with other figures until you find the scenario that best fits your "
                       "needs!"),
        {25, 341, 359, 53});

    // The payment and rate come before the additional payment here, and the term comes last among
    // the fields, unlike the order of the rows in kFields.
    ChainTabOrder({amountField, paymentField, rateField, extraField, termField, calculateButton,
                   tableBox, totalsLink});
}

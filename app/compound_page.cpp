/*
 * Lays out the compound interest page on top of CalculatorPage: three outlined boxes with
 * headings, four entry fields, a hidden panel with a minimum-balance check box and field, and a
 * read-only future value field as the result control. Leaving the withdrawal field shows or hides
 * that panel, moves the Calculate button and resizes the input box, with the values taken from
 * two-entry tables indexed by a bool. Leaving the minimum field ticks its box when the field holds
 * a positive number. ReadInput adds whether the minimum option applies.
 */
#include "app/compound_page.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "app/form_builder.h"
#include "widgets/glyph_link.h"
#include "widgets/outline_box.h"

namespace {
using Kind = EntryField::Kind;
using core::Field;

// Coordinates are in page pixels. Each coloured box starts 7 pixels left of its text and a little
// above it; for example, the principal text at (236, 39) sits in the box at (229, 37, 152, 19).
// The withdrawal label has no "&", so that field gets no buddy or mnemonic.
const CalculatorPage::FieldRow kFields[] = {
    {Field::CompoundPrincipal,
     Kind::Money,
     "compoundPrincipalField",
     "$1000",
     "&Starting Principal ($): ",
     {107, 39},
     {236, 39, 141, 15},
     {229, 37, 152, 19},
     "This is the starting amount with which you begin your investment"},
    {Field::CompoundRate,
     Kind::Percent,
     "compoundRateField",
     "5%",
     "&Interest Rate (%):",
     {129, 73},
     {236, 73, 141, 15},
     {229, 70, 152, 19},
     "This is the rate of interest your investment earns each period, compounded every period"},
    {Field::CompoundPeriods,
     Kind::Count,
     "compoundPeriodsField",
     "10",
     "&Compounding Period(s):",
     {88, 103},
     {236, 102, 141, 14},
     {229, 99, 152, 19},
     "You can Calculate Daily, Weekly, Monthly or Yearly Interest using this method. Just "
     "enter your Desired Compounding Periods."},
    {Field::CompoundWithdrawal,
     Kind::Money,
     "compoundWithdrawalField",
     "$0",
     "Principal withdrawn each period ($):",
     {26, 130},
     {236, 130, 141, 15},
     {229, 128, 152, 19},
     "This is the PARTIAL principal amount you take out of your account every time you get "
     "interest on your investment"},
};
// On the withdrawal option's panel, named after its check box.
const CalculatorPage::FieldRow kWithdrawFromField[] = {
    {Field::CompoundMinimum,
     Kind::Money,
     "compoundWithdrawFromField",
     "$0",
     nullptr,
     {},
     {292, 7, 60, 15},
     {288, 5, 65, 19},
     "This is the minimum account balance you must have before the periodic withdrawls will "
     "begin"},
};

// The Calculate button's top and the input box's height, without and with
// the withdrawal option shown.
constexpr int kButtonTop[] = {169, 193};
// Both tables are indexed by a bool, which converts to 0 for hidden and 1 for shown.
constexpr int kInputBoxHeight[] = {206, 214};
}  // namespace

CompoundPage::CompoundPage(QWidget* parent)
    : CalculatorPage(core::Calculator::CompoundInterest, "compound",
                     QStringLiteral("Compound Interest"),
                     QStringLiteral("Compound Interest Calculator"), true, parent) {
    // The starting height of 206 matches kInputBoxHeight[0], the height without the option. The
    // box is kept in inputBox so FitWithdrawalOption can resize it.
    inputBox = form::Shape(this, {12, 11, 377, 206}, QColor(), Qt::black);
    form::Shape(this, {12, 237, 377, 86}, QColor(), Qt::black);
    form::Shape(this, {12, 335, 378, 58}, QColor(), Qt::black);
    form::Heading(this, QStringLiteral("Compound Interest Calculator:"), {29, 4});
    form::Heading(this, QStringLiteral("Results:"), {29, 231});
    form::Heading(this, QStringLiteral("Disclaimer:"), {29, 328});

    // The indices follow the order of kFields.
    const std::vector<EntryField*> fields = AddFields(kFields);
    principalField = fields[0];
    rateField = fields[1];
    periodsField = fields[2];
    withdrawalField = fields[3];

    // The panel sits inside the input box, just below the withdrawal row, and stays hidden until a
    // withdrawal is set.
    withdrawFromPanel = form::Panel(this, {20, 154, 361, 33});
    withdrawFromPanel->setFrameStyle(QFrame::Box | QFrame::Plain);
    withdrawFromPanel->setLineWidth(1);
    withdrawFromPanel->hide();
    withdrawFromBox = form::CheckBox(
        withdrawFromPanel, QStringLiteral("Only withdraw after my account balance reaches ($):"),
        {5, 6, 281, 17});
    withdrawFromBox->setObjectName(QStringLiteral("compoundWithdrawFromBox"));
    withdrawFromBox->setFont(form::Arial(11, false));
    // The row's coordinates are relative to the panel. Because the row has no label, the field is
    // named after the check box on the next line.
    withdrawFromField = AddFields(kWithdrawFromField, withdrawFromPanel).front();
    withdrawFromField->setAccessibleName(form::PlainCaption(withdrawFromBox->text()));

    // The button starts at kButtonTop[0] to match the panel being hidden.
    AddCalculateButton({295, kButtonTop[0], 86, 25},
                       QStringLiteral("Click this button to calculate the future value"));
    AddPicture(249);

    const QFont resultFont = form::Arial(13);
    // Wide enough for the longest future value (15 digits, a sign and a
    // three-digit exponent) and the limit text; its heading moves left with it.
    form::Shape(this, {209, 251, 173, 23}, form::kResultColor, Qt::black);
    QLabel* resultLabel =
        form::Label(this, QStringLiteral("&Future Value: "), {114, 256}, form::kRed, &resultFont);
    // The result here is a read-only line edit rather than a sentence, so SetResultControl below,
    // not AddResultText, points ShowResult at it.
    resultField = new QLineEdit(QStringLiteral("$0.00"), this);
    resultField->setObjectName(QStringLiteral("compoundResultField"));
    resultField->setGeometry(216, 255, 165, 18);
    resultField->setReadOnly(true);
    resultField->setFrame(false);
    resultField->setFont(resultFont);
    QPalette pal = resultField->palette();
    pal.setColor(QPalette::Base, form::kResultColor);
    pal.setColor(QPalette::Text, form::kRed);
    resultField->setPalette(pal);
    resultField->setToolTip(
        QStringLiteral("This is the actual amount you'll make based on the above inputs"));
    resultLabel->setBuddy(resultField);
    // Named by its heading, as the entry fields are by their labels; a screen
    // reader reads the result as the field's text, and its hint as the
    // description.
    resultField->setAccessibleName(form::PlainCaption(resultLabel->text()));
    SetResultControl(resultField);

    AddTableBox(QStringLiteral("Show Compound Interest Table"), {186, 288, 194, 17},
                QStringLiteral("Shows you a visual representation of how your money will grow"));
    AddTotalsLink({26, 300});

    form::WrappedLabel(
        this,
        QStringLiteral("The accuracy of the results is not guaranteed and its applicability to "
                       "your circumstances. You should obtain personal advice from qualified "
                       "professionals. "),
        {25, 345, 359, 41});

    // The tab order differs from the page order: periods comes before rate, and the withdrawal
    // controls come last, after the link.
    ChainTabOrder({principalField, periodsField, rateField, calculateButton, resultField, tableBox,
                   totalsLink, withdrawalField, withdrawFromBox, withdrawFromField});

    // The layout changes only when the field is left, not while the user types.
    connect(withdrawalField, &EntryField::left, this, &CompoundPage::FitWithdrawalOption);
    // A balance typed in ticks the option; none clears it.
    connect(withdrawFromField, &EntryField::left, this,
            [this] { withdrawFromBox->setChecked(withdrawFromField->NumberOr(0) > 0); });
}

// A withdrawal of $50 shows the panel, moves the button to y 193 and makes the box 214 tall; a
// withdrawal of $0 or less gives 169 and 206 and hides the panel.
void CompoundPage::FitWithdrawalOption() {
    const bool withdrawing = withdrawalField->NumberOr(0) > 0;
    withdrawFromPanel->setVisible(withdrawing);
    calculateButton->move(calculateButton->x(), kButtonTop[withdrawing]);
    inputBox->resize(inputBox->width(), kInputBoxHeight[withdrawing]);
}

core::CalculatorInput CompoundPage::ReadInput() const {
    core::CalculatorInput input = CalculatorPage::ReadInput();
    // isHidden checks the panel's own hide flag, so the result holds even while the page itself is
    // not shown. A box left checked on a panel hidden by a zero withdrawal does not count.
    input.minimumOptionInForce = !withdrawFromPanel->isHidden() && withdrawFromBox->isChecked();
    return input;
}

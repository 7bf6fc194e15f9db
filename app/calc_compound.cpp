// The compound interest page.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/form_builder.h"
#include "app/main_window.h"
#include "widgets/outline_box.h"

// Lays out the compound interest page on compoundPage, which must exist before this runs, at fixed
// pixel positions. Each input is made through MakeEntryField, so it joins entryFields_ and gets
// the key filter and the switch between edit and display forms.
void MainWindow::BuildCompoundPage() {
    QWidget* page = compoundPage;
    // The headings are placed seven pixels above their boxes (4 against 11, 231 against 237, 328
    // against 335), so they sit across the top border.
    compoundInputBox = form::Shape(page, {12, 11, 377, 206}, QColor(), Qt::black);
    compoundResultsBox = form::Shape(page, {12, 237, 377, 86}, QColor(), Qt::black);
    compoundDisclaimerBox = form::Shape(page, {12, 335, 378, 58}, QColor(), Qt::black);
    compoundHeading = form::Heading(page, QStringLiteral("Compound Interest Calculator:"), {29, 4});
    compoundResultsHeading = form::Heading(page, QStringLiteral("Results:"), {29, 231});
    compoundDisclaimerHeading = form::Heading(page, QStringLiteral("Disclaimer:"), {29, 328});

    // The outline box is larger than the field: box 229..381 around field 236..377, and 37..56
    // around 39..54.
    compoundPrincipalField = MakeEntryField(page, FieldKind::Money, QStringLiteral("$1000"),
                                            {236, 39, 141, 15}, {229, 37, 152, 19});
    compoundRateField = MakeEntryField(page, FieldKind::Percent, QStringLiteral("5%"),
                                       {236, 73, 141, 15}, {229, 70, 152, 19});
    compoundPeriodsField = MakeEntryField(page, FieldKind::Count, QStringLiteral("10"),
                                          {236, 102, 141, 14}, {229, 99, 152, 19});
    compoundWithdrawalField = MakeEntryField(page, FieldKind::Money, QStringLiteral("$0"),
                                             {236, 130, 141, 15}, {229, 128, 152, 19});
    compoundPrincipalLabel =
        form::Label(page, QStringLiteral("&Starting Principal ($): "), {107, 39});
    compoundRateLabel = form::Label(page, QStringLiteral("&Interest Rate (%):"), {129, 73});
    compoundPeriodsLabel = form::Label(page, QStringLiteral("&Compounding Period(s):"), {88, 103});
    compoundWithdrawalLabel =
        form::Label(page, QStringLiteral("Principal withdrawn each period ($):"), {26, 130});
    compoundPrincipalLabel->setBuddy(compoundPrincipalField);
    compoundPeriodsLabel->setBuddy(compoundPeriodsField);
    compoundRateLabel->setBuddy(compoundRateField);

    compoundPrincipalField->setToolTip(
        QStringLiteral("This is the starting amount with which you begin your investment"));
    compoundPeriodsField->setToolTip(QStringLiteral(
        "You can Calculate Daily, Weekly, Monthly or Yearly Interest using this method. Just "
        "enter your Desired Compounding Periods."));
    compoundRateField->setToolTip(QStringLiteral(
        "This is the rate of interest your investment earns each period, compounded every "
        "period"));
    compoundWithdrawalField->setToolTip(QStringLiteral(
        "This is the PARTIAL principal amount you take out of your account every time you get "
        "interest on your investment"));

    // The panel starts hidden because the withdrawal starts at $0. When LeaveMoneyField reads a
    // withdrawal above zero, it shows the panel (154..187), moves Calculate from 169 to 193 and
    // grows the input box from 206 to 214, so the box ends at 225, below the button's 218.
    compoundWithdrawFromPanel = form::Panel(page, {20, 154, 361, 33});
    compoundWithdrawFromPanel->setFrameStyle(QFrame::Box | QFrame::Plain);
    compoundWithdrawFromPanel->setLineWidth(1);
    compoundWithdrawFromPanel->hide();
    compoundWithdrawFromBox = form::CheckBox(
        compoundWithdrawFromPanel,
        QStringLiteral("Only withdraw after my account balance reaches ($):"), {5, 6, 281, 17});
    compoundWithdrawFromBox->setFont(form::Arial(11, false));
    // The geometry is relative to the panel, not the page. The field is still registered in
    // entryFields_ like the page's other inputs.
    compoundWithdrawFromField =
        MakeEntryField(compoundWithdrawFromPanel, FieldKind::Money, QStringLiteral("$0"),
                       {292, 7, 60, 15}, {288, 5, 65, 19});
    compoundWithdrawFromField->setToolTip(QStringLiteral(
        "This is the minimum account balance you must have before the periodic withdrawls will "
        "begin"));

    compoundCalculateButton = form::Button(page, QStringLiteral("&Calculate"), {295, 169, 86, 25});
    compoundCalculateButton->setToolTip(
        QStringLiteral("Click this button to calculate the future value"));

    compoundPicture = new QLabel(page);
    compoundPicture->setPixmap(form::Art(QStringLiteral(":/art/page_picture.png")));
    compoundPicture->setGeometry(26, 249, 74, 45);

    // The same 13px font serves both the Future Value label and its field.
    const QFont resultFont = form::Arial(13);
    // Wide enough for the longest future value (15 digits, a sign and a
    // three-digit exponent) and the limit text; its heading moves left with it.
    compoundResultOutline = form::Shape(page, {209, 251, 173, 23}, form::kResultColor, Qt::black);
    compoundResultLabel =
        form::Label(page, QStringLiteral("&Future Value: "), {114, 256}, form::kRed, &resultFont);
    // The result field is made directly, not through MakeEntryField, so it is not in entryFields_:
    // it gets no key filter and no edit or display forms.
    compoundResultField = new QLineEdit(QStringLiteral("$0.00"), page);
    compoundResultField->setObjectName(QStringLiteral("compound_result"));
    compoundResultField->setGeometry(216, 255, 165, 18);
    compoundResultField->setReadOnly(true);
    compoundResultField->setFrame(false);
    compoundResultField->setFont(resultFont);
    // The field's base is set to the outline's fill colour, so the field blends into its outline;
    // the text is red to match the label.
    QPalette pal = compoundResultField->palette();
    pal.setColor(QPalette::Base, form::kResultColor);
    pal.setColor(QPalette::Text, form::kRed);
    compoundResultField->setPalette(pal);
    compoundResultField->setToolTip(
        QStringLiteral("This is the actual amount you'll make based on the above inputs"));
    compoundResultLabel->setBuddy(compoundResultField);

    compoundTableBox =
        form::CheckBox(page, QStringLiteral("Show Compound Interest Table"), {186, 288, 194, 17});
    compoundTableBox->setToolTip(
        QStringLiteral("Shows you a visual representation of how your money will grow"));

    compoundDisclaimer = form::WrappedLabel(
        page,
        QStringLiteral("The accuracy of the results is not guaranteed and its applicability to "
                       "your circumstances. You should obtain personal advice from qualified "
                       "professionals. "),
        {25, 345, 359, 41});

    // The tab order follows this chain, not the order on screen: periods comes before rate even
    // though rate is drawn above it, and the withdrawal fields come last.
    QWidget::setTabOrder(compoundPrincipalField, compoundPeriodsField);
    QWidget::setTabOrder(compoundPeriodsField, compoundRateField);
    QWidget::setTabOrder(compoundRateField, compoundCalculateButton);
    QWidget::setTabOrder(compoundCalculateButton, compoundResultField);
    QWidget::setTabOrder(compoundResultField, compoundTableBox);
    QWidget::setTabOrder(compoundTableBox, compoundWithdrawalField);
    QWidget::setTabOrder(compoundWithdrawalField, compoundWithdrawFromBox);
    QWidget::setTabOrder(compoundWithdrawFromBox, compoundWithdrawFromField);
}

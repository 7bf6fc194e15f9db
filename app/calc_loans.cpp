// The mortgage and credit card pages.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/form_builder.h"
#include "app/main_window.h"
#include "widgets/outline_box.h"

namespace {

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
    form::Shape(page, {12, 224, 377, 97}, QColor(), Qt::black);
    form::Shape(page, {12, 333, 378, 64}, QColor(), Qt::black);
    Label14 = form::Heading(page, QStringLiteral("Mortgage Calculator:"), {29, 4});
    Label20 = form::Heading(page, QStringLiteral("Results:"), {29, 218});
    Label33 = form::Heading(page, QStringLiteral("Tip:"), {29, 326});

    mortgage_p = MakeEntryField(page, FieldKind::Money, QStringLiteral("$1000"), {233, 37, 141, 15},
                                {229, 35, 152, 19});
    mortgage_n = MakeEntryField(page, FieldKind::Count, QStringLiteral("12 months"),
                                {233, 68, 141, 15}, {229, 66, 152, 19});
    mortgage_min = MakeEntryField(page, FieldKind::Money, QStringLiteral("$10"), {233, 96, 141, 15},
                                  {229, 94, 152, 19});
    mortgage_a = MakeEntryField(page, FieldKind::Money, QStringLiteral("$100"), {233, 129, 141, 15},
                                {229, 127, 152, 19});
    mortgage_r = MakeEntryField(page, FieldKind::Percent, QStringLiteral("5%"), {233, 159, 80, 14},
                                {229, 157, 152, 19});
    Label15 = form::Label(page, QStringLiteral("Loan Amount ($):"), {129, 37});
    Label22 = form::Label(page, QStringLiteral("Loan Term:"), {160, 68});
    Label17 = form::Label(page, QStringLiteral("Minimum Monthly Payment:"), {68, 96});
    Label16 = form::Label(page, QStringLiteral("&Additional Monthly Payment:"), {65, 129});
    Label19 = form::Label(page, QStringLiteral("Annual &Interest Rate (%):"), {88, 159});
    Label16->setBuddy(mortgage_a);
    Label19->setBuddy(mortgage_r);

    mortgage_p->setToolTip(QStringLiteral("This is the total loan amount you plan to borrow"));
    mortgage_min->setToolTip(
        QStringLiteral("This field is automatically calculated based on your first two inputs"));
    mortgage_r->setToolTip(QStringLiteral("This is the interest rate charged by the loan company"));
    mortgage_a->setToolTip(QStringLiteral(
        "You can pay more than the average monthly deposit to pay off your loans faster!"));
    mortgage_n->setToolTip(
        QStringLiteral("This is the number of MONTHS for which you plan to borrow it"));

    Button2 = form::Button(page, QStringLiteral("&Calculate"), {295, 181, 86, 25});
    Button2->setToolTip(QStringLiteral(
        "Click this button to calculate how fast your can pay off the loans by adding an "
        "additional monthly deposit"));
    fintpic2 = Picture(page, 234);
    mortgage_result = ResultLabel(page, {110, 226, 272, 72});
    mortgage_result->setObjectName(QStringLiteral("mortgage_result"));
    CheckBox2 =
        form::CheckBox(page, QStringLiteral("Show Amortization Table"), {186, 300, 194, 17});
    CheckBox2->setToolTip(QStringLiteral(
        "This will load a table comparing how fast your loan is payed off when you add an "
        "additional monthly payment to it"));
    Label34 = form::WrappedLabel(
        page,
        QStringLiteral("Just $100.00 More Per Month Applied Towards the Principal on a 30 Year "
                       "Loan will help you pay off your Mortgage 7 Years quicker. Keep playing "
                       "with other figures until you find the scenario that best fits your "
                       "needs!"),
        {25, 341, 359, 53});

    QWidget::setTabOrder(mortgage_p, mortgage_min);
    QWidget::setTabOrder(mortgage_min, mortgage_r);
    QWidget::setTabOrder(mortgage_r, mortgage_a);
    QWidget::setTabOrder(mortgage_a, mortgage_n);
    QWidget::setTabOrder(mortgage_n, Button2);
    QWidget::setTabOrder(Button2, CheckBox2);
}

void MainWindow::BuildCreditCardPage() {
    QWidget* page = creditCardPage;
    // As on the mortgage page: a taller results box, and the calculator's and
    // the tip's boxes closer around their contents, all inside the page.
    form::Shape(page, {12, 11, 377, 187}, QColor(), Qt::black);
    form::Shape(page, {12, 217, 377, 95}, QColor(), Qt::black);
    form::Shape(page, {12, 324, 378, 73}, QColor(), Qt::black);
    Label25 = form::Heading(page, QStringLiteral("Credit Card Calculator:"), {29, 4});
    Label30 = form::Heading(page, QStringLiteral("Results:"), {29, 211});
    Label18 = form::Heading(page, QStringLiteral("Tip:"), {29, 318});

    Shape22 = form::Shape(page, {225, 67, 160, 25}, QColor(), QColor(192, 192, 192));
    Shape22->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    Shape22->setToolTip(
        QStringLiteral("This is the rate of interest charged by the credit card company"));
    creditcard_p = MakeEntryField(page, FieldKind::Money, QStringLiteral("$1000"),
                                  {233, 37, 141, 15}, {229, 35, 152, 19});
    creditcard_r = MakeEntryField(page, FieldKind::Percent, QStringLiteral("5%"), {233, 73, 80, 14},
                                  {229, 70, 152, 19});
    creditcard_m = MakeEntryField(page, FieldKind::Money, QStringLiteral("$10"),
                                  {233, 107, 141, 15}, {229, 105, 152, 19});
    creditcard_a = MakeEntryField(page, FieldKind::Money, QStringLiteral("$100"),
                                  {233, 142, 141, 15}, {229, 140, 152, 19});
    Label26 = form::Label(page, QStringLiteral("Credit Card Balance ($):"), {97, 37});
    Label29 = form::Label(page, QStringLiteral("Credit Card's Interest Rate (%):"), {55, 72});
    Label28 = form::Label(page, QStringLiteral("&Minimum Monthly Payment:"), {72, 107});
    Label27 = form::Label(page, QStringLiteral("&Additional Monthly Payment:"), {69, 142});
    Label28->setBuddy(creditcard_m);
    Label27->setBuddy(creditcard_a);

    creditcard_p->setToolTip(
        QStringLiteral("This is the amount remaining to be paid on your credit card"));
    creditcard_m->setToolTip(
        QStringLiteral("This is the minimum payment due on your credit card every month"));
    creditcard_r->setToolTip(QStringLiteral(
        "This is the yearly rate of interest, compounded monthly, that the card charges on your "
        "balance"));
    creditcard_a->setToolTip(QStringLiteral(
        "This is the additional amount you can pay after the minimum payment to pay off your "
        "credit card balance faster"));

    Button3 = form::Button(page, QStringLiteral("&Calculate"), {295, 165, 86, 25});
    Button3->setToolTip(QStringLiteral(
        "Click this button to see how fast you can pay off your credit card balance by adding "
        "an additional monthly payment"));
    fintpic3 = Picture(page, 227);
    creditcard_result = ResultLabel(page, {110, 219, 272, 72});
    creditcard_result->setObjectName(QStringLiteral("creditcard_result"));
    CheckBox3 =
        form::CheckBox(page, QStringLiteral("Show Balance Pay Off Table"), {186, 292, 194, 17});
    CheckBox3->setToolTip(QStringLiteral(
        "This will load a table comparing how fast your loan is payed off when you add an "
        "additional monthly payment to it"));
    Label32 = form::WrappedLabel(
        page,
        QStringLiteral("We advise paying at least $100.00 Per month more than the minimum "
                       "payment your Credit Card Company requires. Apply this additional "
                       "$100.00 Per Month toward principal. Just $100.00 More Per Month will "
                       "help you pay your Credit Card off much faster.. as well as make your "
                       "Credit Reports look very good!"),
        {25, 330, 359, 66});

    QWidget::setTabOrder(creditcard_p, creditcard_m);
    QWidget::setTabOrder(creditcard_m, creditcard_r);
    QWidget::setTabOrder(creditcard_r, Button3);
    QWidget::setTabOrder(Button3, creditcard_a);
    QWidget::setTabOrder(creditcard_a, CheckBox3);
}

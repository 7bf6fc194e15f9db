// The compound interest page.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/form_builder.h"
#include "app/main_window.h"
#include "widgets/outline_box.h"

void MainWindow::BuildCompoundPage() {
    QWidget* page = compoundPage;
    Shape5 = form::Shape(page, {12, 11, 377, 206}, QColor(), Qt::black);
    Shape6 = form::Shape(page, {12, 237, 377, 86}, QColor(), Qt::black);
    Shape24 = form::Shape(page, {12, 335, 378, 58}, QColor(), Qt::black);
    Label4 = form::Heading(page, QStringLiteral("Compound Interest Calculator:"), {29, 4});
    Label5 = form::Heading(page, QStringLiteral("Results:"), {29, 231});
    Label31 = form::Heading(page, QStringLiteral("Disclaimer:"), {29, 328});

    compound_p = MakeEntryField(page, FieldKind::Money, QStringLiteral("$1000"), {236, 39, 141, 15},
                                {229, 37, 152, 19});
    compound_r = MakeEntryField(page, FieldKind::Percent, QStringLiteral("5%"), {236, 73, 141, 15},
                                {229, 70, 152, 19});
    compound_n = MakeEntryField(page, FieldKind::Count, QStringLiteral("10"), {236, 102, 141, 14},
                                {229, 99, 152, 19});
    compound_w = MakeEntryField(page, FieldKind::Money, QStringLiteral("$0"), {236, 130, 141, 15},
                                {229, 128, 152, 19});
    Label1 = form::Label(page, QStringLiteral("&Starting Principal ($): "), {107, 39});
    Label3 = form::Label(page, QStringLiteral("&Interest Rate (%):"), {129, 73});
    Label2 = form::Label(page, QStringLiteral("&Compounding Period(s):"), {88, 103});
    Label11 = form::Label(page, QStringLiteral("Principal withdrawn each period ($):"), {26, 130});
    Label1->setBuddy(compound_p);
    Label2->setBuddy(compound_n);
    Label3->setBuddy(compound_r);

    compound_p->setToolTip(
        QStringLiteral("This is the starting amount with which you begin your investment"));
    compound_n->setToolTip(QStringLiteral(
        "You can Calculate Daily, Weekly, Monthly or Yearly Interest using this method. Just "
        "enter your Desired Compounding Periods."));
    compound_r->setToolTip(QStringLiteral(
        "This is the rate of interest your investment earns each period, compounded every "
        "period"));
    compound_w->setToolTip(QStringLiteral(
        "This is the PARTIAL principal amount you take out of your account every time you get "
        "interest on your investment"));

    Panel4 = form::Panel(page, {20, 154, 361, 33});
    Panel4->setFrameStyle(QFrame::Box | QFrame::Plain);
    Panel4->setLineWidth(1);
    Panel4->hide();
    CheckBox4 = form::CheckBox(
        Panel4, QStringLiteral("Only withdraw after my account balance reaches ($):"),
        {5, 6, 281, 17});
    CheckBox4->setFont(form::Arial(11, false));
    compound_minw = MakeEntryField(Panel4, FieldKind::Money, QStringLiteral("$0"), {292, 7, 60, 15},
                                   {288, 5, 65, 19});
    compound_minw->setToolTip(QStringLiteral(
        "This is the minimum account balance you must have before the periodic withdrawls will "
        "begin"));

    Button1 = form::Button(page, QStringLiteral("&Calculate"), {295, 169, 86, 25});
    Button1->setToolTip(QStringLiteral("Click this button to calculate the future value"));

    fintpic1 = new QLabel(page);
    fintpic1->setPixmap(form::Art(QStringLiteral(":/art/page_picture.png")));
    fintpic1->setGeometry(26, 249, 74, 45);

    const QFont resultFont = form::Arial(13);
    // Wide enough for the longest future value (15 digits, a sign and a
    // three-digit exponent) and the limit text; its heading moves left with it.
    Shape7 = form::Shape(page, {209, 251, 173, 23}, form::kResultColor, Qt::black);
    Label6 =
        form::Label(page, QStringLiteral("&Future Value: "), {114, 256}, form::kRed, &resultFont);
    compound_result = new QLineEdit(QStringLiteral("$0.00"), page);
    compound_result->setObjectName(QStringLiteral("compound_result"));
    compound_result->setGeometry(216, 255, 165, 18);
    compound_result->setReadOnly(true);
    compound_result->setFrame(false);
    compound_result->setFont(resultFont);
    QPalette pal = compound_result->palette();
    pal.setColor(QPalette::Base, form::kResultColor);
    pal.setColor(QPalette::Text, form::kRed);
    compound_result->setPalette(pal);
    compound_result->setToolTip(
        QStringLiteral("This is the actual amount you'll make based on the above inputs"));
    Label6->setBuddy(compound_result);

    CheckBox1 =
        form::CheckBox(page, QStringLiteral("Show Compound Interest Table"), {186, 288, 194, 17});
    CheckBox1->setToolTip(
        QStringLiteral("Shows you a visual representation of how your money will grow"));

    Label21 = form::WrappedLabel(
        page,
        QStringLiteral("The accuracy of the results is not guaranteed and its applicability to "
                       "your circumstances. You should obtain personal advice from qualified "
                       "professionals. "),
        {25, 345, 359, 41});

    QWidget::setTabOrder(compound_p, compound_n);
    QWidget::setTabOrder(compound_n, compound_r);
    QWidget::setTabOrder(compound_r, Button1);
    QWidget::setTabOrder(Button1, compound_result);
    QWidget::setTabOrder(compound_result, CheckBox1);
    QWidget::setTabOrder(CheckBox1, compound_w);
    QWidget::setTabOrder(compound_w, CheckBox4);
    QWidget::setTabOrder(CheckBox4, compound_minw);
}

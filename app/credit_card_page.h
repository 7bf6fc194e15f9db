#pragma once

#include "app/calculator_page.h"

class OutlineBox;

// The credit card page: a balance, its rate and the minimum payment; an
// additional payment each month shows how much sooner the balance is paid off.
class CreditCardPage : public CalculatorPage {
    Q_OBJECT
public:
    explicit CreditCardPage(QWidget* parent = nullptr);

    EntryField* balanceField = nullptr;
    EntryField* rateField = nullptr;
    EntryField* paymentField = nullptr;
    EntryField* extraField = nullptr;
    QLabel* resultText = nullptr;
};

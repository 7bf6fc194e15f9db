#pragma once

#include "app/calculator_page.h"

// The mortgage page: a loan's amount, term and rate give the monthly payment;
// an additional payment each month shows how much sooner the loan is paid off.
class MortgagePage : public CalculatorPage {
    Q_OBJECT
public:
    explicit MortgagePage(QWidget* parent = nullptr);

    EntryField* amountField = nullptr;
    EntryField* termField = nullptr;
    EntryField* paymentField = nullptr;  // written by a run, never read
    EntryField* extraField = nullptr;
    EntryField* rateField = nullptr;
    QLabel* resultText = nullptr;
};

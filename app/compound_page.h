#pragma once

#include "app/calculator_page.h"

class QFrame;
class OutlineBox;

// The compound interest page: principal, rate and periods, an optional
// withdrawal each period from a balance the user may set, and the future value.
class CompoundPage : public CalculatorPage {
    Q_OBJECT
public:
    explicit CompoundPage(QWidget* parent = nullptr);

    core::CalculatorInput ReadInput() const override;

    EntryField* principalField = nullptr;
    EntryField* rateField = nullptr;
    EntryField* periodsField = nullptr;
    EntryField* withdrawalField = nullptr;
    // Shown while a withdrawal is set: withdraw only from a balance on.
    QFrame* withdrawFromPanel = nullptr;
    QCheckBox* withdrawFromBox = nullptr;
    EntryField* withdrawFromField = nullptr;
    OutlineBox* inputBox = nullptr;
    QLineEdit* resultField = nullptr;

private:
    // The withdrawal field was left: the balance option shows while a
    // withdrawal is set, and the Calculate button and box make room for it.
    void FitWithdrawalOption();
};

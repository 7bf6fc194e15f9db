#pragma once

#include <cstdint>

#include "core/compound_interest.h"
#include "core/credit_card.h"
#include "core/mortgage.h"
#include "core/result_table.h"

class MainWindow;

namespace bench {

// Grid rows of the largest compound interest table (its title row included):
// 500,000 periods, each with an interest and a withdrawal row.
inline constexpr int kLargestCompoundGridRows = 1000002;

// The largest compound interest run the program accepts: 500,000 periods at
// 0.1% with a withdrawal of 1 from 1000, so that every period withdraws and
// the balance stays put.
core::CompoundInputs LargestCompoundInputs();
// Its table in the default region, made once when first asked for.
const core::ResultTable& LargestCompoundTable();
// The page's own starting values.
core::CompoundInputs DefaultCompoundInputs();
core::MortgageInputs MortgageInputsOfTerm(std::int64_t months);
core::CreditCardInputs DefaultCreditCardInputs();
// A balance paid off by the minimum payment in exactly the longest run
// accepted: 1,048,575 months of 1 at no interest.
core::CreditCardInputs CreditCardAtMonthLimit();

// The same inputs typed into the window's fields, with the page's table
// check box ticked so that a Calculate click shows the table. The mortgage and
// credit card set-ups switch to their page.
void SetUpDefaultCompound(MainWindow& form);
void SetUpLargestCompound(MainWindow& form);
void SetUpMortgage(MainWindow& form, std::int64_t months);
void SetUpDefaultCreditCard(MainWindow& form);
void SetUpCreditCardAtMonthLimit(MainWindow& form);

// The bare recurrences of the calculators, without rows or texts: the floor
// the handlers are measured against. Each returns its final balance.
double BareCompoundLoop(const core::CompoundInputs& inputs);
double BareMortgageLoop(const core::MortgageInputs& inputs);
double BareCreditCardLoop(const core::CreditCardInputs& inputs);

}  // namespace bench

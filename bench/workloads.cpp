/*
 * Builds the benchmarks' workloads: calculator inputs at default and extreme sizes, setups that
 * type the same inputs into the main window's pages, bare loops that redo a calculator's
 * arithmetic without building a table, and the largest compound table, computed once and shared.
 * The mortgage and credit-card setups trigger their calculator's menu item before filling the
 * page, then tick the table box so a run produces a table.
 */
#include "bench/workloads.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <cmath>

#include "app/compound_page.h"
#include "app/credit_card_page.h"
#include "app/main_window.h"
#include "app/mortgage_page.h"
#include "bench/bench_support.h"
#include "core/loan_month.h"

namespace bench {

// The same inputs SetUpLargestCompound types ($1000, 0.1%, 500000 periods, $1 withdrawal), so the
// bare loop and the form run the same work.
core::CompoundInputs LargestCompoundInputs() {
    core::CompoundInputs in;
    in.principal = 1000;
    in.periods = 500000;
    in.rate = 0.1;
    in.withdrawal = 1;
    return in;
}

core::CompoundInputs DefaultCompoundInputs() {
    core::CompoundInputs in;
    in.principal = 1000;
    in.periods = 10;
    in.rate = 5;
    in.withdrawal = 0;
    return in;
}

core::MortgageInputs MortgageInputsOfTerm(std::int64_t months) {
    core::MortgageInputs in;
    in.term = months;
    return in;
}

core::CreditCardInputs DefaultCreditCardInputs() { return {}; }

// The balance in dollars equals the month limit, at no interest with a $1 minimum and no extra, so
// the run is as long as the limit allows.
core::CreditCardInputs CreditCardAtMonthLimit() {
    core::CreditCardInputs in;
    in.balance = core::kCreditCardMaxMonths;
    in.annualRate = 0;
    in.minimum = 1;
    in.additional = 0;
    return in;
}

void SetUpDefaultCompound(MainWindow& form) {
    form.Page<CompoundPage>()->tableBox->setChecked(true);
}

void SetUpLargestCompound(MainWindow& form) {
    form.Page<CompoundPage>()->principalField->setText(QStringLiteral("$1000"));
    form.Page<CompoundPage>()->rateField->setText(QStringLiteral("0.1%"));
    form.Page<CompoundPage>()->periodsField->setText(QStringLiteral("500000"));
    form.Page<CompoundPage>()->withdrawalField->setText(QStringLiteral("$1"));
    form.Page<CompoundPage>()->tableBox->setChecked(true);
}

void SetUpMortgage(MainWindow& form, std::int64_t months) {
    form.MenuItemOf(core::Calculator::Mortgage)->trigger();
    form.Page<MortgagePage>()->termField->setText(QStringLiteral("%1 months").arg(months));
    form.Page<MortgagePage>()->tableBox->setChecked(true);
}

void SetUpDefaultCreditCard(MainWindow& form) {
    form.MenuItemOf(core::Calculator::CreditCard)->trigger();
    form.Page<CreditCardPage>()->tableBox->setChecked(true);
}

void SetUpCreditCardAtMonthLimit(MainWindow& form) {
    form.MenuItemOf(core::Calculator::CreditCard)->trigger();
    form.Page<CreditCardPage>()->balanceField->setText(
        QStringLiteral("$%1").arg(core::kCreditCardMaxMonths));
    form.Page<CreditCardPage>()->rateField->setText(QStringLiteral("0%"));
    form.Page<CreditCardPage>()->paymentField->setText(QStringLiteral("$1"));
    form.Page<CreditCardPage>()->extraField->setText(QStringLiteral("$0"));
    form.Page<CreditCardPage>()->tableBox->setChecked(true);
}

// The rate is a percent, so 5 means 5%: 1000 at rate 5 earns 50 in the first period. Each step is
// done in long double and rounded back to double, and the withdrawal is taken only when positive.
double BareCompoundLoop(const core::CompoundInputs& in) {
    using Extended = long double;
    double balance = in.principal;
    for (std::int64_t k = 1; k <= in.periods; ++k) {
        const auto interest = static_cast<double>((static_cast<Extended>(in.rate) / 100) * balance);
        balance = static_cast<double>(static_cast<Extended>(balance) + interest);
        if (in.withdrawal > 0)
            balance = static_cast<double>(static_cast<Extended>(balance) - in.withdrawal);
    }
    return balance;
}

double BareMortgageLoop(const core::MortgageInputs& in) {
    // Monthly rate from the annual percent: 6 gives 0.005.
    const long double rate = in.annualRate / 1200;
    const double factor = std::pow(1 + in.annualRate / 1200, static_cast<double>(in.term));
    // As the program pays when the factor has overflowed: the formula's limit.
    const long double payment =
        std::isinf(factor) ? in.amount * rate : in.amount * factor * rate / (factor - 1);
    core::LoanBalances balances{in.amount, in.amount};
    std::int32_t monthsSaved = 0;
    // Runs term − 1 months, settling the plain and extra balances together.
    for (std::int64_t i = 1; i <= in.term - 1; ++i) {
        core::SettleLoanMonth(
            balances, core::NextLoanBalances(balances, rate, payment, payment + in.additional),
            monthsSaved);
    }
    return balances.plain + balances.extra;
}

double BareCreditCardLoop(const core::CreditCardInputs& in) {
    const long double rate = in.annualRate / 1200;
    const long double extraPayment = static_cast<long double>(in.minimum) + in.additional;
    core::LoanBalances balances{in.balance, in.balance};
    std::int32_t monthsSaved = 0;
    // A do-while settles at least one month, and stops only once both balances are zero or below.
    do {
        core::SettleLoanMonth(balances,
                              core::NextLoanBalances(balances, rate, in.minimum, extraPayment),
                              monthsSaved);
    } while (balances.plain > 0 || balances.extra > 0);
    return balances.plain + balances.extra;
}

const core::ResultTable& LargestCompoundTable() {
    // A function-local static is built on the first call and reused after it, so a caller can call
    // once beforehand to keep the build out of a timing.
    static const core::ResultTable table =
        core::RunCompoundInterest(LargestCompoundInputs(), core::RegionalSettings{}).table;
    return table;
}

}  // namespace bench

#pragma once

#include <cstdint>
#include <string>

#include "core/regional_settings.h"
#include "core/result_table.h"

namespace core {

// The texts of the compound interest page's fields.
struct CompoundTexts {
    std::string principal;   // compound_p
    std::string periods;     // compound_n
    std::string rate;        // compound_r, percent per period
    std::string withdrawal;  // compound_w
    std::string minimum;     // compound_minw
};

struct CompoundInputs {
    double principal = 1;
    std::int64_t periods = 1;  // rounded half to even; checked against the limit when run
    double rate = 1;
    double withdrawal = 1;
    double minimum = 0;
    bool waitForMinimum = false;  // withdrawals start once the balance passes `minimum`
};

// Reads the fields, the point being the decimal separator in every region, with
// their fallback values (1, 1, 1 and 0) for a number past the double range; a
// count that large reads as the largest, to be refused. The minimum is read
// only while the minimum-balance option is in force.
CompoundInputs ReadCompoundInputs(const CompoundTexts& texts, bool minimumOptionInForce);

// More periods than this would make a table no spreadsheet can open.
constexpr std::int64_t kMaxCompoundPeriods = 500000;

enum class CompoundOutcome { Completed, TooManyPeriods, Overflow };

struct CompoundResult {
    CompoundOutcome outcome = CompoundOutcome::Completed;
    double futureValue = 0;
    std::string resultText;  // what the Future Value field shows
};

// Clears `table` and fills it period by period: an interest row for every
// period and a withdrawal row for every withdrawal. Amounts are doubles; each
// formula is computed in extended precision and stored back as a double.
CompoundResult RunCompoundInterest(const CompoundInputs& inputs, ResultTable& table);

}  // namespace core

#pragma once

#include <cstdint>

#include "core/calculator.h"
#include "core/regional_settings.h"
#include "core/result_table.h"

namespace core {

struct CompoundInputs {
    double principal = 1;
    std::int64_t periods = 1;  // rounded half to even; checked against the limit when run
    double rate = 1;
    double withdrawal = 1;
    double minimum = 0;
    bool waitForMinimum = false;  // withdrawals start once the balance passes `minimum`
};

// Reads the compound interest page's fields, the point being the decimal
// separator in every region, with their fallback values (1, 1, 1 and 0) for a
// number past the double range; a count that large reads as the largest, to
// be refused. The minimum is read only while the minimum-balance option is in
// force.
CompoundInputs ReadCompoundInputs(const FieldTexts& fields, bool minimumOptionInForce);

// More periods than this would make a table no spreadsheet can open.
constexpr std::int64_t kMaxCompoundPeriods = 500000;

// One run of the compound interest page: fills the table (built in `reuse`,
// its rows dropped first) period by period, an interest row for every period
// and a withdrawal row for every withdrawal. Amounts are doubles; each
// formula is computed in extended precision and stored back as a double. The
// result text is the future value, or says why there is none: more periods
// than the limit are refused as Limit, a value past the double range ends
// the run as Overflow, the rows before it kept.
CalculatorResult RunCompoundInterest(const CompoundInputs& inputs, const RegionalSettings& region,
                                     ResultTable reuse = {});

}  // namespace core

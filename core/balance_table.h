#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/regional_settings.h"
#include "core/result_table.h"

namespace core {

// Empties the table, gives it `rowCount` rows and the titles of a table of
// two remaining balances by month.
void ResetBalanceTable(ResultTable& table, int rowCount);

// What the additional payment saves, in a sentence: "There will be no
// difference" when it saves nothing, otherwise "With " + the payment as money
// text + `middle` + the months saved in words + `ending`.
std::string SavingsSentence(std::int32_t monthsSaved, double additional,
                            const RegionalSettings& region, std::string_view middle,
                            std::string_view ending);

inline constexpr std::string_view kNoDifferenceText = "There will be no difference";

}  // namespace core

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/regional_settings.h"

namespace core {

// What the additional payment saves, in a sentence: "There will be no
// difference" when it saves nothing, otherwise "With " + the payment as money
// text + `middle` + the months saved in words + `ending`.
std::string SavingsSentence(std::int32_t monthsSaved, double additional,
                            const RegionalSettings& region, std::string_view middle,
                            std::string_view ending);

inline constexpr std::string_view kNoDifferenceText = "There will be no difference";

}  // namespace core

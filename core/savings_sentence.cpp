/*
 * Builds the sentence about what an additional payment saves. An empty wording from MonthsToText
 * counts as no saving and returns the fixed no-difference text instead of a sentence.
 */
#include "core/savings_sentence.h"

#include "core/money_text.h"
#include "core/months_to_text.h"

namespace core {

std::string SavingsSentence(std::int32_t monthsSaved, double additional,
                            const RegionalSettings& region, std::string_view middle,
                            std::string_view ending) {
    const std::string wording = MonthsToText(monthsSaved);
    if (wording.empty()) return std::string(kNoDifferenceText);
    std::string sentence = "With " + MoneyText(additional, region);
    sentence.append(middle).append(wording).append(ending);
    return sentence;
}

}  // namespace core

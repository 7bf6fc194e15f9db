#pragma once

namespace core {

// The window's three calculators, in the order of their pages.
enum class Calculator { CompoundInterest, Mortgage, CreditCard };

}  // namespace core

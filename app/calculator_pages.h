#pragma once

#include <vector>

class CalculatorPage;

// A new page of every calculator, in the order of core::kCalculators; the
// window that adds them to its page control owns them.
std::vector<CalculatorPage*> MakeCalculatorPages();

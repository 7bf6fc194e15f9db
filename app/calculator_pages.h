#pragma once

#include <vector>

class CalculatorPage;
class QWidget;

// A new page of every calculator on `parent`, in the order of
// core::kCalculators. Built on its parent, a page sizes its labels in the
// parent's font.
std::vector<CalculatorPage*> MakeCalculatorPages(QWidget* parent);

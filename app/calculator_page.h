#pragma once

#include <utility>
#include <vector>

#include "core/calculator.h"

class QAction;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QWidget;

// The window's side of one calculator: its page and the controls a run reads
// and writes. The main window keeps one row per calculator; what core/ knows
// of each calculator (titles, export lines, column widths) is in
// core/calculator_facts.h.
struct CalculatorPage {
    core::Calculator calculator = core::Calculator::CompoundInterest;
    QWidget* page = nullptr;
    QLineEdit* firstField = nullptr;        // where the focus lands when the page is chosen
    QPushButton* defaultButton = nullptr;   // Calculate: Enter in the page presses it
    QCheckBox* tableCheckBox = nullptr;     // the table is shown while it is checked
    QWidget* resultControl = nullptr;       // shows the run's result text
    QAction* menuItem = nullptr;            // the page's item in the View menu
    bool leaveClearsTableCheckBox = false;  // leaving the page clears the box, hiding the table
    std::vector<std::pair<core::Field, QLineEdit*>> fields;  // read by a run, or written back
};

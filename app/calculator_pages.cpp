/*
 * Creates the compound, mortgage and credit card pages, in that order, on one parent.
 */
#include "app/calculator_pages.h"

#include "app/compound_page.h"
#include "app/credit_card_page.h"
#include "app/mortgage_page.h"

std::vector<CalculatorPage*> MakeCalculatorPages(QWidget* parent) {
    return {new CompoundPage(parent), new MortgagePage(parent), new CreditCardPage(parent)};
}

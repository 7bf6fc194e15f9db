#pragma once

#include <QCoreApplication>
#include <QTableView>
#include <memory>

#include "chart/balance_chart_window.h"
#include "chart_runs.h"

// The cells of the totals grid as a screen reader reads them.
QString AccessibleCell(QTableView* grid, int row, int column);

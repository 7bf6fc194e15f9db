/*
 * Builds the totals table from a run and its pins. SetRuns first sets the calculator, then lists
 * one Row per balance line with a borrowed pointer to its ChartRun, and records the Spans that
 * merge cells. Cell formats each text from the row's run according to the calculator. Both data
 * and PrintedGrid read through Cell, so a view and the printout show the same texts.
 */
#include "chart/totals_model.h"

#include "core/money_text.h"

namespace {

// Titles in column order. The column numbers in Cell's switches refer to these places.
const char* const kLoanColumns[] = {
    "Run",        "Inputs",         "Balance",       "Months to Pay Off",
    "Total Paid", "Total Interest", "Interest Saved"};
const char* const kCompoundColumns[] = {"Run", "Inputs", "Final Balance", "Total Interest Earned",
                                        "Total Withdrawn"};

}  // namespace

TotalsModel::TotalsModel(QObject* parent) : QAbstractTableModel(parent) {}

QString TotalsModel::RunName(int place) {
    // Place -1 is "This run"; place 0 is "Pin 1".
    return place == kThisRun ? QStringLiteral("This run") : QStringLiteral("Pin %1").arg(place + 1);
}

void TotalsModel::SetRuns(core::Calculator calculator, const core::ChartRun* run,
                          const std::vector<core::PinnedRuns::PinnedRun>* pins,
                          const core::RegionalSettings& region) {
    beginResetModel();
    calculator_ = calculator;
    region_ = region;
    rows_.clear();
    spans_.clear();
    // Adds the rows of one run, and the spans over them, from the first free row.
    const auto add = [this](const core::ChartRun* of, int place) {
        const int first = static_cast<int>(rows_.size());
        // A null run, or one without totals, gets a single row with line -1.
        const int lines = of && of->totals.hasTotals ? static_cast<int>(of->lines.size()) : 0;
        if (lines == 0) {
            rows_.push_back({of, place, -1});
            // The reason spans from column 2 to the last column. columnCount depends on
            // calculator_, which is why it is set before any row is added. For loans this is 5
            // columns; for compound interest it is 3.
            spans_.push_back({first, 2, 1, columnCount() - 2});
            return;
        }
        for (int line = 0; line < lines; ++line) rows_.push_back({of, place, line});
        // A run with two lines at row 0 gets spans {0, 0, 2, 1} and {0, 1, 2, 1}, so its name and
        // inputs cover both rows.
        if (lines > 1) {
            spans_.push_back({first, 0, lines, 1});
            spans_.push_back({first, 1, lines, 1});
        }
    };
    // This run always comes first, then the pins in the vector's order, each named by its own
    // place.
    add(run, kThisRun);
    if (pins)
        for (const auto& pin : *pins) add(&pin.run, pin.place);
    endResetModel();
}

int TotalsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TotalsModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    return Loans() ? static_cast<int>(std::size(kLoanColumns))
                   : static_cast<int>(std::size(kCompoundColumns));
}

QVariant TotalsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || section < 0) return {};
    if (orientation == Qt::Horizontal) {
        if (section >= columnCount()) return {};
        return QString::fromLatin1(Loans() ? kLoanColumns[section] : kCompoundColumns[section]);
    }
    // Not shown, but what a screen reader names each row by: its run and
    // its balance.
    if (section >= rowCount()) return {};
    const Row& row = rows_[static_cast<std::size_t>(section)];
    QString name = RunName(row.place);
    // Only loans name a line, so only their rows add the line's title.
    if (row.run && row.line >= 0 && Loans())
        name += QStringLiteral(", ") +
                QString::fromStdString(row.run->lineTitles[static_cast<std::size_t>(row.line)]);
    return name;
}

QVariant TotalsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
            return Cell(row, index.column());
        case Qt::ToolTipRole:
        case Qt::AccessibleDescriptionRole:
            // The inputs cell's full text: one labelled field per line.
            if (index.column() == 1 && row.run) return Inputs(*row.run, true);
            return {};
        case Qt::TextAlignmentRole:
            // Loans keep column 2, the line's title, left-aligned. Compound interest's column 2 is
            // an amount and is right-aligned.
            return index.column() >= 3 || (!Loans() && index.column() >= 2)
                       ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                       : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        default:
            return {};
    }
}

QString TotalsModel::Money(double amount) const {
    try {
        // An amount that cannot be formatted shows as empty.
        return QString::fromStdString(core::MoneyText2(amount, region_));
    } catch (const std::exception&) {
        return {};
    }
}

QString TotalsModel::Inputs(const core::ChartRun& run, bool labelled) const {
    QStringList parts;
    for (const core::ChartField& field : run.facts.fields) {
        const QString text = QString::fromStdString(field.text);
        parts << (labelled ? QString::fromStdString(field.label).trimmed() + QLatin1Char(' ') + text
                           : text);
    }
    return parts.join(labelled ? QStringLiteral("\n") : QStringLiteral(", "));
}

QString TotalsModel::Cell(const Row& row, int column) const {
    if (column == 0) return RunName(row.place);
    if (column == 1) return row.run ? Inputs(*row.run, false) : QString();
    const core::ChartRun* run = row.run;
    // A row without totals has text only in column 2: the empty-table text when there is no run,
    // otherwise the run's reason.
    if (row.line < 0) {
        if (column != 2) return {};
        if (!run) return QString::fromLatin1(core::kEmptyTableText);
        return QString::fromStdString(run->totals.noTotalsText);
    }
    if (!Loans()) {
        switch (column) {
            case 2:
                return Money(run->totals.compound.finalBalance);
            case 3:
                return Money(run->totals.compound.interest);
            case 4:
                return Money(run->totals.compound.withdrawn);
        }
        return {};
    }
    const core::LoanSeriesTotals& totals =
        row.line == 0 ? run->totals.loan.plain : run->totals.loan.extra;
    switch (column) {
        case 2:
            return QString::fromStdString(run->lineTitles[static_cast<std::size_t>(row.line)]);
        case 3:
            return QString::number(totals.months);
        case 4:
            return Money(totals.paid);
        case 5:
            return Money(totals.interest);
        case 6:
            // Interest saved appears only on the extra-payment row.
            return row.line == 1 ? Money(run->totals.loan.interestSaved) : QString();
    }
    return {};
}

core::PrintGrid TotalsModel::PrintedGrid() const {
    core::PrintGrid grid;
    const int columns = columnCount();
    for (int column = 0; column < columns; ++column) {
        grid.titles.push_back(
            headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().toStdString());
        // Alignment depends only on the column and the calculator, so the first row stands for all
        // rows.
        const int alignment = data(index(0, column), Qt::TextAlignmentRole).toInt();
        grid.rightAligned.push_back((alignment & Qt::AlignRight) != 0);
    }
    std::vector<std::vector<std::string>> texts(rows_.size());
    for (std::size_t row = 0; row < rows_.size(); ++row)
        for (int column = 0; column < columns; ++column)
            texts[row].push_back(Cell(rows_[row], column).toStdString());
    // Every cell a span covers is blanked except its top-left cell, which keeps the text.
    for (const Span& span : spans_) {
        for (int row = span.row; row < span.row + span.rows; ++row) {
            std::vector<std::string>& cells = texts[static_cast<std::size_t>(row)];
            for (int column = span.column; column < span.column + span.columns; ++column) {
                if (row != span.row || column != span.column)
                    cells[static_cast<std::size_t>(column)].clear();
            }
            // A span reaching the last column cuts the row down to its first cell, so the row is
            // shorter than the column count. The layout reads that as text running on. For a loan
            // reason at column 2, the row is cut to 3 cells.
            if (row == span.row && span.columns > 1 && span.column + span.columns == columns)
                cells.resize(static_cast<std::size_t>(span.column) + 1);
        }
    }
    grid.rowCount = texts.size();
    // The texts move into the callback, so the grid does not depend on this model afterwards.
    grid.rowTexts = [texts = std::move(texts)](std::size_t row, std::vector<std::string>& out) {
        out = texts[row];
    };
    return grid;
}

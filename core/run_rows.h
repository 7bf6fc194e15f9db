#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>

#include "months_to_text.h"

namespace core {

// One compound interest step: the interest on `balance` at `rate` percent,
// (rate / 100) x balance in extended precision, stored as a double (infinite
// when too large). The run and its table both take it from here, so that an
// interest worked out again from the balance before it is the very amount the
// run added.
inline double CompoundInterestOn(double balance, double rate) {
    return static_cast<double>((static_cast<long double>(rate) / 100) * balance);
}

// What a compound interest run's rows follow from besides their balances.
struct CompoundRowFacts {
    double principal = 0;   // the balance before the first row
    double rate = 0;        // percent per period
    double withdrawal = 0;  // taken off in every withdrawal row
};

enum class RunKind : std::uint8_t { None, CompoundInterest, Loan };

// The rows a calculator run wrote into a result table, from row 1 down, read
// in place: index i is grid row i + 1. Each series is one contiguous run of
// doubles; every other cell follows from the facts beside them. Valid while
// the table's Revision() stays the same.
//
// Compound interest: `first` holds the balance of each row; the periods run
// 1, 2, 3... with one interest row each until withdrawals start, and from the
// row `firstWithdrawal` on every period has an interest row and a
// withdrawal row. `second` is empty.
// Loans: `first` holds the balance with the plain payment, `second` the one
// with the additional payment (0 once paid off); row i is the month
// `firstMonth` plus i.
struct RunRows {
    static constexpr std::size_t kNoWithdrawal = std::numeric_limits<std::size_t>::max();

    RunKind kind = RunKind::None;
    std::span<const double> first;
    std::span<const double> second;
    CompoundRowFacts compound;
    std::size_t firstWithdrawal = kNoWithdrawal;
    CalendarMonth firstMonth;

    std::size_t size() const { return first.size(); }

    // Compound interest rows (i below size()).
    bool IsWithdrawal(std::size_t i) const {
        return i >= firstWithdrawal && (i - firstWithdrawal) % 2 == 0;
    }
    std::int32_t PeriodOf(std::size_t i) const {
        if (i < firstWithdrawal) return static_cast<std::int32_t>(i + 1);
        return static_cast<std::int32_t>(firstWithdrawal + (i - firstWithdrawal + 1) / 2);
    }
    // The balance before row i: the row above's, or the principal.
    double BalanceBefore(std::size_t i) const { return i == 0 ? compound.principal : first[i - 1]; }
    // An interest row's interest, or a withdrawal row's amount (negative).
    double AmountOf(std::size_t i) const {
        if (IsWithdrawal(i)) return -compound.withdrawal;
        return CompoundInterestOn(BalanceBefore(i), compound.rate);
    }
    // Every compound interest row in order, in one pass:
    // visit(i, period, withdrawal, balance, amount).
    template <class Visit>
    void ForEachCompoundRow(Visit&& visit) const {
        double before = compound.principal;
        std::int32_t period = 0;
        for (std::size_t i = 0; i < first.size(); ++i) {
            const bool withdrawal = IsWithdrawal(i);
            if (!withdrawal) ++period;
            const double amount =
                withdrawal ? -compound.withdrawal : CompoundInterestOn(before, compound.rate);
            visit(i, period, withdrawal, first[i], amount);
            before = first[i];
        }
    }

    // Loan rows: the calendar month of row i.
    CalendarMonth MonthOf(std::size_t i) const {
        return CalendarMonthAfter(firstMonth, static_cast<std::int64_t>(i));
    }
};

}  // namespace core

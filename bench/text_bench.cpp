// Money text against the standard library's shortest number text.
#include <benchmark/benchmark.h>

#include <charconv>
#include <random>
#include <string>
#include <vector>

#include "core/money_text.h"

namespace {

// Amounts of every size a table shows: cents to billions, both signs.
std::vector<double> SampleAmounts() {
    std::mt19937_64 random(20261211);
    std::uniform_real_distribution<double> exponent(-2, 10);
    std::vector<double> amounts(4096);
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        const double amount = std::pow(10.0, exponent(random));
        amounts[i] = i % 5 == 0 ? -amount : amount;
    }
    return amounts;
}

void BM_MoneyText(benchmark::State& state) {
    const std::vector<double> amounts = SampleAmounts();
    const core::RegionalSettings region;
    for (auto _ : state) {
        for (double amount : amounts) benchmark::DoNotOptimize(core::MoneyText(amount, region));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(amounts.size()));
}

// What the export does: each text appended to one buffer that is reused.
void BM_MoneyText_Appended(benchmark::State& state) {
    const std::vector<double> amounts = SampleAmounts();
    const core::RegionalSettings region;
    std::string out;
    for (auto _ : state) {
        for (double amount : amounts) {
            out.clear();
            core::AppendMoneyText(out, amount, region, region.currencyDigits);
            benchmark::DoNotOptimize(out.data());
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(amounts.size()));
}

// The exact decimal expansion alone: what every amount cost before the quick path.
void BM_MoneyText_ExactPathAppended(benchmark::State& state) {
    const std::vector<double> amounts = SampleAmounts();
    const core::RegionalSettings region;
    std::string out;
    for (auto _ : state) {
        for (double amount : amounts) {
            out.clear();
            core::AppendMoneyTextExact(out, amount, region, region.currencyDigits);
            benchmark::DoNotOptimize(out.data());
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(amounts.size()));
}

void BM_MoneyText_ToCharsFloor(benchmark::State& state) {
    const std::vector<double> amounts = SampleAmounts();
    char text[64];
    for (auto _ : state) {
        for (double amount : amounts) {
            const auto end = std::to_chars(text, text + sizeof text, amount).ptr;
            benchmark::DoNotOptimize(end);
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(amounts.size()));
}

}  // namespace

BENCHMARK(BM_MoneyText);
BENCHMARK(BM_MoneyText_Appended);
BENCHMARK(BM_MoneyText_ExactPathAppended);
BENCHMARK(BM_MoneyText_ToCharsFloor);

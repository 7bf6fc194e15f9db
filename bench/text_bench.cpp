// Money text against the standard library's fixed two-decimal number text
// of the same amounts.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdio>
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

// Each sample amount's text appended by `append` to one buffer that is
// reused, as the export writes its texts.
template <typename Append>
void TimeAppended(benchmark::State& state, Append append) {
    const std::vector<double> amounts = SampleAmounts();
    std::string out;
    for (auto _ : state) {
        for (double amount : amounts) {
            out.clear();
            append(out, amount);
            benchmark::DoNotOptimize(out.data());
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(amounts.size()));
}

// What the export does.
void BM_MoneyText_Appended(benchmark::State& state) {
    const core::RegionalSettings region;
    TimeAppended(state, [&region](std::string& out, double amount) {
        core::AppendMoneyText(out, amount, region, region.currencyDigits);
    });
}

// The exact decimal expansion alone: what every amount cost before the quick path.
void BM_MoneyText_ExactPathAppended(benchmark::State& state) {
    const core::RegionalSettings region;
    TimeAppended(state, [&region](std::string& out, double amount) {
        core::AppendMoneyTextExact(out, amount, region, region.currencyDigits);
    });
}

// Floor: std::to_chars fixed with two decimals, appended to one reused buffer
// as ours is; no rounding to the cent of its own, no grouping, no symbol.
void BM_MoneyText_ToCharsFixedFloor(benchmark::State& state) {
    TimeAppended(state, [](std::string& out, double amount) {
        char text[64];
        const auto end =
            std::to_chars(text, text + sizeof text, amount, std::chars_format::fixed, 2).ptr;
        out.append(text, end);
    });
}

// The same with snprintf("%.2f"), for comparison: the C library's way.
void BM_MoneyText_SnprintfFixed(benchmark::State& state) {
    TimeAppended(state, [](std::string& out, double amount) {
        char text[64];
        const int length = std::snprintf(text, sizeof text, "%.2f", amount);
        out.append(text, static_cast<std::size_t>(length));
    });
}

}  // namespace

BENCHMARK(BM_MoneyText);
BENCHMARK(BM_MoneyText_Appended);
BENCHMARK(BM_MoneyText_ExactPathAppended);
BENCHMARK(BM_MoneyText_ToCharsFixedFloor);
BENCHMARK(BM_MoneyText_SnprintfFixed);

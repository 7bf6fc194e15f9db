// The quick money text path against the exact one: the same bytes for
// millions of random amounts and for the amounts where the two roundings are
// hardest to tell apart.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/money_text.h"

using namespace core;

namespace {

RegionalSettings Region(const char* symbol, SymbolPlacement placement, int digits,
                        const char* thousands, const char* decimal) {
    RegionalSettings r;
    r.currencySymbol = symbol;
    r.placement = placement;
    r.currencyDigits = digits;
    r.moneyThousandsSeparator = thousands;
    r.moneyDecimalSeparator = decimal;
    r.decimalSeparator = decimal;
    return r;
}

double Parse(const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Compares both paths on `amount` and `-amount`; counts the texts that the
// quick path decided itself.
class Comparer {
public:
    explicit Comparer(RegionalSettings region) : region_(std::move(region)) {}

    // False after the first difference, which it reports.
    bool Same(double amount, int decimals) {
        for (const double signed_amount : {amount, -amount}) {
            quick_.clear();
            exact_.clear();
            AppendMoneyTextExact(exact_, signed_amount, region_, decimals);
            if (AppendMoneyTextQuickly(quick_, signed_amount, region_, decimals)) {
                ++decided_;
            } else {
                AppendMoneyText(quick_, signed_amount, region_, decimals);
            }
            if (quick_ != exact_) {
                ADD_FAILURE() << std::setprecision(17) << signed_amount << " (" << std::hexfloat
                              << signed_amount << std::defaultfloat << ") to " << decimals
                              << " decimals: quick \"" << quick_ << "\", exact \"" << exact_
                              << "\"";
                return false;
            }
        }
        return true;
    }

    long long Decided() const { return decided_; }

private:
    RegionalSettings region_;
    std::string quick_;
    std::string exact_;
    long long decided_ = 0;
};

const RegionalSettings kPlain = Region("", SymbolPlacement::Before, 2, "", ".");

// Each amount with its nearest neighbours, `reach` steps either side.
template <typename Check>
bool WithNeighbours(double amount, int reach, Check&& check) {
    double below = amount;
    double above = amount;
    if (!check(amount)) return false;
    for (int i = 0; i < reach; ++i) {
        below = std::nextafter(below, 0.0);
        above = std::nextafter(above, std::numeric_limits<double>::infinity());
        if (!check(below) || !check(above)) return false;
    }
    return true;
}

// A random whole number of `digits` digits.
std::uint64_t RandomWhole(std::mt19937_64& random, int digits) {
    std::uint64_t low = 1;
    for (int i = 1; i < digits; ++i) low *= 10;
    return std::uniform_int_distribution<std::uint64_t>(digits == 1 ? 0 : low,
                                                        low * 10 - 1)(random);
}

// Amounts on every binary exponent of the money range, with random mantissas:
// 2^-20 to 2^63.
TEST(MoneyTextQuickPath, RandomAmountsOfEverySizeMatchTheExactPath) {
    std::mt19937_64 random(20261212);
    std::uniform_int_distribution<int> exponent(-20, 63);
    std::uniform_int_distribution<std::uint64_t> mantissa(std::uint64_t{1} << 52,
                                                          (std::uint64_t{1} << 53) - 1);
    Comparer compare(kPlain);
    for (int i = 0; i < 1'000'000; ++i) {
        const double amount =
            std::ldexp(static_cast<double>(mantissa(random)), exponent(random) - 52);
        for (int decimals : {0, 2, 3}) ASSERT_TRUE(compare.Same(amount, decimals));
        if (i % 8 == 0) {
            ASSERT_TRUE(compare.Same(amount, 1 + i % 18));
        }
    }
    EXPECT_GT(compare.Decided(), 4'000'000) << "the quick path should decide most of these";
}

// Any bit pattern: denormals, the tiniest and the largest amounts.
TEST(MoneyTextQuickPath, RandomBitPatternsMatchTheExactPath) {
    std::mt19937_64 random(77);
    Comparer compare(kPlain);
    for (int i = 0; i < 300'000; ++i) {
        std::uint64_t bits = random();
        if (i % 4 == 0) bits &= (std::uint64_t{1} << 52) - 1;  // a denormal
        const double amount = std::fabs(std::bit_cast<double>(bits));
        if (!std::isfinite(amount)) continue;
        for (int decimals : {0, 2, 3, 18}) ASSERT_TRUE(compare.Same(amount, decimals));
    }
    for (double amount : {0.0, std::numeric_limits<double>::denorm_min(),
                          std::numeric_limits<double>::min(), std::numeric_limits<double>::max()}) {
        for (int decimals = 0; decimals <= 18; ++decimals) {
            ASSERT_TRUE(compare.Same(amount, decimals));
        }
    }
}

// Halves of the last decimal (N.5 at `decimals` decimals) and the lowest
// amounts that the 18-digit step lifts onto them (N.4999...95, the 5 in the
// 19th significant place), each with its neighbours: where a quick rounding
// that forgot the 18-digit step, or took it at the wrong place, goes wrong.
TEST(MoneyTextQuickPath, AmountsAtAndBelowHalvesOfTheLastDecimalMatchTheExactPath) {
    std::mt19937_64 random(5);
    Comparer compare(kPlain);
    for (int decimals : {0, 1, 2, 3}) {
        for (int digits = 1; digits <= 17; ++digits) {
            for (int i = 0; i < 4000; ++i) {
                const std::string whole = std::to_string(RandomWhole(random, digits));
                const std::string exponent = "e-" + std::to_string(decimals);
                const int lift = 18 - digits;  // places after N up to the 19th digit
                const std::string half = whole + ".5" + exponent;
                const std::string lifted = whole + ".4" +
                                           std::string(static_cast<std::size_t>(lift - 1), '9') +
                                           "5" + exponent;
                const auto check = [&](double amount) { return compare.Same(amount, decimals); };
                ASSERT_TRUE(WithNeighbours(Parse(half), 2, check)) << half;
                ASSERT_TRUE(WithNeighbours(Parse(lifted), 3, check)) << lifted;
            }
        }
        // Below one unit of the last decimal: 0.4999...95 (18 nines and fours).
        const std::string lifted = "0.4" + std::string(17, '9') + "5e-" + std::to_string(decimals);
        ASSERT_TRUE(
            WithNeighbours(Parse(lifted), 50, [&](double a) { return compare.Same(a, decimals); }));
    }
    EXPECT_GT(compare.Decided(), 1'000'000) << "the quick path should decide most of these";
}

// Whole numbers up to and past 10^18 (where the text turns scientific), and
// powers of ten and their halves with their neighbours.
TEST(MoneyTextQuickPath, WholeNumbersAndPowersOfTenMatchTheExactPath) {
    std::mt19937_64 random(11);
    Comparer compare(kPlain);
    for (int digits = 1; digits <= 20; ++digits) {
        for (int i = 0; i < 20000; ++i) {
            const double amount = static_cast<double>(RandomWhole(random, std::min(digits, 19))) *
                                  (digits == 20 ? 10.0 : 1.0);
            for (int decimals : {0, 2, 3, 18}) ASSERT_TRUE(compare.Same(amount, decimals));
        }
    }
    for (int power = -25; power <= 25; ++power) {
        for (const char* lead : {"1", "5", "9.99999999999999999"}) {
            const std::string text = std::string(lead) + "e" + std::to_string(power);
            for (int decimals : {0, 1, 2, 3, 4, 18}) {
                const auto check = [&](double a) { return compare.Same(a, decimals); };
                ASSERT_TRUE(WithNeighbours(Parse(text), 4, check)) << text;
            }
        }
    }
}

// Every shape of region through both paths: the quick path writes the text
// with its own code.
TEST(MoneyTextQuickPath, EveryRegionShapeMatchesTheExactPath) {
    const std::vector<RegionalSettings> regions{
        Region("$", SymbolPlacement::Before, 2, ",", "."),
        Region("\xe2\x82\xac", SymbolPlacement::AfterWithSpace, 2, ".", ","),             // de_DE
        Region("\xe2\x82\xac", SymbolPlacement::AfterWithSpace, 2, "\xe2\x80\xaf", ","),  // fr_FR
        Region("\xef\xbf\xa5", SymbolPlacement::Before, 0, ",", "."),                     // ja_JP
        Region("CHF", SymbolPlacement::BeforeWithSpace, 2, "\xe2\x80\x99", "."),          // de_CH
        Region("kr", SymbolPlacement::After, 0, "", ","),
        Region("BD", SymbolPlacement::BeforeWithSpace, 3, " ", "."),
        Region("", SymbolPlacement::After, 3, "", ""),
    };
    std::mt19937_64 random(3);
    std::uniform_real_distribution<double> exponent(-5, 19);
    std::vector<double> amounts{0,
                                -0.0,
                                0.004,
                                0.005,
                                0.5,
                                0.995,
                                1,
                                999,
                                1000,
                                999999.995,
                                1234567.125,
                                1e17,
                                999999999999999872.0,
                                1e18,
                                1.5e20,
                                1e300};
    for (int i = 0; i < 30000; ++i) amounts.push_back(std::pow(10.0, exponent(random)));
    for (const RegionalSettings& region : regions) {
        Comparer compare(region);
        for (double amount : amounts) {
            for (int decimals : {region.currencyDigits, 2, 4}) {
                ASSERT_TRUE(compare.Same(amount, decimals))
                    << "region \"" << region.currencySymbol << "\"";
            }
        }
        EXPECT_GT(compare.Decided(), 100000) << "the quick path should decide most of these";
    }
}

TEST(MoneyTextQuickPath, LeavesValuesThatAreNotFiniteToTheExactPath) {
    std::string out = "x";
    for (double amount : {std::numeric_limits<double>::infinity(), std::nan("")}) {
        EXPECT_FALSE(AppendMoneyTextQuickly(out, amount, kPlain, 2));
        EXPECT_THROW(AppendMoneyText(out, amount, kPlain, 2), std::domain_error);
    }
    EXPECT_EQ(out, "x");
}

}  // namespace

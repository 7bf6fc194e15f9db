#pragma once

#include <array>
#include <cstddef>

#include "regional_settings.h"

namespace core {

// A region's money format made ready once for writing many amounts into a
// buffer of the caller's own (a table export writes millions), as MoneyText
// writes them. It refers to `region`, which must outlive it.
class MoneyFormat {
public:
    // The significant digits an amount is taken to before its decimals.
    static constexpr int kSignificantDigits = 18;

    MoneyFormat(const RegionalSettings& region, int decimals);

    // The room Write() needs at `out`: the longest text and a few bytes past
    // it that it may touch.
    std::size_t SizeLimit() const { return sizeLimit_; }
    // Writes the text of `amount` at `out` and returns its end. Throws
    // std::domain_error for infinity and NaN.
    char* Write(char* out, double amount) const;
    // The two paths behind Write(). The quick one decides with whole numbers
    // and returns nullptr where only the exact one can decide; the exact one
    // works from the amount's exact decimal expansion.
    char* WriteQuickly(char* out, double amount) const;
    char* WriteExactly(char* out, double amount) const;

    // A region text kept in place, so that a short one is copied in one move.
    struct Piece {
        std::array<char, 16> bytes{};
        std::size_t size = 0;
        const char* text = nullptr;
    };

private:
    const RegionalSettings& region_;
    int decimals_;
    bool symbolFirst_;
    bool space_;
    Piece symbol_;
    Piece thousands_;
    Piece decimal_;
    std::size_t sizeLimit_;
};

}  // namespace core

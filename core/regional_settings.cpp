#include "core/regional_settings.h"

#include <climits>
#include <clocale>
#include <optional>
#include <string>
#include <string_view>

#if __has_include(<langinfo.h>) && __has_include(<iconv.h>)
#include <iconv.h>
#include <langinfo.h>
#define FINTARO_HAVE_ICONV 1
#endif

namespace core {

namespace {

bool IsAscii(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

#ifdef FINTARO_HAVE_ICONV
// The character set of the locale that category `category` is set to. The
// strings of a category come in that locale's character set, which need not
// be the one of LC_CTYPE (LC_MONETARY may name another locale).
// `category` is LC_MONETARY or LC_NUMERIC.
std::string CodesetOf(int category) {
#ifdef __GLIBC__
    // The C library keeps each category's own character set.
    const char* codeset =
        nl_langinfo(category == LC_MONETARY ? _NL_MONETARY_CODESET : _NL_NUMERIC_CODESET);
    return codeset ? codeset : "";
#else
    const char* name = std::setlocale(category, nullptr);
    if (!name) return {};
    const locale_t locale = newlocale(LC_CTYPE_MASK, name, locale_t(0));
    if (!locale) return {};
    const char* codeset = nl_langinfo_l(CODESET, locale);
    std::string result = codeset ? codeset : "";
    freelocale(locale);
    return result;
#endif
}

// `text` converted from `codeset` to UTF-8; nothing when the character set is
// unknown or the text is not valid in it.
std::optional<std::string> ToUtf8(std::string_view text, const std::string& codeset) {
    if (IsAscii(text)) return std::string(text);
    if (codeset.empty()) return std::nullopt;
    const iconv_t cd = iconv_open("UTF-8", codeset.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string in(text);
    std::string out(in.size() * 4 + 16, '\0');  // no character grows past 4 bytes
    char* inPtr = in.data();
    size_t inLeft = in.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    const size_t converted = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    const bool flushed = iconv(cd, nullptr, nullptr, &outPtr, &outLeft) != size_t(-1);
    iconv_close(cd);
    if (converted == size_t(-1) || !flushed || inLeft != 0) return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
}
#else
std::string CodesetOf(int) { return {}; }

std::optional<std::string> ToUtf8(std::string_view text, const std::string&) {
    if (IsAscii(text)) return std::string(text);
    return std::nullopt;
}
#endif

// The international symbol ("EUR "), trimmed: plain ASCII in every locale.
std::optional<std::string> InternationalSymbol(const char* symbol) {
    if (!symbol) return std::nullopt;
    std::string_view text(symbol);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty() || !IsAscii(text)) return std::nullopt;
    return std::string(text);
}

}  // namespace

// Every string is taken into UTF-8 here, once, from the character set of the
// locale it came from: a symbol or separator of a Latin-9 or EUC-JP locale
// would otherwise be shown as a replacement character.
RegionalSettings RegionalSettings::FromCurrentLocale() {
    RegionalSettings r;
    const std::lconv* lc = std::localeconv();
    if (!lc) return r;

    const std::string numericCodeset = CodesetOf(LC_NUMERIC);
    if (lc->decimal_point && *lc->decimal_point) {
        if (auto text = ToUtf8(lc->decimal_point, numericCodeset)) r.decimalSeparator = *text;
    }

    // A locale without a currency (C/POSIX) keeps the defaults for money.
    const bool hasCurrency =
        lc->currency_symbol && *lc->currency_symbol && lc->frac_digits != CHAR_MAX;
    if (!hasCurrency) return r;

    const std::string monetaryCodeset = CodesetOf(LC_MONETARY);
    // A symbol that cannot be converted is written as the international one
    // ("EUR"), never as broken bytes.
    if (auto symbol = ToUtf8(lc->currency_symbol, monetaryCodeset))
        r.currencySymbol = *symbol;
    else if (auto international = InternationalSymbol(lc->int_curr_symbol))
        r.currencySymbol = *international;
    r.currencyDigits = lc->frac_digits;
    // A separator that cannot be converted: no grouping rather than garbage.
    r.moneyThousandsSeparator =
        ToUtf8(lc->mon_thousands_sep ? lc->mon_thousands_sep : "", monetaryCodeset)
            .value_or(std::string());
    std::optional<std::string> moneyDecimal;
    if (lc->mon_decimal_point && *lc->mon_decimal_point)
        moneyDecimal = ToUtf8(lc->mon_decimal_point, monetaryCodeset);
    r.moneyDecimalSeparator = moneyDecimal.value_or(r.decimalSeparator);

    const bool before = lc->p_cs_precedes == 1;
    const bool spaced = lc->p_sep_by_space == 1 || lc->p_sep_by_space == 2;
    if (before)
        r.placement = spaced ? SymbolPlacement::BeforeWithSpace : SymbolPlacement::Before;
    else
        r.placement = spaced ? SymbolPlacement::AfterWithSpace : SymbolPlacement::After;
    return r;
}

RegionalSettings RegionalSettings::FromLocaleName(const char* name) {
    const char* current = std::setlocale(LC_ALL, nullptr);
    const std::string saved = current ? current : "C";
    RegionalSettings r;
    if (std::setlocale(LC_ALL, name)) r = FromCurrentLocale();
    std::setlocale(LC_ALL, saved.c_str());
    return r;
}

}  // namespace core

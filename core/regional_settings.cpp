#include "core/regional_settings.h"

#include <climits>
#include <clocale>
#include <optional>
#include <string>
#include <string_view>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#elif __has_include(<langinfo.h>) && __has_include(<iconv.h>)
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
using Codeset = std::string;

Codeset CodesetOf(int category) {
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
std::optional<std::string> ToUtf8(std::string_view text, const Codeset& codeset) {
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
#elif defined(_WIN32)
// UTF-16 text from Windows as UTF-8; nothing when it is not valid UTF-16.
std::optional<std::string> Utf8Of(std::wstring_view text) {
    if (text.empty()) return std::string();
    const int size = static_cast<int>(text.size());
    const int length = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), size,
                                           nullptr, 0, nullptr, nullptr);
    if (length <= 0) return std::nullopt;
    std::string out(static_cast<std::size_t>(length), '\0');
    if (WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), size, out.data(), length,
                            nullptr, nullptr) != length)
        return std::nullopt;
    return out;
}

// The C runtime gives the strings of its locale in that locale's code page
// ("€" is byte 0x80 under German_Germany.1252).
using Codeset = unsigned;

Codeset CodesetOf(int) { return ___lc_codepage_func(); }

std::optional<std::string> ToUtf8(std::string_view text, const Codeset& codePage) {
    if (IsAscii(text)) return std::string(text);
    if (codePage == 0) return std::nullopt;  // the C locale: no code page of its own
    const int size = static_cast<int>(text.size());
    const int length =
        MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
    if (length <= 0) return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    if (MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(), size, wide.data(),
                            length) != length)
        return std::nullopt;
    return Utf8Of(wide);
}
#else
using Codeset = int;

Codeset CodesetOf(int) { return 0; }

std::optional<std::string> ToUtf8(std::string_view text, const Codeset&) {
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

// Every string is taken into UTF-8 here, once, from the character set of the
// locale it came from: a symbol or separator of a Latin-9 or EUC-JP locale
// would otherwise be shown as a replacement character.
RegionalSettings ReadCLibraryLocale() {
    RegionalSettings r;
    const std::lconv* lc = std::localeconv();
    if (!lc) return r;

    const Codeset numericCodeset = CodesetOf(LC_NUMERIC);
    if (lc->decimal_point && *lc->decimal_point) {
        if (auto text = ToUtf8(lc->decimal_point, numericCodeset)) r.decimalSeparator = *text;
    }

    // A locale without a currency (C/POSIX) keeps the defaults for money.
    const bool hasCurrency =
        lc->currency_symbol && *lc->currency_symbol && lc->frac_digits != CHAR_MAX;
    if (!hasCurrency) return r;

    const Codeset monetaryCodeset = CodesetOf(LC_MONETARY);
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

#ifdef _WIN32
// One text of a Windows locale, as UTF-8.
std::optional<std::string> LocaleText(const wchar_t* locale, LCTYPE type) {
    wchar_t text[LOCALE_NAME_MAX_LENGTH + 1];  // the longest of these is ten characters
    const int length = GetLocaleInfoEx(locale, type, text, LOCALE_NAME_MAX_LENGTH + 1);
    if (length <= 0) return std::nullopt;
    return Utf8Of(std::wstring_view(text, static_cast<std::size_t>(length - 1)));
}

// One number of a Windows locale.
std::optional<int> LocaleNumber(const wchar_t* locale, LCTYPE type) {
    DWORD value = 0;
    if (GetLocaleInfoEx(locale, type | LOCALE_RETURN_NUMBER, reinterpret_cast<wchar_t*>(&value),
                        sizeof value / sizeof(wchar_t)) <= 0)
        return std::nullopt;
    return static_cast<int>(value);
}

// The money and number formats of a Windows locale: the user's own settings
// for LOCALE_NAME_USER_DEFAULT, a locale's own data with LOCALE_NOUSEROVERRIDE
// in `flags`. Nothing when Windows cannot tell one of them.
//
// The negative currency form (LOCALE_INEGCURR) is not read: the program writes
// every negative amount as minus, symbol, number, whatever the region says.
std::optional<RegionalSettings> ReadWindowsLocale(const wchar_t* locale, LCTYPE flags) {
    const auto symbol = LocaleText(locale, LOCALE_SCURRENCY | flags);
    const auto positiveForm = LocaleNumber(locale, LOCALE_ICURRENCY | flags);
    const auto digits = LocaleNumber(locale, LOCALE_ICURRDIGITS | flags);
    const auto thousands = LocaleText(locale, LOCALE_SMONTHOUSANDSEP | flags);
    const auto grouping = LocaleText(locale, LOCALE_SMONGROUPING | flags);
    const auto moneyDecimal = LocaleText(locale, LOCALE_SMONDECIMALSEP | flags);
    const auto decimal = LocaleText(locale, LOCALE_SDECIMAL | flags);
    if (!symbol || !positiveForm || !digits || !thousands || !grouping || !moneyDecimal || !decimal)
        return std::nullopt;

    RegionalSettings r;
    switch (*positiveForm) {  // "$1", "1$", "$ 1", "1 $"
        case 0:
            r.placement = SymbolPlacement::Before;
            break;
        case 1:
            r.placement = SymbolPlacement::After;
            break;
        case 2:
            r.placement = SymbolPlacement::BeforeWithSpace;
            break;
        case 3:
            r.placement = SymbolPlacement::AfterWithSpace;
            break;
        default:
            return std::nullopt;
    }
    if (*digits < 0 || *digits > 9) return std::nullopt;  // Windows allows 0 to 9
    r.currencySymbol = *symbol;
    r.currencyDigits = *digits;
    // Amounts are grouped by threes; a grouping that starts with 0 means none.
    r.moneyThousandsSeparator = grouping->empty() || (*grouping)[0] == '0' ? "" : *thousands;
    if (!decimal->empty()) r.decimalSeparator = *decimal;
    r.moneyDecimalSeparator = moneyDecimal->empty() ? r.decimalSeparator : *moneyDecimal;
    return r;
}

// The Windows locale name of a name given either way: "de-DE" as it is,
// "de_DE.UTF-8" or "de_DE@euro" as "de-DE".
std::wstring WindowsLocaleName(std::string_view name) {
    name = name.substr(0, name.find_first_of(".@"));
    std::wstring result;
    for (const char c : name) {
        if (static_cast<unsigned char>(c) >= 0x80) return {};
        result += c == '_' ? L'-' : static_cast<wchar_t>(c);
    }
    return result;
}
#endif

}  // namespace

RegionalSettings RegionalSettings::FromCurrentLocale() {
#ifdef _WIN32
    if (auto r = ReadWindowsLocale(LOCALE_NAME_USER_DEFAULT, 0)) return *r;
#endif
    return ReadCLibraryLocale();
}

RegionalSettings RegionalSettings::FromLocaleName(const char* name) {
#ifdef _WIN32
    // The empty name would be the invariant locale, which has no currency of
    // its own ("¤"); the C runtime reads "" as the user's locale instead.
    const std::wstring windowsName = WindowsLocaleName(name ? name : "");
    if (!windowsName.empty() && IsValidLocaleName(windowsName.c_str())) {
        if (auto r = ReadWindowsLocale(windowsName.c_str(), LOCALE_NOUSEROVERRIDE)) return *r;
    }
#endif
    const char* current = std::setlocale(LC_ALL, nullptr);
    const std::string saved = current ? current : "C";
    RegionalSettings r;
    if (std::setlocale(LC_ALL, name)) r = ReadCLibraryLocale();
    std::setlocale(LC_ALL, saved.c_str());
    return r;
}

}  // namespace core

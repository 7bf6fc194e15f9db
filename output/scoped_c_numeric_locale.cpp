#include "output/scoped_c_numeric_locale.h"

#include <clocale>
#include <cstring>

#ifdef _WIN32

// The C runtime's locale is made this thread's own, and only its numbers
// are set to C; both are put back at the end.
ScopedCNumericLocale::ScopedCNumericLocale()
    : threadSetting_(_configthreadlocale(_ENABLE_PER_THREAD_LOCALE)) {
    if (const char* current = std::setlocale(LC_NUMERIC, nullptr))
        std::strncpy(savedNumeric_, current, sizeof savedNumeric_ - 1);
    std::setlocale(LC_NUMERIC, "C");
}

ScopedCNumericLocale::~ScopedCNumericLocale() {
    if (savedNumeric_[0] != '\0') std::setlocale(LC_NUMERIC, savedNumeric_);
    if (threadSetting_ != -1) _configthreadlocale(threadSetting_);
}

#else

// The thread's current locale with its numbers replaced by C's, used for this
// thread alone (uselocale) and freed at the end.
ScopedCNumericLocale::ScopedCNumericLocale() {
    locale_t current = uselocale(static_cast<locale_t>(0));
    locale_t copy = duplocale(current);
    if (copy == static_cast<locale_t>(0)) return;
    locale_t numeric = newlocale(LC_NUMERIC_MASK, "C", copy);
    if (numeric == static_cast<locale_t>(0)) {
        freelocale(copy);
        return;
    }
    numeric_ = numeric;
    previous_ = uselocale(numeric);
}

ScopedCNumericLocale::~ScopedCNumericLocale() {
    if (numeric_ == static_cast<locale_t>(0)) return;
    uselocale(previous_);
    freelocale(numeric_);
}

#endif

#pragma once

#ifndef _WIN32
#include <locale.h>
#endif

// While it lives, the C library on this thread writes and reads numbers in
// the C locale ("1234.5"), whatever the program's region: libraries that
// write files with printf, such as libxlsxwriter, would otherwise write a
// comma-decimal region's "1234,5" into a format that takes only a point.
// Other threads keep the program's locale.
class ScopedCNumericLocale {
public:
    ScopedCNumericLocale();
    ~ScopedCNumericLocale();
    ScopedCNumericLocale(const ScopedCNumericLocale&) = delete;
    ScopedCNumericLocale& operator=(const ScopedCNumericLocale&) = delete;

private:
#ifdef _WIN32
    int threadSetting_ = 0;
    char savedNumeric_[128] = {};
#else
    locale_t numeric_ = static_cast<locale_t>(0);   // the thread's locale, numbers in C's
    locale_t previous_ = static_cast<locale_t>(0);  // the thread's locale before
#endif
};

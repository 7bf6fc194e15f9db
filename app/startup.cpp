#include "app/startup.h"

#include <QApplication>
#include <QIcon>
#include <system_error>

#if FINTARO_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

FontConfigurationWarmUp::FontConfigurationWarmUp() {
#if FINTARO_HAVE_FONTCONFIG
    try {
        thread_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: the fonts load when first needed, as usual.
    }
#endif
}

void ConfigureApplication() {
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setApplicationName(QStringLiteral("Fintaro Calculator"));
    QApplication::setApplicationDisplayName(QStringLiteral("Fintaro Calculator"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/art/fintaro-calculator.png")));
}

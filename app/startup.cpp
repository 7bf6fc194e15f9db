#include "app/startup.h"

#include <QApplication>
#include <QIcon>
#include <clocale>
#include <cstdlib>
#include <system_error>

#if FINTARO_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

FontConfigurationWarmUp::FontConfigurationWarmUp() {
#if FINTARO_HAVE_FONTCONFIG
    // The application object sets the locale from the environment and, when
    // started by a launcher, removes the launcher's variables while the
    // configuration loads. The locale is set here first, to the same value, so
    // that numbers in the configuration files read alike throughout; with a
    // launcher's variable present the load is left to run as usual, since the
    // environment must not change while another thread reads it.
    std::setlocale(LC_ALL, "");
    if (std::getenv("DESKTOP_STARTUP_ID") != nullptr ||
        std::getenv("DESKTOP_AUTOSTART_ID") != nullptr)
        return;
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
    // Ties the windows to the installed menu entry, whose icon and name the desktop shows.
    QGuiApplication::setDesktopFileName(QStringLiteral(FINTARO_APP_ID));
}

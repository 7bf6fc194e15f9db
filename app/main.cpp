#include "app/application.h"
#include "app/main_window.h"
#include "app/platform_choice.h"
#include "app/startup.h"
#include "core/regional_settings.h"

int main(int argc, char** argv) {
    PreferXcbOnWayland();
    FontConfigurationWarmUp fonts;
    Application app(argc, argv);
    fonts.Join();
    ConfigureApplication();

    // The regional formats are read once, after the application has set its
    // locale; every run, the grid, printing and export use them.
    MainWindow form(core::RegionalSettings::FromCurrentLocale());
    form.show();
    return app.exec();
}

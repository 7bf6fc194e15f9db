#include "app/error_guard.h"
#include "app/main_window.h"
#include "app/platform_choice.h"
#include "app/startup.h"

int main(int argc, char** argv) {
    PreferXcbOnWayland();
    FontConfigurationWarmUp fonts;
    Application app(argc, argv);
    fonts.Join();
    ConfigureApplication();

    MainWindow form;
    form.show();
    return app.exec();
}

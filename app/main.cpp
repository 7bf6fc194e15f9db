#include "app/calc.h"
#include "app/error_guard.h"
#include "app/platform_choice.h"
#include "app/startup.h"

int main(int argc, char** argv) {
    PreferXcbOnWayland();
    FontConfigurationWarmUp fonts;
    TApplication app(argc, argv);
    fonts.Join();
    ConfigureApplication();

    TForm1 form;
    form.show();
    return app.exec();
}

#include "app/about.h"
#include "app/calc.h"
#include "app/error_guard.h"
#include "app/startup.h"
#include "skin/PlatformChoice.h"

int main(int argc, char** argv) {
    PreferXcbOnWayland();
    TApplication app(argc, argv);
    ConfigureApplication();

    TForm1 form;
    TAboutBox aboutBox(&form);
    form.AboutBox = &aboutBox;
    form.show();
    return app.exec();
}

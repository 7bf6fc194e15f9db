#include "app/about.h"
#include "app/calc.h"
#include "app/error_guard.h"
#include "skin/PlatformChoice.h"

int main(int argc, char** argv) {
    PreferXcbOnWayland();
    TApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setApplicationName(QStringLiteral("Fintaro Calculator"));
    QApplication::setApplicationDisplayName(QStringLiteral("Fintaro Calculator"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/art/fintaro-calculator.png")));

    TForm1 form;
    TAboutBox aboutBox(&form);
    form.AboutBox = &aboutBox;
    form.show();
    return app.exec();
}

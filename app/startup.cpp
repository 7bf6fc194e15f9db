#include "app/startup.h"

#include <QApplication>
#include <QIcon>

void ConfigureApplication() {
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setApplicationName(QStringLiteral("Fintaro Calculator"));
    QApplication::setApplicationDisplayName(QStringLiteral("Fintaro Calculator"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/art/fintaro-calculator.png")));
}

#include "app/application.h"

#include "core/guarded.h"

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    // The one policy for an error that ends a handler: logged, and the
    // program goes on with the next event.
    core::SetUnhandledErrorHandler(
        [](const char* what) { qWarning("A handler ended on an error: %s", what); });
}

bool Application::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    core::Guarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

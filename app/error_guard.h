#pragma once

#include <QApplication>
#include <functional>

// What happens to an error that no handler of the program catches. Until the
// main window installs its own, errors are reported on standard error.
using UnhandledErrorHandler = std::function<void(const char* what)>;
void SetUnhandledErrorHandler(UnhandledErrorHandler handler);
void ReportUnhandledError(const char* what) noexcept;

// Runs an event handler's body. An error escaping it ends the handler there
// and goes to the unhandled-error handler; it never crosses Qt's event loop.
template <class Body>
void Guarded(Body&& body) noexcept {
    try {
        body();
    } catch (const std::exception& e) {
        ReportUnhandledError(e.what());
    } catch (...) {
        ReportUnhandledError("unknown error");
    }
}

// A slot that runs `body` guarded, whatever the signal's arguments.
template <class Body>
auto GuardedSlot(Body body) {
    return [body = std::move(body)](auto&&...) { Guarded(body); };
}

// The application object; its notify() is the last net for errors thrown
// from event handlers that are not wrapped in Guarded.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

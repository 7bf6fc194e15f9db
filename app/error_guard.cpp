/*
 * Keeps one replaceable handler for errors nothing else caught, which starts as a print to
 * standard error, and sends every event the application delivers through Guarded, so that no throw
 * leaves notify().
 */
#include "app/error_guard.h"

#include <cstdio>

namespace {
UnhandledErrorHandler& CurrentHandler() {
    static UnhandledErrorHandler handler = [](const char* what) {
        std::fprintf(stderr, "Unhandled error: %s\n", what);
    };
    return handler;
}
}  // namespace

void SetUnhandledErrorHandler(UnhandledErrorHandler handler) {
    CurrentHandler() = std::move(handler);
}

void ReportUnhandledError(const char* what) noexcept {
    // An empty handler is skipped, and one that throws is swallowed, so the call stays noexcept.
    try {
        if (CurrentHandler()) CurrentHandler()(what);
    } catch (...) {
    }
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    Guarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

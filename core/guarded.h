#pragma once

#include <exception>
#include <functional>

namespace core {

// What happens to an error that ends a handler. Until the program sets its
// own, the error is written to standard error.
using UnhandledErrorHandler = std::function<void(const char* what)>;
void SetUnhandledErrorHandler(UnhandledErrorHandler handler);
void ReportUnhandledError(const char* what) noexcept;

// Runs an event handler's body. An error escaping it ends the handler there
// and goes to the unhandled-error handler; it never crosses the event loop.
// True when the body ran to its end.
template <class Body>
bool Guarded(Body&& body) noexcept {
    try {
        body();
        return true;
    } catch (const std::exception& e) {
        ReportUnhandledError(e.what());
    } catch (...) {
        ReportUnhandledError("unknown error");
    }
    return false;
}

// A slot that runs `body` guarded, whatever the signal's arguments.
template <class Body>
auto GuardedSlot(Body body) {
    return [body = std::move(body)](auto&&...) { Guarded(body); };
}

}  // namespace core

/*
 * Holds one handler, made on first use to print to standard error, which setting replaces and
 * reporting calls.
 */
#include "core/guarded.h"

#include <cstdio>

namespace core {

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
    try {
        // An empty handler is skipped, and anything the handler throws is swallowed, so reporting
        // keeps its noexcept promise.
        if (CurrentHandler()) CurrentHandler()(what);
    } catch (...) {
    }
}

}  // namespace core

#include "widgets/shell_open.h"

#include <QDesktopServices>

namespace {

std::function<void(const QUrl&)>& testHandler() {
    static std::function<void(const QUrl&)> handler;
    return handler;
}

}  // namespace

void ShellOpen(const QUrl& url) {
    if (const auto& handler = testHandler()) {
        handler(url);
        return;
    }
    // A missing browser or viewer goes unreported: the program carries on.
    (void)QDesktopServices::openUrl(url);
}

void SetShellOpenHandlerForTests(std::function<void(const QUrl&)> handler) {
    testHandler() = std::move(handler);
}

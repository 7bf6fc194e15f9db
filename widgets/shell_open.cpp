#include "widgets/shell_open.h"

#include <QDesktopServices>

void ShellOpen(const QUrl& url) {
    // A missing browser or viewer goes unreported: the program carries on.
    (void)QDesktopServices::openUrl(url);
}

#pragma once

#include <QUrl>

// The one way out to the desktop: web pages, the help file and exported files are all handed
// to the user's default program through here. The request never blocks and its result is not
// examined. Tests stand in for the desktop with QDesktopServices::setUrlHandler.
void ShellOpen(const QUrl& url);

#pragma once

#include <QUrl>
#include <functional>

// The one way out to the desktop: web pages, the help file and exported files are all handed
// to the user's default program through here. The request never blocks and its result is not
// examined.
void ShellOpen(const QUrl& url);

// Tests replace the real request with a recorder; nullptr puts the real one back.
void SetShellOpenHandlerForTests(std::function<void(const QUrl&)> handler);

/*
 * Detects Wayland either by the session type, compared case-insensitively, or by a non-empty
 * WAYLAND_DISPLAY, and only then sets xcb.
 */
#include "app/platform_choice.h"

#include <QByteArray>
#include <QtGlobal>

void PreferXcbOnWayland() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
    const bool wayland = qgetenv("XDG_SESSION_TYPE").toLower() == "wayland" ||
                         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (wayland) qputenv("QT_QPA_PLATFORM", "xcb");
#endif
}

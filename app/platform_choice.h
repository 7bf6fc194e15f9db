#pragma once

// Window placement needs X11: under a Wayland session, choose Qt's xcb
// platform (through XWayland) unless the user has set QT_QPA_PLATFORM.
// Call before the QApplication is made. Does nothing on Windows and macOS,
// whose platforms place windows.
void PreferXcbOnWayland();

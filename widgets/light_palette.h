#pragma once

#include <QPalette>

// The light palette of the program's own windows. Every colour role of every
// group is set, so that a widget given this palette takes nothing from the
// desktop's theme: the skin is a fixed design.
QPalette LightPalette();

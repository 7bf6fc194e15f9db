#pragma once

#include <QPalette>

// The light palette of the program's own windows. Every colour role of every
// group is set, so that a widget given this palette takes nothing from the
// desktop's theme: the skin is a fixed design.
QPalette LightPalette();

class QWidget;

// Spares `view` and the widgets in it the repaint that Qt's item views make
// whenever their window is activated or deactivated, while their palette is
// the same in both states (as LightPalette() is): nothing on them changes.
void SkipActivationRepaints(QWidget* view);

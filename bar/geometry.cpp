/*
 * Holds shared bar state and derives icon and cell lengths from the 96-DPI icon size and the DPI.
 */
#include "bar/geometry.h"

#include "bar/scale.h"
#include "settings/settings.h"

BarState barState;

void ResetBarState() { barState = BarState{}; }

int IconSize() { return Scaled(settingsState.iconSize); }

int CellSize() { return CellSizeAt(settingsState.iconSize, DisplayDpi()); }

int CellSizeAt(int iconSize, int dpi) { return ScaleLength(iconSize, dpi) + ScaleLength(CellGap, dpi); }

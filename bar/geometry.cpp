#include "bar/geometry.h"

#include <algorithm>

#include "settings/settings.h"

BarState barState;

void ResetBarState() { barState = BarState{}; }

int IconSize() { return settingsState.iconSize; }

int CellSize() { return IconSize() + 10; }

int PlateAlpha() { return std::clamp(settingsState.settings.Transparenz, 0, 255); }

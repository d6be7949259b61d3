#include "bar/geometry.h"

#include "settings/settings.h"

BarState barState;

void ResetBarState() { barState = BarState{}; }

int IconSize() { return settingsState.iconSize; }

int CellSize() { return IconSize() + 10; }

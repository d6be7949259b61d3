// The bar's numbered windows and the geometry that painting, hit-testing and
// layout share.
#pragma once

#include <cstdint>

constexpr int BackWindow = 0;    // translucent plate, owner of timer and menu
constexpr int IconWindow = 1;    // colour-keyed layer over the plate
constexpr int ConfigWindow = 2;
constexpr int TooltipWindow = 3;
constexpr int OwnerWindow = 10;  // hidden owner of the plate
constexpr int IconCanvas = 0;    // gadget filling IconWindow
constexpr int TooltipCanvas = 18;  // gadget of the name balloon's box
constexpr int RepaintTimer = 1;  // of BackWindow
constexpr int RepaintPeriodMilliseconds = 500;

constexpr std::uint32_t KeyColour = 0xFF00FF;
constexpr int GripStrip = 15;     // at the start of a free-floating bar
constexpr int CornerEllipse = 13;

enum PositionMode { Top = 0, Bottom = 1, Left = 2, Right = 3, FreeVertical = 4, FreeHorizontal = 5 };

struct BarState {
  int workAreaBottomGap = 0;  // measured once at start-up
};

extern BarState barState;
void ResetBarState();

int IconSize();
int CellSize();

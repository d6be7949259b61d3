// The bar's numbered windows and the geometry that painting, hit-testing and
// layout share.
#pragma once

#include <cstdint>

#include "platform/gui.h"

constexpr int BackWindow = 0;    // translucent plate, owner of timer and menu
constexpr int IconWindow = 1;    // colour-keyed layer over the plate
constexpr int ConfigWindow = 2;
constexpr int TooltipWindow = 3;
constexpr int OwnerWindow = 10;  // hidden owner of the plate
constexpr int IconCanvas = 0;    // gadget filling IconWindow
constexpr int TooltipCanvas = 18;  // gadget of the name balloon's box
constexpr int RepaintTimer = 1;  // of BackWindow
constexpr int NoticeTimer = 2;   // of TooltipWindow, while it shows a notice
constexpr int RepaintPeriodMilliseconds = 500;
constexpr int SaveTimer = 3;    // of BackWindow, while a save of the entries waits

constexpr std::uint32_t KeyColour = 0xFF00FF;
// Lengths of a 96-DPI screen; bar/scale.h scales them to the display.
constexpr int GripStrip = 15;     // at the start of a free-floating bar
constexpr int CornerEllipse = 13;
constexpr int CellGap = 10;       // a cell is the icon and this
constexpr int CellMargin = 5;     // left of and above the icon in its cell
// The largest icon size; entries' icons are looked up at it, scaled, so that
// every size draws them down.
constexpr int LargestIconSize = 32;

enum PositionMode { Top = 0, Bottom = 1, Left = 2, Right = 3, FreeVertical = 4, FreeHorizontal = 5 };

struct BarState {
  // The display the bar stands on and its work area, measured at start-up and
  // whenever the displays, the work area or the scale change.
  Rect display;
  Rect workArea;
  int displayDpi = 0;         // read at start-up and when the scale changes; 0 counts as 96
};

extern BarState barState;
void ResetBarState();

// The icon's edge and the cell's pitch at the display's DPI.
int IconSize();
int CellSize();
// The pitch for a 96-DPI icon size at a DPI: the icon and the gap, each scaled.
int CellSizeAt(int iconSize, int dpi);

// The desktop, the mouse and the system's colours.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gui.h"
#include "platform/region.h"

// One display of the desktop, in screen coordinates.
struct DisplayInfo {
  // The system's name of the display's output ("\\.\DISPLAY2"): it stays with
  // the output across restarts and whichever display is the primary one.
  std::string name;
  Rect bounds;
  Rect workArea;  // the display less the taskbar and other docked bars
  int dpi = 96;
  bool primary = false;
};

// The connected displays, queried afresh on every call, in the system's
// order; never empty.
std::vector<DisplayInfo> ConnectedDisplays();

// The primary display's size in pixels, queried afresh on every call.
int DesktopWidth();
int DesktopHeight();

// Whether GetAsyncKeyState reads the left mouse button as pressed: held now,
// or pressed since the last look (which this look clears).
bool LeftButtonPressed();
// Whether the right mouse button is held down now (GetAsyncKeyState).
bool RightButtonHeld();
// GetSysColor, as a colour with red in the low byte.
std::uint32_t SystemColour(int index);

// The mouse cursor in screen coordinates (GetCursorPos).
Point CursorPosition();

// The primary display's DPI (96 at 100 % scaling).
int PrimaryDisplayDpi();

// Whether the user has high contrast on (SPI_GETHIGHCONTRAST, HCF_HIGHCONTRASTON).
bool HighContrastOn();

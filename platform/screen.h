// The desktop, the mouse and the system's colours.
#pragma once

#include <cstdint>

#include "platform/region.h"

// The primary display's size in pixels, queried afresh on every call.
int DesktopWidth();
int DesktopHeight();
// The bottom edge of the desktop's work area.
int WorkAreaBottom();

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

// The desktop, the mouse and the system's colours.
#pragma once

#include <cstdint>

#include "platform/region.h"

// The primary display's size in pixels, queried afresh on every call.
int DesktopWidth();
int DesktopHeight();
// The bottom edge of the desktop's work area.
int WorkAreaBottom();

// Whether the left mouse button reads as pressed (GetAsyncKeyState).
bool LeftButtonPressed();
// GetSysColor, as a colour with red in the low byte.
std::uint32_t SystemColour(int index);

// The mouse cursor in screen coordinates (GetCursorPos).
Point CursorPosition();

#include "platform/screen.h"

#include <windows.h>

#include "platform/win32/window_table.h"

int DesktopWidth() { return GetSystemMetrics(SM_CXSCREEN); }
int DesktopHeight() { return GetSystemMetrics(SM_CYSCREEN); }

int WorkAreaBottom() {
  RECT workArea{};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &workArea, 0);
  return workArea.bottom;
}

// Any non-zero answer counts for the left button, the "pressed since the last
// look" bit included, so the repaint after a quick click shows it pressed. The
// right button counts only while it is held.
bool LeftButtonPressed() { return GetAsyncKeyState(VK_LBUTTON) != 0; }
bool RightButtonHeld() { return (GetAsyncKeyState(VK_RBUTTON) & 0x8000) != 0; }

std::uint32_t SystemColour(int index) { return GetSysColor(index); }

Point CursorPosition() {
  POINT cursor{};
  PassCursor(cursor);
  return {cursor.x, cursor.y};
}

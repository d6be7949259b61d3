#include "platform/screen.h"

#include <windows.h>

#include "platform/mouse_buttons.h"
#include "platform/win32/window_table.h"

namespace {

bool ButtonsSwapped() { return GetSystemMetrics(SM_SWAPBUTTON) != 0; }

}  // namespace

int DesktopWidth() { return GetSystemMetrics(SM_CXSCREEN); }
int DesktopHeight() { return GetSystemMetrics(SM_CYSCREEN); }

// The primary monitor's own DPI where the system can tell it (Windows 8.1 on);
// before that, the one DPI of the whole system.
int PrimaryDisplayDpi() {
  using GetDpiForMonitorProc = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
  if (HMODULE shcore = LoadLibraryA("shcore.dll")) {
    auto getDpi = reinterpret_cast<GetDpiForMonitorProc>(
        reinterpret_cast<void*>(GetProcAddress(shcore, "GetDpiForMonitor")));
    UINT dpiX = 0, dpiY = 0;
    const HMONITOR primary = MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    const bool known = getDpi && getDpi(primary, 0 /* MDT_EFFECTIVE_DPI */, &dpiX, &dpiY) == S_OK;
    FreeLibrary(shcore);
    if (known) return static_cast<int>(dpiX);
  }
  return SystemDpi();
}

int SystemDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return dpi;
}

int WorkAreaBottom() {
  RECT workArea{};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &workArea, 0);
  return workArea.bottom;
}

// Any non-zero answer counts for the left button, the "pressed since the last
// look" bit included, so the repaint after a quick click shows it pressed. The
// right button counts only while it is held.
bool LeftButtonPressed() { return GetAsyncKeyState(LeftButtonKey(ButtonsSwapped())) != 0; }
bool RightButtonHeld() { return (GetAsyncKeyState(RightButtonKey(ButtonsSwapped())) & 0x8000) != 0; }

std::uint32_t SystemColour(int index) { return GetSysColor(index); }

Point CursorPosition() {
  POINT cursor{};
  PassCursor(cursor);
  return {cursor.x, cursor.y};
}

#include "platform/screen.h"

#include <windows.h>

#include "platform/mouse_buttons.h"
#include "platform/win32/window_table.h"

namespace {

bool ButtonsSwapped() { return GetSystemMetrics(SM_SWAPBUTTON) != 0; }

// The monitor's own DPI where the system can tell it (Windows 8.1 on);
// before that, the one DPI of the whole system.
int MonitorDpi(HMONITOR monitor) {
  using GetDpiForMonitorProc = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
  if (HMODULE shcore = LoadLibraryA("shcore.dll")) {
    auto getDpi = reinterpret_cast<GetDpiForMonitorProc>(
        reinterpret_cast<void*>(GetProcAddress(shcore, "GetDpiForMonitor")));
    UINT dpiX = 0, dpiY = 0;
    const bool known = getDpi && getDpi(monitor, 0 /* MDT_EFFECTIVE_DPI */, &dpiX, &dpiY) == S_OK;
    FreeLibrary(shcore);
    if (known) return static_cast<int>(dpiX);
  }
  return SystemDpi();
}

Rect RectFrom(const RECT& rect) { return Rect{rect.left, rect.top, rect.right, rect.bottom}; }

BOOL CALLBACK AddDisplay(HMONITOR monitor, HDC, LPRECT, LPARAM list) {
  MONITORINFOEXA info{};
  info.cbSize = sizeof info;
  if (!GetMonitorInfoA(monitor, &info)) return TRUE;
  auto* displays = reinterpret_cast<std::vector<DisplayInfo>*>(list);
  displays->push_back({info.szDevice, RectFrom(info.rcMonitor), RectFrom(info.rcWork), MonitorDpi(monitor),
                       (info.dwFlags & MONITORINFOF_PRIMARY) != 0});
  return TRUE;
}

}  // namespace

std::vector<DisplayInfo> ConnectedDisplays() {
  std::vector<DisplayInfo> displays;
  EnumDisplayMonitors(nullptr, nullptr, AddDisplay, reinterpret_cast<LPARAM>(&displays));
  if (displays.empty()) {
    // No monitor answered: the primary screen as the system metrics give it.
    const Rect screen{0, 0, DesktopWidth(), DesktopHeight()};
    displays.push_back({"", screen, screen, PrimaryDisplayDpi(), true});
  }
  return displays;
}

int DesktopWidth() { return GetSystemMetrics(SM_CXSCREEN); }
int DesktopHeight() { return GetSystemMetrics(SM_CYSCREEN); }

int PrimaryDisplayDpi() { return MonitorDpi(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY)); }

int SystemDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return dpi;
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

bool HighContrastOn() {
  HIGHCONTRASTW contrast{};
  contrast.cbSize = sizeof(contrast);
  return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(contrast), &contrast, 0) &&
         (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

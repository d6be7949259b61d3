// Numbered top-level windows: opening and closing, place and size, styles,
// layering, regions, visibility, timers and the system move loop.
#include <windows.h>

#include <vector>

#include "platform/screen.h"
#include "platform/win32/program_text_wide.h"
#include "platform/win32/window_table.h"

namespace {

DWORD StyleOf(int flags) {
  return (flags & WindowBorderless) ? WS_POPUP : (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU);
}

template <typename Procedure>
Procedure User32Procedure(const char* name) {
  return reinterpret_cast<Procedure>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), name)));
}

// A per-monitor aware window's frame is drawn for its own display's DPI
// (Windows 10 1607 on); AdjustWindowRectEx knows only the system's DPI.
// Before that version the system's DPI is the only one.
SIZE OuterSize(DWORD style, DWORD exStyle, UINT dpi, int clientWidth, int clientHeight) {
  using AdjustForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
  RECT rect{0, 0, clientWidth, clientHeight};
  if (const auto adjust = User32Procedure<AdjustForDpi>("AdjustWindowRectExForDpi")) {
    adjust(&rect, style, FALSE, exStyle, dpi);
  } else {
    AdjustWindowRectEx(&rect, style, FALSE, exStyle);
  }
  return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

UINT WindowDpi(HWND hwnd) {
  using GetDpiForWindowProcedure = UINT(WINAPI*)(HWND);
  const auto getDpi = User32Procedure<GetDpiForWindowProcedure>("GetDpiForWindow");
  const UINT dpi = getDpi ? getDpi(hwnd) : 0;
  return dpi ? dpi : static_cast<UINT>(SystemDpi());
}

SIZE OuterSizeOf(HWND hwnd, int clientWidth, int clientHeight) {
  return OuterSize(static_cast<DWORD>(GetWindowLongPtrA(hwnd, GWL_STYLE)),
                   static_cast<DWORD>(GetWindowLongPtrA(hwnd, GWL_EXSTYLE)), WindowDpi(hwnd), clientWidth,
                   clientHeight);
}

void PlaceWindow(int window, int x, int y, int clientWidth, int clientHeight, UINT flags) {
  HWND hwnd = WindowHandle(window);
  if (!hwnd) return;
  const SIZE outer = OuterSizeOf(hwnd, clientWidth, clientHeight);
  SetWindowPos(hwnd, nullptr, x, y, outer.cx, outer.cy, flags | SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT ClientRectOf(int window) {
  RECT client{};
  GetClientRect(WindowHandle(window), &client);
  return client;
}

// The cursor in the window's client coordinates, or (-1, -1) outside them.
POINT MouseInClient(int window) {
  HWND hwnd = WindowHandle(window);
  const RECT client = ClientRectOf(window);
  POINT cursor{};
  if (!hwnd || !PassCursor(cursor) || !ScreenToClient(hwnd, &cursor) || !PtInRect(&client, cursor)) {
    return POINT{-1, -1};
  }
  return cursor;
}

HRGN ShapeRegion(const RegionShape& shape) {
  switch (shape.kind) {
    case RegionShape::Kind::Rectangle:
      return CreateRectRgn(shape.left, shape.top, shape.right, shape.bottom);
    case RegionShape::Kind::RoundRectangle:
      return CreateRoundRectRgn(shape.left, shape.top, shape.right, shape.bottom, shape.ellipseWidth,
                                shape.ellipseHeight);
    case RegionShape::Kind::Polygon: {
      std::vector<POINT> points;
      for (const Point& point : shape.points) points.push_back(POINT{point.x, point.y});
      return CreatePolygonRgn(points.data(), static_cast<int>(points.size()), shape.winding ? WINDING : ALTERNATE);
    }
  }
  return nullptr;
}

// The union of the shapes; empty when there are none.
HRGN RegionHandle(const Region& region) {
  HRGN result = CreateRectRgn(0, 0, 0, 0);
  for (const RegionShape& shape : region.shapes) {
    HRGN part = ShapeRegion(shape);
    if (!part) continue;
    CombineRgn(result, result, part, RGN_OR);
    DeleteObject(part);
  }
  return result;
}

}  // namespace

bool OpenWindow(int window, int x, int y, int clientWidth, int clientHeight, const std::string& title,
                int flags, int owner) {
  CloseWindow(window);
  Gui().windows[window] = WindowEntry{};
  Gui().windows[window].flags = flags;
  const DWORD style = StyleOf(flags);
  // A window with a frame opens on the primary display, where the
  // configuration window is centred; a borderless one has no frame.
  const SIZE outer = OuterSize(style, 0, static_cast<UINT>(PrimaryDisplayDpi()), clientWidth, clientHeight);
  if (flags & WindowCentred) {
    x = (GetSystemMetrics(SM_CXSCREEN) - outer.cx) / 2;
    y = (GetSystemMetrics(SM_CYSCREEN) - outer.cy) / 2;
  }
  // The number rides along to WM_NCCREATE, which enters the handle.
  HWND hwnd = CreateWindowExW(0, ProgramWindowClass, WideProgramText(title).c_str(), style, x, y, outer.cx, outer.cy,
                              WindowHandle(owner), nullptr, GetModuleHandleW(nullptr),
                              reinterpret_cast<void*>(static_cast<INT_PTR>(window)));
  if (!hwnd) {
    Gui().windows.erase(window);
    return false;
  }
  if (!(flags & WindowInvisible)) ShowWindow(hwnd, SW_SHOWNORMAL);
  Gui().windowBeingFilled = window;
  return true;
}

void CloseWindow(int window) {
  if (HWND hwnd = WindowHandle(window)) DestroyWindow(hwnd);
}

bool WindowExists(int window) { return WindowHandle(window) != nullptr; }

Rect WindowRect(int window) {
  RECT rect{};
  GetWindowRect(WindowHandle(window), &rect);
  return Rect{rect.left, rect.top, rect.right, rect.bottom};
}

int WindowClientWidth(int window) { return ClientRectOf(window).right; }
int WindowClientHeight(int window) { return ClientRectOf(window).bottom; }

void SetWindowBounds(int window, int x, int y, int clientWidth, int clientHeight) {
  PlaceWindow(window, x, y, clientWidth, clientHeight, 0);
}

void SetWindowSize(int window, int clientWidth, int clientHeight) {
  PlaceWindow(window, 0, 0, clientWidth, clientHeight, SWP_NOMOVE);
}

void SetWindowPosition(int window, int x, int y) { PlaceWindow(window, x, y, 0, 0, SWP_NOSIZE); }

void SetWindowOuterBounds(int window, const Rect& outer) {
  if (HWND hwnd = WindowHandle(window)) {
    SetWindowPos(hwnd, nullptr, outer.left, outer.top, outer.Width(), outer.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

int WindowMouseX(int window) { return MouseInClient(window).x; }
int WindowMouseY(int window) { return MouseInClient(window).y; }

void SetWindowBackgroundColour(int window, std::uint32_t colour) {
  WindowEntry* entry = FindWindowEntry(window);
  if (!entry || !entry->hwnd) return;
  entry->hasBackground = true;
  entry->background = colour;
  InvalidateRect(entry->hwnd, nullptr, TRUE);
}

std::uint32_t GetWindowExStyle(int window) {
  return static_cast<std::uint32_t>(GetWindowLongPtrA(WindowHandle(window), GWL_EXSTYLE));
}

void SetWindowExStyle(int window, std::uint32_t exStyle) {
  if (HWND hwnd = WindowHandle(window)) SetWindowLongPtrA(hwnd, GWL_EXSTYLE, static_cast<LONG_PTR>(exStyle));
}

void SetLayeredAttributes(int window, std::uint32_t colourKey, int alpha, std::uint32_t flags) {
  SetLayeredWindowAttributes(WindowHandle(window), colourKey, static_cast<BYTE>(alpha), flags);
}

// Under Wine a colour-keyed window takes its shape from its pixels alone and
// ignores its region, so the pixels a region cuts off keep whatever they held.
// They are filled with the window's background before the region clips them.
void FillWholeWindow(HWND hwnd, const WindowEntry& entry) {
  SetWindowRgn(hwnd, nullptr, FALSE);
  RECT client{};
  GetClientRect(hwnd, &client);
  HDC dc = GetDCEx(hwnd, nullptr, DCX_CACHE);
  HBRUSH brush = CreateSolidBrush(entry.background);
  FillRect(dc, &client, brush);
  DeleteObject(brush);
  ReleaseDC(hwnd, dc);
}

void SetWindowRegion(int window, const Region& region) {
  HWND hwnd = WindowHandle(window);
  if (!hwnd) return;
  if (const WindowEntry* entry = FindWindowEntry(window); entry && entry->hasBackground) FillWholeWindow(hwnd, *entry);
  HRGN handle = RegionHandle(region);
  // The window owns the region only when SetWindowRgn succeeded.
  if (!SetWindowRgn(hwnd, handle, TRUE)) DeleteObject(handle);
}

void SetWindowTopmost(int window, bool topmost, bool activate) {
  SetWindowPos(WindowHandle(window), topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | (activate ? 0 : SWP_NOACTIVATE));
}

bool ShowWindowCommand(int window, int showCommand) {
  HWND hwnd = WindowHandle(window);
  return hwnd && ShowWindow(hwnd, showCommand);
}

bool WindowVisible(int window) { return IsWindowVisible(WindowHandle(window)); }

// Windows refuses to show a visible window or to hide a hidden one, so the
// call is left out then: a hidden bar asks for this on every pass.
void AnimateWindowEffect(int window, int milliseconds, std::uint32_t flags) {
  HWND hwnd = WindowHandle(window);
  const bool alreadyThere = (IsWindowVisible(hwnd) != FALSE) == ((flags & AW_HIDE) == 0);
  if (!alreadyThere) AnimateWindow(hwnd, static_cast<DWORD>(milliseconds), flags);
  ForgetPassCursor();
}

int ForegroundWindow() { return WindowNumber(GetForegroundWindow()); }

ForeignWindow SystemForegroundWindow() { return reinterpret_cast<ForeignWindow>(GetForegroundWindow()); }

void ReturnForeground(ForeignWindow window) {
  const auto hwnd = reinterpret_cast<HWND>(window);
  if (hwnd && IsWindow(hwnd)) SetForegroundWindow(hwnd);
}

bool RegisterWindowHotkey(int window, int id, unsigned modifiers, unsigned virtualKey) {
  HWND hwnd = WindowHandle(window);
  return hwnd && RegisterHotKey(hwnd, id, modifiers, virtualKey);
}

void UnregisterWindowHotkey(int window, int id) {
  if (HWND hwnd = WindowHandle(window)) UnregisterHotKey(hwnd, id);
}

void BringToForeground(int window) {
  if (HWND hwnd = WindowHandle(window)) SetForegroundWindow(ActivationTarget(hwnd));
}

void AddWindowTimer(int window, int timer, int periodMilliseconds) {
  // Without a window SetTimer would make a thread timer that no window owns.
  HWND hwnd = WindowHandle(window);
  if (!hwnd || periodMilliseconds <= 0) return;
  SetTimer(hwnd, static_cast<UINT_PTR>(timer), static_cast<UINT>(periodMilliseconds), nullptr);
}

void RemoveWindowTimer(int window, int timer) {
  if (HWND hwnd = WindowHandle(window)) KillTimer(hwnd, static_cast<UINT_PTR>(timer));
}

void RunSystemMoveLoop(int window) {
  if (HWND hwnd = WindowHandle(window)) SendMessageA(hwnd, WM_NCLBUTTONDOWN, HTCAPTION, 0);
  ForgetPassCursor();
}

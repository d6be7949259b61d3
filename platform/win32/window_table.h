// The GUI runtime's one module state on Windows: the numbered windows, gadgets
// and menus with their handles, the event queue and the window callback. The
// files of the Win32 backend share it; the logic never sees a handle.
#pragma once

#include <windows.h>

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "platform/gui.h"

inline constexpr const char* ProgramWindowClass = "Vorlix3Window";
inline constexpr const char* CanvasClass = "Vorlix3Canvas";

struct WindowEntry {
  HWND hwnd = nullptr;  // null while CreateWindowEx has not reached WM_NCCREATE
  int flags = 0;        // WindowCaption, WindowBorderless, WindowInvisible
  bool hasBackground = false;
  COLORREF background = 0;
};

struct GadgetEntry {
  HWND hwnd = nullptr;
  bool canvas = false;
  // A canvas's top-down 32-bit DIB section; null while its size is empty or
  // the section could not be made.
  HBITMAP bitmap = nullptr;
  std::uint32_t* bits = nullptr;
  int width = 0, height = 0;
};

struct GuiState {
  std::map<int, WindowEntry> windows;
  std::map<int, GadgetEntry> gadgets;
  std::map<int, HMENU> menus;
  std::deque<Event> events;
  WindowCallback callback = nullptr;
  std::vector<HFONT> fonts;  // deleted at release
  bool oleStarted = false;  // only a successful OleInitialize is undone
  HWND activatedOwner = nullptr;  // under Wine: a window activated since the last wait
};

GuiState& Gui();

// Null, or NoWindow / -1, when the number or handle is not the program's.
HWND WindowHandle(int window);
WindowEntry* FindWindowEntry(int window);
int WindowNumber(HWND hwnd);
HWND GadgetHandle(int gadget);
GadgetEntry* FindGadget(int gadget);
int GadgetNumber(HWND hwnd);

// Enters a control made elsewhere (buttons, lists) as gadget `gadget`, so that
// its notifications become gadget events; another control of that number is
// destroyed.
void RegisterGadget(int gadget, HWND hwnd);
// Drops the gadgets whose windows are gone, with their canvas bitmaps.
void ForgetDestroyedGadgets();
void DestroyGadget(int gadget);

// True in a process that Wine runs, for workarounds that Windows never needs.
bool RunsUnderWine();

Event MakeEvent(int code, int window = NoWindow, int number = -1);
void QueueEvent(const Event& event);

// Each file that owns a window class registers it at start-up.
// A class that takes double clicks, with the program's icon and the arrow cursor.
void RegisterWindowClass(const char* name, WNDPROC procedure, HBRUSH background);
void RegisterProgramWindowClass();
void RegisterCanvasClass();

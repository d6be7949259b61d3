// The runtime's life cycle and its table of numbered windows and gadgets.
#include <ole2.h>
#include <windows.h>
// commctrl.h needs the declarations of windows.h first.
#include <commctrl.h>

#include <vector>

#include "platform/win32/window_table.h"

// Holds the one state that every function here shares. It is built on first use, and
// ReleaseGuiRuntime resets it to a default GuiState.
GuiState& Gui() {
  static GuiState state;
  return state;
}

WindowEntry* FindWindowEntry(int window) {
  auto found = Gui().windows.find(window);
  return found == Gui().windows.end() ? nullptr : &found->second;
}

HWND WindowHandle(int window) {
  const WindowEntry* entry = FindWindowEntry(window);
  return entry ? entry->hwnd : nullptr;
}

// Walks the whole window table. A null handle never matches, so it gives NoWindow even when an
// entry holds a null handle.
int WindowNumber(HWND hwnd) {
  for (const auto& [number, entry] : Gui().windows) {
    if (hwnd && entry.hwnd == hwnd) return number;
  }
  return NoWindow;
}

GadgetEntry* FindGadget(int gadget) {
  auto found = Gui().gadgets.find(gadget);
  return found == Gui().gadgets.end() ? nullptr : &found->second;
}

HWND GadgetHandle(int gadget) {
  const GadgetEntry* entry = FindGadget(gadget);
  return entry ? entry->hwnd : nullptr;
}

// Walks the whole gadget table and gives -1 when no gadget holds the handle; a null handle never
// matches.
int GadgetNumber(HWND hwnd) {
  for (const auto& [number, entry] : Gui().gadgets) {
    if (hwnd && entry.hwnd == hwnd) return number;
  }
  return -1;
}

// Drops each gadget whose window no longer exists and deletes its bitmap, if it has one. Erase
// hands back the next iterator, so no entry is skipped.
void ForgetDestroyedGadgets() {
  auto& gadgets = Gui().gadgets;
  for (auto it = gadgets.begin(); it != gadgets.end();) {
    if (IsWindow(it->second.hwnd)) {
      ++it;
      continue;
    }
    if (it->second.bitmap) DeleteObject(it->second.bitmap);
    it = gadgets.erase(it);
  }
}

// DestroyWindow also destroys the window's children, so the sweep that follows clears every entry
// whose window went, not only this gadget's.
void DestroyGadget(int gadget) {
  if (HWND hwnd = GadgetHandle(gadget)) DestroyWindow(hwnd);
  ForgetDestroyedGadgets();
}

// Under Wine this gives the first visible window in the table that hwnd owns, or hwnd itself when
// there is none. Elsewhere it gives hwnd unchanged.
HWND ActivationTarget(HWND hwnd) {
  if (!RunsUnderWine()) return hwnd;
  for (const auto& [number, entry] : Gui().windows) {
    if (GetWindow(entry.hwnd, GW_OWNER) == hwnd && IsWindowVisible(entry.hwnd)) return entry.hwnd;
  }
  return hwnd;
}

// Reads the cursor once and keeps it until ForgetPassCursor, so that every caller in one pass sees
// the same point. A failed read is tried again on the next call.
bool PassCursor(POINT& cursor) {
  if (!Gui().passCursorRead) Gui().passCursorRead = GetCursorPos(&Gui().passCursor) != FALSE;
  cursor = Gui().passCursor;
  return Gui().passCursorRead;
}

Event MakeEvent(int code, int window, int number) {
  Event event;
  event.code = code;
  event.window = window;
  event.number = number;
  return event;
}

Event MakeGadgetEvent(int gadget, int type) {
  const GadgetEntry* entry = FindGadget(gadget);
  Event event = MakeEvent(EventGadget, entry ? entry->window : NoWindow, gadget);
  event.type = type;
  return event;
}

// The counter is raised before it is used, so serials start at 1. QueueControlEvent finds an event
// it wants to replace by this serial.
std::uint64_t QueueEvent(const Event& event) {
  const std::uint64_t serial = ++Gui().eventsQueued;
  Gui().events.push_back(QueuedEvent{serial, event});
  return serial;
}

// For the control that ControlInput records, this overwrites the queued event with the recorded
// serial instead of adding one. A null control always queues a new event.
void QueueControlEvent(HWND control, const Event& event) {
  ControlInput& input = Gui().controlInput;
  if (!control || input.control != control) {
    QueueEvent(event);
    return;
  }
  input.control = nullptr;  // a second notification is an event of its own
  for (QueuedEvent& queued : Gui().events) {
    if (queued.serial == input.serial) queued.event = event;
  }
}

void RegisterWindowClass(const wchar_t* name, WNDPROC procedure, HBRUSH background) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.style = CS_DBLCLKS;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(1));
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.hbrBackground = background;
  windowClass.lpszClassName = name;
  RegisterClassExW(&windowClass);
}

void InitGuiRuntime() {
  // Remembers whether OLE started, so that ReleaseGuiRuntime calls OleUninitialize only in that
  // case.
  Gui().oleStarted = SUCCEEDED(OleInitialize(nullptr));
  // The track bar's class, drawn in the visual style the manifest asks for.
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_BAR_CLASSES | ICC_STANDARD_CLASSES | ICC_HOTKEY_CLASS};
  InitCommonControlsEx(&controls);
  RegisterProgramWindowClass();
  RegisterCanvasClass();
}

void ReleaseGuiRuntime() {
  // Destroying an owner destroys the windows it owns, so collect the handles
  // before any of them goes.
  std::vector<HWND> open;
  for (const auto& [number, entry] : Gui().windows) open.push_back(entry.hwnd);
  for (HWND hwnd : open) {
    if (IsWindow(hwnd)) DestroyWindow(hwnd);
  }
  // The destroyed windows took their gadgets with them, so this frees their bitmaps and entries.
  ForgetDestroyedGadgets();
  for (const auto& [key, font] : Gui().fonts) DeleteObject(font);
  for (const auto& [dpi, font] : Gui().gadgetFonts) DeleteObject(font);
  for (const auto& [number, menu] : Gui().menus) DestroyMenu(menu);
  if (Gui().oleStarted) OleUninitialize();
  if (Gui().commonDialogs) FreeLibrary(Gui().commonDialogs);
  UnregisterClassW(ProgramWindowClass, GetModuleHandleW(nullptr));
  UnregisterClassW(CanvasClass, GetModuleHandleW(nullptr));
  // The default state leaves the runtime ready for another InitGuiRuntime.
  Gui() = GuiState{};
}

// The runtime's life cycle and its table of numbered windows and gadgets.
#include <ole2.h>
#include <windows.h>

#include <vector>

#include "platform/win32/window_table.h"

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

int GadgetNumber(HWND hwnd) {
  for (const auto& [number, entry] : Gui().gadgets) {
    if (hwnd && entry.hwnd == hwnd) return number;
  }
  return -1;
}

void RegisterGadget(int gadget, HWND hwnd) {
  if (GadgetHandle(gadget) != hwnd) DestroyGadget(gadget);
  Gui().gadgets[gadget] = GadgetEntry{.hwnd = hwnd};
}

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

void DestroyGadget(int gadget) {
  if (HWND hwnd = GadgetHandle(gadget)) DestroyWindow(hwnd);
  ForgetDestroyedGadgets();
}

bool RunsUnderWine() { return GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr; }

Event MakeEvent(int code, int window, int number) {
  Event event;
  event.code = code;
  event.window = window;
  event.number = number;
  return event;
}

void QueueEvent(const Event& event) { Gui().events.push_back(event); }

void RegisterWindowClass(const char* name, WNDPROC procedure, HBRUSH background) {
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.style = CS_DBLCLKS;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hIcon = LoadIconA(windowClass.hInstance, MAKEINTRESOURCEA(1));
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.hbrBackground = background;
  windowClass.lpszClassName = name;
  RegisterClassExA(&windowClass);
}

void InitGuiRuntime() {
  Gui().oleStarted = SUCCEEDED(OleInitialize(nullptr));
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
  ForgetDestroyedGadgets();
  for (HFONT font : Gui().fonts) DeleteObject(font);
  for (const auto& [number, menu] : Gui().menus) DestroyMenu(menu);
  if (Gui().oleStarted) OleUninitialize();
  UnregisterClassA(ProgramWindowClass, GetModuleHandleA(nullptr));
  UnregisterClassA(CanvasClass, GetModuleHandleA(nullptr));
  Gui() = GuiState{};
}

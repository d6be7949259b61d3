// The GUI runtime's one module state on Windows: the numbered windows, gadgets
// and menus with their handles, the event queue and the window callback. The
// files of the Win32 backend share it; the logic never sees a handle.
#pragma once

#include <windows.h>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/accessibility.h"
#include "platform/gui.h"
#include "platform/win32/wine.h"

// Unicode classes, so that the program's texts on them are kept as UTF-16.
inline constexpr const wchar_t* ProgramWindowClass = L"Vorlix3Window";
inline constexpr const wchar_t* CanvasClass = L"Vorlix3Canvas";

struct WindowEntry {
  HWND hwnd = nullptr;  // null while CreateWindowEx has not reached WM_NCCREATE
  int flags = 0;        // WindowCaption, WindowBorderless, WindowInvisible
  bool hasBackground = false;
  COLORREF background = 0;
  int gadgetDpi = 0;  // 0: the system's default GUI font
  AccessibleModel accessible;  // empty: the system's own answer to screen readers
  HWND lastFocus = nullptr;  // a window with a caption: its control that had the focus when it was deactivated
};

enum class GadgetKind { GroupBox, CheckBox, Label, TrackBar, DropDownList, Button, Canvas, Hotkey };

struct GadgetEntry {
  HWND hwnd = nullptr;
  GadgetKind kind = GadgetKind::Canvas;
  int window = NoWindow;
  std::shared_ptr<void> data;
  bool hovered = false;  // a canvas that reported the mouse's entry
  // A canvas's top-down 32-bit DIB section; null while its size is empty or
  // the section could not be made.
  HBITMAP bitmap = nullptr;
  std::uint32_t* bits = nullptr;
  int width = 0, height = 0;
  // The fingerprint of the picture last handed to the window, if any.
  bool shown = false;
  std::uint64_t shownFingerprint = 0;
  // A canvas's name and value for screen readers, program texts; no name:
  // the system's own answer.
  std::string accessibleName, accessibleValue;
};

struct QueuedEvent {
  std::uint64_t serial = 0;
  Event event;
};

// A control inside the handling of a mouse button message: its own
// notification, should it send one, replaces the message's event.
struct ControlInput {
  HWND control = nullptr;
  std::uint64_t serial = 0;
};

struct GuiState {
  std::map<int, WindowEntry> windows;
  std::map<int, GadgetEntry> gadgets;
  std::map<int, HMENU> menus;
  int windowBeingFilled = NoWindow;
  std::deque<QueuedEvent> events;
  std::uint64_t eventsQueued = 0;
  ControlInput controlInput;
  WindowCallback callback = nullptr;
  COLORREF customColours[16] = {};  // the colour dialog's, for the run
  // Fonts made by face and height, and the default GUI font made by DPI;
  // deleted at release.
  std::map<std::pair<std::string, int>, HFONT> fonts;
  std::map<int, HFONT> gadgetFonts;
  bool oleStarted = false;  // only a successful OleInitialize is undone
  HMODULE commonDialogs = nullptr;  // loaded with the first colour dialog
  HWND activatedOwner = nullptr;  // under Wine: a window activated since the last wait
  // The mouse as this pass of the main loop first read it: under Wine each
  // GetCursorPos costs several calls to the wineserver.
  bool passCursorRead = false;
  POINT passCursor{};
};

GuiState& Gui();

// Null, or NoWindow / -1, when the number or handle is not the program's.
HWND WindowHandle(int window);
WindowEntry* FindWindowEntry(int window);
int WindowNumber(HWND hwnd);
HWND GadgetHandle(int gadget);
GadgetEntry* FindGadget(int gadget);
int GadgetNumber(HWND hwnd);

// Drops the gadgets whose windows are gone, with their canvas bitmaps.
void ForgetDestroyedGadgets();
void DestroyGadget(int gadget);
// Makes a child window of the window being filled as gadget `gadget` (NoGadget:
// the lowest free number); a gadget of that number is destroyed first.
// Returns the number, or NoGadget when it failed.
int CreateGadgetWindow(int gadget, GadgetKind kind, const wchar_t* windowClass, const std::string& text, DWORD style,
                       int x, int y, int width, int height);

// How far a drop-down list on the window opens, at the window's gadget DPI.
int ListOpenHeightOf(int window);

// The one DPI of the whole system, which its stock fonts are made for.
int SystemDpi();

// The window that takes the activation meant for hwnd: hwnd itself, but under
// Wine the first visible program window it owns (the plate's icon layer),
// which Wine would otherwise hide behind it.
HWND ActivationTarget(HWND hwnd);

// GetCursorPos, read once a pass: the first read after the wait or after a
// modal loop asks the system, later reads in the pass give the same point.
bool PassCursor(POINT& cursor);
// After a modal loop (a menu, the move loop, an animation, a dialog) the
// mouse may have moved; the next read asks the system again.
inline void ForgetPassCursor() { Gui().passCursorRead = false; }

Event MakeEvent(int code, int window = NoWindow, int number = -1);
Event MakeGadgetEvent(int gadget, int type);
// Returns the event's serial in the queue.
std::uint64_t QueueEvent(const Event& event);
// A control's notification: it replaces the event of the mouse button message
// that the control is handling, if any.
void QueueControlEvent(HWND control, const Event& event);

// WM_GETOBJECT: the program's accessible object for a window with a model,
// or for a canvas with a name; 0 to leave the answer to the system.
LRESULT AnswerWindowAccessibleObject(int window, WPARAM wParam, LPARAM lParam);
LRESULT AnswerCanvasAccessibleObject(int gadget, WPARAM wParam, LPARAM lParam);

// Draws the canvas's picture into dc with its top left corner at (x, y).
void DrawCanvasPicture(const GadgetEntry& canvas, HDC dc, int x, int y);

// Controls other than canvases run their messages through this first, so
// that their mouse buttons become events.
LRESULT CALLBACK ControlInputProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                       DWORD_PTR data);

// Each file that owns a window class registers it at start-up.
// A class that takes double clicks, with the program's icon and the arrow cursor.
void RegisterWindowClass(const wchar_t* name, WNDPROC procedure, HBRUSH background);
void RegisterProgramWindowClass();
void RegisterCanvasClass();

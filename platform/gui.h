// The GUI runtime: numbered windows and gadgets, the event queue and its
// wait, timers, the window callback and the system move loop. Windows and
// gadgets are addressed by the program's own small numbers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gadgets.h"
#include "platform/region.h"

// Event codes of the main loop. Mouse events keep their window message numbers;
// the runtime's own codes lie above every system message number, so that no
// mouse event is ever taken for one of them.
constexpr int EventNone = 0;
// The close box, the system menu, Alt+F4, or Escape in a window with a
// caption (as in a dialog) unless the control with the focus takes the key
// itself, as an open drop-down list does.
constexpr int EventCloseRequest = 13120;
constexpr int EventGadget = 13100;
constexpr int EventMenu = 13101;
constexpr int EventWindowDrop = 13105;
// The display's scale changed, or may have: number is the DPI that the
// window's display has now (a window moved to another display, the scaling
// or the display settings changed).
constexpr int EventDisplayScale = 13106;
// The displays, their work areas or their scales may have changed: a display
// came or went, its mode changed (WM_DISPLAYCHANGE), or a bar or the taskbar
// changed the work area (WM_SETTINGCHANGE with SPI_SETWORKAREA). Every
// top-level window of the program hears it.
constexpr int EventDisplaysChanged = 13107;
constexpr int EventTimer = 13110;
// A key pressed while a program window has the keyboard focus (WM_KEYDOWN,
// WM_SYSKEYDOWN): number is the virtual key, type the modifiers held.
constexpr int EventKey = 13111;
// The hotkey registered for the window was pressed: number is its id.
constexpr int EventHotkey = 13112;
// The window lost the keyboard focus: number is the program window that
// gains it, or NoWindow for another program's.
constexpr int EventFocusLost = 13113;
constexpr int KeyShiftHeld = 0x1;  // in a key event's type

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const Rect&) const = default;
};

struct Event {
  int code = EventNone;
  int window = -1;  // close request, timer, gadget and drop: the program window
  int number = -1;  // timer, gadget or menu item number
  int type = 0;     // gadget: the canvas event type, or GadgetChanged
  int gadgetX = 0, gadgetY = 0;  // canvas left button up: the mouse in the canvas
  // Window drop: the full paths, joined by one line feed each; and the drop
  // point relative to the top-left corner of the window's client area.
  std::string dropText;
  int dropX = 0, dropY = 0;
  // Display scale of a window moved to another display or whose display's
  // scaling changed (WM_DPICHANGED): the outer rectangle that the system
  // suggests for the window at the new scale; empty for other reports.
  Rect suggested;
  // Window drop: the full paths that the program cannot hold, as the system
  // gives them.
  std::vector<std::u16string> unheldNames;
};

constexpr int NoWindow = -1;

// Window kinds: an ordinary top-level window with a caption, or a borderless
// popup. A window opened invisible stays hidden until shown.
constexpr int WindowCaption = 0x0;
constexpr int WindowBorderless = 0x1;
constexpr int WindowInvisible = 0x2;
// The window is centred on the primary screen by its outer size; x and y are
// not used.
constexpr int WindowCentred = 0x4;

// Starts the runtime on the GUI thread (OLE included), and releases everything
// it holds: windows, images, fonts, OLE.
void InitGuiRuntime();
void ReleaseGuiRuntime();

// Opens window `window` with the given client size; a number already open is
// closed first, with its gadgets. owner is a window number or NoWindow. The
// new window is the one being filled with gadgets. The title is a text of
// the program (platform/program_text.h). False when it failed.
bool OpenWindow(int window, int x, int y, int clientWidth, int clientHeight, const std::string& title,
                int flags, int owner);
void CloseWindow(int window);
bool WindowExists(int window);

// The outer rectangle in screen coordinates.
Rect WindowRect(int window);
int WindowClientWidth(int window);
int WindowClientHeight(int window);
// Moves and sizes a window; the bar windows have no border, so the outer
// size is the client size.
void SetWindowBounds(int window, int x, int y, int clientWidth, int clientHeight);
void SetWindowSize(int window, int clientWidth, int clientHeight);
void SetWindowPosition(int window, int x, int y);
// Moves and sizes a window by its outer rectangle in screen coordinates.
void SetWindowOuterBounds(int window, const Rect& outer);

// The mouse position relative to the window's client area; -1 when the cursor
// lies outside it.
int WindowMouseX(int window);
int WindowMouseY(int window);

void SetWindowBackgroundColour(int window, std::uint32_t colour);
std::uint32_t GetWindowExStyle(int window);
void SetWindowExStyle(int window, std::uint32_t exStyle);
void SetLayeredAttributes(int window, std::uint32_t colourKey, int alpha, std::uint32_t flags);
// The window takes the region and redraws.
void SetWindowRegion(int window, const Region& region);
// SetWindowPos to HWND_TOPMOST or HWND_NOTOPMOST; `activate` leaves out
// SWP_NOACTIVATE, so that the window is activated as well.
void SetWindowTopmost(int window, bool topmost, bool activate);
// ShowWindow with a show command; true when the window was visible before.
bool ShowWindowCommand(int window, int showCommand);
bool WindowVisible(int window);
// AnimateWindow; holds the caller for the animation's time.
void AnimateWindowEffect(int window, int milliseconds, std::uint32_t flags);

// The program window that is the system's foreground window, or NoWindow.
int ForegroundWindow();
void BringToForeground(int window);

// A window of another program, as the system names it; 0 for none.
using ForeignWindow = std::uintptr_t;
// The system's foreground window, whichever program's it is.
ForeignWindow SystemForegroundWindow();
// Gives the foreground (and with it the keyboard) back to that window, when
// it still exists.
void ReturnForeground(ForeignWindow window);

// RegisterHotKey for the window, with MOD_ values and a virtual key; false
// when the system refused it (another program holds the combination).
bool RegisterWindowHotkey(int window, int id, unsigned modifiers, unsigned virtualKey);
void UnregisterWindowHotkey(int window, int id);

// Timer `timer` of a window: an EventTimer every periodMilliseconds. Adding
// a timer the window has already starts its period anew (SetTimer).
void AddWindowTimer(int window, int timer, int periodMilliseconds);
void RemoveWindowTimer(int window, int timer);

// The next event: first those the runtime has queued, then the thread's next
// message, waiting at most timeoutMilliseconds, or with WaitForMessage until
// a message comes (input, a timer, anything sent). EventNone when none came,
// or when the message that ended the wait made no event.
constexpr int WaitForMessage = -1;
Event WaitForEvent(int timeoutMilliseconds);

// Whether a message of this number waits in the queue, not yet taken.
bool MessageWaiting(unsigned message);

// The window callback sees every message of every program window first.
// Answering CallbackContinue lets the runtime handle it as usual.
constexpr std::intptr_t CallbackContinue = -1;
using WindowCallback = std::intptr_t (*)(int window, unsigned message, std::uintptr_t wParam,
                                         std::intptr_t lParam);
void SetWindowCallback(WindowCallback callback);

// Hands the window to the system's move loop (WM_NCLBUTTONDOWN, HTCAPTION),
// which returns when the left button is released.
void RunSystemMoveLoop(int window);

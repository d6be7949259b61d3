// The window procedures make the events: the one procedure of the program's
// windows, and the one that the controls' messages pass first. The main
// loop's wait only takes the events from the queue.
#include <windows.h>
// commctrl.h needs the declarations of windows.h first.
#include <commctrl.h>

#include <utility>

#include "platform/win32/window_table.h"

namespace {

Event PopEvent() {
  Event event = Gui().events.front().event;
  Gui().events.pop_front();
  return event;
}

bool IsMouseButtonMessage(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
      return true;
    default:
      return false;
  }
}

// The number comes in through CreateWindowEx, so that the callback sees the
// window under its number from its first real message on.
void BindCreatedWindow(HWND hwnd, LPARAM lParam) {
  const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
  const auto window = static_cast<int>(reinterpret_cast<INT_PTR>(create->lpCreateParams));
  if (WindowEntry* entry = FindWindowEntry(window)) entry->hwnd = hwnd;
}

void ForgetWindow(HWND hwnd) {
  Gui().windows.erase(WindowNumber(hwnd));
  ForgetDestroyedGadgets();
}

// The message that means the control's value or click, by its kind: a
// command notification, or any scroll of a track bar.
bool IsChange(GadgetKind kind, UINT message, WORD notification) {
  switch (kind) {
    case GadgetKind::CheckBox:
    case GadgetKind::Button: return message == WM_COMMAND && notification == BN_CLICKED;
    case GadgetKind::DropDownList: return message == WM_COMMAND && notification == CBN_SELCHANGE;
    case GadgetKind::TrackBar: return message == WM_HSCROLL;
    default: return false;
  }
}

void QueueControlChange(UINT message, WPARAM wParam, LPARAM lParam) {
  const auto control = reinterpret_cast<HWND>(lParam);
  const int gadget = GadgetNumber(control);
  const GadgetEntry* entry = FindGadget(gadget);
  if (entry && IsChange(entry->kind, message, HIWORD(wParam))) {
    QueueControlEvent(control, MakeGadgetEvent(gadget, GadgetChanged));
  }
}

void QueueCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == 0 && lParam == 0) {
    QueueEvent(MakeEvent(EventMenu, NoWindow, LOWORD(wParam)));
    return;
  }
  QueueControlChange(WM_COMMAND, wParam, lParam);
}

// The system always sends the rectangle; a message posted without one (by
// another program, say) leaves it empty.
Event DisplayScaleEvent(int window, int dpi, const RECT* suggested) {
  Event event = MakeEvent(EventDisplayScale, window, dpi);
  if (suggested) event.suggested = Rect{suggested->left, suggested->top, suggested->right, suggested->bottom};
  return event;
}

bool EraseBackground(const WindowEntry* entry, HWND hwnd, HDC dc) {
  if (!entry || !entry->hasBackground) return false;
  RECT client;
  GetClientRect(hwnd, &client);
  HBRUSH brush = CreateSolidBrush(entry->background);
  FillRect(dc, &client, brush);
  DeleteObject(brush);
  return true;
}

// The window's picture into a DC of the caller's: its background, then the
// canvases on it. AnimateWindow draws the frames of a slide this way, and
// DefWindowProc leaves the DC untouched.
void PrintClient(int window, HWND hwnd, HDC dc) {
  EraseBackground(FindWindowEntry(window), hwnd, dc);
  for (const auto& [number, gadget] : Gui().gadgets) {
    if (gadget.window != window || gadget.kind != GadgetKind::Canvas || !IsWindowVisible(gadget.hwnd)) continue;
    RECT place{};
    GetWindowRect(gadget.hwnd, &place);
    MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&place), 2);
    DrawCanvasPicture(gadget, dc, place.left, place.top);
  }
}

// Under Wine an activated window's X window is raised over the windows it
// owns, so an active plate would hide the icon layer. A click that would
// activate the plate activates the layer instead; an activation that came
// another way is handed on at the main loop's next wait. The layer must take
// the activation at once: handed on later, the layer's focus reaches Wine
// while a context menu may already be open, and ends it.
// The activation comes as a message sent while the loop waits, which ends no
// wait: the posted WM_NULL ends it, so a sleeping loop hands it on too.
void NoteActivation(HWND hwnd) {
  if (ActivationTarget(hwnd) == hwnd) return;
  Gui().activatedOwner = hwnd;
  PostMessageA(hwnd, WM_NULL, 0, 0);
}

void HandActivationOn(HWND owner) {
  if (GetForegroundWindow() == owner) SetForegroundWindow(ActivationTarget(owner));
}

LRESULT ActivateOnClick(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  const HWND target = ActivationTarget(hwnd);
  if (target == hwnd) return DefWindowProcW(hwnd, WM_MOUSEACTIVATE, wParam, lParam);
  SetForegroundWindow(target);
  return MA_NOACTIVATE;
}

Event KeyEvent(int window, WPARAM virtualKey) {
  Event event = MakeEvent(EventKey, window, static_cast<int>(virtualKey));
  event.type = GetKeyState(VK_SHIFT) < 0 ? KeyShiftHeld : 0;
  return event;
}

// A window with a caption gives the focus back to the control that had it
// when the window was deactivated (by the colour dialog, say), as a dialog
// does; the system would give it to the window itself.
bool RestoreFocusOnActivation(int window, HWND hwnd, WPARAM wParam) {
  WindowEntry* entry = FindWindowEntry(window);
  if (!entry || (entry->flags & WindowBorderless)) return false;
  if (LOWORD(wParam) == WA_INACTIVE) {
    HWND focus = GetFocus();
    entry->lastFocus = IsChild(hwnd, focus) ? focus : nullptr;
    return false;
  }
  if (HIWORD(wParam) || !entry->lastFocus || !IsChild(hwnd, entry->lastFocus)) return false;
  SetFocus(entry->lastFocus);
  return true;
}

LRESULT HandleMessage(int window, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (IsMouseButtonMessage(message)) QueueEvent(MakeEvent(static_cast<int>(message)));
  switch (message) {
    case WM_CLOSE:
      QueueEvent(MakeEvent(EventCloseRequest, window));
      return 0;
    case WM_TIMER:
      QueueEvent(MakeEvent(EventTimer, window, static_cast<int>(wParam)));
      return 0;
    case WM_COMMAND:
      QueueCommand(wParam, lParam);
      return 0;
    case WM_HSCROLL:
      QueueControlChange(WM_HSCROLL, wParam, lParam);
      return 0;
    case WM_ERASEBKGND:
      if (EraseBackground(FindWindowEntry(window), hwnd, reinterpret_cast<HDC>(wParam))) return 1;
      break;
    case WM_PRINTCLIENT:
      PrintClient(window, hwnd, reinterpret_cast<HDC>(wParam));
      return 0;
    case WM_MOUSEACTIVATE:
      return ActivateOnClick(hwnd, wParam, lParam);
    case WM_HOTKEY:
      QueueEvent(MakeEvent(EventHotkey, window, static_cast<int>(wParam)));
      return 0;
    // The keys pass on to the system as well, so that Alt+F4 still closes;
    // F10 alone would enter the menu bar's mode, and the program's windows
    // have no menu bar.
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      QueueEvent(KeyEvent(window, wParam));
      if (wParam == VK_F10) return 0;
      break;
    case WM_KILLFOCUS:
      QueueEvent(MakeEvent(EventFocusLost, window, WindowNumber(GetAncestor(reinterpret_cast<HWND>(wParam), GA_ROOT))));
      break;
    case WM_GETOBJECT:
      if (const LRESULT object = AnswerWindowAccessibleObject(window, wParam, lParam)) return object;
      break;
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE) NoteActivation(hwnd);
      if (RestoreFocusOnActivation(window, hwnd, wParam)) return 0;
      break;
    // The program sizes its windows itself at the new scale; where a window
    // stands there is up to the rectangle that the system suggests.
    case WM_DPICHANGED:
      QueueEvent(DisplayScaleEvent(window, LOWORD(wParam), reinterpret_cast<const RECT*>(lParam)));
      return 0;
    // A display came or went or changed its mode, or the work area changed:
    // the bar measures its display again.
    case WM_DISPLAYCHANGE:
      QueueEvent(MakeEvent(EventDisplaysChanged, window));
      break;
    case WM_SETTINGCHANGE:
      if (wParam == SPI_SETWORKAREA) QueueEvent(MakeEvent(EventDisplaysChanged, window));
      break;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK ProgramWindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) BindCreatedWindow(hwnd, lParam);
  const int window = WindowNumber(hwnd);
  std::intptr_t answer = CallbackContinue;
  if (Gui().callback && window != NoWindow) {
    answer = Gui().callback(window, message, static_cast<std::uintptr_t>(wParam),
                            static_cast<std::intptr_t>(lParam));
  }
  if (message == WM_DESTROY) RevokeDragDrop(hwnd);  // a drop target lasts as long as its window
  if (message == WM_NCDESTROY) ForgetWindow(hwnd);
  if (answer != CallbackContinue) return static_cast<LRESULT>(answer);
  return HandleMessage(window, hwnd, message, wParam, lParam);
}

// Input first, then a wait of at most the timeout for more. A message that an
// earlier look left in the queue ends the wait too (MWMO_INPUTAVAILABLE), so
// a wait without a timeout never sleeps over one.
bool NextMessage(MSG& message, int timeoutMilliseconds) {
  if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) return true;
  const DWORD timeout = timeoutMilliseconds == WaitForMessage ? INFINITE : static_cast<DWORD>(timeoutMilliseconds);
  MsgWaitForMultipleObjectsEx(0, nullptr, timeout, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  return PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);
}

// Tab and Shift+Tab move the focus over the Tab stops of a program window in
// the order the gadgets were made, as in a dialog.
bool MoveFocusOnTab(const MSG& message) {
  if (message.message != WM_KEYDOWN || message.wParam != VK_TAB) return false;
  HWND root = GetAncestor(message.hwnd, GA_ROOT);
  if (WindowNumber(root) == NoWindow) return false;
  HWND focus = GetFocus();
  HWND next = GetNextDlgTabItem(root, focus == root ? nullptr : focus, GetKeyState(VK_SHIFT) < 0);
  if (next) {
    SendMessageA(root, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    SetFocus(next);
  }
  return true;
}

// Escape in a window with a caption asks to close it, as Escape cancels a
// dialog; a control that wants the key for itself (a drop-down list that is
// open) gets it, as the dialog manager asks with WM_GETDLGCODE.
bool CloseOnEscape(MSG& message) {
  if (message.message != WM_KEYDOWN || message.wParam != VK_ESCAPE) return false;
  const int window = WindowNumber(GetAncestor(message.hwnd, GA_ROOT));
  const WindowEntry* entry = FindWindowEntry(window);
  if (!entry || (entry->flags & WindowBorderless)) return false;
  const LRESULT wanted = SendMessageW(message.hwnd, WM_GETDLGCODE, message.wParam, reinterpret_cast<LPARAM>(&message));
  if (wanted & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) return false;
  QueueEvent(MakeEvent(EventCloseRequest, window));
  return true;
}

bool HandleDialogKey(MSG& message) { return MoveFocusOnTab(message) || CloseOnEscape(message); }

}  // namespace

// A mouse button on a control passes through as its message, unless the
// control answers it with its own notification: a click on a button arrives
// as the button's gadget event alone.
// The subclass goes with its control: a subclass left on a destroyed window
// keeps its record allocated (under Wine, for good).
LRESULT CALLBACK ControlInputProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                       DWORD_PTR) {
  if (message == WM_NCDESTROY) RemoveWindowSubclass(hwnd, ControlInputProcedure, id);
  if (!IsMouseButtonMessage(message)) return DefSubclassProc(hwnd, message, wParam, lParam);
  const ControlInput outer = Gui().controlInput;
  Gui().controlInput = ControlInput{hwnd, QueueEvent(MakeEvent(static_cast<int>(message)))};
  const LRESULT result = DefSubclassProc(hwnd, message, wParam, lParam);
  Gui().controlInput = outer;
  return result;
}

void RegisterProgramWindowClass() {
  RegisterWindowClass(ProgramWindowClass, ProgramWindowProcedure,
                      reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1)));
}

void SetWindowCallback(WindowCallback callback) { Gui().callback = callback; }

bool MessageWaiting(unsigned message) {
  for (const QueuedEvent& queued : Gui().events) {
    if (queued.event.code == static_cast<int>(message)) return true;
  }
  MSG waiting;
  return PeekMessageA(&waiting, nullptr, message, message, PM_NOREMOVE | PM_NOYIELD) != 0;
}

Event WaitForEvent(int timeoutMilliseconds) {
  ForgetPassCursor();
  if (HWND owner = std::exchange(Gui().activatedOwner, nullptr)) HandActivationOn(owner);
  MSG message;
  if (Gui().events.empty() && NextMessage(message, timeoutMilliseconds) && !HandleDialogKey(message)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return Gui().events.empty() ? Event{} : PopEvent();
}

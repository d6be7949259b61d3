// The one window procedure of the program's windows, which turns messages into
// events, and the main loop's wait for the next event.
#include <windows.h>

#include <cstddef>
#include <utility>

#include "platform/win32/window_table.h"

namespace {

Event PopEvent() {
  Event event = Gui().events.front();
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

bool IsCanvas(HWND hwnd) {
  const GadgetEntry* gadget = FindGadget(GadgetNumber(hwnd));
  return gadget && gadget->canvas;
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

void QueueCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == 0 && lParam == 0) {
    QueueEvent(MakeEvent(EventMenu, NoWindow, LOWORD(wParam)));
    return;
  }
  const int gadget = GadgetNumber(reinterpret_cast<HWND>(lParam));
  if (gadget >= 0) QueueEvent(MakeEvent(EventGadget, NoWindow, gadget));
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

// Wine raises the X window of an activated window over the windows it owns,
// so an activated plate would hide the icon layer. Under Wine the main loop's
// next wait, once the activation and any menu's modal loop are over, hands the
// activation on to the visible window that the activated one owns, and Wine
// raises that in turn. Restacking by SetWindowPos instead kept Wine from
// opening the next context menu. On Windows owned windows always stand above
// their owner, so there this is skipped.
void NoteActivation(HWND hwnd) {
  if (RunsUnderWine()) Gui().activatedOwner = hwnd;
}

void HandActivationToOwnedWindow(HWND owner) {
  if (GetForegroundWindow() != owner) return;
  for (const auto& [number, entry] : Gui().windows) {
    if (GetWindow(entry.hwnd, GW_OWNER) == owner && IsWindowVisible(entry.hwnd)) {
      SetForegroundWindow(entry.hwnd);
      return;
    }
  }
}

LRESULT HandleMessage(int window, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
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
    case WM_ERASEBKGND:
      if (EraseBackground(FindWindowEntry(window), hwnd, reinterpret_cast<HDC>(wParam))) return 1;
      break;
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE) NoteActivation(hwnd);
      break;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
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

// Input first, then a wait of at most the timeout for more.
bool NextMessage(MSG& message, int timeoutMilliseconds) {
  if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) return true;
  MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(timeoutMilliseconds), QS_ALLINPUT);
  return PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);
}

// A mouse button message on a canvas reaches the loop itself first; the
// canvas's gadget event follows on a later pass. Anywhere else, an event that
// a window procedure made of the message stands in for it, so that a click on
// a button arrives as that button's gadget event only.
Event EventOfDispatched(const MSG& message, bool dispatchQueued) {
  const bool canvasMouse = IsMouseButtonMessage(message.message) && IsCanvas(message.hwnd);
  if (dispatchQueued && !canvasMouse) return PopEvent();
  // Application messages (of OLE, say) pass as no event; the runtime's own
  // codes share their range.
  if (message.message >= WM_USER) return Event{};
  return MakeEvent(static_cast<int>(message.message));
}

}  // namespace

void RegisterProgramWindowClass() {
  RegisterWindowClass(ProgramWindowClass, ProgramWindowProcedure,
                      reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1)));
}

void SetWindowCallback(WindowCallback callback) { Gui().callback = callback; }

bool MessageWaiting(unsigned message) {
  for (const Event& event : Gui().events) {
    if (event.code == static_cast<int>(message)) return true;
  }
  MSG waiting;
  return PeekMessageA(&waiting, nullptr, message, message, PM_NOREMOVE | PM_NOYIELD) != 0;
}

Event WaitForEvent(int timeoutMilliseconds) {
  if (HWND owner = std::exchange(Gui().activatedOwner, nullptr)) HandActivationToOwnedWindow(owner);
  if (!Gui().events.empty()) return PopEvent();
  MSG message;
  if (!NextMessage(message, timeoutMilliseconds)) {
    // Sent messages (a drop, a close from another thread) run inside the wait
    // and may have queued an event of their own.
    return Gui().events.empty() ? Event{} : PopEvent();
  }
  // The wait itself may have queued events before this message came.
  const std::size_t queuedBefore = Gui().events.size();
  TranslateMessage(&message);
  DispatchMessageA(&message);
  return EventOfDispatched(message, Gui().events.size() > queuedBefore);
}


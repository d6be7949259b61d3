// The GUI runtime on the simulated desktop. Windows are records; moving one
// sends its WM_MOVE through the window callback at once, as SetWindowPos does.
#include <algorithm>
#include <stdexcept>

#include "platform/gui.h"
#include "platform/sim/sim.h"
#include "platform/windows_values.h"

namespace {

SimWindow* FindWindow(int window) {
  auto found = Sim().windows.find(window);
  return found == Sim().windows.end() ? nullptr : &found->second;
}

void SendMove(int window) {
  // The callback runs at once, with both parameters 0. Before SetWindowCallback, a move goes
  // unheard.
  if (Sim().callback) Sim().callback(window, MessageMove, 0, 0);
}

void MoveWindowTo(int window, int x, int y) {
  SimWindow* record = FindWindow(window);
  // A move to the same position sends nothing.
  if (!record || (record->x == x && record->y == y)) return;
  record->x = x;
  record->y = y;
  SendMove(window);
}

// A resize sends no message.
void ResizeWindowTo(int window, int width, int height) {
  SimWindow* record = FindWindow(window);
  if (!record) return;
  record->width = width;
  record->height = height;
}

// Gives -1 for a missing window and for a pointer outside the window. For example, a window at
// (100, 50), 200 by 100, with the pointer at (150, 149) gives x 50 and y 99; at (150, 150), both
// read -1.
int RelativeMouse(int window, bool horizontal) {
  const SimWindow* record = FindWindow(window);
  if (!record) return -1;
  int x = Sim().mouseX - record->x;
  int y = Sim().mouseY - record->y;
  if (x < 0 || y < 0 || x >= record->width || y >= record->height) return -1;
  return horizontal ? x : y;
}

void FireDueTimers() {
  for (SimTimer& timer : Sim().timers) {
    // A timer that is several periods behind queues one event for each period: with period 100,
    // due 100 and the clock at 350, it fires three times and is next due at 400.
    while (timer.due <= Sim().now) {
      SimQueueCode(EventTimer, timer.window, timer.timer);
      timer.due += timer.period;
    }
  }
}

// A wait for a message with nothing queued ends at the next timer's tick,
// which moves the clock; with no timer it would never end.
void SleepUntilNextTimer() {
  if (Sim().timers.empty()) throw std::runtime_error("the main loop waits for a message that never comes");
  // A timer already due (the clock moved on by a test) fires now: the clock never goes back.
  Sim().now = std::max(Sim().now, std::ranges::min(Sim().timers, {}, &SimTimer::due).due);
  FireDueTimers();
}

// The system tells a visible window of the program that the pointer moved
// over it (WM_MOUSEMOVE), which ends a wait at once; a hidden window hears
// nothing. Notes the pointer for the next wait.
bool PointerMovedOverWindow() {
  SimDesktop& sim = Sim();
  // The pointer is noted on every wait, so a move counts only once.
  const bool moved = sim.mouseX != sim.mouseAtLastWaitX || sim.mouseY != sim.mouseAtLastWaitY;
  sim.mouseAtLastWaitX = sim.mouseX;
  sim.mouseAtLastWaitY = sim.mouseY;
  return moved && std::ranges::any_of(sim.windows, [](const auto& entry) {
           const auto& [number, record] = entry;
           return record.visible && RelativeMouse(number, true) != -1;
         });
}

}  // namespace

void InitGuiRuntime() {
  Sim().runtimeStarted = true;
  SimRecord("InitGuiRuntime");
}

void ReleaseGuiRuntime() {
  SimRecord("ReleaseGuiRuntime");
  // The event queue, focus and foreground are left as they are.
  Sim().windows.clear();
  Sim().gadgets.clear();
  Sim().fonts.clear();
  Sim().timers.clear();
  Sim().runtimeStarted = false;
}

bool OpenWindow(int window, int x, int y, int clientWidth, int clientHeight, const std::string& title,
                int flags, int owner) {
  if (!Sim().runtimeStarted) throw std::logic_error("window opened before the runtime started");
  SimRecord("OpenWindow " + std::to_string(window));
  // Reopening a number first closes the old window, with its gadgets and timers. This happens
  // before the failure check, so a window set to fail leaves none behind.
  CloseWindow(window);
  if (std::ranges::find(Sim().windowsThatFailToOpen, window) != Sim().windowsThatFailToOpen.end()) return false;
  SimWindow record;
  // The simulated windows have no frame: the outer size is the client size.
  const Rect primary = SimPrimaryDisplay().bounds;
  // For example, a primary display from 0 to 1920 and a client width of 800 give x = 560.
  record.x = (flags & WindowCentred) ? primary.left + (primary.Width() - clientWidth) / 2 : x;
  record.y = (flags & WindowCentred) ? primary.top + (primary.Height() - clientHeight) / 2 : y;
  record.width = clientWidth;
  record.height = clientHeight;
  record.title = title;
  record.flags = flags;
  // An owner that does not exist becomes NoWindow.
  record.owner = FindWindow(owner) ? owner : NoWindow;
  record.visible = (flags & WindowInvisible) == 0;
  Sim().windows[window] = record;
  // Gadgets made next go into the new window.
  Sim().windowBeingFilled = window;
  return true;
}

void CloseWindow(int window) {
  Sim().windows.erase(window);
  Sim().accessibleModels.erase(window);
  std::erase_if(Sim().gadgets, [window](const auto& entry) { return entry.second.window == window; });
  // Focus or capture held by a gadget that is now gone is cleared.
  for (int* held : {&Sim().capture, &Sim().focus}) {
    if (!Sim().gadgets.contains(*held)) *held = NoGadget;
  }
  std::erase_if(Sim().timers, [window](const SimTimer& timer) { return timer.window == window; });
}

bool WindowExists(int window) { return FindWindow(window) != nullptr; }

Rect WindowRect(int window) {
  const SimWindow* record = FindWindow(window);
  if (!record) return {};
  return {record->x, record->y, record->x + record->width, record->y + record->height};
}

// Both give 0 for a missing window.
int WindowClientWidth(int window) { return FindWindow(window) ? FindWindow(window)->width : 0; }
int WindowClientHeight(int window) { return FindWindow(window) ? FindWindow(window)->height : 0; }

void SetWindowBounds(int window, int x, int y, int clientWidth, int clientHeight) {
  // The DPI is taken from the old rectangle, so a change of display caused by the new bounds is
  // reported.
  const int dpiBefore = SimDisplayOf(WindowRect(window)).dpi;
  MoveWindowTo(window, x, y);
  ResizeWindowTo(window, clientWidth, clientHeight);
  SimReportDisplayScale(window, dpiBefore);
}

void SetWindowSize(int window, int clientWidth, int clientHeight) {
  const int dpiBefore = SimDisplayOf(WindowRect(window)).dpi;
  ResizeWindowTo(window, clientWidth, clientHeight);
  SimReportDisplayScale(window, dpiBefore);
}

void SetWindowPosition(int window, int x, int y) {
  const int dpiBefore = SimDisplayOf(WindowRect(window)).dpi;
  MoveWindowTo(window, x, y);
  SimReportDisplayScale(window, dpiBefore);
}

// Queues an event only when the DPI has changed. The suggested rectangle keeps the top-left corner
// and scales the size by the new DPI over the old, truncating: 800 by 600 going from 96 to 144
// suggests 1200 by 900.
void SimReportDisplayScale(int window, int dpiBefore) {
  if (!FindWindow(window)) return;
  const Rect now = WindowRect(window);
  const int dpi = SimDisplayOf(now).dpi;
  if (dpi == dpiBefore) return;
  Event event;
  event.code = EventDisplayScale;
  event.window = window;
  event.number = dpi;
  event.suggested = {now.left, now.top, now.left + now.Width() * dpi / dpiBefore,
                     now.top + now.Height() * dpi / dpiBefore};
  SimQueue(event);
}

// The simulated windows have no frame: the outer rectangle is the client area.
void SetWindowOuterBounds(int window, const Rect& outer) {
  SetWindowBounds(window, outer.left, outer.top, outer.Width(), outer.Height());
}

int WindowMouseX(int window) { return RelativeMouse(window, true); }
int WindowMouseY(int window) { return RelativeMouse(window, false); }

void SetWindowBackgroundColour(int window, std::uint32_t colour) {
  if (SimWindow* record = FindWindow(window)) record->background = colour;
}

std::uint32_t GetWindowExStyle(int window) { return FindWindow(window) ? FindWindow(window)->exStyle : 0; }

void SetWindowExStyle(int window, std::uint32_t exStyle) {
  if (SimWindow* record = FindWindow(window)) record->exStyle = exStyle;
}

void SetLayeredAttributes(int window, std::uint32_t colourKey, int alpha, std::uint32_t flags) {
  SimWindow* record = FindWindow(window);
  // The attributes are ignored unless the layered extended style was set first.
  if (!record || !(record->exStyle & ExStyleLayered)) return;
  record->colourKey = colourKey;
  record->alpha = alpha;
  record->layeredFlags = flags;
}

void SetWindowRegion(int window, const Region& region) {
  if (SimWindow* record = FindWindow(window)) {
    record->hasRegion = true;
    record->region = region;
  }
}

void SetWindowTopmost(int window, bool topmost, bool activate) {
  SimWindow* record = FindWindow(window);
  if (!record) return;
  record->topmost = topmost;
  if (activate) Sim().foreground = window;
}

// Gives the visibility before the call. Any command but ShowHide shows the window, and only a
// change from hidden to shown is recorded.
bool ShowWindowCommand(int window, int showCommand) {
  SimWindow* record = FindWindow(window);
  if (!record) return false;
  bool wasVisible = record->visible;
  record->visible = showCommand != ShowHide;
  if (!wasVisible && record->visible) SimRecord("ShowWindow " + std::to_string(window));
  return wasVisible;
}

bool WindowVisible(int window) { return FindWindow(window) && FindWindow(window)->visible; }

void AnimateWindowEffect(int window, int milliseconds, std::uint32_t flags) {
  SimWindow* record = FindWindow(window);
  if (!record) return;
  SimRecord("AnimateWindow " + std::to_string(window) + " " + std::to_string(flags));
  bool hide = (flags & AnimateHide) != 0;
  if (record->visible == !hide) return;  // already in the state asked for
  record->visible = !hide;
  // The clock moves on by the animation's length only when the visibility changes.
  Sim().now += milliseconds;
}

// A foreground window that has been closed reads NoWindow.
int ForegroundWindow() { return FindWindow(Sim().foreground) ? Sim().foreground : NoWindow; }

void BringToForeground(int window) {
  SimRecord("BringToForeground " + std::to_string(window));
  if (FindWindow(window)) Sim().foreground = window;
}

void AddWindowTimer(int window, int timer, int periodMilliseconds) {
  // A missing window or a period of zero or less is ignored. Adding an existing timer again
  // replaces it, and its countdown starts over.
  if (!FindWindow(window) || periodMilliseconds <= 0) return;
  RemoveWindowTimer(window, timer);
  Sim().timers.push_back({window, timer, periodMilliseconds, Sim().now + periodMilliseconds});
}

void RemoveWindowTimer(int window, int timer) {
  std::erase_if(Sim().timers, [&](const SimTimer& held) { return held.window == window && held.timer == timer; });
}

Event WaitForEvent(int timeoutMilliseconds) {
  SimDesktop& sim = Sim();
  // The limit turns a main loop that never ends into a test failure. The script then runs with the
  // number of this wait.
  if (++sim.waits > sim.waitLimit) throw std::runtime_error("the main loop did not end");
  if (sim.script) sim.script(sim.waits);
  const bool moved = PointerMovedOverWindow();
  // With nothing queued, a finite timeout moves the clock by the whole timeout and fires any
  // timers due. An endless wait ends at once if the pointer moved, and otherwise sleeps until the
  // next timer.
  if (sim.queue.empty() && timeoutMilliseconds != WaitForMessage) {
    sim.now += timeoutMilliseconds;
    FireDueTimers();
  } else if (sim.queue.empty() && !moved) {
    SleepUntilNextTimer();
  }
  // An empty Event means the wait ended with nothing queued.
  if (sim.queue.empty()) return {};
  Event event = sim.queue.front();
  sim.queue.pop_front();
  return event;
}

bool MessageWaiting(unsigned message) {
  // Compares event codes with the message number and leaves the queue as it is.
  for (const Event& event : Sim().queue) {
    if (event.code == static_cast<int>(message)) return true;
  }
  return false;
}

void SetWindowCallback(WindowCallback callback) {
  SimRecord("SetWindowCallback");
  Sim().callback = callback;
}

void RunSystemMoveLoop(int window) {
  SimRecord("RunSystemMoveLoop " + std::to_string(window));
  const SimWindow* record = FindWindow(window);
  if (!record) return;
  const int dpiBefore = SimDisplayOf(WindowRect(window)).dpi;
  // Applies the move the test has set up, then reports any change of display.
  MoveWindowTo(window, record->x + Sim().moveLoopDeltaX, record->y + Sim().moveLoopDeltaY);
  SimReportDisplayScale(window, dpiBefore);
}

// Gadgets on the simulated desktop: records with the state that the Windows
// controls keep, and the user's mouse input turned into the messages and
// gadget events that Windows and the runtime make of it. Track bars and lists
// take no clicks here; tests set their state.
#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/gadgets.h"
#include "platform/gui.h"
#include "platform/sim/sim.h"
#include "platform/windows_values.h"

namespace {

SimGadget* FindGadget(int gadget) {
  auto found = Sim().gadgets.find(gadget);
  return found == Sim().gadgets.end() ? nullptr : &found->second;
}

// Counts up from 0 to the first number not in use: with gadgets 0, 1 and 3 it gives 2.
int LowestFreeNumber() {
  int gadget = 0;
  while (Sim().gadgets.contains(gadget)) ++gadget;
  return gadget;
}

// Gadgets go into the window set by FillWindowWithGadgets or OpenWindow, and none is made if that
// window is gone. A number already in use gets the new record in place of the old one. The rising
// creation count later gives the tab order. Bounds are set last, through SetGadgetBounds, which
// needs the record already in the map and sizes a canvas's pixel buffer.
int Create(int gadget, SimGadgetKind kind, int x, int y, int width, int height, const std::string& text = {}) {
  if (!Sim().windows.contains(Sim().windowBeingFilled)) return NoGadget;
  if (gadget == NoGadget) gadget = LowestFreeNumber();
  SimGadget record;
  record.kind = kind;
  record.window = Sim().windowBeingFilled;
  record.text = text;
  record.creation = ++Sim().gadgetsCreated;
  Sim().gadgets[gadget] = std::move(record);
  SetGadgetBounds(gadget, x, y, width, height);
  return gadget;
}

// Throws out_of_range through SimGadgetRecord when the gadget does not exist.
Event GadgetEvent(int gadget, int type) {
  Event event;
  event.code = EventGadget;
  event.window = SimGadgetRecord(gadget).window;
  event.number = gadget;
  event.type = type;
  return event;
}

// The gadget's rectangle on the screen; the simulated windows have no frame.
bool GadgetContains(const SimGadget& gadget, int x, int y) {
  auto window = Sim().windows.find(gadget.window);
  if (window == Sim().windows.end() || !window->second.visible) return false;
  // For example, a window at (100, 50) with a gadget at (10, 20), 30 by 40, covers x 110 to 139
  // and y 70 to 109; the right and bottom edges are outside.
  int left = window->second.x + gadget.x, top = window->second.y + gadget.y;
  return x >= left && y >= top && x < left + gadget.width && y < top + gadget.height;
}

// Group boxes and labels let the mouse through to their window.
bool TakesMouse(const SimGadget& gadget) {
  return gadget.enabled && gadget.kind != SimGadgetKind::GroupBox && gadget.kind != SimGadgetKind::Label;
}

// Takes the first gadget in the map's order that takes the mouse, so where gadgets overlap that
// one wins.
int GadgetUnderMouse(int x, int y) {
  for (const auto& [number, gadget] : Sim().gadgets) {
    if (TakesMouse(gadget) && GadgetContains(gadget, x, y)) return number;
  }
  return NoGadget;
}

void QueueButtonMessage(unsigned message) { SimQueueCode(static_cast<int>(message)); }

// The canvas hears the release both as the plain button-up message and as its own event. The
// event's position is relative to the canvas: with the window at (100, 50), the canvas at (10, 20)
// and the release at (130, 90), it reads (20, 20). Throws if the canvas's window is gone.
void ReleaseOnCanvas(int gadget, int x, int y) {
  const SimGadget& canvas = SimGadgetRecord(gadget);
  const SimWindow& window = Sim().windows.at(canvas.window);
  QueueButtonMessage(MessageLeftButtonUp);
  Event event = GadgetEvent(gadget, CanvasLeftButtonUp);
  event.gadgetX = x - window.x - canvas.x;
  event.gadgetY = y - window.y - canvas.y;
  SimQueue(event);
}

// A button or check box that was pressed reports the click when the release
// is over it; a check box changes its state by itself.
void ReleaseOnControl(int gadget, int x, int y) {
  SimGadget& control = SimGadgetRecord(gadget);
  // A release outside the pressed control cancels the click, and only the plain button-up message
  // is queued.
  if (!GadgetContains(control, x, y)) {
    QueueButtonMessage(MessageLeftButtonUp);
    return;
  }
  if (control.kind == SimGadgetKind::CheckBox) control.state = !control.state;
  SimQueue(GadgetEvent(gadget, GadgetChanged));
}

bool IsTabStop(const SimGadget& gadget) {
  switch (gadget.kind) {
    case SimGadgetKind::CheckBox:
    case SimGadgetKind::TrackBar:
    case SimGadgetKind::DropDownList:
    case SimGadgetKind::Hotkey:
    case SimGadgetKind::Button: return gadget.enabled;
    case SimGadgetKind::Canvas: return gadget.enabled && gadget.tabStop;
    default: return false;
  }
}

// The order is the order of creation, not of gadget number.
std::vector<int> TabStopsOf(int window) {
  std::vector<std::pair<int, int>> stops;  // creation, number
  for (const auto& [number, gadget] : Sim().gadgets) {
    if (gadget.window == window && IsTabStop(gadget)) stops.emplace_back(gadget.creation, number);
  }
  std::ranges::sort(stops);
  std::vector<int> numbers;
  for (const auto& stop : stops) numbers.push_back(stop.second);
  return numbers;
}

}  // namespace

SimGadget& SimGadgetRecord(int gadget) {
  SimGadget* record = FindGadget(gadget);
  // Callers that can meet a missing gadget use FindGadget instead.
  if (!record) throw std::out_of_range("no gadget " + std::to_string(gadget));
  return *record;
}

// Every Create call after this puts its gadget into this window.
void FillWindowWithGadgets(int window) { Sim().windowBeingFilled = window; }

void SetWindowGadgetDpi(int window, int dpi) {
  auto found = Sim().windows.find(window);
  if (found != Sim().windows.end()) found->second.gadgetDpi = dpi;
}

int WindowGadgetDpi(int window) {
  auto found = Sim().windows.find(window);
  return found == Sim().windows.end() ? 0 : found->second.gadgetDpi;
}

int CreateGroupBox(int gadget, int x, int y, int width, int height, const std::string& caption) {
  return Create(gadget, SimGadgetKind::GroupBox, x, y, width, height, caption);
}

int CreateCheckBox(int gadget, int x, int y, int width, int height, const std::string& text) {
  return Create(gadget, SimGadgetKind::CheckBox, x, y, width, height, text);
}

int CreateLabel(int gadget, int x, int y, int width, int height, const std::string& text) {
  return Create(gadget, SimGadgetKind::Label, x, y, width, height, text);
}

int CreateHotkeyControl(int gadget, int x, int y, int width, int height) {
  return Create(gadget, SimGadgetKind::Hotkey, x, y, width, height);
}

int CreateTrackBar(int gadget, int x, int y, int width, int height, int minimum, int maximum) {
  gadget = Create(gadget, SimGadgetKind::TrackBar, x, y, width, height);
  if (gadget == NoGadget) return NoGadget;
  SimGadget& record = SimGadgetRecord(gadget);
  record.minimum = minimum;
  record.maximum = maximum;
  // The position starts at the minimum.
  record.state = minimum;
  return gadget;
}

int CreateDropDownList(int gadget, int x, int y, int width, int height) {
  gadget = Create(gadget, SimGadgetKind::DropDownList, x, y, width, height);
  // -1 stands for no item chosen; items are added later with AddGadgetItem.
  if (gadget != NoGadget) SimGadgetRecord(gadget).state = -1;
  return gadget;
}

int CreateButton(int gadget, int x, int y, int width, int height, const std::string& text) {
  return Create(gadget, SimGadgetKind::Button, x, y, width, height, text);
}

int CreateCanvas(int gadget, int x, int y, int width, int height) {
  return Create(gadget, SimGadgetKind::Canvas, x, y, width, height);
}

bool GadgetExists(int gadget) { return FindGadget(gadget) != nullptr; }

bool GadgetFocused(int gadget) { return FindGadget(gadget) && Sim().focus == gadget; }

void SetGadgetAccessibleName(int gadget, const std::string& name) {
  SimGadget* record = FindGadget(gadget);
  if (record && record->kind == SimGadgetKind::Canvas) record->accessibleName = name;
}

void SetGadgetAccessibleValue(int gadget, const std::string& value) {
  SimGadget* record = FindGadget(gadget);
  if (record && record->kind == SimGadgetKind::Canvas) record->accessibleValue = value;
}

void MakeCanvasTabStop(int gadget) {
  SimGadget* record = FindGadget(gadget);
  if (record && record->kind == SimGadgetKind::Canvas) record->tabStop = true;
}

void AddGadgetItem(int gadget, const std::string& text) {
  SimGadget* record = FindGadget(gadget);
  if (record && record->kind == SimGadgetKind::DropDownList) record->items.push_back(text);
}

int GetGadgetState(int gadget) {
  const SimGadget* record = FindGadget(gadget);
  // Reads 0 for a missing gadget, and for any kind whose state is never set.
  return record ? record->state : 0;
}

void SetGadgetState(int gadget, int state) {
  SimGadget* record = FindGadget(gadget);
  if (!record) return;
  switch (record->kind) {
    // A check box holds only 0 or 1. A track bar clamps into its range: with 0 to 10, a 15 becomes
    // 10.
    case SimGadgetKind::CheckBox: record->state = state != 0; break;
    case SimGadgetKind::TrackBar: record->state = std::clamp(state, record->minimum, record->maximum); break;
    // The control holds no Windows key (MOD_WIN).
    case SimGadgetKind::Hotkey: record->state = state & ~(0x8 << 8) & 0xFFFF; break;
    case SimGadgetKind::DropDownList:
      // An index outside the items clears the choice: with three items, 3 or -2 gives -1.
      record->state = state >= 0 && state < static_cast<int>(record->items.size()) ? state : -1;
      break;
    // Group boxes, labels, buttons and canvases ignore the state.
    default: break;
  }
}

void SetGadgetData(int gadget, std::shared_ptr<void> data) {
  if (SimGadget* record = FindGadget(gadget)) record->data = std::move(data);
}

void* GetGadgetData(int gadget) {
  const SimGadget* record = FindGadget(gadget);
  return record ? record->data.get() : nullptr;
}

void SetGadgetBounds(int gadget, int x, int y, int width, int height) {
  SimGadget* record = FindGadget(gadget);
  if (!record) return;
  record->x = x;
  record->y = y;
  // The position changes either way. An unchanged size returns here so that a canvas keeps its
  // pixels; a new size clears them to 0, and a negative width or height counts as 0.
  if (record->width == width && record->height == height) return;
  record->width = width;
  record->height = height;
  if (record->kind == SimGadgetKind::Canvas) {
    record->pixels.assign(static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0)), 0);
  }
}

void EnableGadget(int gadget, bool enabled) {
  SimGadget* record = FindGadget(gadget);
  if (!record) return;
  record->enabled = enabled;
  // Dropping the capture keeps a later release from reaching the disabled gadget. The focus stays
  // where it is, but FocusedGadgetOfForeground ignores a disabled gadget.
  if (!enabled && Sim().capture == gadget) Sim().capture = NoGadget;
  SimRecord(std::string(enabled ? "EnableGadget " : "DisableGadget ") + std::to_string(gadget));
}

PixelView StartCanvasDrawing(int gadget) {
  SimGadget* canvas = FindGadget(gadget);
  // Gives an empty view for a missing gadget, a gadget that is not a canvas, a canvas that is not
  // drawable, and a canvas of size zero.
  if (!canvas || canvas->kind != SimGadgetKind::Canvas || !canvas->drawable || canvas->pixels.empty()) return {};
  return {canvas->pixels.data(), canvas->width, canvas->height};
}

void StopCanvasDrawing(int gadget) { SimRecord("DrawCanvas " + std::to_string(gadget)); }

// The pointer is moved first. Enter and leave events are queued only for canvases whose hover
// state changes, in the map's order.
void SimInputMove(int x, int y) {
  SimMoveMouse(x, y);
  for (auto& [number, gadget] : Sim().gadgets) {
    if (gadget.kind != SimGadgetKind::Canvas) continue;
    const bool over = GadgetContains(gadget, x, y);
    if (over == gadget.hovered) continue;
    gadget.hovered = over;
    SimQueue(GadgetEvent(number, over ? CanvasMouseEnter : CanvasMouseLeave));
  }
}

void SimInputLeftDown(int x, int y) {
  // Moving first means any enter or leave events are queued before the button message.
  SimInputMove(x, y);
  Sim().leftButton = true;
  const int gadget = GadgetUnderMouse(x, y);
  // The button-down message is queued over a gadget as well, ahead of the canvas's own event.
  QueueButtonMessage(MessageLeftButtonDown);
  if (gadget == NoGadget) return;
  // A canvas takes the capture; a button or check box the focus as well.
  const SimGadgetKind kind = SimGadgetRecord(gadget).kind;
  if (kind == SimGadgetKind::Canvas) SimQueue(GadgetEvent(gadget, CanvasLeftButtonDown));
  // Hotkey controls, track bars and lists take neither capture nor focus here.
  if (kind != SimGadgetKind::Canvas && kind != SimGadgetKind::CheckBox && kind != SimGadgetKind::Button) return;
  Sim().capture = gadget;
  if (kind != SimGadgetKind::Canvas) Sim().focus = gadget;
}

void SimInputLeftUp(int x, int y) {
  SimInputMove(x, y);
  Sim().leftButton = false;
  // The capture ends with every release. A captured gadget gets the release wherever the pointer
  // is; if it no longer exists, the gadget under the pointer gets it.
  const int captured = std::exchange(Sim().capture, NoGadget);
  const int target = FindGadget(captured) ? captured : GadgetUnderMouse(x, y);
  if (target == NoGadget) {
    QueueButtonMessage(MessageLeftButtonUp);
  } else if (SimGadgetRecord(target).kind == SimGadgetKind::Canvas) {
    ReleaseOnCanvas(target, x, y);
  } else if (target == captured) {
    ReleaseOnControl(target, x, y);
  } else {
    // A control released on without being pressed first gets only the plain message.
    QueueButtonMessage(MessageLeftButtonUp);
  }
}

// Moves the focus through the foreground window's tab stops, with wrap-around. With a focus
// outside the list, forward goes to the first stop and backwards to the last. With 3 stops,
// backwards from index 0 gives (0 + 2) % 3 = 2, and forward from index 2 gives 3 % 3 = 0.
void SimInputTab(bool backwards) {
  const std::vector<int> stops = TabStopsOf(Sim().foreground);
  if (stops.empty()) return;
  const auto at = std::ranges::find(stops, Sim().focus);
  const int count = static_cast<int>(stops.size());
  int next = backwards ? count - 1 : 0;
  if (at != stops.end()) next = (static_cast<int>(at - stops.begin()) + (backwards ? count - 1 : 1)) % count;
  Sim().focus = stops[static_cast<size_t>(next)];
}

namespace {

// The key goes to the focused gadget of the foreground window.
SimGadget* FocusedGadgetOfForeground() {
  SimGadget* focused = FindGadget(Sim().focus);
  // A focused gadget of another window, or a disabled one, gets no key.
  return focused && focused->window == Sim().foreground && focused->enabled ? focused : nullptr;
}

// Only Space presses a check box or a button. A canvas takes any key other than Escape, but only
// once it has been made a tab stop.
void PressFocusedGadget(SimKey key) {
  SimGadget* focused = FocusedGadgetOfForeground();
  if (!focused) return;
  const bool space = key == SimKey::Space;
  switch (focused->kind) {
    case SimGadgetKind::CheckBox:
      if (!space) return;
      focused->state = !focused->state;
      SimQueue(GadgetEvent(Sim().focus, GadgetChanged));
      return;
    case SimGadgetKind::Button:
      if (space) SimQueue(GadgetEvent(Sim().focus, GadgetChanged));
      return;
    case SimGadgetKind::Canvas:
      if (focused->tabStop) SimQueue(GadgetEvent(Sim().focus, CanvasKeyPress));
      return;
    default: return;
  }
}

}  // namespace

void SimInputKey(SimKey key) {
  // Escape never reaches a gadget.
  if (key != SimKey::Escape) {
    PressFocusedGadget(key);
    return;
  }
  auto window = Sim().windows.find(Sim().foreground);
  // A borderless window gets no close request from Escape.
  if (window != Sim().windows.end() && !(window->second.flags & WindowBorderless)) {
    SimQueueCode(EventCloseRequest, Sim().foreground);
  }
}

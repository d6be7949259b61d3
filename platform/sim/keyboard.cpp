// The keyboard on the simulated desktop: the foreground window takes the
// keys, a registered hotkey goes to its window from anywhere, and another
// program's window can take the foreground from the program.
#include "platform/gui.h"
#include "platform/sim/sim.h"

namespace {

// The modifiers go above bit 16 and the key below it: modifiers 0x2 with key 0x41 give 0x20041,
// the key of the hotkeys and hotkeysHeldElsewhere tables.
unsigned Combination(unsigned modifiers, unsigned virtualKey) { return modifiers << 16 | virtualKey; }

// What Windows keeps of the modifiers: MOD_NOREPEAT only changes repeats.
unsigned WithoutNoRepeat(unsigned modifiers) { return modifiers & ~0x4000u; }

// Numbers from SimForeignWindowBase (1000) upward belong to other programs.
bool IsProgramWindow(int window) { return window != NoWindow && window < SimForeignWindowBase; }

}  // namespace

ForeignWindow SystemForegroundWindow() {
  return Sim().foreground == NoWindow ? 0 : static_cast<ForeignWindow>(Sim().foreground);
}

void ReturnForeground(ForeignWindow window) {
  SimRecord("ReturnForeground " + std::to_string(window));
  // A window of 0 is recorded but leaves the foreground as it was.
  if (window != 0) Sim().foreground = static_cast<int>(window);
}

bool RegisterWindowHotkey(int window, int id, unsigned modifiers, unsigned virtualKey) {
  SimRecord("RegisterHotKey " + std::to_string(window) + " " + std::to_string(id) + " " +
            std::to_string(modifiers) + " " + std::to_string(virtualKey));
  // The no-repeat bit is cleared before the lookup, so a combination with MOD_NOREPEAT and the
  // same one without it are one hotkey. A combination that is already registered is refused, even
  // when the same window and id ask again.
  const unsigned combination = Combination(WithoutNoRepeat(modifiers), virtualKey);
  if (!WindowExists(window) || Sim().hotkeysHeldElsewhere.contains(combination)) return false;
  if (Sim().hotkeys.contains(combination)) return false;
  Sim().hotkeys[combination] = {window, id};
  return true;
}

void UnregisterWindowHotkey(int window, int id) {
  SimRecord("UnregisterHotKey " + std::to_string(window) + " " + std::to_string(id));
  // Drops every combination that this window and id registered.
  std::erase_if(Sim().hotkeys, [&](const auto& held) { return held.second == std::pair{window, id}; });
}

void SimInputKey(int virtualKey, bool shift) {
  // While another program's window or no window is in the foreground, the key makes no event.
  if (!IsProgramWindow(Sim().foreground)) return;
  Event event;
  event.code = EventKey;
  event.window = Sim().foreground;
  event.number = virtualKey;
  event.type = shift ? KeyShiftHeld : 0;
  SimQueue(event);
}

void SimInputHotkey(unsigned modifiers, int virtualKey) {
  // The modifiers are looked up as given, without clearing the no-repeat bit. An unregistered
  // combination falls back to a plain key press without shift.
  auto found = Sim().hotkeys.find(Combination(modifiers, static_cast<unsigned>(virtualKey)));
  if (found == Sim().hotkeys.end()) {
    SimInputKey(virtualKey);
    return;
  }
  SimQueueCode(EventHotkey, found->second.first, found->second.second);
}

void SimActivateForeignWindow(int window) {
  const int before = Sim().foreground;
  Sim().foreground = window;
  // Only a program window that loses the foreground hears of it; a foreign window that loses it
  // does not.
  if (IsProgramWindow(before)) SimQueueCode(EventFocusLost, before, NoWindow);
}

#include "interaction/keyboard.h"

#include <algorithm>

#include "app/loop_state.h"
#include "bar/auto_hide.h"
#include "bar/geometry.h"
#include "bar/item_list.h"
#include "bar/paint.h"
#include "interaction/context_menu.h"
#include "interaction/launch.h"
#include "interaction/screen_reader.h"
#include "settings/settings.h"

KeyboardState keyboardState;

void ResetKeyboardState() { keyboardState = KeyboardState{}; }

namespace {

// Down from a row above a shorter last row lands on the last entry rather
// than nowhere; the ends hold the focus instead of wrapping around.
int RowBelow(int current, int count, int columns) {
  if (current + columns < count) return current + columns;
  return current / columns < (count - 1) / columns ? count - 1 : current;
}

int Moved(int current, FocusMove move, int count, int columns) {
  switch (move) {
    case FocusMove::Previous: return std::max(current - 1, 0);
    case FocusMove::Next: return std::min(current + 1, count - 1);
    case FocusMove::RowUp: return current >= columns ? current - columns : current;
    case FocusMove::RowDown: return RowBelow(current, count, columns);
    case FocusMove::First: return 0;
    case FocusMove::Last: return count - 1;
  }
  return current;
}

bool IsBarWindow(int window) { return window == BackWindow || window == IconWindow; }

// The one place where the focused entry changes: the frame and the balloon
// read it from here, and screen readers hear of it.
void SetKeyboardFocus(int index) {
  if (loopState.KeyboardFocus == index) return;
  loopState.KeyboardFocus = index;
  loopState.RedrawFlag = 1;
  ScreenReaderFocusMoved(index);
}

void EndKeyboardMode(bool giveKeyboardBack) {
  keyboardState.active = false;
  keyboardState.lastFocus = loopState.KeyboardFocus;
  SetKeyboardFocus(-1);
  if (giveKeyboardBack) ReturnForeground(keyboardState.returnWindow);
  keyboardState.returnWindow = 0;
}

void StartKeyboardMode() {
  keyboardState.returnWindow = SystemForegroundWindow();
  keyboardState.active = true;
  const int last = keyboardState.lastFocus;
  SetKeyboardFocus(last >= 0 && last < ItemCount() ? last : (ItemCount() > 0 ? 0 : -1));
  // An auto-hidden bar shows before it takes the keyboard.
  ShowStep();
  BringToForeground(BackWindow);
}

void MoveFocus(FocusMove move) {
  SetKeyboardFocus(MovedFocus(loopState.KeyboardFocus, move, ItemCount(), ItemColumns()));
}

void StartFocusedEntry() {
  if (const BarItem* item = SelectItem(loopState.KeyboardFocus)) StartProgram(item->Path);
}

}  // namespace

int MovedFocus(int current, FocusMove move, int count, int columns) {
  if (count <= 0) return -1;
  columns = std::max(columns, 1);
  return Moved(std::clamp(current, 0, count - 1), move, count, columns);
}

// MOD_NOREPEAT: a held combination does not switch keyboard mode on and off.
void RegisterBarHotkey() {
  if (keyboardState.hotkeyRegistered) UnregisterWindowHotkey(BackWindow, BarHotkeyId);
  const int combination = settingsState.settings.Tastenkuerzel;
  const unsigned key = combination & 0xFF, modifiers = (combination >> 8) & 0xF;
  keyboardState.hotkeyRegistered =
      key != 0 && RegisterWindowHotkey(BackWindow, BarHotkeyId, modifiers | HotkeyModifierNoRepeat, key);
  keyboardState.hotkeyRefused = key != 0 && !keyboardState.hotkeyRegistered;
}

void HandleHotkey(const Event& event) {
  if (event.number != BarHotkeyId) return;
  if (keyboardState.active) {
    EndKeyboardMode(true);
  } else {
    StartKeyboardMode();
  }
}

void HandleKey(const Event& event) {
  if (!keyboardState.active || !IsBarWindow(event.window)) return;
  switch (event.number) {
    case VirtualKeyLeft: MoveFocus(FocusMove::Previous); break;
    case VirtualKeyRight: MoveFocus(FocusMove::Next); break;
    case VirtualKeyUp: MoveFocus(FocusMove::RowUp); break;
    case VirtualKeyDown: MoveFocus(FocusMove::RowDown); break;
    case VirtualKeyHome: MoveFocus(FocusMove::First); break;
    case VirtualKeyEnd: MoveFocus(FocusMove::Last); break;
    case VirtualKeyReturn:
    case VirtualKeySpace: StartFocusedEntry(); break;
    case VirtualKeyApps: OpenContextMenuAtEntry(loopState.KeyboardFocus); break;
    case VirtualKeyF10:
      if (event.type & KeyShiftHeld) OpenContextMenuAtEntry(loopState.KeyboardFocus);
      break;
    case VirtualKeyEscape: EndKeyboardMode(true); break;
    default: break;
  }
}

// The keyboard moving between the plate and its icon layer stays in the bar.
void HandleFocusLost(const Event& event) {
  if (!keyboardState.active || !IsBarWindow(event.window) || IsBarWindow(event.number)) return;
  EndKeyboardMode(false);
}

void KeepFocusOnAnEntry() {
  if (loopState.KeyboardFocus >= ItemCount()) SetKeyboardFocus(ItemCount() - 1);
}

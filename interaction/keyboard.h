// Keyboard mode: the hotkey gives the bar the keyboard, the keys move a focus
// over the entries, start one or open its menu, and Escape or the hotkey
// again gives the keyboard back to the window that had it.
#pragma once

#include "platform/gui.h"
#include "platform/windows_values.h"

enum class FocusMove { Previous, Next, RowUp, RowDown, First, Last };

// The entry the focus goes to from `current` on a bar of `count` entries,
// laid out `columns` to a row in bar order; -1 on an empty bar.
int MovedFocus(int current, FocusMove move, int count, int columns);

constexpr int BarHotkeyId = 1;

struct KeyboardState {
  bool active = false;
  int lastFocus = -1;             // the focused entry when keyboard mode last ended
  ForeignWindow returnWindow = 0;  // had the keyboard before the hotkey
  bool hotkeyRegistered = false;
  bool hotkeyRefused = false;  // a hotkey was asked for and the system refused it
};

extern KeyboardState keyboardState;
void ResetKeyboardState();

// Registers the hotkey of the settings for the bar, in place of the one it
// had; the bar works without it when another program holds the combination.
void RegisterBarHotkey();
void HandleHotkey(const Event& event);
void HandleKey(const Event& event);
void HandleFocusLost(const Event& event);
// After an entry was removed the focus stays on an existing entry.
void KeepFocusOnAnEntry();

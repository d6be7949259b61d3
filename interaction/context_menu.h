// The bar's right-click menu: remove the entry under the mouse, open the
// settings, quit.
#pragma once

constexpr int ContextMenu = 0;
constexpr int MenuRemoveItem = 0;
constexpr int MenuSettings = 1;
constexpr int MenuQuit = 2;

struct ContextMenuState {
  int MenuTargetIndex = 0;  // the item under the mouse at the last right press, or -1
  bool pressedSinceLastMenu = false;
};

extern ContextMenuState contextMenuState;
void ResetContextMenu();

// Creates the menu; false when it could not be created.
bool CreateContextMenu();

// On a right-button press.
void CaptureMenuTarget();
// On a right-button double-click: the second press of a double-click keeps
// the target of the first.
void KeepMenuTarget();
// On every pass: a right press whose release went outside the program ends
// its claim on the target.
void ForgetPressReleasedElsewhere();
// On a right-button release.
void OpenContextMenu();
// From the keyboard: the menu at the entry's icon, or at the bar's corner
// for -1 (an empty bar), targeting that entry.
void OpenContextMenuAtEntry(int index);
// On a menu event.
void HandleMenuCommand(int item);

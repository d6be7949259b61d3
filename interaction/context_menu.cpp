#include "interaction/context_menu.h"

#include "app/loop_state.h"
#include "bar/geometry.h"
#include "bar/hit_test.h"
#include "bar/item_images.h"
#include "bar/item_list.h"
#include "bar/items.h"
#include "bar/layout.h"
#include "bar/tooltip.h"
#include "config/config_window.h"
#include "interaction/keyboard.h"
#include "platform/gui.h"
#include "platform/menu.h"
#include "platform/screen.h"
#include "platform/windows_values.h"
#include "settings/persistence.h"
#include "settings/settings.h"

ContextMenuState contextMenuState;

void ResetContextMenu() { contextMenuState = ContextMenuState{}; }

bool CreateContextMenu() {
  if (!CreatePopupMenuNumbered(ContextMenu)) return false;
  AppendMenuText(ContextMenu, MenuRemoveItem, "Verkn\xFC" "pfung entfernen");
  AppendMenuSeparator(ContextMenu);
  AppendMenuText(ContextMenu, MenuSettings, "Einstellungen");
  AppendMenuSeparator(ContextMenu);
  AppendMenuText(ContextMenu, MenuQuit, "Beenden");
  return true;
}

void CaptureMenuTarget() {
  contextMenuState.MenuTargetIndex = HitTest();
  contextMenuState.pressedSinceLastMenu = true;
}

void KeepMenuTarget() { contextMenuState.pressedSinceLastMenu = true; }

// With the button up and no release on its way to the program, the release
// happened over some other program's window.
void ForgetPressReleasedElsewhere() {
  if (!contextMenuState.pressedSinceLastMenu || RightButtonHeld()) return;
  if (!MessageWaiting(MessageRightButtonUp)) contextMenuState.pressedSinceLastMenu = false;
}

namespace {

// The balloon would stay under the menu, naming an entry the menu hides.
void ShowContextMenu(int x, int y) {
  if (!MenuExists(ContextMenu)) return;
  CloseBalloon();
  BringToForeground(BackWindow);
  TrackPopupMenuAt(ContextMenu, x, y, BackWindow);
}

}  // namespace

// A menu opened by a release whose press the program never saw (pressed
// outside its windows) targets no item, rather than one of an earlier press.
void OpenContextMenu() {
  if (!contextMenuState.pressedSinceLastMenu) contextMenuState.MenuTargetIndex = -1;
  contextMenuState.pressedSinceLastMenu = false;
  Point cursor = CursorPosition();
  ShowContextMenu(cursor.x - 1, cursor.y - 1);
}

void OpenContextMenuAtEntry(int index) {
  contextMenuState.MenuTargetIndex = index;
  contextMenuState.pressedSinceLastMenu = false;
  const Rect plate = WindowRect(BackWindow);
  const BarItem* item = index >= 0 ? SelectItem(index) : nullptr;
  const int half = IconSize() / 2;
  if (item) {
    ShowContextMenu(plate.left + item->DrawX + half, plate.top + item->DrawY + half);
  } else {
    ShowContextMenu(plate.left + half, plate.top + half);
  }
}

namespace {

// Only an existing item is ever removed.
void RemoveTargetItem() {
  int target = contextMenuState.MenuTargetIndex;
  if (target < 0 || target >= ItemCount()) return;
  RemoveItem(target);
  KeepFocusOnAnEntry();
  LayoutBar();
  SaveItemsSoon();
}

// The window shows what the settings file holds, not what was changed in an
// earlier window and never applied. The file's values replace those in
// memory; a position or icon size that differs from the bar's (a read-only
// file keeps the ones applied before it) is put into effect at once, or the
// bar would paint, hit-test and take drops by cells it does not have.
void OpenSettings() {
  const int position = settingsState.settings.FensterPos, iconSize = IconSize();
  OpenConfigWindow();
  ShowHotkeyNote(keyboardState.hotkeyRefused);
  LoadSettings();
  if (settingsState.settings.FensterPos == position && IconSize() == iconSize) return;
  LayoutBar();
  RenderItemImages();
  loopState.RedrawFlag = 1;
}

}  // namespace

void HandleMenuCommand(int item) {
  switch (item) {
    case MenuRemoveItem: RemoveTargetItem(); break;
    case MenuSettings: OpenSettings(); break;
    case MenuQuit: loopState.QuitFlag = 1; break;
    default: break;
  }
}

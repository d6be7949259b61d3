/*
 * Keeps popup menus in the shared table under their numbers. Creating a menu under a number
 * destroys any older one kept there. Items carry their number as the command ID. TrackPopupMenuAt
 * shows the menu, then forgets the kept cursor so that the next read is fresh.
 */
#include <windows.h>

#include "platform/menu.h"
#include "platform/win32/program_text_wide.h"
#include "platform/win32/window_table.h"

namespace {

HMENU MenuHandle(int menu) {
  auto found = Gui().menus.find(menu);
  return found == Gui().menus.end() ? nullptr : found->second;
}

}  // namespace

bool CreatePopupMenuNumbered(int menu) {
  if (HMENU old = MenuHandle(menu)) DestroyMenu(old);
  Gui().menus.erase(menu);
  HMENU created = CreatePopupMenu();
  if (!created) return false;
  Gui().menus[menu] = created;
  return true;
}

bool MenuExists(int menu) { return MenuHandle(menu) != nullptr; }

void AppendMenuText(int menu, int item, const std::string& text) {
  AppendMenuW(MenuHandle(menu), MF_STRING, static_cast<UINT_PTR>(item), WideProgramText(text).c_str());
}

void AppendMenuSeparator(int menu) { AppendMenuW(MenuHandle(menu), MF_SEPARATOR, 0, nullptr); }

void TrackPopupMenuAt(int menu, int x, int y, int ownerWindow) {
  TrackPopupMenu(MenuHandle(menu), TPM_RIGHTBUTTON, x, y, 0, WindowHandle(ownerWindow), nullptr);
  ForgetPassCursor();
}

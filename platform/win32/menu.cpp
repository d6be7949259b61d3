#include <windows.h>

#include <map>

#include "platform/menu.h"
#include "platform/win32/window_table.h"

namespace {

struct MenuState {
  std::map<int, HMENU> menus;
};

MenuState menuState;

HMENU MenuHandle(int menu) {
  auto found = menuState.menus.find(menu);
  return found == menuState.menus.end() ? nullptr : found->second;
}

}  // namespace

bool CreatePopupMenuNumbered(int menu) {
  if (HMENU old = MenuHandle(menu)) DestroyMenu(old);
  menuState.menus.erase(menu);
  HMENU created = CreatePopupMenu();
  if (!created) return false;
  menuState.menus[menu] = created;
  return true;
}

bool MenuExists(int menu) { return MenuHandle(menu) != nullptr; }

void AppendMenuText(int menu, int item, const std::string& text) {
  AppendMenuA(MenuHandle(menu), MF_STRING, static_cast<UINT_PTR>(item), text.c_str());
}

void AppendMenuSeparator(int menu) { AppendMenuA(MenuHandle(menu), MF_SEPARATOR, 0, nullptr); }

void TrackPopupMenuAt(int menu, int x, int y, int ownerWindow) {
  TrackPopupMenu(MenuHandle(menu), TPM_RIGHTBUTTON, x, y, 0, WindowHandle(ownerWindow), nullptr);
}

/*
 * Holds popup menus as lists of entry texts by menu number. Showing a menu records the call and
 * the numbers of the program's open windows. When menuChoice is 0 or more, it then queues
 * EventMenu with that item to the owner window.
 */
#include "platform/menu.h"
#include "platform/sim/sim.h"

bool CreatePopupMenuNumbered(int menu) {
  Sim().menus[menu] = {};
  return true;
}

bool MenuExists(int menu) { return Sim().menus.contains(menu); }

void AppendMenuText(int menu, int item, const std::string& text) {
  Sim().menus[menu].push_back(std::to_string(item) + " " + text);
}

void AppendMenuSeparator(int menu) { Sim().menus[menu].push_back("-"); }

void TrackPopupMenuAt(int menu, int x, int y, int ownerWindow) {
  SimRecord("TrackPopupMenu " + std::to_string(menu) + " at " + std::to_string(x) + "," + std::to_string(y) +
            " owner " + std::to_string(ownerWindow));
  std::vector<int> open;
  for (const auto& [number, window] : Sim().windows) open.push_back(number);
  Sim().windowsUnderMenus.push_back(open);
  if (Sim().menuChoice >= 0) SimQueueCode(EventMenu, ownerWindow, Sim().menuChoice);
}

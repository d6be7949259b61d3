/*
 * Adds and removes the bar's entries through the item list's cursor, and fills in icons for
 * entries loaded without one. AddItem looks its icon up at once, while AddItemAwaitingIcon leaves
 * files without one. StartItemIconLookups then asks the shell for all of them together, and
 * FinishItemIconLookups stores the answers by the indices it kept. Folders take the shared folder
 * icon in both add paths, and removal never frees it.
 */
#include "bar/items.h"

#include "app/loop_state.h"
#include "bar/folder_icon.h"
#include "bar/geometry.h"
#include "bar/item_images.h"
#include "bar/item_list.h"
#include "bar/running_marks.h"
#include "platform/accessibility.h"
#include "platform/icon_lookups.h"
#include "platform/windows_values.h"

void AddItem(const std::string& path) {
  BarItem& item = InsertAfterCurrent();
  item.Path = path;
  item.ProgramName = ProgramNameFor(path);
  item.Icon = IsFolder(path) ? folderIconState.icon : IconFromFile(path);
  item.Image = ItemImage(item.Icon);
  loopState.RedrawFlag = 1;
  RaiseAccessibleEvent(IconWindow, AccessibleEventReorder, AccessibleSelf);
}

void RemoveItem(int index) {
  BarItem* item = SelectItem(index);
  if (!item) return;
  FreeImage(item->Image);
  // The shell's icon is the item's own; the folder icon is shared by all folders.
  if (item->Icon != folderIconState.icon) FreeIcon(item->Icon);
  DeleteCurrentItem();
  loopState.RedrawFlag = 1;
  RaiseAccessibleEvent(IconWindow, AccessibleEventReorder, AccessibleSelf);
}

ItemIconLookups itemIconLookups;

void ResetItemIconLookups() { itemIconLookups = ItemIconLookups{}; }

void AddItemAwaitingIcon(const std::string& path) {
  BarItem& item = InsertAfterCurrent();
  item.Path = path;
  item.ProgramName = ProgramNameFor(path);
  if (IsFolder(path)) {
    item.Icon = folderIconState.icon;
    item.Image = ItemImage(item.Icon);
  }
  loopState.RedrawFlag = 1;
}

void StartItemIconLookups() {
  std::vector<std::string> names;
  itemIconLookups.awaiting.clear();
  for (std::size_t index = 0; index < itemList.items.size(); ++index) {
    const BarItem& item = itemList.items[index];
    // An entry that already has an icon or an image, such as a folder, is skipped; awaiting keeps
    // the index of each entry asked about.
    if (item.Icon != NoIcon || item.Image != NoImage) continue;
    itemIconLookups.awaiting.push_back(index);
    names.push_back(NameForShell(item.Path));
  }
  if (!names.empty()) StartIconLookups(std::move(names), ShellIconEdge());
}

void FinishItemIconLookups() {
  if (itemIconLookups.awaiting.empty()) return;
  const std::vector<IconHandle> icons = FinishIconLookups();
  // Answers come in request order, so icons[i] belongs to the entry at awaiting[i]; the list must
  // not change between start and finish.
  for (std::size_t i = 0; i < icons.size(); ++i) {
    BarItem& item = itemList.items[itemIconLookups.awaiting[i]];
    item.Icon = icons[i];
    item.Image = ItemImage(item.Icon);
  }
  itemIconLookups.awaiting.clear();
}

#include "bar/items.h"

#include "app/loop_state.h"
#include "bar/folder_icon.h"
#include "bar/item_images.h"
#include "bar/item_list.h"

void AddItem(const std::string& path) {
  BarItem& item = InsertAfterCurrent();
  item.Path = path;
  item.Icon = IsFolder(path) ? folderIconState.icon : IconFromFile(path);
  item.Image = ItemImage(item.Icon);
  loopState.RedrawFlag = 1;
}

void RemoveItem(int index) {
  BarItem* item = SelectItem(index);
  if (!item) return;
  FreeImage(item->Image);
  // The shell's icon is the item's own; the folder icon is shared by all folders.
  if (item->Icon != folderIconState.icon) FreeIcon(item->Icon);
  DeleteCurrentItem();
  loopState.RedrawFlag = 1;
}

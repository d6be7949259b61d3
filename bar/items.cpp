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
  DeleteCurrentItem();
  loopState.RedrawFlag = 1;
}

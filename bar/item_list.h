// The bar's entries in bar order, with a cursor that the callers position
// before they insert, read or delete. An item's index is its grid cell and
// its key in the settings file.
#pragma once

#include <string>
#include <vector>

#include "platform/image.h"
#include "platform/shell.h"

struct BarItem {
  ImageHandle Image = NoImage;  // IconSize square, keyed out; owned by the item
  IconHandle Icon = NoIcon;     // kept to rebuild the image at another size
  std::string Path;  // exactly as added; what a click starts and the file stores
  // The file name of the program whose process marks the entry running: the
  // path's own, or a shortcut's target's as the link names it when added.
  std::string ProgramName;
  int DrawX = 0;     // the icon's top-left corner on IconCanvas at the last repaint
  int DrawY = 0;
};

struct ItemListState {
  std::vector<BarItem> items;
  int current = -1;
};

extern ItemListState itemList;
void ResetItemList();

void ResetCursor();
// The next item (the first one when there is no current item), which becomes
// current; nullptr at the end, leaving the cursor where it was.
BarItem* NextItem();
// The item at index, or nullptr (and no current item) outside the list.
BarItem* SelectItem(int index);
int CurrentIndex();
BarItem* CurrentItem();
int ItemCount();
// A new empty item after the current one, or at the front when there is none.
BarItem& InsertAfterCurrent();
// The item before the deleted one becomes current; the new first item when
// the first was deleted.
void DeleteCurrentItem();

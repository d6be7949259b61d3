/*
 * Keeps the entries in a vector with one shared cursor index, -1 meaning no current item, which
 * iteration, insertion and deletion all move.
 */
#include "bar/item_list.h"

ItemListState itemList;

void ResetItemList() { itemList = ItemListState{}; }

void ResetCursor() { itemList.current = -1; }

BarItem* NextItem() {
  // At the end the cursor stays, so a later CurrentItem still gives the last item.
  if (itemList.current + 1 >= ItemCount()) return nullptr;
  ++itemList.current;
  return CurrentItem();
}

BarItem* SelectItem(int index) {
  itemList.current = index >= 0 && index < ItemCount() ? index : -1;
  return CurrentItem();
}

int CurrentIndex() { return itemList.current; }

BarItem* CurrentItem() { return itemList.current < 0 ? nullptr : &itemList.items[static_cast<size_t>(itemList.current)]; }

int ItemCount() { return static_cast<int>(itemList.items.size()); }

BarItem& InsertAfterCurrent() {
  ++itemList.current;
  return *itemList.items.insert(itemList.items.begin() + itemList.current, BarItem{});
}

void DeleteCurrentItem() {
  if (itemList.current < 0) return;
  itemList.items.erase(itemList.items.begin() + itemList.current);
  // Deleting index 0 of three leaves index 0 current, which is now the former second item.
  if (itemList.current > 0) {
    --itemList.current;
  } else if (itemList.items.empty()) {
    itemList.current = -1;
  }
}

/*
 * Finds the item whose last drawn icon box holds the mouse.
 */
#include "bar/hit_test.h"

#include "bar/geometry.h"
#include "bar/item_list.h"
#include "bar/scale.h"
#include "platform/gui.h"

int HitTest() {
  int mouseX = WindowMouseX(BackWindow);
  int mouseY = WindowMouseY(BackWindow);
  int box = IconSize() + Scaled(CellMargin);
  ResetCursor();
  while (const BarItem* item = NextItem()) {
    // The bounds are strict, so a mouse on a box edge hits nothing; the box is the icon plus one
    // margin.
    if (item->DrawX < mouseX && mouseX < item->DrawX + box && item->DrawY < mouseY && mouseY < item->DrawY + box) {
      return CurrentIndex();
    }
  }
  return -1;
}

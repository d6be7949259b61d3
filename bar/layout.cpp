// A bar is a whole number of cells across and along, plus the grip strip in the
// free modes. It gets one more row (or column) for every whole work-area width
// (or height; the display's height for a free vertical bar) that its
// unlimited length covers, and its length is then cut to the work area. An
// edge bar stands at its edge of the work area of its display.
#include "bar/layout.h"

#include "bar/geometry.h"
#include "bar/item_list.h"
#include "bar/scale.h"
#include "platform/gui.h"
#include "platform/region.h"
#include "settings/settings.h"

namespace {

// How many whole extents the length covers; a desktop reported as 0 pixels
// counts as covering nothing.
int WholeExtents(int length, int extent) { return extent > 0 ? length / extent : 0; }

void LayoutAlongWidth(const LayoutInput& in, BarLayout& layout) {
  const int grip = in.positionMode == FreeHorizontal ? ScaleLength(GripStrip, in.dpi) : 0;
  const int usableWidth = in.workArea.Width();
  int length = in.itemCount * in.cellSize + grip;
  layout.height = (WholeExtents(length, usableWidth) + 1) * in.cellSize;
  layout.width = usableWidth > 0 && length > usableWidth ? usableWidth - 1 : length;
  layout.x = in.workArea.left + usableWidth / 2 - layout.width / 2;
  layout.y = in.positionMode == Top ? in.workArea.top : in.workArea.bottom - layout.height;
  layout.keepPlace = in.positionMode == FreeHorizontal;
}

void LayoutAlongHeight(const LayoutInput& in, BarLayout& layout) {
  const int usableHeight = in.workArea.Height();
  bool free = in.positionMode == FreeVertical;
  int length = in.itemCount * in.cellSize + (free ? ScaleLength(GripStrip, in.dpi) : 0);
  layout.width = (WholeExtents(length, free ? in.display.Height() : usableHeight) + 1) * in.cellSize;
  layout.height = usableHeight > 0 && length > usableHeight ? usableHeight : length;
  layout.x = in.positionMode == Left ? in.workArea.left : in.workArea.right - layout.width;
  layout.y = in.workArea.top + usableHeight / 2 - layout.height / 2;
  layout.keepPlace = free;
}

void PlaceWindow(int window, const BarLayout& layout) {
  if (layout.keepPlace) {
    SetWindowSize(window, layout.width, layout.height);
  } else {
    SetWindowBounds(window, layout.x, layout.y, layout.width, layout.height);
  }
  SetWindowRegion(window, BarRegion(layout.width, layout.height));
}

}  // namespace

Region BarRegion(int width, int height) {
  return RoundRectangleRegion(0, 0, width, height, Scaled(CornerEllipse), Scaled(CornerEllipse));
}

BarLayout ComputeBarLayout(const LayoutInput& input) {
  BarLayout layout;
  switch (input.positionMode) {
    case Top:
    case Bottom:
    case FreeHorizontal: LayoutAlongWidth(input, layout); break;
    case Left:
    case Right:
    case FreeVertical: LayoutAlongHeight(input, layout); break;
    default: break;
  }
  if (layout.width == 0) layout.width = input.cellSize;
  if (layout.height == 0) layout.height = input.cellSize;
  return layout;
}

void LayoutBar() {
  LayoutInput input;
  input.positionMode = settingsState.settings.FensterPos;
  input.itemCount = ItemCount();
  input.cellSize = CellSize();
  input.display = barState.display;
  input.workArea = barState.workArea;
  input.dpi = DisplayDpi();
  BarLayout layout = ComputeBarLayout(input);
  PlaceWindow(BackWindow, layout);
  PlaceWindow(IconWindow, layout);
  SetGadgetBounds(IconCanvas, 0, 0, layout.width, layout.height);
}

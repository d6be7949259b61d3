// The bar's size and place for its position mode, the number of entries and
// the desktop.
#pragma once

#include "platform/gui.h"
#include "platform/region.h"

struct BarLayout {
  int x = 0, y = 0, width = 0, height = 0;
  bool keepPlace = false;  // the free modes keep the place the user dragged to
};

struct LayoutInput {
  int positionMode = 0;
  int itemCount = 0;
  int cellSize = 0;
  Rect display;   // the display the bar stands on
  Rect workArea;  // that display's work area, where an edge bar goes
  int dpi = 96;  // scales the grip strip; cellSize comes scaled
};

BarLayout ComputeBarLayout(const LayoutInput& input);

// The rounded outline of both bar windows at a size.
Region BarRegion(int width, int height);

// Places and sizes both bar windows, their regions and IconCanvas, in the
// work area last measured.
void LayoutBar();

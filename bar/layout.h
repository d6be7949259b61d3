// The bar's size and place for its position mode, the number of entries and
// the desktop.
#pragma once

#include "platform/region.h"

struct BarLayout {
  int x = 0, y = 0, width = 0, height = 0;
  bool keepPlace = false;  // the free modes keep the place the user dragged to
};

struct LayoutInput {
  int positionMode = 0;
  int itemCount = 0;
  int cellSize = 0;
  int desktopWidth = 0;
  int desktopHeight = 0;
  int workAreaBottomGap = 0;
  int dpi = 96;  // scales the grip strip; cellSize comes scaled
};

BarLayout ComputeBarLayout(const LayoutInput& input);

// The rounded outline of both bar windows at a size.
Region BarRegion(int width, int height);

// Measures the gap below the work area (a taskbar at the bottom); once, at start-up.
void MeasureWorkAreaBottomGap();

// Places and sizes both bar windows, their regions and IconCanvas.
void LayoutBar();

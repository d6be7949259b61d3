// The bar's size and place for its position mode, the number of entries and
// the desktop.
#pragma once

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
};

BarLayout ComputeBarLayout(const LayoutInput& input);

// Measures the gap below the work area (a taskbar at the bottom); once, at start-up.
void MeasureWorkAreaBottomGap();

// Places and sizes both bar windows, their regions and IconCanvas.
void LayoutBar();

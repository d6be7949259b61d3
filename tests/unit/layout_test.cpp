#include <gtest/gtest.h>

#include <string>

#include "bar/geometry.h"
#include "bar/layout.h"

namespace {

struct LayoutCase {
  std::string name;
  int mode;
  int items;
  int cell;
  int desktopWidth, desktopHeight, gap;
  int x, y, width, height;
  bool keepPlace;
};

// The desktop of these cases is 1920 x 1080 with a 40-pixel taskbar.
const LayoutCase layoutCases[] = {
    {"top, 10 items", Top, 10, 42, 1920, 1080, 40, 750, 0, 420, 42, false},
    {"bottom, 10 items", Bottom, 10, 42, 1920, 1080, 40, 750, 998, 420, 42, false},
    {"left, 10 items", Left, 10, 42, 1920, 1080, 40, 0, 310, 42, 420, false},
    {"right, 10 items", Right, 10, 42, 1920, 1080, 40, 1878, 310, 42, 420, false},
    {"top, 45 items fill one row", Top, 45, 42, 1920, 1080, 40, 15, 0, 1890, 42, false},
    {"top, 46 items need two rows", Top, 46, 42, 1920, 1080, 40, 1, 0, 1919, 84, false},
    {"top, empty bar starts mid-screen", Top, 0, 42, 1920, 1080, 40, 960, 0, 42, 42, false},
    {"bottom, empty bar", Bottom, 0, 42, 1920, 1080, 40, 960, 998, 42, 42, false},
    {"left, empty bar", Left, 0, 42, 1920, 1080, 40, 0, 520, 42, 42, false},
    {"right, empty bar", Right, 0, 42, 1920, 1080, 40, 1878, 520, 42, 42, false},
    {"left, 25 items need two columns", Left, 25, 42, 1920, 1080, 40, 0, 0, 84, 1040, false},
    {"free vertical divides by the full height", FreeVertical, 25, 42, 1920, 1080, 40, 0, 0, 42, 1040, true},
    {"free horizontal, 10 items", FreeHorizontal, 10, 42, 1920, 1080, 40, 0, 0, 435, 42, true},
    {"free horizontal, empty bar is the grip", FreeHorizontal, 0, 42, 1920, 1080, 40, 0, 0, 15, 42, true},
    {"no such mode", 6, 10, 42, 1920, 1080, 40, 0, 0, 42, 42, false},
    {"negative mode", -1, 3, 42, 1920, 1080, 40, 0, 0, 42, 42, false},
    {"icon size 0 scales the cell to 10", Top, 10, 10, 1920, 1080, 40, 910, 0, 100, 10, false},
    {"icon size 16, 3 items", Right, 3, 26, 1920, 1080, 0, 1894, 501, 26, 78, false},
    {"desktop of width 0", Top, 3, 42, 0, 0, 0, -63, 0, 126, 42, false},
    {"desktop of height 0", Left, 3, 42, 0, 0, 0, 0, -63, 42, 126, false},
    {"free vertical on a desktop of height 0", FreeVertical, 3, 42, 0, 0, 0, 0, -70, 42, 141, true},
};

TEST(LayoutBarTest, SizeAndPlaceForEachMode) {
  for (const LayoutCase& c : layoutCases) {
    LayoutInput input{c.mode, c.items, c.cell, c.desktopWidth, c.desktopHeight, c.gap};
    BarLayout layout = ComputeBarLayout(input);
    EXPECT_EQ(layout.width, c.width) << c.name;
    EXPECT_EQ(layout.height, c.height) << c.name;
    if (!c.keepPlace) {
      EXPECT_EQ(layout.x, c.x) << c.name;
      EXPECT_EQ(layout.y, c.y) << c.name;
    }
    EXPECT_EQ(layout.keepPlace, c.keepPlace) << c.name;
  }
}

}  // namespace

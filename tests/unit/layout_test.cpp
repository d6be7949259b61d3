/*
 * Checks the bar's size and place from ComputeBarLayout, and the cell size from CellSizeAt,
 * against tables of expected numbers. Each row becomes a LayoutInput of mode, item count, cell,
 * display rectangle, work area and DPI, and ExpectLayout compares the result. One table covers a
 * single 1920 x 1080 display at 96 DPI across modes, counts and odd inputs. A second table covers
 * the same display at 120, 144 and 192 DPI, and a third covers a second display whose taskbar
 * takes different sides.
 */
#include <gtest/gtest.h>

#include <string>

#include "bar/geometry.h"
#include "bar/layout.h"

namespace {

struct LayoutCase {
  std::string name;
  // Taken as a plain int, so rows can also pass 6 and -1; both expect a 42 x 42 bar at the origin.
  int mode;
  int items;
  // Passed through unchanged as the cell in pixels. The "icon size 0" row passes 10, the value
  // CellSizeAt gives for icon size 0 at 96 DPI.
  int cell;
  int desktopWidth, desktopHeight, gap;
  int x, y, width, height;
  // True only in the free rows; there x and y go unchecked.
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

// A display at the origin, with a taskbar of `gap` pixels at its bottom.
LayoutInput OnDesktop(int mode, int items, int cell, int width, int height, int gap, int dpi = 96) {
  // Rect holds left, top, right and bottom, as secondDisplay shows. For example, height 1080 with
  // gap 40 gives a work area ending at y = 1040.
  return {mode, items, cell, Rect{0, 0, width, height}, Rect{0, 0, width, height - gap}, dpi};
}

// The size, and the place unless the layout keeps the bar's place.
template <typename Case>
void ExpectLayout(const BarLayout& layout, const Case& c) {
  // Worked row "top, 10 items": the width is 10 * 42 = 420 and x = (1920 - 420) / 2 = 750. An
  // empty bar instead puts x at 1920 / 2 = 960.
  EXPECT_EQ(layout.width, c.width) << c.name;
  EXPECT_EQ(layout.height, c.height) << c.name;
  // A free bar keeps wherever it was placed, so the computed x and y carry no expectation.
  if (!c.keepPlace) {
    EXPECT_EQ(layout.x, c.x) << c.name;
    EXPECT_EQ(layout.y, c.y) << c.name;
  }
  // Checked on every row, even where the place is skipped.
  EXPECT_EQ(layout.keepPlace, c.keepPlace) << c.name;
}

TEST(LayoutBarTest, SizeAndPlaceForEachMode) {
  for (const LayoutCase& c : layoutCases) {
    // OnDesktop's DPI defaults to 96 here, and the bottom row's y comes from the work area: 1040 -
    // 42 = 998.
    ExpectLayout(ComputeBarLayout(OnDesktop(c.mode, c.items, c.cell, c.desktopWidth, c.desktopHeight, c.gap)), c);
  }
}

TEST(LayoutBarTest, CellOfEachIconSizeAtEachScale) {
  struct Case {
    int iconSize;
    int at96, at120, at144, at192;
  };
  // The scaled icon plus the scaled gap of 10: 12.5 rounds to 13 at 120 DPI.
  for (Case c : {Case{32, 42, 53, 63, 84}, Case{24, 34, 43, 51, 68}, Case{16, 26, 33, 39, 52}, Case{0, 10, 13, 15, 20}}) {
    // The icon scaled by DPI / 96, plus the gap of 10 scaled the same way. For example, icon 24 at
    // 144 gives 36 + 15 = 51.
    EXPECT_EQ(CellSizeAt(c.iconSize, 96), c.at96) << c.iconSize;
    EXPECT_EQ(CellSizeAt(c.iconSize, 120), c.at120) << c.iconSize;
    EXPECT_EQ(CellSizeAt(c.iconSize, 144), c.at144) << c.iconSize;
    EXPECT_EQ(CellSizeAt(c.iconSize, 192), c.at192) << c.iconSize;
  }
}

struct ScaledLayoutCase {
  std::string name;
  int dpi;
  int mode;
  int items;
  // Filled in by hand from the CellSizeAt table above, because this test never calls CellSizeAt.
  int cell;  // as CellSizeAt gives it
  int x, y, width, height;
  bool keepPlace;
};

// 1920 x 1080 with a 40-pixel taskbar, as above. The grip strip is 19 pixels
// at 120 DPI, 23 at 144 and 30 at 192.
const ScaledLayoutCase scaledLayoutCases[] = {
    {"120: top, empty bar starts mid-screen", 120, Top, 0, 53, 960, 0, 53, 53, false},
    {"120: top, 2 items", 120, Top, 2, 53, 907, 0, 106, 53, false},
    {"120: bottom, 10 items", 120, Bottom, 10, 53, 695, 987, 530, 53, false},
    {"120: icon size 24, top, 3 items", 120, Top, 3, 43, 896, 0, 129, 43, false},
    {"120: free horizontal, 10 items", 120, FreeHorizontal, 10, 53, 0, 0, 549, 53, true},
    {"120: left, 19 items fit one column", 120, Left, 19, 53, 0, 17, 53, 1007, false},
    {"120: left, 20 items need two columns", 120, Left, 20, 53, 0, 0, 106, 1040, false},
    {"144: top, empty bar", 144, Top, 0, 63, 960, 0, 63, 63, false},
    {"144: top, 2 items", 144, Top, 2, 63, 897, 0, 126, 63, false},
    {"144: top, 30 items fill one row", 144, Top, 30, 63, 15, 0, 1890, 63, false},
    {"144: top, 31 items need two rows", 144, Top, 31, 63, 1, 0, 1919, 126, false},
    {"144: right, 10 items", 144, Right, 10, 63, 1857, 205, 63, 630, false},
    {"144: icon size 16, right, 3 items", 144, Right, 3, 39, 1881, 462, 39, 117, false},
    {"144: free vertical, 10 items", 144, FreeVertical, 10, 63, 0, 0, 63, 653, true},
    {"144: free horizontal, empty bar is the grip", 144, FreeHorizontal, 0, 63, 0, 0, 23, 63, true},
    {"192: top, empty bar", 192, Top, 0, 84, 960, 0, 84, 84, false},
    {"192: top, 2 items", 192, Top, 2, 84, 876, 0, 168, 84, false},
    {"192: left, 12 items", 192, Left, 12, 84, 0, 16, 84, 1008, false},
    {"192: left, 13 items need two columns", 192, Left, 13, 84, 0, 0, 168, 1040, false},
    {"192: free vertical, 12 items fit the full height", 192, FreeVertical, 12, 84, 0, 0, 84, 1038, true},
    {"192: free vertical, 13 items", 192, FreeVertical, 13, 84, 0, 0, 168, 1040, true},
    {"192: free horizontal, 10 items", 192, FreeHorizontal, 10, 84, 0, 0, 870, 84, true},
};

TEST(LayoutBarTest, SizeAndPlaceAtEachScale) {
  for (const ScaledLayoutCase& c : scaledLayoutCases) {
    // Same display and taskbar for every row; only the DPI and the row's cell change. For example,
    // "120: top, 2 items" has width 106 and x = (1920 - 106) / 2 = 907.
    ExpectLayout(ComputeBarLayout(OnDesktop(c.mode, c.items, c.cell, 1920, 1080, 40, c.dpi)), c);
  }
}

struct DisplayLayoutCase {
  std::string name;
  // The display itself is fixed to secondDisplay; only the work area varies between rows.
  Rect workArea;
  int mode;
  int items;
  int x, y, width, height;
  bool keepPlace;
};

// A second display of 1280 x 1024 right of a 1920-pixel one, at (1920, 0);
// cells of 42. An edge bar stands at its edge of that display's work area,
// whichever side the taskbar takes; a free bar wraps by that work area.
const Rect secondDisplay{1920, 0, 3200, 1024};
// Worked row "top": x = 1920 + (1280 - 420) / 2 = 2350. "bottom" puts y at 984 - 42 = 942.
const Rect bottomTaskbar{1920, 0, 3200, 984};  // 40 pixels at the bottom
// With this work area, "top" centres within 1980 to 3200: x = 1980 + (1220 - 420) / 2 = 2380.
const Rect leftTaskbar{1980, 0, 3200, 1024};   // 60 pixels at the left
// "top" starts at y = 30, below this taskbar, rather than at the display's top.
const Rect topTaskbar{1920, 30, 3200, 1024};   // 30 pixels at the top
const DisplayLayoutCase displayLayoutCases[] = {
    {"top", bottomTaskbar, Top, 10, 2350, 0, 420, 42, false},
    {"bottom", bottomTaskbar, Bottom, 10, 2350, 942, 420, 42, false},
    {"left", bottomTaskbar, Left, 10, 1920, 282, 42, 420, false},
    {"right", bottomTaskbar, Right, 10, 3158, 282, 42, 420, false},
    {"top, below a taskbar at the top", topTaskbar, Top, 10, 2350, 30, 420, 42, false},
    {"left, beside a taskbar at the left", leftTaskbar, Left, 10, 1980, 302, 42, 420, false},
    {"top, centred beside a taskbar at the left", leftTaskbar, Top, 10, 2380, 0, 420, 42, false},
    {"top, 30 items wrap by the work area's width", bottomTaskbar, Top, 31, 1921, 0, 1279, 84, false},
    {"right, 24 items wrap by the work area's height", bottomTaskbar, Right, 24, 3116, 0, 84, 984, false},
    {"free horizontal wraps by the work area's width", bottomTaskbar, FreeHorizontal, 31, 0, 0, 1279, 84, true},
    {"free vertical, cut to the work area", bottomTaskbar, FreeVertical, 24, 0, 0, 42, 984, true},
};

TEST(LayoutBarTest, EachEdgeOfASecondDisplaysWorkArea) {
  for (const DisplayLayoutCase& c : displayLayoutCases) {
    // Cell 42 at 96 DPI for every row.
    ExpectLayout(ComputeBarLayout({c.mode, c.items, 42, secondDisplay, c.workArea, 96}), c);
  }
}

}  // namespace

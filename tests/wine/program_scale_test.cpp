// The real program on a display at 150 % (144 DPI): the bar takes the scale
// that the system reports and lays itself out in scaled cells.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>

#include "program_support.h"

namespace {

TEST(ProgramScaleTest, TopBarAt144DpiIsLaidOutInCellsOf63) {
  struct Case {
    const char* name;
    std::string settings;
    RECT expected;
  };
  // 1920 x 1080, no taskbar. 32-pixel icons are 48 at 144 DPI, a cell 63.
  const Case cases[] = {
      {"empty: one cell from the middle of the screen", "FensterPos = 0\r\n", {960, 0, 1023, 63}},
      {"two entries", "FensterPos = 0\r\n[Items]\r\n0 = C:\\windows\\notepad.exe\r\n1 = C:\\windows\r\n",
       {897, 0, 1023, 63}},
      {"free horizontal, two entries after a grip of 23", "FensterPos = 5\r\nX = 300\r\nY = 200\r\n[Items]\r\n"
       "0 = C:\\windows\\notepad.exe\r\n1 = C:\\windows\r\n", {300, 200, 449, 263}},
  };
  DisplayDpiSetting scale(144);
  ASSERT_TRUE(scale.Set());
  int number = 0;
  for (const Case& c : cases) {
    BarProcess bar("scale-144-" + std::to_string(number++), &c.settings);
    ASSERT_TRUE(bar.Start()) << c.name;
    EXPECT_TRUE(bar.WaitForPlace(c.expected)) << c.name;
    RECT rect{};
    GetWindowRect(bar.Plate(), &rect);
    EXPECT_TRUE(EqualRect(&rect, &c.expected))
        << c.name << ": " << rect.left << "," << rect.top << " " << rect.right << "," << rect.bottom;
  }
}

// The box around the pixels of a cell that differ from the plate.
RECT PictureBounds(const Screenshot& shot, const RECT& area, std::uint32_t plate) {
  RECT bounds{area.right, area.bottom, area.left, area.top};
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (shot.Colour(x, y) == plate) continue;
      bounds = {std::min<LONG>(bounds.left, x), std::min<LONG>(bounds.top, y), std::max<LONG>(bounds.right, x + 1),
                std::max<LONG>(bounds.bottom, y + 1)};
    }
  }
  return bounds;
}

TEST(ProgramScaleTest, IconsAt144DpiAre48PixelsInTheirCells) {
  constexpr std::uint32_t plate = 0x3366CC;
  const std::string settings = "HintergrundFarbe = " + std::to_string(plate) +
                               "\r\nRahmen = 0\r\n[Items]\r\n0 = C:\\windows\\notepad.exe\r\n1 = C:\\windows\r\n";
  ASSERT_TRUE(RunOnDisplay("xdotool mousemove 100 600"));
  DisplayDpiSetting scale(144);
  ASSERT_TRUE(scale.Set());
  BarProcess bar("scale-144-icons", &settings);
  ASSERT_TRUE(bar.Start());
  ASSERT_TRUE(bar.WaitForPlace({897, 0, 1023, 63}));
  // Icon i may cover x = 905 + 63 i to 952 + 63 i and y = 8 to 55; the rest
  // of its cell, away from the bar's rounded corners, shows the plate.
  auto area = [](int i) { return RECT{LONG(897 + 63 * i + 5), 6, LONG(897 + 63 * i + 59), 57}; };
  auto within = [](const RECT& picture, int i) {
    return picture.left >= 905 + 63 * i && picture.right <= 953 + 63 * i && picture.top >= 8 && picture.bottom <= 56;
  };
  Screenshot shot;
  RECT pictures[2]{};
  // A picture more than 32 pixels wide or high cannot come from a 32-pixel image.
  auto large = [&](int i) {
    pictures[i] = PictureBounds(shot, area(i), plate);
    return std::max(pictures[i].right - pictures[i].left, pictures[i].bottom - pictures[i].top) > 32;
  };
  EXPECT_TRUE(WaitUntil([&] { return TakeScreenshot(shot) && large(0) && large(1); }, 10000));
  for (int i = 0; i < 2; ++i) {
    const RECT& p = pictures[i];
    EXPECT_TRUE(within(p, i)) << "icon " << i << ": " << p.left << "," << p.top << " " << p.right << "," << p.bottom;
    EXPECT_GT(std::max(p.right - p.left, p.bottom - p.top), 32) << "icon " << i;
  }
  PostMessageA(bar.Plate(), WM_CLOSE, 0, 0);
  EXPECT_EQ(bar.WaitForExit(), 0u);
}

}  // namespace

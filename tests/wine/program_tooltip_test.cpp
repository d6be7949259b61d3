// The name balloon and auto-hide on the real program under Wine, driven by
// the real mouse.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "program_support.h"

namespace {

// Two entries on a top bar: 84 pixels at (918, 0). The first icon covers
// x = 923 to 954, y = 5 to 36; x = 960 lies in the gap after it.
const std::string TwoEntries = "[Items]\r\n0 = C:\\windows\\notepad.exe\r\n1 = C:\\windows\r\n";

bool MoveMouse(int x, int y) { return RunOnDisplay("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y)); }

// The text's width in Tahoma at 10 points on a display of this DPI, as the
// program measures it.
int TahomaWidth(const std::string& text, int dpi = 96) {
  HDC screen = GetDC(nullptr);
  HFONT font = CreateFontA(-MulDiv(10, dpi, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                           DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                           "Tahoma");
  HGDIOBJ previous = SelectObject(screen, font);
  SIZE size{};
  GetTextExtentPoint32A(screen, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(screen, previous);
  DeleteObject(font);
  ReleaseDC(nullptr, screen);
  return size.cx;
}

bool ContainsColourIn(const Screenshot& shot, const RECT& area, std::uint32_t colour) {
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (shot.Colour(x, y) == colour) return true;
    }
  }
  return false;
}

// More than a few pixels of the first icon's square differ from the plate.
bool IconPainted(const Screenshot& shot, int left = 923, int top = 5, int size = 32) {
  int unlike = 0;
  for (int y = top; y < top + size; ++y) {
    for (int x = left; x < left + size; ++x) unlike += shot.Colour(x, y) != 0xCDCDCD;
  }
  return unlike > 100;
}

TEST(ProgramTooltipTest, BalloonStandsBelowTheIconAndGoesInTheGap) {
  ASSERT_TRUE(MoveMouse(100, 600));
  BarProcess bar("balloon", &TwoEntries);
  ASSERT_TRUE(bar.Start());
  // The balloon takes the icon's place from the last repaint: wait for the
  // first one, which shows the icon on the grey plate.
  Screenshot shot;
  ASSERT_TRUE(WaitUntil([&] { return TakeScreenshot(shot) && IconPainted(shot); }, 10000));
  ASSERT_TRUE(MoveMouse(938, 20));
  HWND balloon = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (balloon = Balloon(bar.Plate())) != nullptr; }, 10000));

  // "notepad": the box is the text's width plus 8, the arrow's tip over the
  // icon's middle (x = 939) and the box below it.
  const int w = TahomaWidth("notepad") + 8;
  const RECT expected{939 - w / 2, 37, 939 - w / 2 + w + 20, 37 + 50};
  RECT rect{};
  GetWindowRect(balloon, &rect);
  EXPECT_TRUE(EqualRect(&rect, &expected)) << rect.left << "," << rect.top << " " << rect.right << "," << rect.bottom
                                           << " for a box " << w << " wide";
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(GetWindowRgn(balloon, region), ERROR);
  EXPECT_TRUE(PtInRegion(region, w / 2, 5)) << "the arrow";
  EXPECT_FALSE(PtInRegion(region, 2, 5)) << "beside the arrow";
  EXPECT_TRUE(PtInRegion(region, w / 2, 32)) << "the box";
  EXPECT_FALSE(PtInRegion(region, w + 10, 32)) << "right of the box";
  DeleteObject(region);

  // The box is dark with light text, starting 4 pixels from its left edge.
  const RECT text{rect.left + 4, rect.top + 20 + 3, rect.left + w - 4, rect.top + 20 + 22};
  EXPECT_TRUE(WaitUntil([&] {
    return TakeScreenshot(shot) && shot.Colour(rect.left + 2, rect.top + 32) == 0x202020 &&
           ContainsColourIn(shot, text, 0xF9F9F9);
  }, 10000)) << std::hex << shot.Colour(rect.left + 2, rect.top + 32);

  ASSERT_TRUE(MoveMouse(960, 20));
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(balloon); }, 10000));
  PostMessageA(bar.Plate(), WM_CLOSE, 0, 0);
  EXPECT_EQ(bar.WaitForExit(), 0u);
}

// At 144 DPI the bar is 126 x 63 at (897, 0): the first icon covers x = 905
// to 952 and y = 8 to 55, its hit box ends at x = 960, the second's begins at
// x = 969.
TEST(ProgramTooltipTest, BalloonAt144DpiHasItsScaledSize) {
  ASSERT_TRUE(MoveMouse(100, 600));
  DisplayDpiSetting scale(144);
  ASSERT_TRUE(scale.Set());
  BarProcess bar("balloon-144", &TwoEntries);
  ASSERT_TRUE(bar.Start());
  Screenshot shot;
  ASSERT_TRUE(WaitUntil([&] { return TakeScreenshot(shot) && IconPainted(shot, 905, 8, 48); }, 10000));
  ASSERT_TRUE(MoveMouse(929, 30));
  HWND balloon = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (balloon = Balloon(bar.Plate())) != nullptr; }, 10000));

  // The box is the text's width in the 144-DPI font plus 12 (8 scaled), the
  // window 30 wider (20 scaled) and 75 high (50 scaled), below the icon's
  // bottom at y = 56 with the tip over its middle at x = 929.
  const int w = TahomaWidth("notepad", 144) + 12;
  const RECT expected{929 - w / 2, 56, 929 - w / 2 + w + 30, 56 + 75};
  RECT rect{};
  GetWindowRect(balloon, &rect);
  EXPECT_TRUE(EqualRect(&rect, &expected)) << rect.left << "," << rect.top << " " << rect.right << "," << rect.bottom
                                           << " for a box " << w << " wide";
  // The arrow is 30 high (20 scaled) and the box 38 (25 scaled) below it.
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(GetWindowRgn(balloon, region), ERROR);
  EXPECT_TRUE(PtInRegion(region, w / 2, 8)) << "the arrow";
  EXPECT_FALSE(PtInRegion(region, 3, 8)) << "beside the arrow";
  EXPECT_TRUE(PtInRegion(region, w / 2, 30 + 36)) << "the box's last rows";
  EXPECT_FALSE(PtInRegion(region, w / 2, 30 + 39)) << "below the box";
  DeleteObject(region);

  ASSERT_TRUE(MoveMouse(965, 30));
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(balloon); }, 10000)) << "in the gap between the hit boxes";
  PostMessageA(bar.Plate(), WM_CLOSE, 0, 0);
  EXPECT_EQ(bar.WaitForExit(), 0u);
}

TEST(ProgramTooltipTest, AutoHiddenBarHidesWithoutTheMouseAndReturnsUnderIt) {
  ASSERT_TRUE(MoveMouse(100, 600));
  const std::string settings = "AutomAusblenden = 1\r\n" + TwoEntries;
  BarProcess bar("auto-hide", &settings);
  ASSERT_TRUE(bar.Start(BarProcess::Until::WindowsExist));
  auto barVisible = [&](bool visible) {
    return WaitUntil([&] {
      return (IsWindowVisible(bar.Plate()) != FALSE) == visible && (IsWindowVisible(bar.Layer()) != FALSE) == visible;
    }, 10000);
  };
  EXPECT_TRUE(barVisible(false)) << "the mouse is not over the bar";
  // The hidden bar keeps its place: the mouse over its corner brings it back.
  ASSERT_TRUE(MoveMouse(918, 0));
  EXPECT_TRUE(barVisible(true)) << "the mouse is over the bar's place";
  ASSERT_TRUE(MoveMouse(960, 300));
  EXPECT_TRUE(barVisible(false)) << "the mouse left again";
  PostMessageA(bar.Plate(), WM_CLOSE, 0, 0);
  EXPECT_EQ(bar.WaitForExit(), 0u);
}

}  // namespace

namespace {

// The pointer goes from the first icon straight onto the second, with no
// pass in the gap: the balloon moves under the second icon (its middle at
// x = 981) and names it. It never takes the activation.
TEST(ProgramTooltipTest, BalloonMovesStraightToTheNextIcon) {
  ASSERT_TRUE(MoveMouse(100, 600));
  BarProcess bar("balloon-straight", &TwoEntries);
  ASSERT_TRUE(bar.Start());
  Screenshot shot;
  ASSERT_TRUE(WaitUntil([&] { return TakeScreenshot(shot) && IconPainted(shot); }, 10000));
  ASSERT_TRUE(MoveMouse(938, 20));
  HWND balloon = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (balloon = Balloon(bar.Plate())) != nullptr; }, 10000));
  ASSERT_TRUE(MoveMouse(980, 20));
  const int w = TahomaWidth("windows") + 8;
  RECT rect{};
  EXPECT_TRUE(WaitUntil([&] {
    balloon = Balloon(bar.Plate());
    return balloon && GetWindowRect(balloon, &rect) && rect.left == 981 - w / 2;
  })) << rect.left << " for a box " << w << " wide";
  EXPECT_NE(GetForegroundWindow(), balloon);
}

}  // namespace

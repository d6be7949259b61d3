// The real program on a display at 150 % (144 DPI): the bar takes the scale
// that the system reports and lays itself out in scaled cells.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>

#include "program_support.h"
#include "wine_support.h"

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

// The marker program's icon holds a 32-pixel image of one colour and a
// 48-pixel image of another, so the colour on the bar tells which image the
// shell's icon came from. The bar asks the shell about the file itself, so
// Windows shows these colours too; Wine would show them even by name alone,
// so what the bar asks is checked by
// PlatformShellTest.ShellIsAskedAboutTheFileItselfWhereItExists.
constexpr std::uint32_t Marker32Colour = 0x60A020, Marker48Colour = 0x2040C0;

TEST(ProgramScaleTest, IconsAt144DpiAre48PixelsInTheirCells) {
  constexpr std::uint32_t plate = 0x3366CC;
  const std::string settings = "HintergrundFarbe = " + std::to_string(plate) + "\r\nRahmen = 0\r\n[Items]\r\n0 = " +
                               WindowsPath(VORLIX_MARKER_PROGRAM) + "\r\n1 = C:\\windows\r\n";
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
  // A window just shown may stand unpainted for a moment, black on the
  // screen, and the plate may be painted after the icons: wait for the whole
  // picture, each icon drawn in its cell on the plate.
  auto drawn = [&] { return shot.Colour(905 + 24, 8 + 24) == Marker48Colour; };
  EXPECT_TRUE(WaitUntil([&] {
    return TakeScreenshot(shot) && drawn() && large(0) && large(1) && within(pictures[0], 0) && within(pictures[1], 1);
  }, 10000));
  for (int i = 0; i < 2; ++i) {
    const RECT& p = pictures[i];
    EXPECT_TRUE(within(p, i)) << "icon " << i << ": " << p.left << "," << p.top << " " << p.right << "," << p.bottom;
    EXPECT_GT(std::max(p.right - p.left, p.bottom - p.top), 32) << "icon " << i;
  }
  EXPECT_EQ(shot.Colour(905 + 24, 8 + 24), Marker48Colour) << "drawn from the icon's 48-pixel image";
  PostMessageA(bar.Plate(), WM_CLOSE, 0, 0);
  EXPECT_EQ(bar.WaitForExit(), 0u);
}

// The system reports a new DPI to the bar while it runs, as when the scaling
// of its display changes: the bar is laid out again at its edge, and its
// images are drawn from the shell's icons of the new size.
TEST(ProgramScaleTest, ChangedScaleLaysTheBarOutAgainWithSharpIcons) {
  const std::string settings = "HintergrundFarbe = 3368652\r\nRahmen = 0\r\n[Items]\r\n0 = " +
                               WindowsPath(VORLIX_MARKER_PROGRAM) + "\r\n1 = C:\\windows\r\n";
  ASSERT_TRUE(RunOnDisplay("xdotool mousemove 100 600"));
  BarProcess bar("scale-change", &settings);
  ASSERT_TRUE(bar.Start());
  struct Step {
    int dpi;
    RECT plate;
    int iconMiddle;  // of the first icon, on the screen
    std::uint32_t colour;
  };
  const Step steps[] = {
      {96, {918, 0, 1002, 42}, 918 + 5 + 16, Marker32Colour},
      {144, {897, 0, 1023, 63}, 897 + 8 + 24, Marker48Colour},
      {96, {918, 0, 1002, 42}, 918 + 5 + 16, Marker32Colour},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::to_string(step.dpi) + " DPI");
    ASSERT_TRUE(PostMessageA(bar.Plate(), WM_DPICHANGED, MAKEWPARAM(step.dpi, step.dpi), 0));
    EXPECT_TRUE(bar.WaitForPlace(step.plate));
    Screenshot shot;
    const int middleY = step.plate.bottom / 2;
    EXPECT_TRUE(WaitUntil([&] {
      return TakeScreenshot(shot) && shot.Colour(step.iconMiddle, middleY) == step.colour;
    }, 10000)) << std::hex << shot.Colour(step.iconMiddle, middleY);
  }
  PostMessageA(bar.Plate(), WM_CLOSE, 0, 0);
  EXPECT_EQ(bar.WaitForExit(), 0u);
}

// A free bar that straddles two displays and reaches the one of another
// scale takes the place that the system suggests with the report, so that it
// stays on that display at its new size rather than flipping back.
TEST(ProgramScaleTest, FreeBarTakesThePlaceTheSystemSuggests) {
  const std::string settings = "FensterPos = 5\r\nX = 300\r\nY = 200\r\n[Items]\r\n0 = C:\\windows\\notepad.exe\r\n";
  BarProcess bar("scale-suggested-place", &settings);
  ASSERT_TRUE(bar.Start());
  ASSERT_TRUE(bar.WaitForPlace({300, 200, 357, 242}));
  // A grip of 23 and one cell of 63 at 144 DPI.
  const RECT suggested{250, 180, 336, 243};
  const DpiChangeReport report(bar.ProcessId(), suggested);
  ASSERT_TRUE(report.Post(bar.Plate(), 144));
  EXPECT_TRUE(bar.WaitForPlace(suggested));
  PostMessageA(bar.Plate(), WM_CLOSE, 0, 0);
  EXPECT_EQ(bar.WaitForExit(), 0u);
  const std::string saved = ReadFileBytes(bar.SettingsFilePath());
  EXPECT_NE(saved.find("X = 250\r\nY = 180\r\n"), std::string::npos) << saved;
}

}  // namespace

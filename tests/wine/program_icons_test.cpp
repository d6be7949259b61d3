// The real program shows its entries' icons where the grid puts them, with
// the hover frame and the running marks, and never shows the key colour.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "program_support.h"
#include "wine_support.h"

namespace {

constexpr std::uint32_t Magenta = 0xFF00FF;
constexpr std::uint32_t Plate = 0x3366CC;
// A top bar of four entries: 168 x 42 at (876, 0); icon i at x = 881 + 42 i, y = 5.
constexpr int IconLeft = 881;
constexpr int IconTop = 5;
int IconX(int index) { return IconLeft + 42 * index; }

std::string FourEntries(const std::string& extra) {
  return "HintergrundFarbe = " + std::to_string(Plate) + "\r\nRahmen = 0\r\n" + extra +
         "[Items]\r\n0 = C:\\windows\\notepad.exe\r\n1 = C:\\windows\r\n2 = C:\\letters\\brief.txt\r\n"
         "3 = C:\\elsewhere\\waiting_program.exe\r\n";
}

int PixelsUnlike(const Screenshot& shot, int left, int top, int size, std::uint32_t colour) {
  int count = 0;
  for (int y = top; y < top + size; ++y) {
    for (int x = left; x < left + size; ++x) count += shot.Colour(x, y) != colour;
  }
  return count;
}

// Each icon's cell holds a picture, with the plate in its margins left and
// below, and the key colour shows nowhere.
bool IconsOnPlate(const Screenshot& shot, int count) {
  for (int i = 0; i < count; ++i) {
    if (PixelsUnlike(shot, IconX(i), IconTop, 32, Plate) <= 100 || shot.Colour(IconX(i) - 3, IconTop + 16) != Plate ||
        shot.Colour(IconX(i) + 16, IconTop + 34) != Plate) {
      return false;
    }
  }
  return !shot.Contains(Magenta);
}

TEST(ProgramIconsTest, IconsStandInTheirCellsOnThePlate) {
  const std::string settings = FourEntries("");
  BarProcess bar("icons", &settings);
  ASSERT_TRUE(bar.Start());
  Screenshot shot;
  // The plate can show before the layer above it has painted its icons.
  EXPECT_TRUE(WaitUntil([&] { return TakeScreenshot(shot) && IconsOnPlate(shot, 4); }, 10000));
  for (int i = 0; i < 4; ++i) {
    EXPECT_GT(PixelsUnlike(shot, IconX(i), IconTop, 32, Plate), 100) << "icon " << i;
    // The margins left of and below each icon show the plate.
    EXPECT_EQ(shot.Colour(IconX(i) - 3, IconTop + 16), Plate) << "icon " << i;
    EXPECT_EQ(shot.Colour(IconX(i) + 16, IconTop + 34), Plate) << "icon " << i;
  }
  EXPECT_FALSE(shot.Contains(Magenta));
}

// Activating the plate must leave the icon layer above it. The gap between
// icons 0 and 1 is keyed out, so a click there reaches the plate.
TEST(ProgramIconsTest, IconsStayVisibleWhenThePlateIsActivated) {
  const std::string gap = std::to_string(IconX(1) - 5) + " 21";
  const struct {
    const char* name;
    std::string input;
    bool closesMenu;
  } cases[] = {
      {"left click on the plate", "xdotool mousemove " + gap + " sleep 0.3 click 1", false},
      {"right click on an icon", "xdotool mousemove " + std::to_string(IconX(2) + 16) + " 21 sleep 0.3 click 3", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string settings = FourEntries("");
    BarProcess bar("activate", &settings);
    ASSERT_TRUE(bar.Start());
    ASSERT_TRUE(bar.WaitForPlace({876, 0, 1044, 42}));
    ASSERT_TRUE(RunOnDisplay(c.input));
    if (c.closesMenu) {
      ASSERT_TRUE(WaitForMenu());
      ASSERT_TRUE(RunOnDisplay("xdotool key Escape"));
      EXPECT_TRUE(WaitUntil([] { return !MenuShows(); }));
    }
    RunOnDisplay("xdotool mousemove 10 600");
    Screenshot shot;
    EXPECT_TRUE(WaitUntil([&] { return TakeScreenshot(shot) && IconsOnPlate(shot, 4); }, 10000));
    for (int i = 0; i < 4; ++i) EXPECT_GT(PixelsUnlike(shot, IconX(i), IconTop, 32, Plate), 100) << "icon " << i;
  }
}

// A Wine workaround: under Wine a click raises the clicked X window above the
// windows it owns, so the plate's activation goes to the icon layer. On
// Windows an owned window stays above its owner, and which bar window is
// active does not matter.
TEST(ProgramIconsTest, WineWorkaroundGivesThePlatesActivationToTheIconLayer) {
  const std::string settings = FourEntries("");
  BarProcess bar("activate-layer", &settings);
  ASSERT_TRUE(bar.Start());
  ASSERT_TRUE(bar.WaitForPlace({876, 0, 1044, 42}));
  ASSERT_TRUE(RunOnDisplay("xdotool mousemove " + std::to_string(IconX(1) - 5) + " 21 sleep 0.3 click 1"));
  EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == bar.Layer(); }));
  RunOnDisplay("xdotool mousemove 10 600");
}

// A click activates the bar, so Alt+F4 reaches it as a close request.
TEST(ProgramIconsTest, AltF4AfterAClickEndsTheBar) {
  const std::string settings = FourEntries("");
  BarProcess bar("alt-f4", &settings);
  ASSERT_TRUE(bar.Start());
  ASSERT_TRUE(bar.WaitForPlace({876, 0, 1044, 42}));
  ASSERT_TRUE(RunOnDisplay("xdotool mousemove " + std::to_string(IconX(1) - 5) + " 21 sleep 0.3 click 1"));
  ASSERT_TRUE(WaitUntil([&] {
    const HWND active = GetForegroundWindow();
    return active == bar.Plate() || active == bar.Layer();
  }));
  ASSERT_TRUE(RunOnDisplay("xdotool key alt+F4"));
  EXPECT_EQ(bar.WaitForExit(10000), 0u);
}

TEST(ProgramIconsTest, MouseOnAnIconDrawsTheHoverFrame) {
  const std::string settings = FourEntries("");
  BarProcess bar("hover", &settings);
  ASSERT_TRUE(bar.Start());
  ASSERT_TRUE(bar.WaitForPlace({876, 0, 1044, 42}));
  std::uint32_t frame = GetSysColor(COLOR_3DDKSHADOW);
  ASSERT_TRUE(RunOnDisplay("xdotool mousemove " + std::to_string(IconX(1) + 16) + " 21"));
  Screenshot shot;
  // The frame around the second icon alone, on a picture without the key colour.
  auto framed = [&] {
    return shot.Colour(IconX(1) - 4, IconTop + 16) == frame && shot.Colour(IconX(0) - 4, IconTop + 16) == Plate &&
           !shot.Contains(Magenta);
  };
  EXPECT_TRUE(WaitUntil([&] { return TakeScreenshot(shot) && framed(); }));
  EXPECT_EQ(shot.Colour(IconX(1) - 4, IconTop + 16), frame);
  EXPECT_EQ(shot.Colour(IconX(0) - 4, IconTop + 16), Plate);
  EXPECT_FALSE(shot.Contains(Magenta));
  RunOnDisplay("xdotool mousemove 10 600");
}

TEST(ProgramIconsTest, RunningProgramGetsItsMarkWithinASecond) {
  const std::string settings = FourEntries("AktiveProgrammeMarkieren = 1\r\n");
  BarProcess bar("marks", &settings);
  ASSERT_TRUE(bar.Start());
  // The mark is green at alpha 140 over the plate (0xCC, 0x66, 0x33 as red,
  // green, blue): (92, 110, 23).
  constexpr std::uint32_t Mark = 0x176E5C;
  auto markOfWaiting = [] {
    Screenshot shot;
    return TakeScreenshot(shot) ? shot.Colour(IconX(3) - 3, IconTop + 16) : 0u;
  };
  ASSERT_TRUE(WaitUntil([&] { return markOfWaiting() == Plate; }, 20000));
  // The entry names the program in another folder: only the file name counts.
  ChildProcess waiting("\"" + WindowsPath(VORLIX_WAITING_PROGRAM) + "\"");
  ASSERT_TRUE(waiting.Started());
  DWORD started = GetTickCount();
  std::uint32_t seen = 0;
  bool marked = WaitUntil([&] { return (seen = markOfWaiting()) == Mark; }, 5000);
  DWORD took = GetTickCount() - started;
  bool unmarked = waiting.End() && WaitUntil([&] { return markOfWaiting() == Plate; }, 5000);
  EXPECT_TRUE(marked);
  EXPECT_TRUE(unmarked);
  const std::uint32_t red = seen & 0xFF, green = (seen >> 8) & 0xFF, blue = seen >> 16;
  EXPECT_TRUE(green > red && green > blue) << "the mark on screen is green: " << std::hex << seen;
  // Each look at the screen takes a few hundred milliseconds of this.
  EXPECT_LT(took, 2000u);
}

}  // namespace

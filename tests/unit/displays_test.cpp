// Several displays on the simulated desktop: the bar on the display its
// setting names, displays that come and go, a work area that changes, a free
// bar saved where no display is, and the configuration window's list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bar/geometry.h"
#include "bar/scale.h"
#include "config/config_window.h"
#include "config_test_support.h"
#include "platform/display_geometry.h"

namespace {

const std::string Second = "\\\\.\\DISPLAY2";
// The primary display of 1920 x 1080 with a 40-pixel taskbar, and right of
// it a second one of 1280 x 1024 at 150 % with a 30-pixel taskbar.
const DisplayInfo primaryDisplay{"\\\\.\\DISPLAY1", {0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 96, true};
const DisplayInfo secondDisplay{Second, {1920, 0, 3200, 1024}, {1920, 0, 3200, 994}, 144, false};

class DisplaysTest : public ConfigProgramTest {
 protected:
  void SetUp() override {
    ConfigProgramTest::SetUp();
    Sim().displays = {primaryDisplay, secondDisplay};
  }

  // Three entries, so that a bar is three cells long.
  void WriteBar(const std::string& settings) const {
    WriteSettingsFile(settings + "[Items]\r\n0 = C:\\a.exe\r\n1 = C:\\b.exe\r\n2 = C:\\c.exe\r\n");
  }

  static std::string Plate() {
    const Rect r = WindowRect(BackWindow), layer = WindowRect(IconWindow);
    const std::string text = std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.Width()) +
                             "x" + std::to_string(r.Height());
    return layer == r ? text : text + " (the layer stands elsewhere)";
  }
};

// At 144 DPI a cell is 63 pixels: three entries are 189 long.
TEST_F(DisplaysTest, EachEdgeOfTheSecondDisplayAtItsScale) {
  const struct {
    int mode;
    std::string plate;
  } cases[] = {
      {Top, "2466,0 189x63"},
      {Bottom, "2466,931 189x63"},
      {Left, "1920,403 63x189"},
      {Right, "3137,403 63x189"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode));
    SetUp();
    WriteBar("FensterPos = " + std::to_string(c.mode) + "\r\nBildschirm = " + Second + "\r\n");
    std::string plate;
    int dpi = 0;
    RunActions({[&] {
      plate = Plate();
      dpi = DisplayDpi();
    }});
    EXPECT_EQ(plate, c.plate);
    EXPECT_EQ(dpi, 144);
  }
}

// Without the key, with an empty one, or naming a display that is not
// connected, the bar stands on the primary display.
TEST_F(DisplaysTest, NoDisplayNamedOrOneNotConnectedMeansThePrimaryDisplay) {
  for (const std::string line : {"", "Bildschirm = \r\n", "Bildschirm = \\\\.\\DISPLAY7\r\n"}) {
    SCOPED_TRACE(line);
    SetUp();
    WriteBar("FensterPos = 1\r\n" + line);
    std::string plate;
    RunActions({[&] { plate = Plate(); }});
    EXPECT_EQ(plate, "897,998 126x42");
  }
}

// The primary display changes to the second one, which now stands at the
// origin: the bar goes with the display it names, not with the primary one.
TEST_F(DisplaysTest, TheNamedDisplayKeepsTheBarWhenThePrimaryDisplayChanges) {
  WriteBar("FensterPos = 0\r\nBildschirm = " + Second + "\r\n");
  std::string plate;
  RunActions({[] {
                DisplayInfo second = secondDisplay, first = primaryDisplay;
                second.primary = true;
                second.bounds = second.workArea = {0, 0, 1280, 1024};
                first.primary = false;
                first.bounds = first.workArea = {-1920, 0, 0, 1080};
                SimChangeDisplays({first, second});
              },
              [&] { plate = Plate(); }});
  EXPECT_EQ(plate, "546,0 189x63");
}

// Unplugged, the second display takes its edge bar to the primary display at
// that display's scale; plugged in again, it has the bar back. The setting
// stays as it was.
TEST_F(DisplaysTest, UnpluggedAndPluggedInAgain) {
  WriteBar("FensterPos = 1\r\nBildschirm = " + Second + "\r\n");
  std::vector<std::string> plates;
  std::vector<int> scales;
  auto look = [&] {
    plates.push_back(Plate());
    scales.push_back(DisplayDpi());
  };
  RunActions({look, [] { SimChangeDisplays({primaryDisplay}); }, look,
              [] { SimChangeDisplays({primaryDisplay, secondDisplay}); }, look});
  EXPECT_EQ(plates, (std::vector<std::string>{"2466,931 189x63", "897,998 126x42", "2466,931 189x63"}));
  EXPECT_EQ(scales, (std::vector<int>{144, 96, 144}));
  EXPECT_NE(ReadSettingsFile().find("Bildschirm = " + Second + "\r\n"), std::string::npos);
}

// A free bar that stood on the second display keeps its size and moves the
// shortest way onto the primary display's work area.
TEST_F(DisplaysTest, FreeBarOfAnUnpluggedDisplayComesOntoTheOther) {
  WriteBar("FensterPos = 5\r\nX = 2500\r\nY = 500\r\n");
  std::vector<std::string> plates;
  RunActions({[&] { plates.push_back(Plate()); }, [] { SimChangeDisplays({primaryDisplay}); },
              [&] { plates.push_back(Plate()); }});
  // At 144 DPI a grip of 23 and three cells of 63; at 96 a grip of 15 and
  // three cells of 42.
  EXPECT_EQ(plates, (std::vector<std::string>{"2500,500 212x63", "1779,500 141x42"}));
  EXPECT_NE(ReadSettingsFile().find("X = 1779\r\nY = 500\r\n"), std::string::npos) << ReadSettingsFile();
}

TEST_F(DisplaysTest, FreeBarSavedWhereNoWorkAreaHoldsItComesUpWhollyOnOne) {
  const struct {
    std::string name;
    std::string saved;
    std::string plate;
  } cases[] = {
      {"beyond both, right and below", "X = 5000\r\nY = 3000\r\n", "2988,931 212x63"},
      {"left of and above the primary one", "X = -800\r\nY = -300\r\n", "0,0 141x42"},
      {"over the primary one's taskbar", "X = 400\r\nY = 1030\r\n", "400,998 141x42"},
      {"across the border, nearer the primary one", "X = 1830\r\nY = 200\r\n", "1779,200 141x42"},
      {"wholly on the second one, where it stays", "X = 2500\r\nY = 500\r\n", "2500,500 212x63"},
      {"below the second one, beside the primary one", "X = 2500\r\nY = 1050\r\n", "2500,931 212x63"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    WriteBar("FensterPos = 5\r\n" + c.saved);
    std::string plate;
    RunActions({[&] { plate = Plate(); }});
    EXPECT_EQ(plate, c.plate);
    const Rect shown = WindowRect(BackWindow);
    EXPECT_EQ(ReachablePlace(Sim().displays, shown), shown) << "wholly on one display's work area";
  }
}

// A taskbar that grows, and one that goes: the bottom bar stands on the
// work area's edge each time, without a restart.
TEST_F(DisplaysTest, BottomBarFollowsTheWorkArea) {
  WriteBar("FensterPos = 1\r\n");
  std::vector<std::string> plates;
  auto workAreaBottom = [](int bottom) {
    return [bottom] {
      DisplayInfo primary = primaryDisplay;
      primary.workArea.bottom = bottom;
      SimChangeDisplays({primary, secondDisplay});
    };
  };
  auto look = [&] { plates.push_back(Plate()); };
  RunActions({look, workAreaBottom(900), look, workAreaBottom(1080), look});
  EXPECT_EQ(plates, (std::vector<std::string>{"897,998 126x42", "897,858 126x42", "897,1038 126x42"}));
}

// A change of scale of the bar's own display comes as a report of the new
// DPI to the bar's windows, besides the change of the displays.
TEST_F(DisplaysTest, ScaleOfTheBarsDisplayChanges) {
  WriteBar("FensterPos = 0\r\n");
  std::string plate;
  int dpi = 0;
  RunActions({[] {
                DisplayInfo primary = primaryDisplay;
                primary.dpi = 192;
                SimChangeDisplays({primary, secondDisplay});
              },
              [&] {
                plate = Plate();
                dpi = DisplayDpi();
              }});
  EXPECT_EQ(plate, "834,0 252x84");
  EXPECT_EQ(dpi, 192);
}

TEST_F(DisplaysTest, ListShowsTheDisplaysAndAppliesTheChosenOne) {
  WriteBar("FensterPos = 3\r\n");
  std::vector<std::string> items;
  int shown = -1;
  std::string plate;
  RunActions({ChooseSettings,
              [&] {
                items = SimGadgetRecord(DisplayCombo).items;
                shown = GetGadgetState(DisplayCombo);
                SetGadgetState(DisplayCombo, 2);
                ClickGadget(ApplyButton);
              },
              [&] { plate = Plate(); }});
  EXPECT_EQ(items, (std::vector<std::string>{"Hauptbildschirm", "Bildschirm 1 (1920 \xD7 1080)",
                                             "Bildschirm 2 (1280 \xD7 1024)"}));
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(plate, "3137,403 63x189");
  EXPECT_NE(ReadSettingsFile().find("Bildschirm = " + Second + "\r\n"), std::string::npos);
}

// A saved display that is not connected keeps an entry of its own, chosen,
// so that applying the other settings does not forget it.
TEST_F(DisplaysTest, ListKeepsASavedDisplayThatIsNotConnected) {
  WriteBar("FensterPos = 0\r\nBildschirm = \\\\.\\DISPLAY3\r\n");
  std::vector<std::string> items;
  int shown = -1;
  RunActions({ChooseSettings, [&] {
                items = SimGadgetRecord(DisplayCombo).items;
                shown = GetGadgetState(DisplayCombo);
                SetGadgetState(TopmostBox, 1);
                ClickGadget(ApplyButton);
              }});
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[3], "Bildschirm 3 (nicht angeschlossen)");
  EXPECT_EQ(shown, 3);
  EXPECT_NE(ReadSettingsFile().find("Bildschirm = \\\\.\\DISPLAY3\r\n"), std::string::npos) << ReadSettingsFile();
}

TEST(NearestDisplayTest, MostOverlapThenNearest) {
  const std::vector<DisplayInfo> displays = {primaryDisplay, secondDisplay};
  const struct {
    Rect rect;
    std::string name;
  } cases[] = {
      {{100, 100, 200, 200}, primaryDisplay.name},
      {{1900, 100, 2000, 200}, Second},       // 20 pixels on the first, 80 on the second
      {{5000, 3000, 5100, 3100}, Second},     // beyond both: the second is nearer
      {{-500, 1200, -400, 1300}, primaryDisplay.name},
      {{2500, 1050, 2600, 1100}, Second},     // 26 below the second, beside the first
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NearestDisplay(displays, c.rect).name, c.name) << c.rect.left << "," << c.rect.top;
  }
}

}  // namespace

// The real program on two displays side by side: a primary one of 1920 x 1080
// and a second one of 1280 x 1024 right of it (scripts/wine-session with
// two-displays).
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "platform/screen.h"
#include "program_support.h"
#include "wine_support.h"

namespace {

std::string Text(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

// The second display's name as the system gives it, or "" when there is none.
std::string SecondDisplayName() {
  for (const DisplayInfo& display : ConnectedDisplays()) {
    if (!display.primary) return display.name;
  }
  return "";
}

bool StandsWhollyOnAWorkArea(const RECT& rect) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  RECT inside{};
  return GetMonitorInfoA(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &info) &&
         IntersectRect(&inside, &rect, &info.rcWork) && EqualRect(&inside, &rect);
}

const std::string twoEntries = "[Items]\r\n0 = C:\\windows\\notepad.exe\r\n1 = C:\\windows\r\n";

TEST(TwoDisplaysTest, TheSystemReportsTwoDisplaysSideBySide) {
  const std::vector<DisplayInfo> displays = ConnectedDisplays();
  ASSERT_EQ(displays.size(), 2u);
  const DisplayInfo& first = displays[0].primary ? displays[0] : displays[1];
  const DisplayInfo& second = displays[0].primary ? displays[1] : displays[0];
  EXPECT_TRUE(first.primary);
  EXPECT_FALSE(second.primary);
  EXPECT_EQ(first.bounds, (Rect{0, 0, 1920, 1080}));
  EXPECT_EQ(second.bounds, (Rect{1920, 0, 3200, 1024}));
  EXPECT_EQ(second.workArea, second.bounds) << "no taskbar";
  EXPECT_NE(first.name, second.name);
  EXPECT_EQ(second.name.rfind("\\\\.\\DISPLAY", 0), 0u) << second.name;
}

// Two entries are 84 pixels long at 96 DPI; the second display has no taskbar.
TEST(TwoDisplaysTest, BarOnTheSecondDisplayAtEachEdge) {
  const std::string second = SecondDisplayName();
  ASSERT_FALSE(second.empty());
  const struct {
    int mode;
    RECT expected;
  } cases[] = {
      {0, {2518, 0, 2602, 42}},
      {1, {2518, 982, 2602, 1024}},
      {2, {1920, 470, 1962, 554}},
      {3, {3158, 470, 3200, 554}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("FensterPos " + std::to_string(c.mode));
    const std::string settings = "FensterPos = " + std::to_string(c.mode) + "\r\nBildschirm = " + second + "\r\n" + twoEntries;
    BarProcess bar("second-display-" + std::to_string(c.mode), &settings);
    ASSERT_TRUE(bar.Start());
    EXPECT_TRUE(bar.WaitForPlace(c.expected));
    RECT plate{};
    GetWindowRect(bar.Plate(), &plate);
    EXPECT_TRUE(EqualRect(&plate, &c.expected)) << Text(plate);
  }
}

// Saved where no display is, the free bar comes up on the nearer display,
// in its corner: a grip of 15 and two cells of 42.
TEST(TwoDisplaysTest, FreeBarSavedFarOffComesUpWhollyOnScreen) {
  const std::string settings = "FensterPos = 5\r\nX = 5000\r\nY = 3000\r\n" + twoEntries;
  BarProcess bar("free-far-off", &settings);
  ASSERT_TRUE(bar.Start());
  const RECT expected{3101, 982, 3200, 1024};
  EXPECT_TRUE(bar.WaitForPlace(expected));
  RECT plate{};
  GetWindowRect(bar.Plate(), &plate);
  EXPECT_TRUE(EqualRect(&plate, &expected)) << Text(plate);
  EXPECT_TRUE(StandsWhollyOnAWorkArea(plate)) << Text(plate);
}

// Another program sets the work area with SPIF_SENDCHANGE, as a taskbar
// does, and the bar lays itself out again at once. Wine keeps a work area
// set so within the process that set it, and sends nothing
// (docs/windows-and-wine.md): the helper sends WM_SETTINGCHANGE itself, and
// the bar here still reads the whole display. So the test moves the bar
// away first, and the message alone brings it back to its edge. The sim's
// DisplaysTest.BottomBarFollowsTheWorkArea covers a work area that shrinks.
TEST(TwoDisplaysTest, BottomBarIsLaidOutAgainWhenAnotherProgramSetsTheWorkArea) {
  const std::string settings = "FensterPos = 1\r\n" + twoEntries;
  BarProcess bar("work-area-set", &settings);
  ASSERT_TRUE(bar.Start());
  const RECT atEdge{918, 1038, 1002, 1080};
  ASSERT_TRUE(bar.WaitForPlace(atEdge));
  ASSERT_TRUE(SetWindowPos(bar.Plate(), nullptr, 918, 500, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE));
  ASSERT_TRUE(bar.WaitForPlace({918, 500, 1002, 542}));
  ChildProcess setter(std::string("\"" VORLIX_WORK_AREA_PROGRAM "\" 0 0 1920 1000"));
  ASSERT_TRUE(setter.Started());
  EXPECT_TRUE(bar.WaitForPlace(atEdge));
}

// The list of the configuration window names both displays by number and
// size; the second one chosen and applied, the top bar goes there and the
// setting names it.
TEST(TwoDisplaysTest, ConfigurationListShowsTheDisplaysAndAppliesTheChosenOne) {
  const std::string second = SecondDisplayName();
  ASSERT_FALSE(second.empty());
  BarProcess bar("config-display-list", nullptr);
  ASSERT_TRUE(bar.Start());
  HWND config = OpenConfigurationWindow(bar, 980, 20);
  ASSERT_NE(config, nullptr);
  HWND list = GetDlgItem(config, 19);
  ASSERT_NE(list, nullptr);
  std::vector<std::wstring> items;
  for (LRESULT i = 0; i < SendMessageW(list, CB_GETCOUNT, 0, 0); ++i) {
    wchar_t item[64] = {};
    SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item));
    items.push_back(item);
  }
  EXPECT_EQ(items, (std::vector<std::wstring>{L"Hauptbildschirm", L"Bildschirm 1 (1920 \u00D7 1080)",
                                              L"Bildschirm 2 (1280 \u00D7 1024)"}));
  EXPECT_EQ(SendMessageW(list, CB_GETCURSEL, 0, 0), 0);

  SendMessageW(list, CB_SETCURSEL, 2, 0);
  RECT apply{};
  GetWindowRect(GetDlgItem(config, 16), &apply);
  ASSERT_TRUE(RunOnDisplay("xdotool mousemove " + std::to_string((apply.left + apply.right) / 2) + " " +
                           std::to_string((apply.top + apply.bottom) / 2) + " sleep 0.3 click 1"));
  // An empty top bar: one cell from the middle of the second display.
  EXPECT_TRUE(bar.WaitForPlace({2560, 0, 2602, 42}));
  EXPECT_TRUE(WaitUntil([&] {
    return ReadFileBytes(bar.SettingsFilePath()).find("Bildschirm = " + second + "\r\n") != std::string::npos;
  }));
}

}  // namespace

// The real program under Wine: where its windows stand, how they are layered
// and cut, what reaches the screen, how it ends, and the grip drag with the
// real mouse.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <string>

#include "program_support.h"

namespace {

constexpr std::uint32_t Magenta = 0xFF00FF;

struct PlaceCase {
  int mode;
  RECT expected;
};

// The desktop is 1920 x 1080 with no taskbar; the bar has no entries, so one
// cell of 42 pixels (a free bar is the 15-pixel grip along), and the free modes
// keep the saved place (300, 200).
const PlaceCase placeCases[] = {
    {0, {960, 0, 1002, 42}},   {1, {960, 1038, 1002, 1080}}, {2, {0, 540, 42, 582}},
    {3, {1878, 540, 1920, 582}}, {4, {300, 200, 342, 215}},    {5, {300, 200, 315, 242}},
    {6, {0, 0, 42, 42}},
};

std::string SettingsFor(int mode) {
  return "FensterPos = " + std::to_string(mode) + "\r\nTransparenz = 180\r\nX = 300\r\nY = 200\r\n";
}

void ExpectRoundCorners(HWND window, const RECT& rect, int mode) {
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  int right = rect.right - rect.left - 1, bottom = rect.bottom - rect.top - 1;
  // The layout may still be cutting the region again for the same size.
  EXPECT_TRUE(WaitUntil([&] {
    return GetWindowRgn(window, region) != ERROR && !PtInRegion(region, 0, 0) && PtInRegion(region, right / 2, 0);
  })) << "mode " << mode;
  EXPECT_FALSE(PtInRegion(region, 0, 0)) << "mode " << mode;
  EXPECT_FALSE(PtInRegion(region, right, 0)) << "mode " << mode;
  EXPECT_FALSE(PtInRegion(region, 0, bottom)) << "mode " << mode;
  EXPECT_FALSE(PtInRegion(region, right, bottom)) << "mode " << mode;
  EXPECT_TRUE(PtInRegion(region, right / 2, bottom / 2)) << "mode " << mode;
  EXPECT_TRUE(PtInRegion(region, right / 2, 0)) << "mode " << mode;
  DeleteObject(region);
}

TEST(ProgramBarTest, WindowsStandWhereTheModePutsThem) {
  for (const PlaceCase& c : placeCases) {
    std::string settings = SettingsFor(c.mode);
    BarProcess bar("place-" + std::to_string(c.mode), &settings);
    ASSERT_TRUE(bar.Start()) << "mode " << c.mode;
    // Start-up first gives the windows the region of their first size; the
    // layout then cuts the one of their final size.
    EXPECT_TRUE(bar.WaitForPlace(c.expected)) << "mode " << c.mode;
    for (HWND window : {bar.Plate(), bar.Layer()}) {
      RECT rect{};
      GetWindowRect(window, &rect);
      EXPECT_TRUE(EqualRect(&rect, &c.expected))
          << "mode " << c.mode << ": " << rect.left << "," << rect.top << " " << rect.right << "," << rect.bottom;
      ExpectRoundCorners(window, c.expected, c.mode);
    }
    COLORREF key = 0;
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(bar.Plate(), &key, &alpha, &flags)) << "mode " << c.mode;
    EXPECT_EQ(alpha, 180) << "mode " << c.mode;
    EXPECT_EQ(flags, static_cast<DWORD>(LWA_ALPHA)) << "mode " << c.mode;
    ASSERT_TRUE(GetLayeredWindowAttributes(bar.Layer(), &key, &alpha, &flags)) << "mode " << c.mode;
    EXPECT_EQ(key, Magenta) << "mode " << c.mode;
    EXPECT_EQ(flags, static_cast<DWORD>(LWA_COLORKEY)) << "mode " << c.mode;
    // Wine makes only the owned layer topmost when the plate, which owns it, is
    // made topmost; on Windows both are.
    EXPECT_TRUE(GetWindowLongPtrA(bar.Layer(), GWL_EXSTYLE) & WS_EX_TOPMOST) << "mode " << c.mode;
  }
}

TEST(ProgramBarTest, CloseRequestToEitherBarWindowEndsWithExitCodeZero) {
  for (bool toLayer : {false, true}) {
    BarProcess bar(toLayer ? "close-layer" : "close-plate", nullptr);
    ASSERT_TRUE(bar.Start());
    PostMessageA(toLayer ? bar.Layer() : bar.Plate(), WM_CLOSE, 0, 0);
    EXPECT_EQ(bar.WaitForExit(), 0u) << (toLayer ? "layer" : "plate");
  }
}

TEST(ProgramBarTest, PlateShowsWhereTheIconLayerIsKeyedOut) {
  const std::string settings = "HintergrundFarbe = " + std::to_string(0x3366CC) + "\r\n";
  BarProcess bar("screen", &settings);
  ASSERT_TRUE(bar.Start());
  Screenshot shot;
  // The plate can show before the layer above it has painted.
  auto shown = [&] {
    return shot.Colour(981, 21) == 0x3366CC && shot.Colour(960, 0) == 0u && !shot.Contains(Magenta);
  };
  EXPECT_TRUE(WaitUntil([&] { return TakeScreenshot(shot) && shown(); }, 10000));
  EXPECT_EQ(shot.Colour(981, 21), 0x3366CCu);
  EXPECT_EQ(shot.Colour(960, 0), 0u) << "the rounded corner shows the empty root window";
  EXPECT_FALSE(shot.Contains(Magenta));
}

TEST(ProgramBarTest, GripDragWithTheRealMouseMovesBothWindows) {
  const std::string settings = SettingsFor(5);
  BarProcess bar("drag", &settings);
  ASSERT_TRUE(bar.Start());
  ASSERT_TRUE(bar.WaitForPlace({300, 200, 315, 242}));
  ASSERT_TRUE(RunOnDisplay(
      "xdotool mousemove 305 220 sleep 0.3 mousedown 1 sleep 0.3 mousemove 330 240 sleep 0.2 "
      "mousemove 355 260 sleep 0.3 mouseup 1"));
  RECT expected{350, 240, 365, 282};
  for (HWND window : {bar.Plate(), bar.Layer()}) {
    RECT rect{};
    EXPECT_TRUE(WaitUntil([&] {
      GetWindowRect(window, &rect);
      return EqualRect(&rect, &expected);
    })) << rect.left << "," << rect.top << " " << rect.right << "," << rect.bottom;
  }
}

TEST(ProgramBarTest, SettingsFolderInOtherLetterCaseKeepsItsFile) {
  BarProcess bar("letter-case", nullptr);
  ASSERT_TRUE(CreateDirectoryA((bar.AppData() + "\\vorlix").c_str(), nullptr));
  const std::string content = "; mine\r\n[Items]\r\n0 = C:\\windows\\notepad.exe\r\n1 = C:\\windows\r\n";
  {
    std::ofstream file(bar.AppData() + "\\vorlix\\Vorlix3.prefs", std::ios::binary);
    file << content;
  }
  ASSERT_TRUE(bar.Start());
  RECT twoEntries{918, 0, 1002, 42}, rect{};
  EXPECT_TRUE(WaitUntil([&] {
    GetWindowRect(bar.Plate(), &rect);
    return EqualRect(&rect, &twoEntries);
  })) << rect.left << "," << rect.right;
  EXPECT_EQ(ReadFileBytes(bar.AppData() + "\\vorlix\\Vorlix3.prefs"), content);
}

}  // namespace

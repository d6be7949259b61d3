// Dropping files on the real program under Wine: another program drags the
// shell's file list onto the bar with the real mouse.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "program_support.h"
#include "wine_support.h"

namespace {

// Two entries on a top bar: 84 pixels at (918, 0). (960, 21) lies in the gap
// between their icons, at x = 42 of the plate: new entries go after the first.
const std::string TwoEntries = "[Items]\r\n0 = C:\\windows\\notepad.exe\r\n1 = C:\\windows\r\n";
constexpr int DropX = 960, DropY = 21;

bool PlateIs(const BarProcess& bar, const RECT& expected, RECT& rect) {
  return WaitUntil([&] {
    GetWindowRect(bar.Plate(), &rect);
    return EqualRect(&rect, &expected);
  }, 10000);
}

std::string Items(const BarProcess& bar) {
  std::string file = ReadFileBytes(bar.SettingsFilePath());
  size_t start = file.find("[Items]\r\n");
  return start == std::string::npos ? file : file.substr(start);
}

// The bar takes drops from a source of its own build and, on the 32-bit build,
// from a 64-bit one, as the shell of a 64-bit Windows is.
std::vector<std::string> DragSources() {
  std::vector<std::string> sources{VORLIX_DRAG_SOURCE};
#ifdef VORLIX_SYSTEM_PROGRAMS
  sources.emplace_back(VORLIX_SYSTEM_PROGRAMS "/drag_source.exe");
#endif
  return sources;
}

class ProgramDropSourceTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ProgramDropSourceTest, FilesFolderAndShortcutDroppedTogetherJoinTheBar) {
  BarProcess bar("drop-copy", &TwoEntries);
  const std::string folder = bar.AppData();
  const std::string file = folder + "\\readme.txt", projects = folder + "\\Projekte", target = folder + "\\Ziel.txt";
  const std::string shortcut = folder + "\\Editor.lnk";
  std::ofstream(file) << "text";
  std::ofstream(target) << "target";
  ASSERT_TRUE(CreateDirectoryA(projects.c_str(), nullptr));
  ASSERT_TRUE(SaveShortcut(WideText(shortcut), WideText(target)));
  ASSERT_TRUE(bar.Start());
  ASSERT_TRUE(bar.WaitForPlace(RECT{918, 0, 1002, 42})) << "the drag starts on a bar at its place";

  DragSource source(GetParam(), folder + "\\result.txt", DROPEFFECT_COPY | DROPEFFECT_MOVE,
                    {WideText(file), WideText(projects), WideText(shortcut)});
  ASSERT_TRUE(source.WindowShown());
  ASSERT_TRUE(source.DragTo(DropX, DropY));
  EXPECT_EQ(source.FinalResult(), "1\n") << "the bar takes the drop as a copy";
  // Five entries, centred on the top edge, right after the drop.
  RECT rect{}, fiveEntries{855, 0, 1065, 42};
  EXPECT_TRUE(PlateIs(bar, fiveEntries, rect)) << rect.left << "," << rect.right;

  PostMessageA(bar.Plate(), WM_CLOSE, 0, 0);
  ASSERT_EQ(bar.WaitForExit(), 0u);
  // The names stand in reverse order, the shortcut replaced by its target.
  EXPECT_EQ(Items(bar), "[Items]\r\n0 = C:\\windows\\notepad.exe\r\n1 = " + target + "\r\n2 = " + projects +
                            "\r\n3 = " + file + "\r\n4 = C:\\windows\r\n");
}

INSTANTIATE_TEST_SUITE_P(Sources, ProgramDropSourceTest, ::testing::ValuesIn(DragSources()),
                         [](const auto& info) { return info.index == 0 ? "OwnBuild" : "System64Bit"; });

TEST(ProgramDropTest, MoveOnlyDragIsRefused) {
  BarProcess bar("drop-move", &TwoEntries);
  const std::string file = bar.AppData() + "\\readme.txt";
  std::ofstream(file) << "text";
  ASSERT_TRUE(bar.Start());
  ASSERT_TRUE(bar.WaitForPlace(RECT{918, 0, 1002, 42})) << "the drag starts on a bar at its place";

  DragSource source(VORLIX_DRAG_SOURCE, bar.AppData() + "\\result.txt", DROPEFFECT_MOVE, {WideText(file)});
  ASSERT_TRUE(source.WindowShown());
  ASSERT_TRUE(source.DragTo(DropX, DropY));
  EXPECT_EQ(source.FinalResult(), "0\n") << "no effect: the drop was refused";

  PostMessageA(bar.Plate(), WM_CLOSE, 0, 0);
  ASSERT_EQ(bar.WaitForExit(), 0u);
  EXPECT_EQ(Items(bar), TwoEntries);
}

// At 144 DPI the same bar is 126 x 63 at (897, 0): the first icon's hit box
// ends at x = 960 and the second's begins at x = 969. A drop at x = 964, in
// that gap, goes between them; by unscaled cells it would go after the second.
TEST(ProgramDropTest, DropAt144DpiLandsInTheGapItWasAimedAt) {
  DisplayDpiSetting scale(144);
  ASSERT_TRUE(scale.Set());
  BarProcess bar("drop-144", &TwoEntries);
  const std::string file = bar.AppData() + "\\readme.txt";
  std::ofstream(file) << "text";
  ASSERT_TRUE(bar.Start());
  ASSERT_TRUE(bar.WaitForPlace(RECT{897, 0, 1023, 63})) << "the drag starts on a bar at its place";

  DragSource source(VORLIX_DRAG_SOURCE, bar.AppData() + "\\result.txt", DROPEFFECT_COPY, {WideText(file)});
  ASSERT_TRUE(source.WindowShown());
  ASSERT_TRUE(source.DragTo(964, 31));
  EXPECT_EQ(source.FinalResult(), "1\n");
  RECT rect{}, threeEntries{866, 0, 1055, 63};
  EXPECT_TRUE(PlateIs(bar, threeEntries, rect)) << rect.left << "," << rect.right;

  PostMessageA(bar.Plate(), WM_CLOSE, 0, 0);
  ASSERT_EQ(bar.WaitForExit(), 0u);
  EXPECT_EQ(Items(bar), "[Items]\r\n0 = C:\\windows\\notepad.exe\r\n1 = " + file + "\r\n2 = C:\\windows\r\n");
}

}  // namespace

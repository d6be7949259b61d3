// A long day of use in a few seconds: the program, started in-process as at
// start-up, opens balloons, lays out and applies, opens its configuration
// window, and takes drops and removals, thousands of times. Its GDI and USER
// objects must not grow, nor its private bytes beyond heap noise.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "app/loop_state.h"
#include "app/main_loop.h"
#include "app/program_main.h"
#include "bar/geometry.h"
#include "bar/item_list.h"
#include "bar/layout.h"
#include "bar/paint.h"
#include "bar/scale.h"
#include "bar/tooltip.h"
#include "config/apply_settings.h"
#include "config/colour_button.h"
#include "config/config_window.h"
#include "config/shortcut.h"
#include "interaction/context_menu.h"
#include "interaction/drop.h"
#include "platform/gadgets.h"
#include "platform/gui.h"
#include "platform/win32/window_table.h"
#include "resource_counts.h"
#include "settings/settings.h"
#include "wine_support.h"

namespace {

using Clock = std::chrono::steady_clock;

// The heap's own noise. Under Wine the private bytes moved by at most 40 KB
// after the warm-up, with the icon size and position of the moment. The
// tolerance still shows a leak of 26 bytes per balloon, of 262 bytes per
// layout or drop (a 16-pixel image is 1 KB) and of 1.3 KB per opening of the
// configuration window (a subclass record per control left 2 KB).
constexpr std::uint64_t PrivateBytesTolerance = 256 * 1024;

// Runs the main loop's wait and dispatch, with no wait, until nothing is
// left, as the passes between two steps of a user would.
void Settle() {
  for (int pass = 0; pass < 1000; ++pass) {
    const Event event = WaitForEvent(0);
    DispatchEvent(event);
    MSG waiting;
    if (event.code == EventNone && !PeekMessageA(&waiting, nullptr, 0, 0, PM_NOREMOVE)) return;
  }
}

// A repaint as the next pass makes it, which also places the items.
void Repaint() {
  loopState.RedrawFlag = 1;
  PaintBar();
  Settle();
}

int IndexOfPath(const std::string& path) {
  for (int index = 0; index < ItemCount(); ++index) {
    if (SelectItem(index)->Path == path) return index;
  }
  return -1;
}

bool EveryImageIsIconSized() {
  ResetCursor();
  while (const BarItem* item = NextItem()) {
    if (item->Icon != NoIcon && ImagePixels(item->Image).width != IconSize()) return false;
  }
  return true;
}

struct Drop {
  std::string dropped;  // the dropped-files text
  std::string entry;    // the path the entry gets
};

class SoakTest : public ::testing::Test {
 public:
  void SetUp() override {
    folder = MakeCaseFolder("soak");
    SetEnvironmentVariableA("appdata", folder.c_str());
    CreateDirectoryA((folder + "\\Vorlix").c_str(), nullptr);
    std::ofstream(UnixPath(folder + "\\Vorlix\\Vorlix3.prefs"), std::ios::binary) << SettingsText();
    std::ofstream(UnixPath(folder + "\\memo.txt"), std::ios::binary) << "soak\r\n";
    ResetProgramState();
    ASSERT_TRUE(StartUpProgram());
    Repaint();
    entries = ItemCount();
    ASSERT_EQ(entries, 12);
    ASSERT_EQ(CreateShortcut("C:\\windows\\regedit.exe", folder + "\\editor.lnk", "", "", 1, "", 0, "|", 0), 1);
    drops = {{folder + "\\editor.lnk", "C:\\windows\\regedit.exe"},
             {folder + "\\memo.txt", folder + "\\memo.txt"},
             {folder, folder},
             {"C:\\windows\\hh.exe", "C:\\windows\\hh.exe"},
             {"C:\\absent\\letter.doc", "C:\\absent\\letter.doc"}};
  }

  void TearDown() override {
    ReleaseGuiRuntime();
    ResetProgramState();
  }

  // The rounds of the phases; each returns false when the program did not do
  // what the round asked of it.

  // One balloon opened over an icon and closed when the mouse leaves the icons.
  bool OpenAndCloseBalloon(int round) {
    TooltipStep(round % entries, -1);
    const bool opened = WindowExists(TooltipWindow) && GadgetExists(TooltipCanvas);
    TooltipStep(-1, -1);
    Settle();
    return opened && !WindowExists(TooltipWindow);
  }

  // "Übernehmen" after a new position and icon size, with the window open.
  bool LayOutAndApply(int round) {
    SetGadgetState(PositionCombo, round % 6);
    SetGadgetState(IconSizeCombo, round % 3);
    LayoutBar();
    ApplySettings();
    Repaint();
    return settingsState.settings.Itemgroesse == round % 3 && EveryImageIsIconSized();
  }

  // "Einstellungen" from the context menu, then the window's close button.
  bool OpenAndCloseConfigWindow(int) {
    HandleMenuCommand(MenuSettings);
    ColourButtonEvent(ColourButton, Event{}, ConfigWindow);
    const bool opened = WindowExists(ConfigWindow) && GadgetExists(SaveButton);
    PostMessageA(WindowHandle(ConfigWindow), WM_CLOSE, 0, 0);
    Settle();
    return opened && !WindowExists(ConfigWindow);
  }

  // The display's scale reported as 150 % and back, with the configuration
  // window open and a balloon up: icons, images, fonts and the window's
  // gadgets are made anew each time.
  bool ChangeScale(int round) {
    const int dpi = round % 2 ? 96 : 144;
    TooltipStep(round % entries, -1);
    Event event;
    event.code = EventDisplayScale;
    event.window = BackWindow;
    event.number = dpi;
    DispatchEvent(event);
    Repaint();
    return DisplayDpi() == dpi && EveryImageIsIconSized() && WindowClientWidth(ConfigWindow) == ScaleLength(535, dpi);
  }

  // A drop somewhere along the bar, then "Verknüpfung entfernen" on the new entry.
  bool DropAndRemove(int round) {
    const Drop& drop = drops[static_cast<size_t>(round) % drops.size()];
    const int along = round * 53 % (entries * CellSize());
    HandleDrop(drop.dropped, along, along);
    Repaint();
    contextMenuState.MenuTargetIndex = IndexOfPath(drop.entry);
    if (ItemCount() != entries + 1 || contextMenuState.MenuTargetIndex < 0) return false;
    HandleMenuCommand(MenuRemoveItem);
    Repaint();
    return ItemCount() == entries && IndexOfPath(drop.entry) == -1;
  }

 private:
  std::string SettingsText() const {
    std::string text = "FensterPos = 1\r\nItemgr\xF6" "sse = 0\r\nTransparenz = 200\r\nHintergrundFarbe = 4210752\r\n"
                       "[Items]\r\n";
    const std::vector<std::string> paths = {
        "C:\\windows\\notepad.exe", "C:\\windows",           "C:\\windows\\win.ini",  "C:\\absent\\note.txt",
        "C:\\windows\\explorer.exe", "C:\\",                 "C:\\absent\\plan.xls",  "C:\\absent\\song.mp3",
        "C:\\windows\\winhlp32.exe", "C:\\windows\\system32", "C:\\absent\\page.html", "C:\\absent\\tool.bat"};
    for (size_t index = 0; index < paths.size(); ++index) text += std::to_string(index) + " = " + paths[index] + "\r\n";
    return text;
  }

  std::string folder;
  int entries = 0;
  std::vector<Drop> drops;
};

struct Phase {
  const char* name;
  int rounds;
  bool (SoakTest::*round)(int);
};

const Phase Phases[] = {
    {"balloons opened and closed", 10000, &SoakTest::OpenAndCloseBalloon},
    {"layouts and applies", 1000, &SoakTest::LayOutAndApply},
    {"configuration windows opened", 200, &SoakTest::OpenAndCloseConfigWindow},
    {"drops and removals", 1000, &SoakTest::DropAndRemove},
    {"scale changes", 200, &SoakTest::ChangeScale},
};

void Print(const char* when, const ResourceCounts& counts) {
  std::printf("  %-6s GDI %ld, USER %ld, private bytes %llu\n", when, counts.gdiObjects, counts.userObjects,
              static_cast<unsigned long long>(counts.privateBytes));
}

// Counts a test can trust: each sees one more object of its kind.
TEST_F(SoakTest, CountsSeeEveryNewObject) {
  const ResourceCounts before = ReadResourceCounts();
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  HMENU menu = CreatePopupMenu();
  EXPECT_EQ(ReadResourceCounts().gdiObjects, before.gdiObjects + 1) << ResourceCountSource();
  EXPECT_EQ(ReadResourceCounts().userObjects, before.userObjects + 1) << ResourceCountSource();
  DeleteObject(brush);
  DestroyMenu(menu);
  HICON icon = CopyIcon(LoadIcon(nullptr, IDI_APPLICATION));
  EXPECT_EQ(ReadResourceCounts().userObjects, before.userObjects + 1) << ResourceCountSource();
  DestroyIcon(icon);
  const ResourceCounts after = ReadResourceCounts();
  EXPECT_EQ(after.gdiObjects, before.gdiObjects);
  EXPECT_EQ(after.userObjects, before.userObjects);

  std::vector<char> block(16 << 20);
  for (size_t at = 0; at < block.size(); at += 4096) block[at] = 1;
  EXPECT_GE(ReadResourceCounts().privateBytes, after.privateBytes + (8 << 20)) << ResourceCountSource();
}

TEST_F(SoakTest, NothingGrows) {
  std::printf("Counts from %s; private bytes may grow by %llu\n", ResourceCountSource().c_str(),
              static_cast<unsigned long long>(PrivateBytesTolerance));
  for (const Phase& phase : Phases) {
    SCOPED_TRACE(phase.name);
    if (phase.round == &SoakTest::LayOutAndApply || phase.round == &SoakTest::ChangeScale) {
      HandleMenuCommand(MenuSettings);
    }
    const int warmUp = phase.rounds / 20;
    for (int round = 0; round < warmUp; ++round) ASSERT_TRUE((this->*phase.round)(round)) << "warm-up round " << round;
    Settle();
    const ResourceCounts start = ReadResourceCounts();
    const auto started = Clock::now();
    for (int round = 0; round < phase.rounds; ++round) ASSERT_TRUE((this->*phase.round)(round)) << "round " << round;
    Settle();
    const ResourceCounts end = ReadResourceCounts();
    const auto seconds = std::chrono::duration<double>(Clock::now() - started).count();
    std::printf("%d %s in %.1f s\n", phase.rounds, phase.name, seconds);
    Print("start", start);
    Print("end", end);
    EXPECT_LE(end.gdiObjects, start.gdiObjects);
    EXPECT_LE(end.userObjects, start.userObjects);
    EXPECT_LE(end.privateBytes, start.privateBytes + PrivateBytesTolerance);
    CloseWindow(ConfigWindow);
    Settle();
  }
}

}  // namespace

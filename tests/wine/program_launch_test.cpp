// The real program driven with the real mouse: starting entries, removing one
// through the context menu, and quitting, after which the settings file holds
// the position and the remaining entries.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "program_support.h"
#include "wine_support.h"

namespace {

// A top bar of n entries stands at x = 960 - 21 n; icon i's middle is at
// x = 960 - 21 n + 21 + 42 i, y = 21.
int IconMiddleX(int count, int index) { return 960 - 21 * count + 21 + 42 * index; }

std::string Click(int x, int y, int button) {
  return "xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " sleep 0.3 click " +
         std::to_string(button) + " sleep 0.3 mousemove 10 600";
}

struct LaunchFixture {
  std::string folder = MakeCaseFolder("launch-files");
  std::string program = folder + "\\marker_program.exe";
  std::string document = folder + "\\brief.txt";

  LaunchFixture() {
    CopyFileA(WindowsPath(VORLIX_MARKER_PROGRAM).c_str(), program.c_str(), FALSE);
    HANDLE file = CreateFileA(document.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    CloseHandle(file);
  }

  std::string Settings() const {
    return "[Items]\r\n0 = " + program + "\r\n1 = " + document + "\r\n2 = C:\\windows\r\n3 = C:\\windows\\regedit.exe\r\n";
  }
};

BOOL CALLBACK FindNotepad(HWND window, LPARAM found) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  if (lstrcmpiA(name, "Notepad") == 0) *reinterpret_cast<HWND*>(found) = window;
  return TRUE;
}

TEST(ProgramLaunchTest, LeftClickStartsAProgramAndOpensADocument) {
  LaunchFixture files;
  const std::string settings = files.Settings();
  BarProcess bar("launch", &settings);
  ASSERT_TRUE(bar.Start());
  ASSERT_TRUE(bar.WaitForPlace({876, 0, 1044, 42}));

  ASSERT_TRUE(RunOnDisplay(Click(IconMiddleX(4, 0), 21, 1)));
  EXPECT_TRUE(WaitUntil([&] { return FileExists(files.program + ".ran"); }, 20000));

  ASSERT_TRUE(RunOnDisplay(Click(IconMiddleX(4, 1), 21, 1)));
  HWND notepad = nullptr;
  EXPECT_TRUE(WaitUntil([&] {
    EnumWindows(FindNotepad, reinterpret_cast<LPARAM>(&notepad));
    return notepad != nullptr;
  }, 20000));
  if (notepad) PostMessageA(notepad, WM_CLOSE, 0, 0);
}

TEST(ProgramLaunchTest, MenuRemovesAnEntryAndQuitsWithTheFileWritten) {
  LaunchFixture files;
  const std::string settings = files.Settings();
  BarProcess bar("menu", &settings);
  ASSERT_TRUE(bar.Start());
  ASSERT_TRUE(bar.WaitForPlace({876, 0, 1044, 42}));

  // "Verkn\xFCpfung entfernen" is the menu's first entry, "Beenden" its last.
  ASSERT_TRUE(RunOnDisplay(Click(IconMiddleX(4, 1), 21, 3)));
  ASSERT_TRUE(WaitForMenu());
  ASSERT_TRUE(RunOnDisplay("xdotool key Down sleep 0.2 key Return"));
  RECT shortened{897, 0, 1023, 42};
  RECT rect{};
  EXPECT_TRUE(WaitUntil([&] {
    GetWindowRect(bar.Plate(), &rect);
    return EqualRect(&rect, &shortened);
  })) << rect.left << "," << rect.top << " " << rect.right << "," << rect.bottom;

  ASSERT_TRUE(bar.WaitForPlace(shortened));
  ASSERT_TRUE(RunOnDisplay(Click(IconMiddleX(3, 0), 21, 3)));
  ASSERT_TRUE(WaitForMenu());
  ASSERT_TRUE(RunOnDisplay("xdotool key Up sleep 0.2 key Return"));
  EXPECT_EQ(bar.WaitForExit(5000), 0u);
  EXPECT_EQ(ReadFileBytes(bar.SettingsFilePath()),
            "X = 897\r\nY = 0\r\n[Items]\r\n0 = " + files.program +
                "\r\n1 = C:\\windows\r\n2 = C:\\windows\\regedit.exe\r\n");
  EXPECT_FALSE(FileExists(files.program + ".ran")) << "a right click starts nothing";
}

// The menu stands at the pointer, one pixel up and left, so a click at the
// same pixel lands on its frame, as on Windows. A click anywhere outside it
// ends it: on an icon, on the plate or off the bar.
TEST(ProgramLaunchTest, FirstClickOutsideTheMenuClosesIt) {
  const std::string settings = "[Items]\r\n0 = C:\\none\\a.exe\r\n1 = C:\\none\\b.exe\r\n"
                               "2 = C:\\none\\c.exe\r\n3 = C:\\none\\d.exe\r\n";
  BarProcess bar("menu-close", &settings);
  ASSERT_TRUE(bar.Start());
  ASSERT_TRUE(bar.WaitForPlace({876, 0, 1044, 42}));
  const struct {
    const char* name;
    int x, y;
  } cases[] = {
      {"icon left of the menu", IconMiddleX(4, 0), 21},
      {"icon above the menu", IconMiddleX(4, 2), 10},
      {"plate", IconMiddleX(4, 0) + 21, 21},
      {"off the bar", 500, 500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(RunOnDisplay("xdotool mousemove " + std::to_string(IconMiddleX(4, 1)) + " 21 sleep 0.3 click 3"));
    ASSERT_TRUE(WaitForMenu());
    ASSERT_TRUE(RunOnDisplay("xdotool mousemove " + std::to_string(c.x) + " " + std::to_string(c.y) +
                             " sleep 0.3 click 1"));
    EXPECT_TRUE(WaitUntil([] { return !MenuShows(); }, 3000));
    RunOnDisplay("xdotool key Escape mousemove 10 600");
  }
  PostMessageA(bar.Plate(), WM_CLOSE, 0, 0);
  EXPECT_EQ(bar.WaitForExit(5000), 0u) << "the bar still answers";
}

}  // namespace

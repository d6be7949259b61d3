// The real program by the real keyboard: Notepad in front, the hotkey gives
// the bar the keyboard, the arrows and Enter start an entry, Shift+F10 removes
// one, Escape gives the keyboard back to Notepad; and the focus frame's pixels.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "program_support.h"
#include "wine_support.h"

namespace {

// A top bar of three entries stands at 897 to 1023; icon i starts at
// x = 902 + 42 i, y = 5.
int IconLeft(int index) { return 902 + 42 * index; }

struct MarkerEntries {
  std::string folder = MakeCaseFolder("keyboard-files");
  std::string programs[3] = {folder + "\\erstes.exe", folder + "\\zweites.exe", folder + "\\drittes.exe"};

  MarkerEntries() {
    const std::string marker = WindowsPath(VORLIX_MARKER_PROGRAM);
    for (const std::string& program : programs) CopyFileA(marker.c_str(), program.c_str(), FALSE);
  }
  std::string Settings() const {
    return "[Items]\r\n0 = " + programs[0] + "\r\n1 = " + programs[1] + "\r\n2 = " + programs[2] + "\r\n";
  }
  bool Ran(int index) const { return FileExists(programs[index] + ".ran"); }
};

// GetWindowText does not read another program's controls; WM_GETTEXT does.
std::string EditText(HWND notepad) {
  char text[256] = {};
  if (HWND edit = FindWindowExA(notepad, nullptr, "Edit", nullptr)) {
    SendMessageA(edit, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
  }
  return text;
}

// Notepad, given the X keyboard focus as a click on it would: without a window
// manager no window has it, and Wine sees no keys at all.
class NotepadInFront {
 public:
  NotepadInFront() : process_(std::string("notepad.exe")) {
    WaitUntil([&] {
      window_ = FindProcessWindow(GetProcessId(process_.Handle()), "Notepad", nullptr);
      return window_ != nullptr;
    }, 20000);
  }
  HWND Window() const { return window_; }
  bool TakeKeyboard() const {
    return window_ && RunOnDisplay("xdotool search --sync --name 'Untitled - Notepad' windowfocus --sync %1") &&
           HasKeyboard();
  }
  // Wine's foreground window and the X focus, which Wine moves after it:
  // keys sent before the X focus arrives go to the window that had it. (The
  // command reaches the shell inside double quotes, so it holds none.)
  bool HasKeyboard() const {
    return WaitUntil([&] {
      return GetForegroundWindow() == window_ &&
             RunOnDisplay("[ $(xdotool getwindowfocus) = $(xdotool search --name 'Untitled - Notepad' | head -n 1) ]");
    });
  }

 private:
  ChildProcess process_;
  HWND window_ = nullptr;
};

bool BarHasKeyboard(const BarProcess& bar) {
  return WaitUntil([&] {
    HWND foreground = GetForegroundWindow();
    return foreground == bar.Plate() || foreground == bar.Layer();
  });
}

bool PressKeys(const std::string& keys) { return RunOnDisplay("xdotool key --delay 150 " + keys + " sleep 0.4"); }

TEST(ProgramKeyboardTest, ArrowsAndEnterStartTheChosenEntryAndEscapeGivesTheKeyboardBack) {
  MarkerEntries entries;
  const std::string settings = entries.Settings();
  BarProcess bar("keyboard-start", &settings);
  ASSERT_TRUE(bar.Start());
  ASSERT_TRUE(bar.WaitForPlace({897, 0, 1023, 42}));
  NotepadInFront notepad;
  ASSERT_TRUE(notepad.TakeKeyboard());

  ASSERT_TRUE(PressKeys("super+alt+v"));
  ASSERT_TRUE(BarHasKeyboard(bar));
  ASSERT_TRUE(PressKeys("Right Escape"));
  ASSERT_TRUE(notepad.HasKeyboard());
  ASSERT_TRUE(PressKeys("k e y s"));
  EXPECT_TRUE(WaitUntil([&] { return EditText(notepad.Window()) == "keys"; })) << EditText(notepad.Window());

  // Back on the entry it had last; right to the third, left to the second.
  ASSERT_TRUE(PressKeys("super+alt+v"));
  ASSERT_TRUE(BarHasKeyboard(bar));
  ASSERT_TRUE(PressKeys("Right Left Return"));
  EXPECT_TRUE(WaitUntil([&] { return entries.Ran(1); }, 20000));
  EXPECT_FALSE(entries.Ran(0));
  EXPECT_FALSE(entries.Ran(2));
  EXPECT_EQ(EditText(notepad.Window()), "keys") << "the keys in keyboard mode went to the bar alone";
}

TEST(ProgramKeyboardTest, ShiftF10RemovesTheFocusedEntry) {
  MarkerEntries entries;
  const std::string settings = entries.Settings();
  BarProcess bar("keyboard-remove", &settings);
  ASSERT_TRUE(bar.Start());
  ASSERT_TRUE(bar.WaitForPlace({897, 0, 1023, 42}));
  NotepadInFront notepad;
  ASSERT_TRUE(notepad.TakeKeyboard());

  ASSERT_TRUE(PressKeys("super+alt+v"));
  ASSERT_TRUE(BarHasKeyboard(bar));
  ASSERT_TRUE(PressKeys("End Left shift+F10"));
  ASSERT_TRUE(WaitForMenu());
  // "Verkn\xFCpfung entfernen" is the menu's first entry.
  ASSERT_TRUE(PressKeys("Down Return"));
  ASSERT_TRUE(bar.WaitForPlace({918, 0, 1002, 42}));
  PostMessageA(bar.Plate(), WM_CLOSE, 0, 0);
  EXPECT_EQ(bar.WaitForExit(5000), 0u);
  EXPECT_EQ(ReadFileBytes(bar.SettingsFilePath()),
            "X = 918\r\nY = 0\r\n[Items]\r\n0 = " + entries.programs[0] + "\r\n1 = " + entries.programs[2] + "\r\n");
  EXPECT_FALSE(entries.Ran(1)) << "the menu starts nothing";
}

// An empty bar takes the keyboard too, and its menu still reaches "Beenden".
TEST(ProgramKeyboardTest, EmptyBarOpensItsMenuWithShiftF10) {
  const std::string settings = "[Items]\r\n";
  BarProcess bar("keyboard-empty", &settings);
  ASSERT_TRUE(bar.Start());
  NotepadInFront notepad;
  ASSERT_TRUE(notepad.TakeKeyboard());

  ASSERT_TRUE(PressKeys("super+alt+v"));
  ASSERT_TRUE(BarHasKeyboard(bar));
  ASSERT_TRUE(PressKeys("shift+F10"));
  ASSERT_TRUE(WaitForMenu());
  ASSERT_TRUE(PressKeys("Up Return"));  // "Beenden", the last entry
  EXPECT_EQ(bar.WaitForExit(5000), 0u);
}

// In keyboard mode the mouse works as ever; a click on another program ends
// keyboard mode, and the keys then go to that program.
TEST(ProgramKeyboardTest, MouseStillStartsAndAClickElsewhereEndsKeyboardMode) {
  MarkerEntries entries;
  const std::string settings = entries.Settings();
  BarProcess bar("keyboard-click", &settings);
  ASSERT_TRUE(bar.Start());
  ASSERT_TRUE(bar.WaitForPlace({897, 0, 1023, 42}));
  NotepadInFront notepad;
  ASSERT_TRUE(notepad.TakeKeyboard());

  ASSERT_TRUE(PressKeys("super+alt+v"));
  ASSERT_TRUE(BarHasKeyboard(bar));
  ASSERT_TRUE(RunOnDisplay("xdotool mousemove " + std::to_string(IconLeft(2) + 16) + " 21 sleep 0.3 click 1"));
  EXPECT_TRUE(WaitUntil([&] { return entries.Ran(2); }, 20000));

  ASSERT_TRUE(RunOnDisplay("xdotool mousemove 300 400 sleep 0.3 click 1 sleep 0.3"));
  ASSERT_TRUE(notepad.HasKeyboard());
  ASSERT_TRUE(PressKeys("o k Return"));
  EXPECT_TRUE(WaitUntil([&] { return EditText(notepad.Window()) == "ok\r\n"; })) << EditText(notepad.Window());
  EXPECT_FALSE(entries.Ran(0));
  EXPECT_FALSE(entries.Ran(1));
}

// The frame around the focused icon: a black line 5 pixels left of the icon,
// a white one 4 pixels left, at the icon's middle height; none around the
// others, and none before the hotkey.
TEST(ProgramKeyboardTest, FocusFrameIsDrawnAroundTheFocusedEntryOnly) {
  MarkerEntries entries;
  const std::string settings = "HintergrundFarbe = 8421504\r\n" + entries.Settings();  // a grey plate
  BarProcess bar("keyboard-frame", &settings);
  ASSERT_TRUE(bar.Start());
  ASSERT_TRUE(bar.WaitForPlace({897, 0, 1023, 42}));
  NotepadInFront notepad;
  ASSERT_TRUE(notepad.TakeKeyboard());
  ASSERT_TRUE(RunOnDisplay("xdotool mousemove 500 900"));

  Screenshot before;
  ASSERT_TRUE(TakeScreenshot(before));
  ASSERT_TRUE(PressKeys("super+alt+v"));
  ASSERT_TRUE(BarHasKeyboard(bar));
  ASSERT_TRUE(PressKeys("Right"));
  Screenshot shot;
  ASSERT_TRUE(WaitUntil([&] { return TakeScreenshot(shot) && shot.Colour(IconLeft(1) - 5, 21) == 0x000000u; }, 10000));
  EXPECT_EQ(shot.Colour(IconLeft(1) - 4, 21), 0xFFFFFFu);
  EXPECT_EQ(shot.Colour(IconLeft(1) + 32 + 3, 21), 0x000000u) << "its right line";
  EXPECT_NE(shot.Colour(IconLeft(0) - 4, 21), 0xFFFFFFu) << "no frame around the first entry";
  EXPECT_NE(shot.Colour(IconLeft(2) - 4, 21), 0xFFFFFFu) << "no frame around the third entry";
  EXPECT_NE(before.Colour(IconLeft(1) - 4, 21), 0xFFFFFFu) << "no frame before the hotkey";
  ASSERT_TRUE(PressKeys("Escape"));
}

}  // namespace

// The real program as a screen reader in another process reads it: a 64-bit
// accessibility client reads the bar's entries and the colour button, and
// starts an entry by its default action.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "program_support.h"
#include "wine_support.h"

namespace {

// A top bar of three entries: 126 x 42 at (897, 0); icon i at x = 902 + 42 i, y = 5.
int IconX(int index) { return 902 + 42 * index; }

// Made once: making a case folder empties it.
const std::string& ClientResultFile() {
  static const std::string file = MakeCaseFolder("screen-reader-client") + "\\result.txt";
  return file;
}

std::vector<std::string> ResultLines() {
  std::vector<std::string> lines;
  std::istringstream text(ReadFileBytes(ClientResultFile()));
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  return lines;
}

// The 64-bit client on the window, started with a fresh result file.
std::unique_ptr<ChildProcess> StartClient(HWND window, const std::string& command) {
  DeleteFileA(ClientResultFile().c_str());
  auto client = std::make_unique<ChildProcess>("\"" + WindowsPath(VORLIX_ACCESSIBILITY_CLIENT) + "\" " +
                                               std::to_string(reinterpret_cast<INT_PTR>(window)) + " \"" +
                                               ClientResultFile() + "\" " + command);
  EXPECT_TRUE(client->Started()) << "the 64-bit build's client is missing: build the win64 preset first";
  return client;
}

// The client's lines for the window, or its first line when it found no
// object.
std::vector<std::string> RunClient(HWND window, const std::string& command) {
  const auto client = StartClient(window, command);
  if (!client->Started()) return {};
  EXPECT_EQ(WaitForSingleObject(client->Handle(), 20000), WAIT_OBJECT_0);
  return ResultLines();
}

struct ScreenReaderFixture {
  std::string folder = MakeCaseFolder("screen-reader-files");
  std::string program = folder + "\\marker_program.exe";
  std::string document = folder + "\\Brief.txt";

  ScreenReaderFixture() {
    CopyFileA(WindowsPath(VORLIX_MARKER_PROGRAM).c_str(), program.c_str(), FALSE);
    CloseHandle(CreateFileA(document.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  }

  std::string Settings() const {
    return "Rahmen = 0\r\n[Items]\r\n0 = " + program + "\r\n1 = " + document + "\r\n2 = C:\\windows\r\n";
  }
};

// An entry's line: a push button (role 43) that can take the focus (state
// 0x100000), at its icon.
std::string EntryLine(int id, const std::string& name) {
  return "child " + std::to_string(id) + "|" + name + "|role 43|state 100000|at " + std::to_string(IconX(id - 1)) +
         " 5 32 32|action Starten|value ";
}

TEST(ProgramScreenReaderTest, ClientReadsEveryEntryAndStartsOneByItsDefaultAction) {
  ScreenReaderFixture files;
  const std::string settings = files.Settings();
  BarProcess bar("screen-reader", &settings);
  ASSERT_TRUE(bar.Start());
  ASSERT_TRUE(bar.WaitForPlace({897, 0, 1023, 42}));
  ASSERT_TRUE(RunOnDisplay("xdotool mousemove 10 600"));

  const std::vector<std::string> expected = {
      "count 3",
      "child 0|Vorlix 3|role 22|state 0|at 897 0 126 42|action |value ",
      "hit 0|2",  // the bar's middle is the second icon's
      "next 0|empty",
      EntryLine(1, "marker_program"),
      "hit 1|1",
      "next 1|2",
      EntryLine(2, "Brief.txt"),
      "hit 2|2",
      "next 2|3",
      EntryLine(3, "windows"),
      "hit 3|3",
      "next 3|empty",
      "first|1",
      "last|3",
      "focus|empty",
  };
  std::vector<std::string> lines;
  // The icons are placed by the first repaint after the windows open.
  EXPECT_TRUE(WaitUntil([&] { return (lines = RunClient(bar.Layer(), "read")) == expected; }, 20000));
  for (size_t i = 0; i < std::max(lines.size(), expected.size()); ++i) {
    EXPECT_EQ(i < lines.size() ? lines[i] : "(none)", i < expected.size() ? expected[i] : "(none)") << "line " << i;
  }

  EXPECT_EQ(RunClient(bar.Layer(), "do 1"), std::vector<std::string>{"do|00000000"});
  EXPECT_TRUE(WaitUntil([&] { return FileExists(files.program + ".ran"); }, 20000));
  EXPECT_EQ(RunClient(bar.Layer(), "do 4"), std::vector<std::string>{"do|80070057"}) << "E_INVALIDARG";
}

// Removing an entry through the menu tells a screen reader that the
// toolbar's children changed.
TEST(ProgramScreenReaderTest, RemovingAnEntryRaisesAReorderEvent) {
  ScreenReaderFixture files;
  const std::string settings = files.Settings();
  BarProcess bar("screen-reader-reorder", &settings);
  ASSERT_TRUE(bar.Start());
  ASSERT_TRUE(bar.WaitForPlace({897, 0, 1023, 42}));
  const auto client = StartClient(bar.Layer(), "watch 8004 1");  // EVENT_OBJECT_REORDER
  ASSERT_TRUE(client->Started());
  ASSERT_TRUE(WaitUntil([] { return ResultLines() == std::vector<std::string>{"ready"}; }, 10000));

  // "Verkn\xFCpfung entfernen" is the menu's first entry.
  ASSERT_TRUE(RunOnDisplay("xdotool mousemove " + std::to_string(IconX(1) + 16) + " 21 sleep 0.3 click 3"));
  ASSERT_TRUE(WaitForMenu());
  ASSERT_TRUE(RunOnDisplay("xdotool key Down sleep 0.2 key Return sleep 0.3 mousemove 10 600"));
  EXPECT_EQ(WaitForSingleObject(client->Handle(), 20000), WAIT_OBJECT_0);
  EXPECT_EQ(ResultLines(), (std::vector<std::string>{"ready", "event 8004|child 0"}));
  EXPECT_EQ(RunClient(bar.Layer(), "read").front(), "count 2");
}

// The keyboard moves the focus over the entries, and a screen reader hears
// each move: Notepad in front, the hotkey on the first entry, then two to
// the right.
TEST(ProgramScreenReaderTest, KeyboardFocusMovesAreHeardAsFocusEvents) {
  ScreenReaderFixture files;
  const std::string settings = files.Settings();
  BarProcess bar("screen-reader-focus", &settings);
  ASSERT_TRUE(bar.Start());
  ASSERT_TRUE(bar.WaitForPlace({897, 0, 1023, 42}));
  ChildProcess notepad(std::string("notepad.exe"));
  ASSERT_TRUE(WaitUntil([&] { return FindProcessWindow(GetProcessId(notepad.Handle()), "Notepad", nullptr); }, 20000));
  ASSERT_TRUE(RunOnDisplay("xdotool search --sync --name 'Untitled - Notepad' windowfocus --sync %1 sleep 0.3"));
  const auto client = StartClient(bar.Layer(), "watch 8005 3");  // EVENT_OBJECT_FOCUS
  ASSERT_TRUE(client->Started());
  ASSERT_TRUE(WaitUntil([] { return ResultLines() == std::vector<std::string>{"ready"}; }, 10000));

  ASSERT_TRUE(RunOnDisplay("xdotool key super+alt+v sleep 0.5 key --delay 200 Right Right"));
  EXPECT_EQ(WaitForSingleObject(client->Handle(), 20000), WAIT_OBJECT_0);
  EXPECT_EQ(ResultLines(),
            (std::vector<std::string>{"ready", "event 8005|child 1", "event 8005|child 2", "event 8005|child 3"}));
  EXPECT_EQ(RunClient(bar.Layer(), "read").back(), "focus|3");
  RunOnDisplay("xdotool key Escape");
}

TEST(ProgramScreenReaderTest, ColourButtonIsNamedAndHasItsColourAsValue) {
  const std::string settings = "HintergrundFarbe = 255\r\n";
  BarProcess bar("screen-reader-colour", &settings);
  ASSERT_TRUE(bar.Start());
  HWND config = OpenConfigurationWindow(bar, 980, 20);
  ASSERT_NE(config, nullptr);
  HWND button = GetDlgItem(config, 12);
  RECT place{};
  GetWindowRect(button, &place);
  const std::string at = std::to_string(place.left) + " " + std::to_string(place.top) + " " +
                         std::to_string(place.right - place.left) + " " + std::to_string(place.bottom - place.top);
  const std::vector<std::string> lines = RunClient(button, "read");
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "count 0");
  EXPECT_EQ(lines[1], "child 0|Hintergrundfarbe|role 43|state 100000|at " + at +
                          "|action |value Rot 255, Gr\xC3\xBCn 0, Blau 0");
}

}  // namespace

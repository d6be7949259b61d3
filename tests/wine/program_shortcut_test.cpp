// Shortcuts kept whole and programs started in their own folder, on the real
// program with the real mouse: the marker program writes down the folder it
// started in and its command line.
#include <gtest/gtest.h>
#include <windows.h>
// The shell's headers need the declarations of windows.h first.
#include <shlobj.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "platform/shell_link.h"
#include "program_support.h"
#include "wine_support.h"

namespace {

// A top bar of n entries stands at x = 960 - 21 n; icon i's middle is at
// x = 960 - 21 n + 21 + 42 i, y = 21.
int IconMiddleX(int count, int index) { return 960 - 21 * count + 21 + 42 * index; }

std::string Click(int x, int y) {
  return "xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " sleep 0.3 click 1 sleep 0.3 mousemove 10 600";
}

std::string Items(const BarProcess& bar) {
  const std::string file = ReadFileBytes(bar.SettingsFilePath());
  const size_t start = file.find("[Items]\r\n");
  return start == std::string::npos ? file : file.substr(start);
}

// The marker program's record: its current folder and its command line.
struct Where {
  std::string folder, commandLine;
};

Where ReadWhere(const std::string& program) {
  std::ifstream file(program + ".where");
  Where where;
  std::getline(file, where.folder);
  std::getline(file, where.commandLine);
  return where;
}

// A link that names no file: "Dieser PC" (My Computer), an ID list alone.
bool SaveComputerLink(const std::string& linkPath) {
  CoInitialize(nullptr);
  PIDLIST_ABSOLUTE list = nullptr;
  IShellLinkW* link = nullptr;
  IPersistFile* file = nullptr;
  const bool saved = SHGetSpecialFolderLocation(nullptr, CSIDL_DRIVES, &list) == S_OK &&
                     CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                      reinterpret_cast<void**>(&link)) == S_OK &&
                     link->SetIDList(list) == S_OK &&
                     link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)) == S_OK &&
                     file->Save(WideText(linkPath).c_str(), TRUE) == S_OK;
  if (file) file->Release();
  if (link) link->Release();
  CoTaskMemFree(list);
  CoUninitialize();
  return saved;
}

// One drop brings a link with arguments and a working folder and a link to a
// shell folder: both stay whole, and a click on the first starts its program
// as the link says. Wine's link handler cannot open a link that holds an ID
// list alone (docs/windows-and-wine.md); the launch table on the simulated
// desktop shows that such an entry goes to the shell as the link itself.
TEST(ProgramShortcutTest, DroppedShortcutsStayWholeAndStartAsTheLinkSays) {
  const std::string settings = "[Items]\r\n0 = C:\\windows\r\n";
  BarProcess bar("shortcut-kept", &settings);
  const std::string folder = bar.AppData();
  const std::string tools = folder + "\\Werkzeug", work = folder + "\\Arbeit";
  const std::string program = tools + "\\marker_program.exe";
  const std::string marker = folder + "\\Marker.lnk", computer = folder + "\\Computer.lnk";
  ASSERT_TRUE(CreateDirectoryA(tools.c_str(), nullptr));
  ASSERT_TRUE(CreateDirectoryA(work.c_str(), nullptr));
  ASSERT_TRUE(CopyFileA(WindowsPath(VORLIX_MARKER_PROGRAM).c_str(), program.c_str(), FALSE));
  ShellLink link;
  link.target = program;
  link.arguments = "/brief 42";
  link.workingDirectory = work;
  link.showCommand = SW_SHOWNORMAL;
  ASSERT_TRUE(SaveShellLink(link, marker));
  ASSERT_TRUE(SaveComputerLink(computer));
  ASSERT_TRUE(bar.Start());
  ASSERT_TRUE(bar.WaitForPlace(RECT{939, 0, 981, 42}));

  // Dropped on the second half of the one icon: both go after it, the last
  // name first.
  DragSource source(VORLIX_DRAG_SOURCE, folder + "\\result.txt", DROPEFFECT_COPY,
                    {WideText(marker), WideText(computer)});
  ASSERT_TRUE(source.WindowShown());
  ASSERT_TRUE(source.DragTo(975, 21));
  EXPECT_EQ(source.FinalResult(), "1\n");
  ASSERT_TRUE(bar.WaitForPlace(RECT{897, 0, 1023, 42}));

  ASSERT_TRUE(RunOnDisplay(Click(IconMiddleX(3, 2), 21)));
  ASSERT_TRUE(WaitUntil([&] { return FileExists(program + ".ran"); }, 20000));
  const Where where = ReadWhere(program);
  EXPECT_EQ(where.folder, work) << "the link's working folder";
  EXPECT_NE(where.commandLine.find(" /brief 42"), std::string::npos) << where.commandLine;

  PostMessageA(bar.Plate(), WM_CLOSE, 0, 0);
  ASSERT_EQ(bar.WaitForExit(), 0u);
  EXPECT_EQ(Items(bar), "[Items]\r\n0 = C:\\windows\r\n1 = " + computer + "\r\n2 = " + marker + "\r\n");
}

TEST(ProgramShortcutTest, ProgramEntryStartsInItsOwnFolder) {
  const std::string folder = MakeCaseFolder("own-folder");
  const std::string program = folder + "\\marker_program.exe";
  ASSERT_TRUE(CopyFileA(WindowsPath(VORLIX_MARKER_PROGRAM).c_str(), program.c_str(), FALSE));
  const std::string settings = "[Items]\r\n0 = " + program + "\r\n";
  BarProcess bar("own-folder-bar", &settings);
  ASSERT_TRUE(bar.Start());
  ASSERT_TRUE(bar.WaitForPlace(RECT{939, 0, 981, 42}));
  ASSERT_TRUE(RunOnDisplay(Click(960, 21)));
  ASSERT_TRUE(WaitUntil([&] { return FileExists(program + ".ran"); }, 20000));
  EXPECT_EQ(ReadWhere(program).folder, folder);
  PostMessageA(bar.Plate(), WM_CLOSE, 0, 0);
  EXPECT_EQ(bar.WaitForExit(), 0u);
}

// The entry is the link; its mark follows the program the link starts.
TEST(ProgramShortcutTest, KeptShortcutShowsTheRunningMarkOfItsProgram) {
  constexpr std::uint32_t Plate = 0x3366CC, Mark = 0x176E5C;  // as the icon tests measure them
  const std::string folder = MakeCaseFolder("kept-mark");
  const std::string program = folder + "\\waiting_kept.exe", linkPath = folder + "\\Warten.lnk";
  ASSERT_TRUE(CopyFileA(WindowsPath(VORLIX_WAITING_PROGRAM).c_str(), program.c_str(), FALSE));
  ShellLink link;
  link.target = program;
  link.arguments = "/still";
  link.showCommand = SW_SHOWNORMAL;
  ASSERT_TRUE(SaveShellLink(link, linkPath));
  const std::string settings = "HintergrundFarbe = " + std::to_string(Plate) +
                               "\r\nRahmen = 0\r\nAktiveProgrammeMarkieren = 1\r\n[Items]\r\n0 = " + linkPath + "\r\n";
  BarProcess bar("kept-mark-bar", &settings);
  ASSERT_TRUE(bar.Start());
  ASSERT_TRUE(bar.WaitForPlace(RECT{939, 0, 981, 42}));
  // Left of the icon, which starts at x = 944.
  auto markColour = [] {
    Screenshot shot;
    return TakeScreenshot(shot) ? shot.Colour(941, 21) : 0u;
  };
  ASSERT_TRUE(WaitUntil([&] { return markColour() == Plate; }, 20000));
  ChildProcess waiting("\"" + program + "\" /still");
  ASSERT_TRUE(waiting.Started());
  EXPECT_TRUE(WaitUntil([&] { return markColour() == Mark; }, 5000));
  EXPECT_TRUE(waiting.End() && WaitUntil([&] { return markColour() == Plate; }, 5000));
  PostMessageA(bar.Plate(), WM_CLOSE, 0, 0);
  EXPECT_EQ(bar.WaitForExit(), 0u);
}

}  // namespace

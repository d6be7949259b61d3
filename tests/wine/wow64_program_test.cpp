// The shipped 32-bit program among the programs of a 64-bit Windows: entries
// that only the 64-bit shell's view of System32 holds, and running 64-bit
// programs. The 64-bit build's test programs stand for the system's own.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <memory>
#include <string>

#include "program_support.h"
#include "wine_support.h"

namespace {

constexpr std::uint32_t Plate = 0x3366CC;
// The 64-bit marker program's own icon is one colour throughout. The bar asks
// the shell about the file itself (through Sysnative), so Windows shows it
// too; Wine would show it even by name alone, so what the bar asks is checked
// by PlatformShellTest.ShellIsAskedAboutTheFileItselfWhereItExists.
constexpr std::uint32_t MarkerIconColour = 0x60A020;
// The mark is green at alpha 140 over the plate.
constexpr std::uint32_t Mark = 0x176E5C;
// A top bar of three entries: 126 x 42 at (897, 0); icon i at x = 902 + 42 i, y = 5.
constexpr int IconTop = 5;
int IconX(int index) { return 902 + 42 * index; }

const std::string System = "C:\\windows\\system32";

bool ExistsInTheRealSystemFolder(const std::string& name) {
  bool exists = false;
  WithoutRedirection([&] { exists = FileExists(System + "\\" + name); });
  return exists;
}

std::string Click(int x, int y) {
  return "xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) +
         " sleep 0.3 click 1 sleep 0.3 mousemove 10 600";
}

BOOL CALLBACK FindNotepadTitle(HWND window, LPARAM found) {
  char name[64] = {}, title[256] = {};
  GetClassNameA(window, name, sizeof name);
  GetWindowTextA(window, title, sizeof title);
  if (lstrcmpiA(name, "Notepad") == 0) *reinterpret_cast<std::string*>(found) = title;
  return TRUE;
}

// Each entry names a file that exists only in the real System32, where this
// 32-bit process and the bar see SysWOW64.
class Wow64ProgramTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    WithoutRedirection([] {
      for (const char* name : {"vorlix-marker.exe", "vorlix-waiting.exe", "vorlix-brief.txt"}) {
        DeleteFileA((std::string("C:\\windows\\syswow64\\") + name).c_str());
      }
      DeleteFileA((System + "\\vorlix-marker.exe.ran").c_str());
      CopyFileA(WindowsPath(VORLIX_SYSTEM_PROGRAMS "/marker_program.exe").c_str(),
                (System + "\\vorlix-marker.exe").c_str(), FALSE);
      CopyFileA(WindowsPath(VORLIX_SYSTEM_PROGRAMS "/waiting_program.exe").c_str(),
                (System + "\\vorlix-waiting.exe").c_str(), FALSE);
      std::ofstream(System + "\\vorlix-brief.txt") << "Brief";
    });
  }

  void SetUp() override {
    ASSERT_TRUE(ExistsInTheRealSystemFolder("vorlix-marker.exe"))
        << "the 64-bit build's test programs are missing: build the win64 preset first";
    ASSERT_FALSE(FileExists(System + "\\vorlix-marker.exe")) << "this process sees SysWOW64 there";
    const std::string settings = "HintergrundFarbe = " + std::to_string(Plate) +
                                 "\r\nRahmen = 0\r\nAktiveProgrammeMarkieren = 1\r\n[Items]\r\n"
                                 "0 = C:\\windows\\system32\\vorlix-marker.exe\r\n"
                                 "1 = C:\\windows\\system32\\vorlix-brief.txt\r\n"
                                 "2 = C:\\windows\\system32\\vorlix-waiting.exe\r\n";
    bar = std::make_unique<BarProcess>("wow64", &settings);
    ASSERT_TRUE(bar->Start());
    ASSERT_TRUE(bar->WaitForPlace({897, 0, 1023, 42}));
  }

  std::unique_ptr<BarProcess> bar;
};

TEST_F(Wow64ProgramTest, ProgramShowsItsOwnIconAndStartsOnAClick) {
  Screenshot shot;
  auto iconShown = [&] { return TakeScreenshot(shot) && shot.Colour(IconX(0) + 16, IconTop + 16) == MarkerIconColour; };
  EXPECT_TRUE(WaitUntil(iconShown, 10000)) << std::hex << shot.Colour(IconX(0) + 16, IconTop + 16);
  EXPECT_EQ(shot.Colour(IconX(0), IconTop), MarkerIconColour);
  EXPECT_EQ(shot.Colour(IconX(0) + 31, IconTop + 31), MarkerIconColour);

  ASSERT_TRUE(RunOnDisplay(Click(IconX(0) + 16, IconTop + 16)));
  EXPECT_TRUE(WaitUntil([] { return ExistsInTheRealSystemFolder("vorlix-marker.exe.ran"); }, 20000));
}

// No program starts from a document: the shell opens it.
TEST_F(Wow64ProgramTest, DocumentOpensThroughTheShell) {
  ASSERT_TRUE(RunOnDisplay(Click(IconX(1) + 16, IconTop + 16)));
  std::string title;
  EXPECT_TRUE(WaitUntil([&] {
    EnumWindows(FindNotepadTitle, reinterpret_cast<LPARAM>(&title));
    return title.find("vorlix-brief") != std::string::npos;
  }, 20000)) << "notepad's title: " << title;
  if (HWND notepad = FindWindowA("Notepad", nullptr)) PostMessageA(notepad, WM_CLOSE, 0, 0);
}

TEST_F(Wow64ProgramTest, Running64BitProgramGetsItsMark) {
  auto markOfWaiting = [] {
    Screenshot shot;
    return TakeScreenshot(shot) ? shot.Colour(IconX(2) - 3, IconTop + 16) : 0u;
  };
  ASSERT_TRUE(WaitUntil([&] { return markOfWaiting() == Plate; }, 20000));
  std::unique_ptr<ChildProcess> waiting;
  WithoutRedirection([&] { waiting = std::make_unique<ChildProcess>("\"" + System + "\\vorlix-waiting.exe\""); });
  ASSERT_TRUE(waiting->Started());
  BOOL wow64 = TRUE;
  IsWow64Process(waiting->Handle(), &wow64);
  EXPECT_FALSE(wow64) << "the waiting program runs as a 64-bit process";
  EXPECT_TRUE(WaitUntil([&] { return markOfWaiting() == Mark; }, 5000));
  EXPECT_TRUE(waiting->End());
  EXPECT_TRUE(WaitUntil([&] { return markOfWaiting() == Plate; }, 5000));
}

}  // namespace

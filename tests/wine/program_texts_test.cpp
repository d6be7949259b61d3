// The program's German texts under another ANSI code page: the real program,
// started with code page 1251, shows them exactly, read back as UTF-16.
#include <gtest/gtest.h>
#include <windows.h>
// The controls' header needs the declarations of windows.h first.
#include <commctrl.h>

#include <fstream>
#include <string>
#include <vector>

#include "program_support.h"
#include "wine_support.h"

namespace {

// Wine gives a process the code page of its Unix locale, which a Windows
// environment block does not change: the program is started from a Unix
// shell. APPDATA goes through cmd, since Wine sets it from its own profile;
// Wine would hand quotes on to cmd escaped, so the paths go without them.
bool StartUnderCodePage1251(const std::string& program, const std::string& appData) {
  const std::string script = appData + "\\start.sh";
  std::ofstream(script, std::ios::binary) << "LC_ALL=ru_RU.UTF-8 /usr/lib/wine/wine64 cmd /c 'set appdata=" << appData
                                          << "&& " << program << "' >/dev/null 2>&1 &\n";
  return RunOnDisplay("sh '" + UnixPath(script) + "'");
}

std::wstring WindowText(HWND window) {
  wchar_t text[128] = {};
  GetWindowTextW(window, text, 128);
  return text;
}

struct FoundWindow {
  DWORD process;
  const wchar_t* windowClass;
  HWND window;
};

BOOL CALLBACK MatchClass(HWND window, LPARAM parameter) {
  auto* found = reinterpret_cast<FoundWindow*>(parameter);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  if (process == found->process && IsWindowVisible(window) && std::wstring(name) == found->windowClass) {
    found->window = window;
  }
  return TRUE;
}

HWND VisibleWindowOfClass(DWORD process, const wchar_t* windowClass) {
  FoundWindow found{process, windowClass, nullptr};
  EnumWindows(MatchClass, reinterpret_cast<LPARAM>(&found));
  return found.window;
}

std::vector<std::wstring> ListItems(HWND list) {
  std::vector<std::wstring> items;
  const LRESULT count = SendMessageW(list, CB_GETCOUNT, 0, 0);
  for (LRESULT item = 0; item < count; ++item) {
    wchar_t text[128] = {};
    SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(text));
    items.emplace_back(text);
  }
  return items;
}

// The process behind a window, ended when the object goes if it still runs.
class StartedProcess {
 public:
  explicit StartedProcess(HWND window) {
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    handle = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, id);
  }
  ~StartedProcess() {
    if (!handle) return;
    if (WaitForSingleObject(handle, 0) == WAIT_TIMEOUT) TerminateProcess(handle, 1);
    CloseHandle(handle);
  }
  bool Ended(int milliseconds) const { return WaitForSingleObject(handle, static_cast<DWORD>(milliseconds)) == 0; }

 private:
  HANDLE handle = nullptr;
};

TEST(ProgramTextsTest, GermanTextsReadBackUnderCodePage1251) {
  const std::string folder = MakeCaseFolder("texts-1251");
  // The test program started the same way reports its ANSI code page.
  const std::string marker = folder + "\\marker.exe";
  ASSERT_TRUE(CopyFileA(WindowsPath(VORLIX_MARKER_PROGRAM).c_str(), marker.c_str(), FALSE));
  ASSERT_TRUE(StartUnderCodePage1251(marker, folder));
  ASSERT_TRUE(WaitUntil([&] { return !ReadFileBytes(marker + ".ran").empty(); }, 20000));
  ASSERT_EQ(ReadFileBytes(marker + ".ran"), "1251");

  ASSERT_TRUE(StartUnderCodePage1251(WindowsPath(VORLIX_EXE), folder));
  HWND plate = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (plate = FindWindowW(L"Vorlix3Window", L"Vorlix 3")) != nullptr; }, 20000));
  const StartedProcess bar(plate);
  DWORD process = 0;
  GetWindowThreadProcessId(plate, &process);

  ASSERT_TRUE(RunOnDisplay("xdotool mousemove 980 20 sleep 0.3 click 3"));
  HWND menuWindow = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (menuWindow = VisibleWindowOfClass(process, L"#32768")) != nullptr; }, 10000));
  // Wine keeps a menu inside its process: GetMenuStringW on the bar's menu
  // from here reads nothing, so the menu's entries are not compared here.
  ASSERT_TRUE(RunOnDisplay("xdotool key Down sleep 0.2 key Down sleep 0.2 key Return"));

  HWND config = nullptr;
  ASSERT_TRUE(WaitUntil([&] {
    config = FindWindowW(L"Vorlix3Window", L"Vorlix - Konfiguration");
    return config && GetDlgItem(config, 17) && SendMessageW(GetDlgItem(config, 13), TBM_GETPOS, 0, 0) == 200;
  }, 10000));
  const struct {
    int gadget;
    const wchar_t* text;
  } gadgets[] = {
      {1, L"Allgemein"},       {2, L"Immer im Vordergrund"},       {3, L"Autostart"},
      {4, L"Automatisch ausblenden"}, {7, L"Aktive Programme markieren"}, {5, L"Rahmen zeichnen"},
      {6, L"Ansicht"},         {8, L"Hintergrundfarbe"},           {9, L"Transparenz"},
      {10, L"Fensterposition"}, {11, L"Icongr\u00F6sse"},           {16, L"\u00DCbernehmen"},
      {17, L"Speichern"},
  };
  for (const auto& g : gadgets) EXPECT_EQ(WindowText(GetDlgItem(config, g.gadget)), g.text) << "gadget " << g.gadget;
  EXPECT_EQ(ListItems(GetDlgItem(config, 14)), (std::vector<std::wstring>{L"Oben", L"Unten", L"Links", L"Rechts",
                                                                           L"Frei - vertikal", L"Frei - horizontal"}));
  EXPECT_EQ(ListItems(GetDlgItem(config, 15)), (std::vector<std::wstring>{L"32*32", L"24*24", L"16*16"}));
  EXPECT_EQ(WindowText(plate), L"Vorlix 3");

  PostMessageW(config, WM_CLOSE, 0, 0);
  PostMessageW(plate, WM_CLOSE, 0, 0);
  EXPECT_TRUE(bar.Ended(10000));
}

}  // namespace

/*
 * Helpers that let a Windows test under Wine drive the real bar program and the X session around
 * it. Programs are started with CreateProcess: the bar with an APPDATA of its own, plus plain
 * child programs and a drag source. Their windows are then found by walking the top-level windows
 * and matching process id, title or class. The X mouse and screen are reached through /bin/sh
 * commands run by RunOnDisplay, which learns each command's exit status from a file in the session
 * state folder. Nearly every wait is built on the polling loop of WaitUntil.
 */
#include "program_support.h"

#include <commctrl.h>
#include <ole2.h>
#include <shlobj.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <fstream>
#include <iterator>

#include "wine_support.h"

namespace {

// Unset VORLIX_WINE_STATE falls back to /tmp; the display file, the status files and the
// screenshots all live in this folder.
std::string SessionState() {
  const char* state = std::getenv("VORLIX_WINE_STATE");
  return state ? state : "/tmp";
}

// Only the first line counts; a missing file gives an empty name, and the script then sets an
// empty DISPLAY.
std::string Display() {
  std::ifstream file(SessionState() + "/display");
  std::string display;
  std::getline(file, display);
  return display;
}

// The current environment with APPDATA replaced, as a CreateProcess block.
std::wstring EnvironmentWithAppData(const std::wstring& appData) {
  // The block is a run of NUL-terminated strings that ends with an empty string.
  std::wstring block;
  wchar_t* strings = GetEnvironmentStringsW();
  // Each step skips one entry and its NUL; the loop stops at the empty string that ends the block.
  for (const wchar_t* entry = strings; *entry; entry += std::wcslen(entry) + 1) {
    // 8 is the length of "APPDATA="; each APPDATA entry, in any case, is dropped, so the child
    // sees only the one appended below.
    if (_wcsnicmp(entry, L"APPDATA=", 8) != 0) block.append(entry).push_back(L'\0');
  }
  FreeEnvironmentStringsW(strings);
  block.append(L"APPDATA=" + appData).push_back(L'\0');
  // This second NUL ends the block, as CREATE_UNICODE_ENVIRONMENT expects.
  block.push_back(L'\0');
  return block;
}

struct FoundWindows {
  DWORD processId;
  std::vector<HWND> windows;
};

// Returns TRUE every time, so all windows are seen; FindWindows then requires exactly two matches.
BOOL CALLBACK CollectBarWindow(HWND window, LPARAM parameter) {
  auto* found = reinterpret_cast<FoundWindows*>(parameter);
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  char title[64] = {};
  GetWindowTextA(window, title, sizeof title);
  if (processId == found->processId && std::string(title) == "Vorlix 3") found->windows.push_back(window);
  return TRUE;
}

// Example: effects 1 and names a and b give "prog" "result" 1 "a" "b", each path in double quotes.
std::wstring DragCommandLine(const std::string& program, const std::string& resultFile, DWORD effects,
                             const std::vector<std::wstring>& names) {
  std::wstring commandLine = WideText("\"" + program + "\" \"" + resultFile + "\" " + std::to_string(effects));
  for (const std::wstring& name : names) commandLine += L" \"" + name + L"\"";
  return commandLine;
}

}  // namespace

// The rectangle must match exactly; the region's box is in window coordinates, so it must start at
// 0,0.
bool StandsCutAt(HWND window, const RECT& expected) {
  RECT rect{};
  if (!GetWindowRect(window, &rect) || !EqualRect(&rect, &expected)) return false;
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  RECT box{};
  // GetWindowRgn gives ERROR for a window without a region, so such a window never counts as cut.
  bool cut = GetWindowRgn(window, region) != ERROR && GetRgnBox(region, &box) != ERROR;
  DeleteObject(region);
  // A round rectangle's region may leave out the last column and row.
  const int width = rect.right - rect.left, height = rect.bottom - rect.top;
  // Example: for a 42 by 42 window a box right edge of 41 passes (42 - 41 = 1), but 40 fails.
  return cut && box.left == 0 && box.top == 0 && width - box.right <= 1 && height - box.bottom <= 1 &&
         box.right <= width && box.bottom <= height;
}

namespace {

BOOL CALLBACK FindVisibleMenu(HWND window, LPARAM found) {
  char name[16] = {};
  GetClassNameA(window, name, sizeof name);
  // "#32768" is the system's class for popup menus; any visible one, from any process, counts.
  if (lstrcmpA(name, "#32768") == 0 && IsWindowVisible(window)) *reinterpret_cast<bool*>(found) = true;
  return TRUE;
}

}  // namespace

namespace {

struct BalloonSearch {
  DWORD processId;
  HWND owner;
  HWND found;
};

BOOL CALLBACK FindBalloon(HWND window, LPARAM parameter) {
  auto* search = reinterpret_cast<BalloonSearch*>(parameter);
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  char title[8] = {};
  // Only emptiness of the title matters, so eight characters suffice.
  if (processId == search->processId && GetWindow(window, GW_OWNER) == search->owner &&
      GetWindowTextA(window, title, sizeof title) == 0 && IsWindowVisible(window)) {
    search->found = window;
    // FALSE stops the walk at the first match.
    return FALSE;
  }
  return TRUE;
}

}  // namespace

HWND Balloon(HWND plate) {
  BalloonSearch search{0, plate, nullptr};
  GetWindowThreadProcessId(plate, &search.processId);
  EnumWindows(FindBalloon, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

bool MenuShows() {
  bool found = false;
  EnumWindows(FindVisibleMenu, reinterpret_cast<LPARAM>(&found));
  return found;
}

bool WaitForMenu(int milliseconds) { return WaitUntil(MenuShows, milliseconds); }

// Example with 0 ms: the condition fails, the difference is 0 and not above 0, so it sleeps 20 ms,
// checks once more and then returns false.
bool WaitUntil(const std::function<bool()>& condition, int milliseconds) {
  DWORD deadline = GetTickCount() + static_cast<DWORD>(milliseconds);
  while (!condition()) {
    // The difference is taken as a signed int so the test still holds when the 32-bit tick count
    // wraps.
    if (static_cast<int>(GetTickCount() - deadline) > 0) return false;
    Sleep(20);
  }
  return true;
}

bool RunOnDisplay(const std::string& command, int milliseconds) {
  // A Unix process started from Wine cannot be waited for: it reports its
  // exit status through a file instead.
  static int runs = 0;
  // The process id and the call counter keep every status file name distinct across runs and
  // processes.
  std::string marker = SessionState() + "/unix-status-" + std::to_string(GetCurrentProcessId()) + "-" +
                       std::to_string(++runs);
  // "Z:" reaches the Unix path from the Windows side; removing a leftover keeps an old status from
  // being read.
  std::remove(("Z:" + marker).c_str());
  // The whole script sits in double quotes below, so the command must contain none of its own.
  std::string script = "DISPLAY=" + Display() + "; export DISPLAY; " + command + "; echo $? > " + marker;
  std::string commandLine = "/bin/sh -c \"" + script + "\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started)) {
    return false;
  }
  std::string status;
  // Only a whole line counts; at the timeout the status stays empty or partial and so fails.
  WaitUntil([&] {
    status = ReadFileBytes("Z:" + marker);
    return !status.empty() && status.back() == '\n';
  }, milliseconds);
  std::remove(("Z:" + marker).c_str());
  return status == "0\n";
}

// appData stays empty here, so AppData() and SettingsFilePath() give nothing useful.
BarProcess::BarProcess(const std::wstring& appDataFolder) : appDataWide(appDataFolder) {}

BarProcess::BarProcess(const std::string& caseName, const std::string* settingsFile)
    : appData(MakeCaseFolder(caseName)), appDataWide(WideText(appData)) {
  if (!settingsFile) return;
  CreateDirectoryA((appData + "\\Vorlix").c_str(), nullptr);
  // Binary mode keeps the \r\n of the given bytes as they are.
  std::ofstream(SettingsFilePath(), std::ios::binary) << *settingsFile;
}

BarProcess::BarProcess(const std::string& appDataFolder) : appData(appDataFolder), appDataWide(WideText(appData)) {}

BarProcess::~BarProcess() {
  if (!process.hProcess) return;
  // A bar still running when the object goes is ended with exit code 1.
  if (WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(process.hProcess, 1);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
}

bool BarProcess::Launch() {
  std::wstring commandLine = L"\"" + WideText(VORLIX_EXE) + L"\"";
  std::wstring environment = EnvironmentWithAppData(appDataWide);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, CREATE_UNICODE_ENVIRONMENT,
                      environment.data(), nullptr, &startup, &process)) {
    std::fprintf(stderr, "cannot start %s: error %lu\n", VORLIX_EXE, GetLastError());
    return false;
  }
  return true;
}

bool BarProcess::Start(Until until) {
  if (!Launch()) return false;
  // A first start in a fresh prefix can take several seconds. The windows
  // exist, hidden, before the icons are looked up and drawn.
  auto started = [&] {
    // Until::WindowsExist needs only the two windows; Until::Shown also needs both to be visible.
    return FindWindows() && (until == Until::WindowsExist || (IsWindowVisible(plate) && IsWindowVisible(layer)));
  };
  if (WaitUntil(started, 20000)) return true;
  // WaitForExit(0) prints STILL_ACTIVE when the bar still runs but showed no windows.
  std::fprintf(stderr, "the bar's windows did not appear; exit code %lu\n", WaitForExit(0));
  return false;
}

bool BarProcess::WaitForPlace(const RECT& expected, int milliseconds) {
  return WaitUntil([&] { return StandsCutAt(plate, expected) && StandsCutAt(layer, expected); }, milliseconds);
}

bool BarProcess::FindWindows() {
  FoundWindows found{process.dwProcessId, {}};
  EnumWindows(CollectBarWindow, reinterpret_cast<LPARAM>(&found));
  // Exactly two windows titled "Vorlix 3" must exist; one or three both count as not found.
  if (found.windows.size() != 2) return false;
  // The icon layer is owned by the plate.
  bool firstIsLayer = GetWindow(found.windows[0], GW_OWNER) == found.windows[1];
  layer = found.windows[firstIsLayer ? 0 : 1];
  plate = found.windows[firstIsLayer ? 1 : 0];
  // plate and layer are set even when this fails, as when neither window owns the other.
  return GetWindow(layer, GW_OWNER) == plate;
}

// A process that really ended with code STILL_ACTIVE looks the same as one still running.
DWORD BarProcess::WaitForExit(int milliseconds) {
  DWORD code = STILL_ACTIVE;
  if (WaitForSingleObject(process.hProcess, static_cast<DWORD>(milliseconds)) == WAIT_OBJECT_0) {
    GetExitCodeProcess(process.hProcess, &code);
  }
  return code;
}

bool BarProcess::Kill() {
  // Exit code 9 tells this end apart from the destructor's 1.
  return TerminateProcess(process.hProcess, 9) && WaitForSingleObject(process.hProcess, 5000) == WAIT_OBJECT_0;
}

std::string BarProcess::SettingsFilePath() const { return appData + "\\Vorlix\\Vorlix3.prefs"; }

ChildProcess::ChildProcess(const std::string& commandLine) : ChildProcess(WideText(commandLine)) {}

// The command line is taken by value because CreateProcessW may write into its buffer.
ChildProcess::ChildProcess(std::wstring commandLine) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  started_ = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                            &process_);
}

ChildProcess::~ChildProcess() {
  if (!started_) return;
  End();
  CloseHandle(process_.hProcess);
  CloseHandle(process_.hThread);
}

bool ChildProcess::End() {
  if (!started_) return false;
  // A program that has already ended is not terminated; the wait of up to 5 s then returns at
  // once.
  if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(process_.hProcess, 1);
  return WaitForSingleObject(process_.hProcess, 5000) == WAIT_OBJECT_0;
}

// The result file goes before the source starts, so that any result read
// afterwards is this drag's.
DragSource::DragSource(const std::string& program, const std::string& resultFile, DWORD effects,
                       const std::vector<std::wstring>& names)
    : resultFile_((std::remove(resultFile.c_str()), resultFile)),
      process_(DragCommandLine(program, resultFile, effects, names)) {}

// The window is found by class and title alone, from any process.
bool DragSource::WindowShown() const {
  return process_.Started() && WaitUntil([] {
           HWND window = FindWindowA("DragSource", "Drag source");
           return window && IsWindowVisible(window);
         }, 10000);
}

// The press starts at 700,400 in the source's window; the source must write "dragging" before the
// pointer moves.
bool DragSource::DragTo(int x, int y) const {
  const int fromX = 700, fromY = 400;
  if (!RunOnDisplay("xdotool mousemove " + std::to_string(fromX) + " " + std::to_string(fromY) +
                    " sleep 0.3 mousedown 1") ||
      Result() != "dragging\n") {
    return false;
  }
  std::string command = "xdotool";
  const int steps = 10;
  for (int step = 1; step <= steps; ++step) {
    // Example toward 975,21: step 1 goes to 727,363, since -379 / 10 truncates to -37; step 10
    // ends on the target itself.
    command += " mousemove " + std::to_string(fromX + (x - fromX) * step / steps) + " " +
               std::to_string(fromY + (y - fromY) * step / steps) + " sleep 0.15";
  }
  command += " sleep 0.3 mouseup 1";
  return RunOnDisplay(command, 20000);
}

// Whatever was read when the time ran out is returned, "" when the file never appeared.
std::string DragSource::Result(int milliseconds) const {
  std::string result;
  WaitUntil([&] {
    result = ReadFileBytes(resultFile_);
    return !result.empty() && result.back() == '\n';
  }, milliseconds);
  return result;
}

std::string DragSource::FinalResult() const {
  std::string result;
  // Each Result call may itself wait up to 10 s; the outer deadline is checked only between calls.
  WaitUntil([&] { return (result = Result()) != "dragging\n"; }, 10000);
  return result;
}

bool SaveShortcut(const std::wstring& linkPath, const std::wstring& target) {
  CoInitialize(nullptr);
  IShellLinkW* link = nullptr;
  IPersistFile* file = nullptr;
  // The && chain stops at the first failure; the lines below release only what was obtained.
  bool saved = SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                          reinterpret_cast<void**>(&link))) &&
               SUCCEEDED(link->SetPath(target.c_str())) &&
               SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) &&
               SUCCEEDED(file->Save(linkPath.c_str(), TRUE));
  if (file) file->Release();
  if (link) link->Release();
  CoUninitialize();
  return saved;
}

std::uint32_t Screenshot::Colour(int x, int y) const {
  // The bytes run row by row, three per pixel; example: width 4 and point (1,2) give offset
  // (2*4+1)*3 = 27.
  size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
  return rgb[at] | (rgb[at + 1] << 8) | (rgb[at + 2] << 16);
}

bool Screenshot::Contains(std::uint32_t colour) const {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (Colour(x, y) == colour) return true;
    }
  }
  return false;
}

bool TakeScreenshot(Screenshot& shot) {
  std::string raw = SessionState() + "/screen.rgb";
  std::string png = SessionState() + "/screen.png";
  // import grabs the whole root window, and convert turns it into raw 8-bit RGB with no header.
  if (!RunOnDisplay("/usr/bin/import -window root " + png + " && /usr/bin/convert " + png + " -depth 8 rgb:" + raw)) {
    return false;
  }
  std::string bytes = ReadFileBytes("Z:" + raw);
  shot.width = GetSystemMetrics(SM_CXSCREEN);
  shot.height = GetSystemMetrics(SM_CYSCREEN);
  // A size that differs from the screen's width times height times 3 rejects the shot, though
  // width and height are already set.
  if (bytes.size() != static_cast<size_t>(shot.width) * static_cast<size_t>(shot.height) * 3) return false;
  shot.rgb.assign(bytes.begin(), bytes.end());
  return true;
}

std::string ReadFileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  // A file that cannot be opened gives an empty string.
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

DisplayDpiSetting::DisplayDpiSetting(DWORD dpi) {
  if (RegCreateKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &key,
                      nullptr) != ERROR_SUCCESS) {
    key = nullptr;
    return;
  }
  DWORD size = sizeof(old);
  // hadOld tells the destructor whether to put the old value back or to delete the value.
  hadOld = RegQueryValueExA(key, "LogPixels", nullptr, nullptr, reinterpret_cast<BYTE*>(&old), &size) == ERROR_SUCCESS;
  set = RegSetValueExA(key, "LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi), sizeof(dpi)) ==
        ERROR_SUCCESS;
}

DisplayDpiSetting::~DisplayDpiSetting() {
  if (!key) return;
  if (hadOld) {
    RegSetValueExA(key, "LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&old), sizeof(old));
  } else {
    RegDeleteValueA(key, "LogPixels");
  }
  RegCloseKey(key);
}

DpiChangeReport::DpiChangeReport(DWORD process, const RECT& suggested) {
  // Only the rights to allocate and write are asked for; failing that, Post returns false.
  process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, process);
  if (!process_) return;
  // WM_DPICHANGED's lParam points to a RECT in the receiver's own memory, so the rectangle is
  // written there.
  rectangle_ = VirtualAllocEx(process_, nullptr, sizeof suggested, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  if (rectangle_ && !WriteProcessMemory(process_, rectangle_, &suggested, sizeof suggested, nullptr)) {
    VirtualFreeEx(process_, rectangle_, 0, MEM_RELEASE);
    rectangle_ = nullptr;
  }
}

DpiChangeReport::~DpiChangeReport() {
  if (rectangle_) VirtualFreeEx(process_, rectangle_, 0, MEM_RELEASE);
  if (process_) CloseHandle(process_);
}

bool DpiChangeReport::Post(HWND window, int dpi) const {
  return rectangle_ &&
         PostMessageA(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(rectangle_)) != 0;
}

namespace {

struct FoundWindow {
  DWORD process;
  const char* windowClass;  // or null for any
  const char* title;        // or null for any
  HWND window;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM parameter) {
  auto* found = reinterpret_cast<FoundWindow*>(parameter);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  char title[64] = {}, name[64] = {};
  GetWindowTextA(window, title, sizeof title);
  GetClassNameA(window, name, sizeof name);
  if (process == found->process && IsWindowVisible(window) && (!found->title || std::string(title) == found->title) &&
      (!found->windowClass || std::string(name) == found->windowClass)) {
    // The walk goes on, so with several matches the last one enumerated wins.
    found->window = window;
  }
  return TRUE;
}

}  // namespace

HWND FindProcessWindow(DWORD process, const char* windowClass, const char* title) {
  FoundWindow found{process, windowClass, title, nullptr};
  EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&found));
  return found.window;
}

HWND OpenConfigurationWindow(const BarProcess& bar, int x, int y) {
  // Button 3 is the right button; the menu must then show in the bar's own process.
  if (!RunOnDisplay("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " sleep 0.3 click 3")) {
    return nullptr;
  }
  if (!WaitUntil([&] { return FindProcessWindow(bar.ProcessId(), "#32768", nullptr) != nullptr; }, 10000) ||
      !RunOnDisplay("xdotool key Down sleep 0.2 key Down sleep 0.2 key Return")) {
    return nullptr;
  }
  HWND config = nullptr;
  WaitUntil([&] {
    config = FindProcessWindow(bar.ProcessId(), nullptr, "Vorlix - Konfiguration");
    // Gadget 17 must exist and slider 13 must stand at 200; at the timeout the last window found
    // is returned, which may be null.
    return config && GetDlgItem(config, 17) && SendMessageA(GetDlgItem(config, 13), TBM_GETPOS, 0, 0) == 200;
  }, 10000);
  return config;
}

// Driving the real Vorlix3.exe from a Windows test under Wine: start it with a
// settings folder of its own, find its windows, use the real X mouse through
// xdotool and read the screen through a screenshot.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Whether the window stands at `expected` and has a region whose bounding box
// is its whole size (a round rectangle's may leave out the last column and
// row).
bool StandsCutAt(HWND window, const RECT& expected);

// Whether a popup menu of the system shows; waits until one does.
bool MenuShows();
bool WaitForMenu(int milliseconds = 10000);

// The bar's name balloon: its visible window with an empty title that the
// plate owns; nullptr while none shows.
HWND Balloon(HWND plate);

// Polls until the condition holds or the deadline passes.
bool WaitUntil(const std::function<bool()>& condition, int milliseconds = 5000);

// Runs a shell command on the X display of the test session and waits for it.
// True when it exited with 0.
bool RunOnDisplay(const std::string& command, int milliseconds = 10000);

class BarProcess {
 public:
  // A settings folder named after the case; settingsFile, when given, is
  // written as the settings file's exact bytes before the start.
  BarProcess(const std::string& caseName, const std::string* settingsFile);
  // Another start on a settings folder that is already there, as given.
  explicit BarProcess(const std::string& appDataFolder);
  // A settings folder of any name, which the test prepares itself; AppData()
  // and SettingsFilePath() are then empty.
  explicit BarProcess(const std::wstring& appDataFolder);
  ~BarProcess();

  // What the start waits for: the bar shown, which start-up does only once it
  // is drawn with every icon; or, for an auto-hiding bar that may hide again
  // at once, only that both windows exist.
  enum class Until { Shown, WindowsExist };
  // Starts the program and waits until the bar stands as `until` says.
  bool Start(Until until = Until::Shown);
  // Starts the program and waits for nothing.
  bool Launch();
  // Waits until both bar windows stand at `expected` (screen coordinates)
  // with the regions that the layout cut for that size: start-up first gives
  // them the region of their first size.
  bool WaitForPlace(const RECT& expected, int milliseconds = 10000);
  HWND Plate() const { return plate; }
  HWND Layer() const { return layer; }
  DWORD ProcessId() const { return process.dwProcessId; }
  // The exit code once the process ended within the time, otherwise STILL_ACTIVE.
  DWORD WaitForExit(int milliseconds = 5000);
  // Ends the process from outside, as the task manager does, and waits for
  // its end.
  bool Kill();
  std::string SettingsFilePath() const;
  const std::string& AppData() const { return appData; }

 private:
  bool FindWindows();

  std::string appData;
  std::wstring appDataWide;
  PROCESS_INFORMATION process{};
  HWND plate = nullptr;
  HWND layer = nullptr;
};

// A program that a test starts; it is ended, if it still runs, when the
// object goes.
class ChildProcess {
 public:
  explicit ChildProcess(std::wstring commandLine);
  // A command line in the ANSI code page.
  explicit ChildProcess(const std::string& commandLine);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool Started() const { return started_; }
  HANDLE Handle() const { return process_.hProcess; }
  // Ends it; true once it has ended.
  bool End();

 private:
  PROCESS_INFORMATION process_{};
  bool started_ = false;
};

// Another program that drags the shell's file list of the names with the real
// mouse, as a file manager would; the result file receives the effect of the
// finished drag.
class DragSource {
 public:
  DragSource(const std::string& program, const std::string& resultFile, DWORD effects,
             const std::vector<std::wstring>& names);

  bool WindowShown() const;
  // Holds the left button in the source's window until its drag has begun,
  // then moves the pointer to the target in steps of about 50 pixels, as a
  // hand would, and lets go.
  bool DragTo(int x, int y) const;
  // The effect the drag ended with; "dragging" while it runs, "" before.
  std::string Result(int milliseconds = 10000) const;
  std::string FinalResult() const;

 private:
  std::string resultFile_;
  ChildProcess process_;
};

// A shell link to the target, saved through the shell's link object.
bool SaveShortcut(const std::wstring& linkPath, const std::wstring& target);

// Sets the display's DPI (LogPixels) for the programs started while it lives,
// as the display settings do, and puts the old value back at the end.
class DisplayDpiSetting {
 public:
  explicit DisplayDpiSetting(DWORD dpi);
  ~DisplayDpiSetting();
  DisplayDpiSetting(const DisplayDpiSetting&) = delete;
  DisplayDpiSetting& operator=(const DisplayDpiSetting&) = delete;
  bool Set() const { return set; }

 private:
  HKEY key = nullptr;
  DWORD old = 0;
  bool hadOld = false;
  bool set = false;
};

// WM_DPICHANGED as the system sends it, which Wine never does: its rectangle
// lives in the receiving program's memory for as long as this lives.
class DpiChangeReport {
 public:
  DpiChangeReport(DWORD process, const RECT& suggested);
  ~DpiChangeReport();
  DpiChangeReport(const DpiChangeReport&) = delete;
  DpiChangeReport& operator=(const DpiChangeReport&) = delete;
  // Posts the report of the DPI to the window; false when it could not.
  bool Post(HWND window, int dpi) const;

 private:
  HANDLE process_ = nullptr;
  void* rectangle_ = nullptr;
};

// A visible top-level window of the process, of that class and title (null
// for any).
HWND FindProcessWindow(DWORD process, const char* windowClass, const char* title);

// Opens the configuration window of a running bar through its menu: a right
// click on the bar at the screen point, then the second entry. The window
// counts as open once its last gadget is made and the slider shows the
// default of the settings; null when it did not open.
HWND OpenConfigurationWindow(const BarProcess& bar, int x, int y);

struct Screenshot {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;

  // The colour at a screen point, red in the low byte.
  std::uint32_t Colour(int x, int y) const;
  bool Contains(std::uint32_t colour) const;
};

bool TakeScreenshot(Screenshot& shot);

std::string ReadFileBytes(const std::string& path);

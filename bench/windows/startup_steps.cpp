// Where the bar's start-up time goes, on the real Windows API: the start-up
// steps in the program's order, each timed, and then the per-entry parts of
// loading the entries taken apart (reading the settings file, the shell's
// icon lookup, making the image). Reads the settings file that "appdata"
// names, as the bar does. One start per process; bench/startup runs it
// several times and prints medians.
//   startup_steps steps      prints "STEP MILLISECONDS" for each start-up step
//   startup_steps entries    prints the same per entry for loading the entries,
//                            in a process that has not looked up an icon yet
//   startup_steps links FOLDER COUNT
//                            writes COUNT shortcuts to notepad into FOLDER,
//                            for bench/startup's entries
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "app/display_scale.h"
#include "app/loop_state.h"
#include "app/main_loop.h"
#include "app/program_main.h"
#include "bar/bar_display.h"
#include "bar/folder_icon.h"
#include "bar/item_images.h"
#include "bar/item_list.h"
#include "bar/items.h"
#include "bar/layout.h"
#include "bar/open_bar.h"
#include "bar/scale.h"
#include "bar/tooltip.h"
#include "bar/window_callback.h"
#include "platform/file_claim.h"
#include "platform/gui.h"
#include "platform/path_parts.h"
#include "platform/shell.h"
#include "platform/shell_link.h"
#include "settings/persistence.h"
#include "settings/prefs_file.h"

namespace {

class Stopwatch {
 public:
  Stopwatch() {
    QueryPerformanceFrequency(&frequency_);
    QueryPerformanceCounter(&last_);
  }
  // Milliseconds since the last lap.
  double Lap() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    const double elapsed = 1000.0 * static_cast<double>(now.QuadPart - last_.QuadPart) / static_cast<double>(frequency_.QuadPart);
    last_ = now;
    return elapsed;
  }

 private:
  LARGE_INTEGER frequency_, last_;
};

void Print(const char* step, double milliseconds) { std::printf("%s %.3f\n", step, milliseconds); }

// The program's own start-up, step by step, up to its first pass.
void TimeStartUp() {
  Stopwatch watch;
  InitGuiRuntime();
  loopState.RedrawFlag = 1;
  Print("runtime", watch.Lap());
  BuildAppDataDir();
  ClaimFile(SettingsFilePath());
  const BarPosition& position = LoadSettings();
  Print("load-settings", watch.Lap());
  SetDisplayDpi(MeasureBarDisplay().dpi);
  LoadTooltipFont();
  DecodeFolderIcon();
  Print("screen,font,folder-icon", watch.Lap());
  LoadItems();
  Print("load-items,start-icon-lookups", watch.Lap());
  OpenBar(position);
  SetWindowCallback(BarWindowCallback);
  Print("open-bar", watch.Lap());
  PlaceBarOnItsDisplay();
  Print("layout", watch.Lap());
  EnsureSettingsFile();
  Print("ensure-settings-file", watch.Lap());
  FinishItemIconLookups();
  Print("finish-icon-lookups", watch.Lap());
  RenderItemImages();
  Print("render-images", watch.Lap());
  ShowDrawnBar();
  Print("show-drawn-bar", watch.Lap());
  RunPass();
  Print("first-pass", watch.Lap());
}

// What kind of entry a path is, for the shell lookup's figures.
const char* KindOf(const std::string& path, bool folder) {
  if (folder) return "folder";
  const std::string extension = UpperCaseAnsi(FileExtension(path));
  return extension == ".EXE" ? "program" : extension == ".LNK" ? "shortcut" : "document";
}

// Loading the entries taken apart, per entry: the settings file alone, the
// folder test, the shell's lookup by kind of entry, and making the image.
void TimeLoadingApart() {
  InitGuiRuntime();
  BuildAppDataDir();
  DecodeFolderIcon();
  LoadSettings();
  SetDisplayDpi(MeasureBarDisplay().dpi);
  Stopwatch watch;
  std::vector<std::string> paths;
  if (PrefsOpen(SettingsFilePath())) {
    PrefsSelectGroup("Items");
    if (PrefsBeginKeys()) {
      while (PrefsNextKey()) paths.push_back(PrefsKeyValue());
    }
    PrefsClose();
  }
  if (paths.empty()) return;
  const double count = static_cast<double>(paths.size());
  Print("entry:settings-file", watch.Lap() / count);
  std::vector<bool> folders;
  for (const std::string& path : paths) folders.push_back(IsFolder(path));
  Print("entry:folder-test", watch.Lap() / count);
  std::vector<IconHandle> icons;
  std::map<std::string, std::pair<double, int>> lookups;  // kind: milliseconds, entries
  for (std::size_t i = 0; i < paths.size(); ++i) {
    icons.push_back(folders[i] ? folderIconState.icon : IconFromFile(paths[i]));
    auto& [milliseconds, entries] = lookups[KindOf(paths[i], folders[i])];
    milliseconds += watch.Lap();
    ++entries;
  }
  double allLookups = 0;
  for (const auto& [kind, figures] : lookups) {
    Print(("entry:shell-icon:" + kind).c_str(), figures.first / figures.second);
    allLookups += figures.first;
  }
  Print("entry:shell-icon", allLookups / count);
  std::vector<ImageHandle> images;
  for (IconHandle icon : icons) images.push_back(ItemImage(icon));
  Print("entry:image", watch.Lap() / count);
  for (ImageHandle image : images) FreeImage(image);
}

int WriteLinks(const std::string& folder, int count) {
  CoInitialize(nullptr);
  for (int i = 0; i < count; ++i) {
    ShellLink link;
    link.target = "C:\\windows\\notepad.exe";
    SaveShellLink(link, folder + "\\link" + std::to_string(i) + ".lnk");
  }
  CoUninitialize();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "links") return WriteLinks(argv[2], std::atoi(argv[3]));
  if (argc != 2) return 2;
  ResetProgramState();
  if (std::string(argv[1]) == "steps") TimeStartUp();
  if (std::string(argv[1]) == "entries") TimeLoadingApart();
  ReleaseGuiRuntime();
  ReleaseFileClaim();
  return 0;
}

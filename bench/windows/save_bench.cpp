// The cost of one exit save on the real Windows API, for a settings file of
// 50 entries and for one of about 1 MB (the entries behind lines the program
// does not own). Prints milliseconds, the median of several rounds:
// - the exit save as the program makes it (SaveItems): read, parse, write
//   the new content to a new file beside the settings file, flush it to the
//   disk, replace the settings file;
// - its write alone, with and without the flush, and the in-place rewrite it
//   replaced (the content written over the old bytes from the first one,
//   then the file cut), which could leave a torn file;
// - the save before, as the save now less its write plus the in-place rewrite.
// The flush is the price of the safety: the new file must be on the disk
// before it takes the old one's place, or a power cut could leave zeros.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/program_main.h"
#include "bar/items.h"
#include "bar/layout.h"
#include "bar/open_bar.h"
#include "platform/file.h"
#include "platform/gui.h"
#include "settings/persistence.h"
#include "settings/prefs_replace.h"
#include "settings/settings.h"

namespace {

constexpr int Entries = 50;

std::string EntryPath(int i) { return "C:\\Programme\\Werkzeug " + std::to_string(i) + "\\start.exe"; }

std::string SettingsText(std::size_t foreignBytes) {
  std::string text = "ImVordergrund = 1\r\nTransparenz = 200\r\nItemgr\xF6sse = 0\r\nX = 0\r\nY = 0\r\n";
  for (int i = 0; text.size() < foreignBytes; ++i) {
    text += "schluessel" + std::to_string(i) + " = ein fremder Wert Nummer " + std::to_string(i) + "\r\n";
  }
  text += "[Items]\r\n";
  for (int i = 0; i < Entries; ++i) text += std::to_string(i) + " = " + EntryPath(i) + "\r\n";
  return text;
}

void PutFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string FileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

double Milliseconds(const std::function<void()>& step) {
  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  step();
  QueryPerformanceCounter(&end);
  return 1e3 * static_cast<double>(end.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// The median of the rounds; `prepare` runs before each, untimed.
double Median(int rounds, const std::function<void()>& prepare, const std::function<void()>& step) {
  std::vector<double> times;
  for (int round = 0; round < rounds; ++round) {
    prepare();
    times.push_back(Milliseconds(step));
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// The way the settings file was written before: over the old bytes from the
// first one, then cut.
void RewriteInPlace(const std::string& path, const std::string& bytes) {
  const HANDLE file = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  SetEndOfFile(file);
  CloseHandle(file);
}

// The save's write as the settings file's writer makes it.
void WriteBeside(const std::string& path, const std::string& bytes, bool flush) {
  const std::string replacement = ReplacementPath(path);
  const FileHandle file = CreateEmptyFile(replacement);
  constexpr std::size_t chunk = 64 * 1024;
  for (std::size_t at = 0; at < bytes.size(); at += chunk) AppendToFile(file, std::string_view(bytes).substr(at, chunk));
  if (flush) FlushFile(file);
  CloseFile(file);
  PutReplacementInPlace(path);
}

void Measure(const char* name, std::size_t foreignBytes, int rounds) {
  const std::string path = SettingsFilePath();
  const std::string before = SettingsText(foreignBytes);
  auto prepare = [&] { PutFile(path, before); };
  const double save = Median(rounds, prepare, [] { SaveItems(); });
  const std::string saved = FileBytes(path);
  const double flushed = Median(rounds, prepare, [&] { WriteBeside(path, saved, true); });
  const double unflushed = Median(rounds, prepare, [&] { WriteBeside(path, saved, false); });
  const double inPlace = Median(rounds, prepare, [&] { RewriteInPlace(path, saved); });
  std::printf("%s (%zu bytes saved), median of %d rounds:\n", name, saved.size(), rounds);
  std::printf("  exit save now (new file, flush, replace): %8.2f ms\n", save);
  std::printf("    its write with the flush:               %8.2f ms\n", flushed);
  std::printf("    its write without the flush:            %8.2f ms\n", unflushed);
  std::printf("  in-place rewrite it replaced:             %8.2f ms\n", inPlace);
  std::printf("  exit save before (now - write + rewrite): %8.2f ms\n", save - flushed + inPlace);
}

}  // namespace

int main() {
  char temporary[MAX_PATH];
  GetTempPathA(MAX_PATH, temporary);
  const std::string appData = std::string(temporary) + "vorlix-save-bench";
  CreateDirectoryA(appData.c_str(), nullptr);
  CreateDirectoryA((appData + "\\Vorlix").c_str(), nullptr);
  SetEnvironmentVariableA("appdata", appData.c_str());

  ResetProgramState();
  InitGuiRuntime();
  BuildAppDataDir();
  settingsState.iconSize = 32;
  for (int i = 0; i < Entries; ++i) AddItem(EntryPath(i));
  OpenBar(settingsState.barPosition);
  LayoutBar();
  Measure("50 entries", 0, 21);
  Measure("about 1 MB", 1 << 20, 11);
  std::printf("The flush, the difference of the two writes, is the price of the safety: the new file must be on\n"
              "the disk before it replaces the old one. The rest of the difference is the new file and the replace.\n");
  ReleaseGuiRuntime();
  DeleteFileA(SettingsFilePath().c_str());
  RemoveDirectoryA((appData + "\\Vorlix").c_str());
  RemoveDirectoryA(appData.c_str());
  return 0;
}

// A whole use of a large settings file: open, read every key of every group,
// write one key, close (which rewrites the file). Files are made on disk in
// the system's temporary folder and go through the standard-library layer.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "settings/prefs_file.h"

namespace {

constexpr int kGroups = 8;

std::string GroupName(int group) { return "Group" + std::to_string(group); }

// Initial-group settings, then groups of path entries, until `bytes` is reached.
std::string MakeFileContent(std::size_t bytes) {
  std::string content = "; generated\r\nX = 412\r\nY = 0\r\nItemgr\xF6sse = 1\r\n";
  const std::size_t perGroup = bytes / kGroups;
  for (int group = 0; group < kGroups; ++group) {
    content += "[" + GroupName(group) + "]\r\n";
    const std::size_t groupEnd = content.size() + perGroup;
    for (int key = 0; content.size() < groupEnd; ++key) {
      content += std::to_string(key) + " = C:\\Programme\\Werkzeug " + std::to_string(key) + "\\start.exe\r\n";
    }
  }
  return content;
}

std::string MakeFile(std::size_t bytes) {
  const auto path = std::filesystem::temp_directory_path() / ("vorlix-prefs-bench-" + std::to_string(bytes) + ".prefs");
  std::ofstream(path, std::ios::binary | std::ios::trunc) << MakeFileContent(bytes);
  return path.string();
}

std::int64_t ReadEveryKey() {
  std::int64_t sum = PrefsReadInt("X", 0) + PrefsReadInt("Y", 0) + PrefsReadInt("Itemgr\xF6sse", 0);
  for (int group = 0; group < kGroups; ++group) {
    PrefsSelectGroup(GroupName(group));
    PrefsBeginKeys();
    while (PrefsNextKey()) sum += static_cast<std::int64_t>(PrefsKeyValue().size());
  }
  return sum;
}

void BM_OpenReadWriteClose(benchmark::State& state) {
  const std::string path = MakeFile(static_cast<std::size_t>(state.range(0)));
  const auto fileSize = static_cast<std::int64_t>(std::filesystem::file_size(path));
  for (auto _ : state) {
    PrefsOpen(path);
    benchmark::DoNotOptimize(ReadEveryKey());
    PrefsSelectGroup("");
    PrefsWriteInt("X", 413);
    PrefsClose();
  }
  state.SetBytesProcessed(state.iterations() * fileSize);
  std::filesystem::remove(path);
}

BENCHMARK(BM_OpenReadWriteClose)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

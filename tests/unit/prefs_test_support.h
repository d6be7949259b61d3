// Helpers for the settings file tests: bytes made readable in failure
// messages, files in exact bytes, and a private folder per test.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "settings/prefs_lines.h"

// Control bytes and bytes from 0x80 upward as escapes, so that a failure
// shows exactly which bytes differ.
inline std::string Visible(std::string_view bytes) {
  std::string out = "\"";
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (b < 0x20 || b >= 0x7F) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02X", b);
      out += escape;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

inline std::string Describe(const PrefsLine& line) {
  switch (line.kind) {
    case PrefsLineKind::Header:
      return "header " + Visible(line.text);
    case PrefsLineKind::Comment:
      return "comment " + Visible(line.text);
    case PrefsLineKind::Key:
      break;
  }
  return "key " + Visible(line.text) + " = " + Visible(line.value);
}

inline std::vector<std::string> Describe(const std::vector<PrefsLine>& lines) {
  std::vector<std::string> out;
  for (const PrefsLine& line : lines) out.push_back(Describe(line));
  return out;
}

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::filesystem::path GoldenFile(const std::string& name) {
  return std::filesystem::path(VORLIX_TEST_DATA) / "prefs" / name;
}

// A folder named after the running test, in a folder of this process: test
// runs of other checkouts at the same time never share one.
inline std::filesystem::path RunningTestFolder() {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  return std::filesystem::temp_directory_path() / ("vorlix-unit-" + std::to_string(getpid())) /
         test->test_suite_name() / test->name();
}

// A fresh folder named after the running test, removed afterwards.
class TestFolder {
 public:
  TestFolder() {
    path_ = RunningTestFolder();
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TestFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

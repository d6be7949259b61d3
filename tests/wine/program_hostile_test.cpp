// Hostile settings files against the real program: each one starts, shows
// its bar where the layout puts it, ends with exit code 0 on a close request,
// and leaves the file as the case says, byte for byte, with no new file of a
// save beside it. The program owns only "X" and "Y" of the initial group and
// the group "Items"; a rewrite also normalises every line, so each case gives
// the file's exact bytes after the exit as data.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "program_support.h"

namespace {

using namespace std::string_literals;

// Where the case's bytes stand, and what else is done to them before the start.
enum class Setup {
  SettingsFile,     // the settings file itself
  ReadOnly,         // the settings file, with the read-only attribute
  Locked,           // the settings file, held open by the test without sharing
  FolderAsFile,     // a file inside a folder that stands where the settings file should be
  SettingsFolderIsFile,  // the file "Vorlix" in place of the settings folder
};

struct HostileCase {
  std::string name;
  Setup setup;
  std::string before;  // the bytes before the start
  std::string after;   // the exact bytes after the exit
  RECT place;          // both bar windows
  int alpha;           // the plate's opacity
  bool shown = true;   // false where "AutomAusblenden" hides the bar from the mouse
  int click = -1;      // an entry clicked with the real mouse, which then rests on it
};

constexpr RECT TopEmpty{960, 0, 1002, 42};
constexpr RECT TopOne{939, 0, 981, 42};
constexpr RECT TopTwo{918, 0, 1002, 42};
constexpr RECT TopThree{897, 0, 1023, 42};
constexpr RECT TopFive{855, 0, 1065, 42};
constexpr RECT BottomOne{939, 1038, 981, 1080};
// A "FensterPos" outside 0 to 5 puts the bar in the corner, one cell big.
constexpr RECT Corner{0, 0, 42, 42};

// Lines already in the form the writer gives them, so a rewrite keeps them.
std::string Lines(int count, std::string (*line)(int)) {
  std::string text;
  for (int i = 0; i < count; ++i) text += line(i);
  return text;
}

// Key lines of random bytes: every byte but CR, LF and "=", no space or tab
// where the reader would drop it, and "k" first so that no line is a comment,
// a header or a byte-order mark.
std::string BinaryKeyLines() {
  std::uint32_t state = 12345;
  auto next = [&] {
    state = state * 1103515245u + 12345u;
    return static_cast<char>(state >> 16);
  };
  auto inner = [&](bool edge) {
    for (;;) {
      char c = next();
      bool blank = c == ' ' || c == '\t';
      if (c != '\r' && c != '\n' && c != '=' && !(edge && blank)) return c;
    }
  };
  std::string text;
  for (int line = 0; line < 4000; ++line) {
    std::string key = "k", value;
    for (int i = 0; i < 14; ++i) key += inner(false);
    key += inner(true);
    value += inner(true);
    for (int i = 0; i < 15; ++i) value += inner(false);
    text += key + " = " + value + "\r\n";
  }
  return text;
}

std::string TenMegabytes(int i) {
  return i % 2 ? "; comment " + std::to_string(i) + std::string(90, '.') + "\r\n"
               : "Key" + std::to_string(i) + " = " + std::string(90, 'v') + "\r\n";
}

std::string Group(int i) { return "[Group" + std::to_string(i) + "]\r\nKey = " + std::to_string(i) + "\r\n"; }

// A path of `length` characters, in folders of ten.
std::string LongPath(size_t length) {
  std::string path = "C:\\";
  while (path.size() + 15 < length) path += "abcdefghi\\";
  path += std::string(length - 4 - path.size(), 'p');
  return path + ".exe";
}

// The nine settings at one value, then the bar's place.
std::string EveryKeyAt(const std::string& value, const std::string& x, const std::string& y) {
  std::string text;
  for (const char* key : {"ImVordergrund", "Autostart", "AutomAusblenden", "AktiveProgrammeMarkieren",
                          "HintergrundFarbe", "FensterPos", "Itemgr\xF6sse", "Transparenz", "Rahmen"}) {
    text += std::string(key) + " = " + value + "\r\n";
  }
  return text + "X = " + x + "\r\nY = " + y + "\r\n";
}

std::string Utf16(const std::string& ascii) {
  std::string text = "\xFF\xFE";
  for (char c : ascii) text += std::string{c, '\0'};
  return text;
}

std::vector<HostileCase> HostileCases() {
  const std::string binaryLines = BinaryKeyLines();
  const std::string tenMegabytes = Lines(105000, TenMegabytes);
  const std::string megabyteNumber = "Rahmen = " + std::string(1 << 20, '9');
  const std::string groups = Lines(2500, Group), moreGroups = Lines(2500, [](int i) { return Group(2500 + i); });
  const std::string path300 = LongPath(300), path10000 = LongPath(10000);
  const std::string name10000 = "C:\\" + std::string(9993, 'n') + ".txt";
  const std::string kept = "; kept\r\nFensterPos = 1\r\n[Items]\r\n0 = C:\\a.exe\r\n";
  return {
      {"garbage", Setup::SettingsFile,
       "\x01\xFF\xFE=\x80\r\r\n\n  \t\x7F;x\n[\x90\0]junk\n=\xA0 \t\r\n\xC3"s,
       "\x01\xFF\xFE = \x80\r\n\x7F;x = \r\nX = 960\r\nY = 0\r\n[\x90\0]\r\n = \xA0 \t\r\n\xC3 = \r\n"s, TopEmpty, 200},
      {"binary-lines", Setup::SettingsFile, binaryLines, binaryLines + "X = 960\r\nY = 0\r\n", TopEmpty, 200},
      {"ten-megabytes", Setup::SettingsFile, tenMegabytes + "[Items]\r\n0 = C:\\a.exe\r\n",
       tenMegabytes + "X = 939\r\nY = 0\r\n[Items]\r\n0 = C:\\a.exe\r\n", TopOne, 200},
      {"megabyte-line", Setup::SettingsFile, megabyteNumber, megabyteNumber + "\r\nX = 960\r\nY = 0\r\n", TopEmpty,
       200},
      {"nul-bytes", Setup::SettingsFile,
       "Na\0me = va\0lue\r\n; com\0ment\r\n[Gr\0oup]\r\nk\0 = \0\r\n[Items]\r\n0 = C:\\a\0b.exe\r\n"s,
       "Na\0me = va\0lue\r\n; com\0ment\r\nX = 939\r\nY = 0\r\n[Gr\0oup]\r\nk\0 = \0\r\n[Items]\r\n"
       "0 = C:\\a\0b.exe\r\n"s,
       TopOne, 200},
      {"utf-16", Setup::SettingsFile, Utf16("FensterPos = 2\r\n[Items]\r\n0 = C:\\a.exe\r\n"),
       Utf16("FensterPos = 2\r\n[Items]\r\n0 = C:\\a.exe\r\n"), TopEmpty, 200},
      {"bom-alone", Setup::SettingsFile, "\xEF\xBB\xBF", "\xEF\xBB\xBF\r\nX = 960\r\nY = 0\r\n", TopEmpty, 200},
      {"utf-8", Setup::SettingsFile, "\xEF\xBB\xBF; gr\xC3\xBC\xC3\x9F\r\n[Items]\r\n0 = C:\\M\xC3\xBCll.exe\r\n",
       "\xEF\xBB\xBF\r\n; gr\xC3\xBC\xC3\x9F\r\nX = 939\r\nY = 0\r\n[Items]\r\n0 = C:\\M\xC3\xBCll.exe\r\n", TopOne,
       200},
      {"thousands-of-groups", Setup::SettingsFile, groups + "[Items]\r\n0 = C:\\a.exe\r\n1 = C:\\b\r\n" + moreGroups,
       "X = 918\r\nY = 0\r\n" + groups + moreGroups + "[Items]\r\n0 = C:\\a.exe\r\n1 = C:\\b\r\n", TopTwo, 200},
      // Only the first group "Items" is read; the save replaces every group
      // of that name with the renumbered entries.
      {"odd-item-keys", Setup::SettingsFile,
       "; mine\r\n[items]\r\n5 = C:\\a.exe\r\n5 = C:\\b.exe\r\nx = C:\\c.exe\r\n= C:\\d\r\n-1 =\r\n[Items]\r\n"
       "0 = C:\\second.exe\r\n",
       "; mine\r\nX = 855\r\nY = 0\r\n[Items]\r\n0 = C:\\a.exe\r\n1 = C:\\b.exe\r\n2 = C:\\c.exe\r\n3 = C:\\d\r\n"
       "4 = \r\n",
       TopFive, 200},
      {"path-300", Setup::SettingsFile, "[Items]\r\n0 = " + path300 + "\r\n",
       "X = 939\r\nY = 0\r\n[Items]\r\n0 = " + path300 + "\r\n", TopOne, 200, true, 0},
      // The last entry's name alone is 10,000 characters long.
      {"path-10000", Setup::SettingsFile,
       "[Items]\r\n0 = " + path10000 + "\r\n1 = " + path10000 + "\\\r\n2 = " + name10000 + "\r\n",
       "X = 897\r\nY = 0\r\n[Items]\r\n0 = " + path10000 + "\r\n1 = " + path10000 + "\\\r\n2 = " + name10000 +
           "\r\n",
       TopThree, 200, true, 2},
      {"every-key-minus-one", Setup::SettingsFile, EveryKeyAt("-1", "-1", "-1"), EveryKeyAt("-1", "0", "0"), Corner,
       1, false},
      {"every-key-zero", Setup::SettingsFile, EveryKeyAt("0", "0", "0"), EveryKeyAt("0", "960", "0"), TopEmpty, 1},
      {"every-key-max", Setup::SettingsFile, EveryKeyAt("2147483647", "2147483647", "2147483647"),
       EveryKeyAt("2147483647", "0", "0"), Corner, 255, false},
      {"every-key-min", Setup::SettingsFile, EveryKeyAt("-2147483648", "-2147483648", "-2147483648"),
       EveryKeyAt("-2147483648", "0", "0"), Corner, 1, false},
      // Beyond 32 bits the numbers saturate instead of wrapping to Bottom and 200.
      {"numbers-beyond-32-bits", Setup::SettingsFile, "FensterPos = 4294967297\r\nTransparenz = 4294967496\r\n",
       "FensterPos = 4294967297\r\nTransparenz = 4294967496\r\nX = 0\r\nY = 0\r\n", Corner, 255},
      {"position-mode-6", Setup::SettingsFile, "FensterPos = 6\r\nX = 300\r\nY = 200\r\n",
       "FensterPos = 6\r\nX = 0\r\nY = 0\r\n", Corner, 200},
      {"icon-size-7", Setup::SettingsFile, "Itemgr\xF6sse = 7\r\n[Items]\r\n0 = C:\\a.exe\r\n",
       "Itemgr\xF6sse = 7\r\nX = 939\r\nY = 0\r\n[Items]\r\n0 = C:\\a.exe\r\n", TopOne, 200},
      {"opacity-0", Setup::SettingsFile, "Transparenz = 0\r\n", "Transparenz = 0\r\nX = 960\r\nY = 0\r\n", TopEmpty,
       1},
      {"opacity-300", Setup::SettingsFile, "Transparenz = 300\r\n", "Transparenz = 300\r\nX = 960\r\nY = 0\r\n",
       TopEmpty, 255},
      {"hand-edited", Setup::SettingsFile,
       "  X=5\n\n\t;c\r\n;  d\r\n[Items] tail\r\n0=C:\\a.exe  \r1\r\n[Other\r\nk\t=\tv \r\n",
       "X = 918\r\n; c\r\n;  d\r\nY = 0\r\n[Other]\r\nk = v \r\n[Items]\r\n0 = C:\\a.exe\r\n1 = \r\n", TopTwo, 200},
      {"read-only", Setup::ReadOnly, kept, kept, BottomOne, 200},
      {"locked", Setup::Locked, kept, kept, TopEmpty, 200},
      {"folder-as-file", Setup::FolderAsFile, kept, kept, TopEmpty, 200},
      {"settings-folder-is-file", Setup::SettingsFolderIsFile, kept, kept, TopEmpty, 200},
  };
}

std::string CaseFilePath(const BarProcess& bar, Setup setup) {
  switch (setup) {
    case Setup::FolderAsFile: return bar.SettingsFilePath() + "\\Vorlix3.prefs";
    case Setup::SettingsFolderIsFile: return bar.AppData() + "\\Vorlix";
    default: return bar.SettingsFilePath();
  }
}

// Puts the case's bytes in place; gives the handle that locks the file, if any.
HANDLE PrepareCase(const BarProcess& bar, const HostileCase& c) {
  if (c.setup != Setup::SettingsFolderIsFile) CreateDirectoryA((bar.AppData() + "\\Vorlix").c_str(), nullptr);
  if (c.setup == Setup::FolderAsFile) CreateDirectoryA(bar.SettingsFilePath().c_str(), nullptr);
  const std::string path = CaseFilePath(bar, c.setup);
  std::ofstream(path, std::ios::binary) << c.before;
  if (c.setup == Setup::ReadOnly) SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY);
  if (c.setup != Setup::Locked) return INVALID_HANDLE_VALUE;
  return CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool Shown(const BarProcess& bar) { return IsWindowVisible(bar.Plate()) && IsWindowVisible(bar.Layer()); }

int PlateAlpha(HWND plate) {
  COLORREF key = 0;
  BYTE alpha = 0;
  DWORD flags = 0;
  return GetLayeredWindowAttributes(plate, &key, &alpha, &flags) ? alpha : -1;
}

// The first differing byte, so that a failure in a big file says where.
std::string FirstDifference(const std::string& got, const std::string& expected) {
  size_t at = 0;
  while (at < got.size() && at < expected.size() && got[at] == expected[at]) ++at;
  return "sizes " + std::to_string(got.size()) + " and " + std::to_string(expected.size()) + ", first difference at " +
         std::to_string(at) + ": got \"" + got.substr(at, 40) + "\", expected \"" + expected.substr(at, 40) + "\"";
}

void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.name; }

class ProgramHostileTest : public ::testing::TestWithParam<HostileCase> {};

TEST_P(ProgramHostileTest, StartsShowsEndsAndKeepsTheLinesItDoesNotOwn) {
  const HostileCase& c = GetParam();
  BarProcess bar("hostile-" + c.name, nullptr);
  HANDLE lock = PrepareCase(bar, c);
  ASSERT_EQ(lock == INVALID_HANDLE_VALUE, c.setup != Setup::Locked);
  // Away from every bar of the table, so that an auto-hiding bar hides.
  ASSERT_TRUE(RunOnDisplay("xdotool mousemove 960 540"));
  ASSERT_TRUE(bar.Start(c.shown ? BarProcess::Until::Shown : BarProcess::Until::WindowsExist));
  EXPECT_TRUE(bar.WaitForPlace(c.place));
  EXPECT_TRUE(WaitUntil([&] { return Shown(bar) == c.shown; }, 10000));
  EXPECT_EQ(PlateAlpha(bar.Plate()), c.alpha);
  if (c.click >= 0) {
    const int x = c.place.left + c.click * 42 + 21;
    ASSERT_TRUE(RunOnDisplay("xdotool mousemove " + std::to_string(x) + " 21 click 1"));
    // The start failed silently, and the bar still answers.
    EXPECT_TRUE(WaitUntil([&] {
      return Shown(bar) && SendMessageTimeoutA(bar.Plate(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 2000, nullptr);
    }));
  }
  PostMessageA(bar.Plate(), WM_CLOSE, 0, 0);
  EXPECT_EQ(bar.WaitForExit(10000), 0u);
  if (lock != INVALID_HANDLE_VALUE) CloseHandle(lock);
  const std::string after = ReadFileBytes(CaseFilePath(bar, c.setup));
  EXPECT_TRUE(after == c.after) << FirstDifference(after, c.after);
  // A save that was given up removes its new file.
  EXPECT_EQ(GetFileAttributesA((bar.SettingsFilePath() + ".new").c_str()), INVALID_FILE_ATTRIBUTES);
  if (c.setup == Setup::FolderAsFile) {
    EXPECT_TRUE(GetFileAttributesA(bar.SettingsFilePath().c_str()) & FILE_ATTRIBUTE_DIRECTORY);
  }
}

INSTANTIATE_TEST_SUITE_P(Files, ProgramHostileTest, ::testing::ValuesIn(HostileCases()),
                         [](const ::testing::TestParamInfo<HostileCase>& info) {
                           std::string name = info.param.name;
                           for (char& c : name) {
                             if (c == '-') c = '_';
                           }
                           return name;
                         });

}  // namespace

// Entries' icons and the running-program test on the real Windows API.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/program_main.h"
#include "bar/folder_icon.h"
#include "bar/item_images.h"
#include "bar/item_list.h"
#include "bar/items.h"
#include "bar/running_marks.h"
#include "platform/image.h"
#include "platform/path_parts.h"
#include "platform/shell.h"
#include "platform/win32/file_icon_flags.h"
#include "platform/win32/process_list.h"
#include "platform/win32/system_view.h"
#include "platform/win32/windows_names.h"
#include "settings/settings.h"
#include "wine_support.h"

namespace {

class PlatformShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    DecodeFolderIcon();
  }
};

// The width and height of an icon's colour image; 0 x 0 when it has none.
std::pair<int, int> IconExtent(IconHandle icon) {
  ICONINFO info{};
  if (!GetIconInfo(reinterpret_cast<HICON>(icon), &info)) return {0, 0};
  BITMAP colour{};
  GetObjectA(info.hbmColor, sizeof colour, &colour);
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  return {colour.bmWidth, colour.bmHeight};
}

TEST_F(PlatformShellTest, FolderIconIsDecodedFromTheBuiltInData) {
  ASSERT_NE(folderIconState.icon, NoIcon);
  EXPECT_EQ(IconExtent(folderIconState.icon), std::make_pair(128, 128));
}

// At 96 DPI the shell's large icon is 32 pixels, its extra-large images 48
// and its jumbo images 256.
TEST_F(PlatformShellTest, ShellIconIsAtLeastTheEdgeAskedForWhereTheShellHasOne) {
  const struct {
    int edge, width;
  } cases[] = {{16, 32}, {32, 32}, {33, 48}, {48, 48}, {49, 256}, {256, 256}, {300, 256}};
  for (const char* path : {"C:\\windows\\notepad.exe", "C:\\letters\\brief.txt"}) {
    for (const auto& c : cases) {
      const IconHandle icon = ShellFileIcon(path, c.edge);
      EXPECT_EQ(IconExtent(icon), std::make_pair(c.width, c.width)) << path << " at " << c.edge;
      FreeIcon(icon);
    }
  }
}

// Windows shows a program's own icon only when the shell reads the file; by
// name alone it gives the type's icon (Wine gives the file's own either way,
// so the pictures under Wine cannot tell). A name without a file is asked
// about by its type. A file that only the real System32 holds exists for
// the 32-bit program through Sysnative.
TEST_F(PlatformShellTest, ShellIsAskedAboutTheFileItselfWhereItExists) {
  constexpr std::uint32_t Read = SHGFI_ICON | SHGFI_SYSICONINDEX, ByType = Read | SHGFI_USEFILEATTRIBUTES;
  char own[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, own, MAX_PATH);
  const std::string folder = MakeCaseFolder("icon-flags");
  std::ofstream(folder + "\\brief.txt") << "x";
  WithoutRedirection([] { std::ofstream("C:\\windows\\system32\\vorlix-icon-native.exe") << "x"; });
  const struct {
    std::string path;
    std::uint32_t flags;
  } cases[] = {
      {own, Read},
      {folder + "\\brief.txt", Read},
      {"C:\\windows\\system32\\vorlix-icon-native.exe", Read},
      {folder + "\\gone.exe", ByType},
      {"C:\\no\\such\\folder\\brief.txt", ByType},
  };
  for (const auto& c : cases) EXPECT_EQ(ShellFileIconFlags(c.path), c.flags) << c.path;
}

TEST_F(PlatformShellTest, EveryKindOfEntryGetsAnImageOfTheIconSize) {
  std::string folder = MakeCaseFolder("shell-folder");
  struct EntryCase {
    std::string path;
    bool folderPicture;
  };
  const EntryCase cases[] = {
      {"C:\\windows\\notepad.exe", false}, {"C:\\letters\\brief.txt", false}, {folder, true},
      {folder + "\\", true},                {"C:\\no\\such\\file.exe", false}, {"C:\\", true},
  };
  for (int size : {32, 24, 16}) {
    SetUp();
    settingsState.iconSize = size;
    for (const EntryCase& c : cases) {
      AddItem(c.path);
      const BarItem& item = *CurrentItem();
      EXPECT_NE(item.Icon, NoIcon) << c.path;
      EXPECT_EQ(item.Icon == folderIconState.icon, c.folderPicture) << c.path;
      PixelView image = ImagePixels(item.Image);
      EXPECT_EQ(image.width, size) << c.path;
      EXPECT_EQ(image.height, size) << c.path;
    }
  }
}

TEST_F(PlatformShellTest, DrawnIconsCarryTheirAlphaAndAreKeyedOut) {
  ImageHandle image = IconToImage(folderIconState.icon, 32);
  PixelView pixels = ImagePixels(image);
  // The folder picture leaves the corners transparent and fills its middle.
  EXPECT_EQ(pixels.At(0, 0) >> 24, 0u);
  EXPECT_EQ(pixels.At(16, 20) >> 24, 255u);
  std::uint32_t middle = pixels.At(16, 20);
  KeyOutTranslucent(image);
  EXPECT_EQ(pixels.At(0, 0), 0xFFFF00FFu);
  EXPECT_EQ(pixels.At(16, 20), middle);
}

TEST_F(PlatformShellTest, RunningProgramIsFoundWhateverItsCase) {
  char own[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, own, MAX_PATH);
  std::string name = FilePart(own);
  for (const std::string& asked : {name, UpperCaseAnsi(name), std::string("C:\\elsewhere\\") + name}) {
    ProcessSnapshot snapshot;
    EXPECT_TRUE(IsProgramRunning(FilePart(asked), snapshot)) << asked;
  }
  ProcessSnapshot snapshot;
  EXPECT_FALSE(IsProgramRunning("no-such-program.exe", snapshot));
  EXPECT_FALSE(IsProgramRunning("", snapshot));
}

// A Wine workaround: under Wine the bar reads the process list by the query
// the snapshot is built on, and there both name the same processes, this one
// among them. On Windows the bar takes the snapshot, which names process 0
// "[System Process]" where the query gives it no name. A process that starts
// or ends between the two readings makes them differ, so they are read again
// a few times before they count as different.
TEST_F(PlatformShellTest, WineQueryNamesWhatTheSnapshotNames) {
  char own[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, own, MAX_PATH);
  std::vector<std::string> bySnapshot, byQuery;
  for (int attempt = 0; attempt < 5; ++attempt) {
    bySnapshot = ProcessNamesBySnapshot();
    byQuery = ProcessNamesByQuery();
    std::ranges::sort(bySnapshot);
    std::ranges::sort(byQuery);
    if (bySnapshot == byQuery) break;
  }
  EXPECT_EQ(byQuery, bySnapshot);
  EXPECT_NE(std::ranges::find(byQuery, FilePart(own)), byQuery.end()) << FilePart(own);
}

TEST_F(PlatformShellTest, UpperCaseFollowsTheAnsiCodePage) {
  EXPECT_EQ(UpperCaseAnsi("notepad.exe"), "NOTEPAD.EXE");
  EXPECT_EQ(UpperCaseAnsi("gr\xF6\xDF" "e"), "GR\xD6\xDF" "E");
}

// A 32-bit process reaches what the 64-bit shell sees in System32 through
// Sysnative; a 64-bit one sees it as it is.
// With code page 1252, as on a German Windows: a name is held exactly, by its
// short form when it names a file, or not at all; never as "?" or a look-alike.
TEST_F(PlatformShellTest, NamesFromWindowsAreHeldExactlyOrByTheirShortForm) {
  ASSERT_EQ(GetACP(), 1252u);
  const std::wstring folder = WideText(MakeCaseFolder("names-platform"));
  const std::wstring existing = folder + L"\\\u0141\u00F3d\u017A.txt";
  CloseHandle(CreateFileW(existing.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  wchar_t shortForm[MAX_PATH] = {};
  ASSERT_TRUE(GetShortPathNameW(existing.c_str(), shortForm, MAX_PATH));
  const struct {
    std::wstring name;
    std::optional<std::string> held;
  } cases[] = {
      {L"C:\\Docs\\brief.txt", "C:\\Docs\\brief.txt"},
      {L"C:\\Docs\\\u00DCbersicht \u20AC.txt", "C:\\Docs\\\xDC" "bersicht \x80.txt"},
      {L"", ""},
      {existing, Narrow(shortForm)},
      {L"C:\\Docs\\\u0141\u00F3d\u017A.txt", std::nullopt},
      {L"C:\\Docs\\\u041E\u0442\u0447\u0451\u0442.txt", std::nullopt},
      {L"C:\\Docs\\evil\uFF02 x.txt", std::nullopt},
      {L"C:\\Docs\\a\uFF3C" L"b.txt", std::nullopt},
      {L"C:\\Docs\\1\u2215" L"2.txt", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NameFromWindows(c.name), c.held) << Narrow(c.name);
  }
}

// Run under a double-byte code page (936, from LC_ALL=zh_CN.UTF-8), where a
// Chinese character takes two bytes: MAX_PATH counts characters, and so does
// the platform's length of a path. (Files of such names cannot be made here:
// the host has no zh_CN locale, so Wine cannot name them on its file system.)
TEST_F(PlatformShellTest, PathLengthsCountCharactersOfADoubleByteCodePage) {
  if (GetACP() != 936) GTEST_SKIP() << "runs under code page 936; this process has " << GetACP();
  const struct {
    std::wstring path;
    std::size_t bytes, characters;
  } cases[] = {
      {L"C:\\" + std::wstring(90, L'\u4E2D') + L"\\a.txt", 189, 99},
      {L"C:\\windows\\Sysnative\\" + std::wstring(121, L'\u4E2D'), 263, 142},
      {L"C:\\Docs\\brief.txt", 17, 17},
  };
  for (const auto& c : cases) {
    const std::string ansi = Narrow(c.path);
    EXPECT_EQ(ansi.size(), c.bytes) << c.characters;
    EXPECT_EQ(CharacterCount(ansi), c.characters) << c.bytes;
  }
}

TEST_F(PlatformShellTest, PathsUnderTheSystemFolderNameWhatTheShellSees) {
  WithoutRedirection([] {
    for (const char* folder : {"system32", "syswow64"}) {
      std::ofstream(std::string("C:\\windows\\") + folder + "\\vorlix-both.txt") << "x";
    }
    std::ofstream("C:\\windows\\system32\\vorlix-native.txt") << "x";
    CreateDirectoryA("C:\\windows\\system32\\vorlix-native-folder", nullptr);
  });
  const bool wow64 = sizeof(void*) == 4;
  const struct {
    std::string path, seen;
  } cases[] = {
      {"C:\\windows\\system32\\vorlix-native.txt", "C:\\windows\\Sysnative\\vorlix-native.txt"},
      {"C:\\WINDOWS\\SYSTEM32\\vorlix-native.txt", "C:\\windows\\Sysnative\\vorlix-native.txt"},
      {"C:\\windows\\system32\\vorlix-native-folder\\", "C:\\windows\\Sysnative\\vorlix-native-folder\\"},
      {"C:\\windows\\system32\\vorlix-both.txt", ""},
      {"C:\\windows\\system32\\no-such-file.txt", ""},
      {"C:\\windows\\system32x\\vorlix-native.txt", ""},
      {"C:\\windows\\vorlix-native.txt", ""},
      {"C:\\windows\\system32", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    const std::string expected = wow64 && !c.seen.empty() ? c.seen : c.path;
    EXPECT_EQ(PathInShellView(c.path), expected) << c.path;
    EXPECT_EQ(CommandLineInShellView("\"" + c.path + "\" -x"), "\"" + expected + "\" -x") << c.path;
  }
  EXPECT_EQ(CommandLineInShellView("C:\\windows\\system32\\vorlix-native.txt"),
            "C:\\windows\\system32\\vorlix-native.txt") << "only a quoted program path is looked at";
  EXPECT_TRUE(IsFolder("C:\\windows\\system32\\vorlix-native-folder"));
}

}  // namespace

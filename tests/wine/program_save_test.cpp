// The settings file against the real program when things go wrong: the
// program killed in the middle of its exit save or a few seconds after a
// drop, a start that finds only the copy an unfinished save left, and a
// second start while a bar runs on the same file.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <string>

#include "program_support.h"
#include "wine_support.h"

namespace {

constexpr RECT TopTwo{918, 0, 1002, 42};

// Lines the program does not own around two entries, without "X" and "Y",
// so that any save changes the file.
const std::string Before =
    "; von Hand\r\nFremd = ein fremder Wert\r\n[Items]\r\n0 = C:\\a.exe\r\n1 = D:\\Daten\r\n[Anderes]\r\nk = v\r\n";

// Before as a normal exit leaves it: its place first, the entries last.
const std::string AfterExit =
    "; von Hand\r\nFremd = ein fremder Wert\r\nX = 918\r\nY = 0\r\n[Anderes]\r\nk = v\r\n[Items]\r\n"
    "0 = C:\\a.exe\r\n1 = D:\\Daten\r\n";

FILETIME LastWrite(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data);
  return data.ftLastWriteTime;
}

// The save's new file holds the whole new content once its last line, the
// second entry, is in it.
bool SaveHasWrittenItsNewFile(const std::string& leftover) {
  return SharedFileBytes(leftover).ends_with("1 = D:\\Daten\r\n");
}

// Closes the bar as the user does; its exit saves, and the file then holds
// what a normal exit leaves.
void CloseAndExpectTheExitSave(BarProcess& bar, const std::string& path) {
  PostMessageA(bar.Plate(), WM_CLOSE, 0, 0);
  EXPECT_EQ(bar.WaitForExit(10000), 0u);
  EXPECT_EQ(ReadFileBytes(path), AfterExit);
}

// Another program reads the settings file without letting it be renamed, so
// the exit save waits in its replace, after its write and its flush; the
// kill lands there every time. Afterwards the file is the old one, byte for
// byte, the next start shows its entries, and that start's exit saves them
// and leaves no new file behind.
TEST(ProgramSaveTest, KilledInItsExitSaveLeavesTheOldFile) {
  BarProcess bar("killed-in-save", &Before);
  const std::string path = bar.SettingsFilePath(), leftover = path + ".new";
  ASSERT_TRUE(bar.Start());
  ASSERT_TRUE(bar.WaitForPlace(TopTwo));
  const HANDLE reader =
      CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  PostMessageA(bar.Plate(), WM_CLOSE, 0, 0);
  const bool inSave = WaitUntil([&] { return SaveHasWrittenItsNewFile(leftover); }, 5000);
  EXPECT_TRUE(inSave) << "the save's new file: " << SharedFileBytes(leftover);
  EXPECT_EQ(bar.WaitForExit(0), static_cast<DWORD>(STILL_ACTIVE)) << "the save ended before the kill";
  ASSERT_TRUE(bar.Kill());
  CloseHandle(reader);
  EXPECT_EQ(ReadFileBytes(path), Before);

  BarProcess next(bar.AppData());
  ASSERT_TRUE(next.Start());
  EXPECT_TRUE(next.WaitForPlace(TopTwo)) << "the next start does not show the two entries";
  CloseAndExpectTheExitSave(next, path);
  EXPECT_FALSE(FileExists(leftover));
}

// The same settings folder named in other letters: one file, one bar. The
// second start ends at once, shows nothing and writes nothing; the first
// bar's exit saves its entries.
TEST(ProgramSaveTest, SecondStartOnTheSameSettingsFileEndsAtOnce) {
  BarProcess first("one-bar", &Before);
  const std::string path = first.SettingsFilePath();
  ASSERT_TRUE(first.Start());
  ASSERT_TRUE(first.WaitForPlace(TopTwo));
  const FILETIME written = LastWrite(path);

  std::string otherCase = first.AppData();
  CharUpperBuffA(otherCase.data(), static_cast<DWORD>(otherCase.size()));
  ASSERT_NE(otherCase, first.AppData());
  BarProcess second(otherCase);
  const DWORD start = GetTickCount();
  ASSERT_TRUE(second.Launch());
  EXPECT_EQ(second.WaitForExit(5000), 0u);
  EXPECT_LT(GetTickCount() - start, 2000u);
  EXPECT_EQ(ReadFileBytes(path), Before);
  const FILETIME after = LastWrite(path);
  EXPECT_EQ(CompareFileTime(&written, &after), 0);

  EXPECT_TRUE(IsWindow(first.Plate()) && IsWindowVisible(first.Plate()));
  CloseAndExpectTheExitSave(first, path);
}

// A save stopped between the steps of its replace leaves no settings file,
// but its whole new file or the old one under the backup name. The start puts
// it in place and shows its two entries; its exit saves over it and leaves
// nothing beside it.
TEST(ProgramSaveTest, StartWithOnlyTheCopyOfAnUnfinishedSaveShowsItsEntries) {
  for (const char* suffix : {".new", ".bak"}) {
    SCOPED_TRACE(suffix);
    BarProcess bar(std::string("only-copy") + suffix, &Before);
    const std::string path = bar.SettingsFilePath(), copy = path + suffix;
    ASSERT_TRUE(MoveFileA(path.c_str(), copy.c_str()));
    ASSERT_TRUE(bar.Start());
    EXPECT_TRUE(bar.WaitForPlace(TopTwo)) << "the start does not show the copy's two entries";
    CloseAndExpectTheExitSave(bar, path);
    EXPECT_FALSE(FileExists(copy));
  }
}

// A user drops a file on the bar, and a few seconds later the bar is ended
// from outside, as the task manager does: the next start shows the entry.
TEST(ProgramSaveTest, EntryDroppedSecondsBeforeAKillIsThereAtTheNextStart) {
  BarProcess bar("killed-after-drop", &Before);
  const std::string path = bar.SettingsFilePath(), dropped = bar.AppData() + "\\liste.txt";
  std::ofstream(dropped) << "text";
  ASSERT_TRUE(bar.Start());
  ASSERT_TRUE(bar.WaitForPlace(TopTwo));
  DragSource source(VORLIX_DRAG_SOURCE, bar.AppData() + "\\result.txt", DROPEFFECT_COPY, {WideText(dropped)});
  ASSERT_TRUE(source.WindowShown());
  ASSERT_TRUE(source.DragTo(960, 21));
  ASSERT_EQ(source.FinalResult(), "1\n");
  constexpr RECT TopThree{897, 0, 1023, 42};
  ASSERT_TRUE(bar.WaitForPlace(TopThree)) << "the drop did not reach the bar";
  const DWORD dropShown = GetTickCount();
  const std::string saved = "[Items]\r\n0 = C:\\a.exe\r\n1 = " + dropped + "\r\n2 = D:\\Daten\r\n";
  EXPECT_TRUE(WaitUntil([&] { return SharedFileBytes(path).ends_with(saved); }, 5000))
      << "no save after the drop: " << SharedFileBytes(path);
  EXPECT_LT(GetTickCount() - dropShown, 3000u) << "the save came long after the drop";
  ASSERT_TRUE(bar.Kill());

  BarProcess next(bar.AppData());
  ASSERT_TRUE(next.Start());
  EXPECT_TRUE(next.WaitForPlace(TopThree)) << "the next start does not show the dropped entry";
  PostMessageA(next.Plate(), WM_CLOSE, 0, 0);
  EXPECT_EQ(next.WaitForExit(10000), 0u);
  EXPECT_TRUE(ReadFileBytes(path).ends_with(saved));
}

}  // namespace

// PrefsFile on the real Windows file API: the read-only attribute, the
// sharing modes of its three ways of opening, creation at close, and the
// save that puts a new file in the old one's place.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <thread>

#include "settings/prefs_file.h"
#include "wine_support.h"

namespace {

// Exercises PrefsFile's calls against files in a folder of each test's own, with handles opened
// through CreateFileA standing in for other programs. Each test follows the same order. PutFile
// lays down the starting bytes, and PrefsOpen or PrefsCreate takes the file. Reads and writes then
// go to PrefsFile's state, and nothing reaches the disk before PrefsClose. The outcome is checked
// with SharedFileBytes and by the absence of the .new file beside it, while SetUp and TearDown
// reset PrefsFile's state between tests.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE;

// Writes with no sharing and CREATE_ALWAYS, so any earlier content is replaced; every byte must be
// written.
void PutFile(const std::string& path, const std::string& bytes) {
  const HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
  ASSERT_EQ(written, bytes.size());
}

// The new file of a save, beside the settings file.
std::string Leftover(const std::string& path) { return path + ".new"; }

// Whether another program could open the file with this access right now.
bool OthersCanOpen(const std::string& path, DWORD access) {
  // Shares everything itself, so a failure comes only from how the file is already held;
  // GetLastError then tells why.
  const HANDLE file = CreateFileA(path.c_str(), access, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

class PlatformFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetPrefsFile();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The folder is named after the test, so each test starts with files of its own.
    path = MakeCaseFolder(std::string("file-") + test->name()) + "\\Vorlix3.prefs";
  }
  void TearDown() override { ResetPrefsFile(); }

  std::string path;
};

TEST_F(PlatformFileTest, ReadOnlyAttributeFileIsReadAndKeepsItsContent) {
  const std::string before = "X=5\r\n[Items]\r\n0 = C:\\a.exe\r\n";
  PutFile(path, before);
  // With the read-only attribute, reading works, but the write and the group removal below must
  // leave the same bytes and no .new file.
  ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
  ASSERT_TRUE(PrefsOpen(path));
  EXPECT_EQ(PrefsReadInt("X", -1), 5);
  ASSERT_TRUE(PrefsSelectGroup("Items"));
  ASSERT_TRUE(PrefsBeginKeys());
  ASSERT_TRUE(PrefsNextKey());
  EXPECT_EQ(PrefsKeyValue(), "C:\\a.exe");
  PrefsWriteString("1", "D:\\b");
  PrefsRemoveGroup("Items");
  PrefsClose();
  EXPECT_EQ(SharedFileBytes(path), before);
  EXPECT_FALSE(FileExists(Leftover(path)));
}

TEST_F(PlatformFileTest, FileHeldOpenForWritingElsewhereIsStillReadable) {
  const std::string before = "X=5\r\n";
  PutFile(path, before);
  // Another handle holds write access with full sharing: PrefsOpen still reads, yet the change to
  // 6 must not reach the file.
  const HANDLE writer = CreateFileA(path.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(writer, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(PrefsOpen(path));
  EXPECT_EQ(PrefsReadInt("X", -1), 5);
  PrefsWriteInt("X", 6);
  PrefsClose();
  CloseHandle(writer);
  EXPECT_EQ(SharedFileBytes(path), before);
}

TEST_F(PlatformFileTest, OthersMayReadButNotWriteWhileTheFileIsHeld) {
  PutFile(path, "X=5\r\n");
  ASSERT_TRUE(PrefsOpen(path));
  EXPECT_TRUE(OthersCanOpen(path, GENERIC_READ));
  // The file is held for reading with read sharing only, so a writer fails with a sharing
  // violation until PrefsClose.
  EXPECT_FALSE(OthersCanOpen(path, GENERIC_WRITE));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
  PrefsClose();
  EXPECT_TRUE(OthersCanOpen(path, GENERIC_WRITE));

  // PrefsCreate holds the file in the same way; closing with nothing written leaves it empty.
  ASSERT_TRUE(PrefsCreate(path));
  EXPECT_TRUE(OthersCanOpen(path, GENERIC_READ));
  EXPECT_FALSE(OthersCanOpen(path, GENERIC_WRITE));
  PrefsClose();
  EXPECT_EQ(SharedFileBytes(path), "");
}

TEST_F(PlatformFileTest, MissingFileIsCreatedAtCloseWhenWritten) {
  EXPECT_FALSE(PrefsOpen(path));
  PrefsWriteInt("X", 5);
  EXPECT_FALSE(FileExists(path)) << "created before close";
  PrefsSelectGroup("Items");
  PrefsWriteString("0", "C:\\Windows\\notepad.exe");
  PrefsClose();
  // The written form is "key = value" with CRLF, and the top-level key comes before the group.
  EXPECT_EQ(SharedFileBytes(path), "X = 5\r\n[Items]\r\n0 = C:\\Windows\\notepad.exe\r\n");
}

TEST_F(PlatformFileTest, MissingFileNotWrittenIsNotCreated) {
  EXPECT_FALSE(PrefsOpen(path));
  // A missing file gives back the default, and with nothing written no file appears.
  EXPECT_EQ(PrefsReadInt("X", 7), 7);
  PrefsClose();
  EXPECT_FALSE(FileExists(path));
}

TEST_F(PlatformFileTest, ShorterContentLeavesNoOldBytesBehind) {
  // The 5000-byte comment line is kept; because the result is shorter than the old file, any old
  // tail would show up in the comparison.
  PutFile(path, "; " + std::string(5000, 'c') + "\r\n[Items]\r\n0=C:\\a.exe\r\n");
  ASSERT_TRUE(PrefsOpen(path));
  PrefsRemoveGroup("Items");
  PrefsWriteInt("X", 1);
  PrefsClose();
  EXPECT_EQ(SharedFileBytes(path), "; " + std::string(5000, 'c') + "\r\nX = 1\r\n");
}

// Another program (an indexer, a virus scanner) reads the file while the
// save runs and holds it without letting it be deleted or renamed: the save
// waits for it about a second, then gives its changes up, leaving the old
// file and no new one beside it.
struct HeldCase {
  const char* name;
  // How long the other handle stays open before the helper thread closes it.
  DWORD holdMilliseconds;
  // Whether the new value is expected in the file afterwards.
  bool saved;
};

TEST_F(PlatformFileTest, SaveWaitsBrieflyForAFileAnotherProgramReads) {
  const HeldCase cases[] = {
      {"released after 300 ms", 300, true},
      {"held for 3 s", 3000, false},
  };
  for (const HeldCase& c : cases) {
    PutFile(path, "X=5\r\n");
    ASSERT_TRUE(PrefsOpen(path)) << c.name;
    // Read and write sharing but no delete sharing, so the file can be read but not deleted or
    // renamed while this handle is open.
    const HANDLE reader = CreateFileA(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE) << c.name;
    // Captures reader and c by reference; it is joined before the checks, so the handle is closed
    // in each round.
    std::thread release([&] {
      Sleep(c.holdMilliseconds);
      CloseHandle(reader);
    });
    PrefsWriteInt("X", 6);
    const DWORD start = GetTickCount();
    PrefsClose();
    const DWORD took = GetTickCount() - start;
    release.join();
    EXPECT_EQ(SharedFileBytes(path), c.saved ? "X = 6\r\n" : "X=5\r\n") << c.name;
    EXPECT_FALSE(FileExists(Leftover(path))) << c.name;
    if (c.saved) {
      // Saved only once the 300 ms hold ended, so the close took at least about that long.
      EXPECT_GE(took, 250u) << c.name;
    } else {
      // Gives up after about a second: at least 900 ms and under 2 s, well before the 3 s hold
      // ends.
      EXPECT_GE(took, 900u) << c.name;
      EXPECT_LT(took, 2000u) << c.name;
    }
  }
}

TEST_F(PlatformFileTest, SaveReusesTheLeftoverOfACutSave) {
  PutFile(path, "X=5\r\n");
  // A 100000-byte .new left by a cut save; none of its bytes may reach the result, and it must be
  // gone afterwards.
  PutFile(Leftover(path), std::string(100000, 'x'));
  ASSERT_TRUE(PrefsOpen(path));
  EXPECT_EQ(PrefsReadInt("X", -1), 5);
  PrefsWriteInt("X", 6);
  PrefsClose();
  EXPECT_EQ(SharedFileBytes(path), "X = 6\r\n");
  EXPECT_FALSE(FileExists(Leftover(path)));
}

TEST_F(PlatformFileTest, FileHeldWithoutSharingStaysAsItWas) {
  const std::string before = "X=5\r\n[Items]\r\n0 = C:\\a.exe\r\n";
  PutFile(path, before);
  // Share mode 0 keeps PrefsOpen from opening the file; the write after that must neither replace
  // it nor leave a .new file.
  const HANDLE locker = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(locker, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(PrefsOpen(path));
  PrefsWriteInt("X", 6);
  PrefsClose();
  CloseHandle(locker);
  EXPECT_EQ(SharedFileBytes(path), before);
  EXPECT_FALSE(FileExists(Leftover(path)));
}

}  // namespace

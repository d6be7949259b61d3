// What the program reads from its settings file at start-up and writes back at
// exit, in exact bytes.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include <string>

#include "bar/geometry.h"
#include "bar/item_list.h"
#include "platform/windows_values.h"
#include "settings/persistence.h"
#include "sim_fixture.h"

namespace {

class PersistenceTest : public SimProgramTest {
 protected:
  // Runs the program from start to a normal exit, with a script.
  void RunToExit(const std::function<void(int)>& during = nullptr) {
    RunProgram([&](int wait) {
      if (during) during(wait);
      // Menu entry 2 ends the program normally, so each run passes through the exit save.
      if (wait == 3) SimQueueCode(EventMenu, BackWindow, 2);  // "Beenden"
    });
  }
};

struct ReadCase {
  std::string name;
  std::string file;
  // A pointer to a Settings member lets one loop check a different key in each case.
  std::int32_t Settings::*field;
  std::int32_t expected;
};

TEST_F(PersistenceTest, LoadSettingsReadsPresentKeysAsNumbers) {
  const ReadCase cases[] = {
      {"empty value reads 0, not the default", "Transparenz = \r\n", &Settings::Transparenz, 0},
      {"missing key gives the default", "", &Settings::Transparenz, 200},
      {"leading digits count", "FensterPos = 3x\r\n", &Settings::FensterPos, 3},
      {"missing frame key gives 1", "", &Settings::Rahmen, 1},
      {"default colour", "", &Settings::HintergrundFarbe, 13487565},
      {"keys match without regard to case", "itemgr\xF6SSE = 2\r\n", &Settings::Itemgroesse, 2},
      {"a key in another group is not seen", "[Other]\r\nFensterPos = 3\r\n", &Settings::FensterPos, 0},
  };
  for (const ReadCase& c : cases) {
    // Each case starts from a fresh simulation. BuildAppDataDir runs before LoadSettings because
    // the file's path follows APPDATA.
    SetUp();
    WriteSettingsFile(c.file);
    BuildAppDataDir();
    LoadSettings();
    EXPECT_EQ(settingsState.settings.*c.field, c.expected) << c.name << ": " << c.file;
  }
}

TEST_F(PersistenceTest, IconSizeFollowsItemgroesse) {
  // The icon size is 32 − 8 × Itemgrösse: 0, 1 and 2 give 32, 24 and 16.
  for (auto [value, size] : {std::pair{0, 32}, {1, 24}, {2, 16}}) {
    SetUp();
    WriteSettingsFile("Itemgr\xF6sse = " + std::to_string(value) + "\r\n");
    BuildAppDataDir();
    LoadSettings();
    EXPECT_EQ(settingsState.iconSize, size) << value;
  }
}

TEST_F(PersistenceTest, SettingsFilePathFollowsAppData) {
  Sim().environment["APPDATA"] = "C:\\Users\\user\\AppData\\Roaming";
  BuildAppDataDir();
  EXPECT_EQ(SettingsFilePath(), "C:\\Users\\user\\AppData\\Roaming\\Vorlix\\Vorlix3.prefs");
  // Without APPDATA the folder part is empty, and the path starts at the root.
  Sim().environment.clear();
  BuildAppDataDir();
  EXPECT_EQ(SettingsFilePath(), "\\Vorlix\\Vorlix3.prefs");
}

TEST_F(PersistenceTest, ItemsLoadInFileOrderAndSaveRenumbered) {
  WriteSettingsFile("[items]\r\n5 = C:\\b.exe\r\n2 = C:\\a.exe\r\nx = D:\\Projekte\r\n");
  RunToExit();
  // The lower-case group is still read. Keys 5, 2 and x load in file order and are saved as 0, 1,
  // 2. X is 960 − 21 per entry, so three entries give 897, one gives 939 and none gives 960.
  EXPECT_EQ(ReadSettingsFile(),
            "X = 897\r\nY = 0\r\n"
            "[Items]\r\n0 = C:\\b.exe\r\n1 = C:\\a.exe\r\n2 = D:\\Projekte\r\n");
}

TEST_F(PersistenceTest, ExitKeepsCommentsForeignKeysAndGroupsAndPutsItemsLast) {
  WriteSettingsFile(
      "; mine\r\nColour=red\r\n[Items]\r\n0 = C:\\a.exe\r\n[Other]\r\nkey = value\r\n");
  RunToExit();
  // The comment stays, "Colour=red" is written back with spaces around "=", X and Y follow the
  // foreign keys, and [Items] moves after [Other].
  EXPECT_EQ(ReadSettingsFile(),
            "; mine\r\nColour = red\r\nX = 939\r\nY = 0\r\n"
            "[Other]\r\nkey = value\r\n"
            "[Items]\r\n0 = C:\\a.exe\r\n");
}

// Only the first group "Items" is loaded; a save replaces them all, so that
// the next start shows the entries the bar had.
TEST_F(PersistenceTest, ExitReplacesEveryItemsGroup) {
  WriteSettingsFile("[Items]\r\n0 = C:\\a.exe\r\n[Other]\r\nk = v\r\n[ITEMS]\r\n0 = C:\\gone.exe\r\n1 = C:\\b.exe\r\n");
  RunToExit();
  // Only the first group's a.exe was loaded. The later [ITEMS] group, with gone.exe and b.exe, is
  // not written back.
  EXPECT_EQ(ReadSettingsFile(), "X = 939\r\nY = 0\r\n[Other]\r\nk = v\r\n[Items]\r\n0 = C:\\a.exe\r\n");
}

TEST_F(PersistenceTest, ExitWithNoItemsLeavesNoItemsGroup) {
  WriteSettingsFile("[Items]\r\n0 = C:\\a.exe\r\n");
  RunToExit([](int wait) {
    if (wait == 1) {
      // A right-click on the single entry, with menu choice 0, removes it before the exit save.
      SimMoveMouse(960 + 10, 10);
      SimQueueCode(static_cast<int>(MessageRightButtonDown));
      Sim().menuChoice = 0;  // "Verkn\xFCpfung entfernen"
      SimQueueCode(static_cast<int>(MessageRightButtonUp));
    }
  });
  EXPECT_EQ(itemList.items.size(), 0u);
  EXPECT_EQ(ReadSettingsFile(), "X = 960\r\nY = 0\r\n");
}

TEST_F(PersistenceTest, UnchangedRunRewritesTheSameBytes) {
  WriteSettingsFile("Itemgr\xF6sse = 1\r\n[Items]\r\n0 = C:\\a.exe\r\n1 = D:\\Projekte\r\n");
  RunToExit();
  std::string first = ReadSettingsFile();
  // The first exit's bytes are fed into a fresh run, which must write them back unchanged.
  SetUp();
  WriteSettingsFile(first);
  RunToExit();
  EXPECT_EQ(ReadSettingsFile(), first);
}

TEST_F(PersistenceTest, ReadOnlySettingsFileIsNeverChanged) {
  const std::string content = "FensterPos = 5\r\n[Items]\r\n0 = C:\\a.exe\r\n";
  WriteSettingsFile(content);
  // Mode 0444 makes the settings file read-only. It is still read at start, but the exit save must
  // leave it untouched.
  chmod(SettingsFile().c_str(), 0444);
  RunToExit();
  EXPECT_EQ(itemList.items.size(), 1u);  // read normally
  EXPECT_EQ(ReadSettingsFile(), content);
}

TEST_F(PersistenceTest, FileNamedLikeTheSettingsFolderGivesDefaultsAndSavesNothing) {
  std::ofstream(appData / "Vorlix") << "not a folder";
  RunToExit();
  EXPECT_EQ(settingsState.settings.Transparenz, 200);
  EXPECT_TRUE(std::filesystem::is_regular_file(appData / "Vorlix"));
  // The 12 bytes of "not a folder" are still all there: the program created no folder and wrote
  // nothing.
  EXPECT_EQ(std::filesystem::file_size(appData / "Vorlix"), 12u);
}

TEST_F(PersistenceTest, SessionEndSavesOnceLikeANormalExit) {
  WriteSettingsFile("[Items]\r\n0 = C:\\a.exe\r\n");
  std::string atSessionEnd, afterSecondEnd;
  RunProgram([&](int wait) {
    if (wait == 1) {
      // Each of the three windows gets WM_ENDSESSION, but the file is written only once.
      for (int window : {OwnerWindow, BackWindow, IconWindow}) Sim().callback(window, MessageEndSession, 1, 0);
      atSessionEnd = ReadSettingsFile();
      SelectItem(0);
      itemList.items[0].Path = "C:\\changed.exe";
      // A changed entry and a second session end still leave the bytes of the first save.
      Sim().callback(BackWindow, MessageEndSession, 1, 0);
      afterSecondEnd = ReadSettingsFile();
      SimQueueCode(EventCloseRequest, BackWindow);
    }
  });
  EXPECT_EQ(atSessionEnd, "X = 939\r\nY = 0\r\n[Items]\r\n0 = C:\\a.exe\r\n");
  EXPECT_EQ(afterSecondEnd, atSessionEnd);
}

TEST_F(PersistenceTest, CancelledSessionEndSavesNothing) {
  WriteSettingsFile("[Items]\r\n0 = C:\\a.exe\r\n");
  std::string during;
  RunProgram([&](int wait) {
    if (wait == 1) {
      // An end-session parameter of 0 means the session goes on, so the file keeps its bytes.
      Sim().callback(BackWindow, MessageQueryEndSession, 0, 0);
      Sim().callback(BackWindow, MessageEndSession, 0, 0);
      during = ReadSettingsFile();
      SimQueueCode(EventCloseRequest, BackWindow);
    }
  });
  EXPECT_EQ(during, "[Items]\r\n0 = C:\\a.exe\r\n");
}

}  // namespace

// A save cut short at each of its file operations in turn, on a file with
// entries and lines the program does not own: the operation fails, or the
// process ends in it (a write with half of its bytes down) or right after it.
// Then the replace failing in each of the ways its documentation gives. Each
// time the settings file is afterwards the old file or the new one, byte for
// byte, or the next start brings one of them back there, and it shows the
// matching entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program_main.h"
#include "bar/geometry.h"
#include "bar/item_list.h"
#include "platform/sim/file_faults.h"
#include "platform/windows_values.h"
#include "prefs_test_support.h"
#include "sim_fixture.h"

namespace {

using Entries = std::vector<std::string>;

const Entries OldEntries = {"C:\\a.exe", "D:\\Daten"};
const Entries NewEntries = {"C:\\neu.exe", "C:\\a.exe", "D:\\Daten"};

// Foreign lines enough for several writes, then the entries, then a group
// that the save leaves before "Items".
std::string OldFile() {
  std::string text = "; von Hand\r\nFensterPos = 0\r\n";
  for (int i = 0; i < 3000; ++i) {
    text += "schluessel" + std::to_string(i) + " = ein fremder Wert Nummer " + std::to_string(i) + ", Gr\xFC\xDF" "e\r\n";
  }
  return text + "[Items]\r\n0 = C:\\a.exe\r\n1 = D:\\Daten\r\n[Anderes]\r\nk = v\r\n";
}

struct Fault {
  FileFault fault;
  const char* name;
};

const Fault Faults[] = {
    {FileFault::Fails, "fails"},
    {FileFault::CutOff, "ends the process in it"},
    {FileFault::CutOffAfter, "ends the process after it"},
};

class InterruptedSaveTest : public SimProgramTest {
 protected:
  std::filesystem::path Leftover() const { return SettingsFile().string() + ".new"; }
  std::filesystem::path Backup() const { return SettingsFile().string() + ".bak"; }

  // A fresh process on the same settings folder.
  void FreshProcess() {
    ResetProgramState();
    SimReset();
    Sim().environment["APPDATA"] = appData.string();
  }

  // Drops an entry in front of the others and exits; true when the process
  // was cut off on the way.
  bool DropAndExit() {
    try {
      RunProgram([](int wait) {
        if (wait == 1) {
          const SimWindow& plate = Sim().windows.at(BackWindow);
          SimDropFiles(BackWindow, {{u"C:\\neu.exe"}, true, DropEffectCopy, plate.x + 2, plate.y + 2});
        }
        if (wait == 3) SimQueueCode(EventCloseRequest, BackWindow);
      });
    } catch (const ProcessCutOff&) {
      return true;
    }
    return false;
  }

  // Starts, notes the entries, and exits normally.
  Entries Restart() {
    FreshProcess();
    Entries shown;
    RunProgram([&](int wait) {
      if (wait == 1) shown = ItemPaths();
      if (wait == 2) SimQueueCode(EventCloseRequest, BackWindow);
    });
    return shown;
  }
};

TEST_F(InterruptedSaveTest, EveryInterruptionLeavesTheOldOrTheNewFile) {
  const std::string oldFile = OldFile();
  WriteSettingsFile(oldFile);
  SimulateFileFault(0, FileFault::Fails);
  ASSERT_FALSE(DropAndExit());
  const std::string newFile = ReadSettingsFile();
  const std::vector<std::string> operations = SimFileOperations();
  ASSERT_EQ(Restart(), NewEntries);

  // The whole content goes to a new file beside it, reaches the disk, then
  // takes the settings file's place with the old one as the backup, which
  // goes once the new one stands.
  ASSERT_GE(operations.size(), 6u) << "a file this big takes several writes";
  const std::size_t flush = operations.size() - 3;
  const std::size_t replace = operations.size() - 2;
  std::size_t written = 0;
  for (std::size_t i = 0; i < flush; ++i) {
    ASSERT_EQ(operations[i].find("write "), 0u) << operations[i];
    ASSERT_NE(operations[i].find(" bytes to Vorlix3.prefs.new"), std::string::npos) << operations[i];
    written += std::stoul(operations[i].substr(6));
  }
  EXPECT_EQ(written, newFile.size());
  EXPECT_EQ(operations[flush], "flush Vorlix3.prefs.new");
  EXPECT_EQ(operations[replace], "replace Vorlix3.prefs by Vorlix3.prefs.new, backup Vorlix3.prefs.bak");
  EXPECT_EQ(operations.back(), "delete Vorlix3.prefs.bak");

  for (std::size_t operation = 1; operation <= operations.size(); ++operation) {
    for (const Fault& fault : Faults) {
      const std::string name = "\"" + operations[operation - 1] + "\" " + fault.name;
      FreshProcess();
      WriteSettingsFile(oldFile);
      SimulateFileFault(static_cast<int>(operation), fault.fault);
      EXPECT_EQ(DropAndExit(), fault.fault != FileFault::Fails) << name;
      // A replace that fails once is tried again; one that ends the process
      // in it has done nothing.
      const std::size_t index = operation - 1;
      const bool replaced = index > flush && !(index == replace && fault.fault == FileFault::CutOff);
      const std::string after = ReadSettingsFile();
      EXPECT_TRUE(after == (replaced ? newFile : oldFile))
          << name << ": the file has " << after.size() << " bytes, " << Visible(after.substr(0, 80)) << "...";
      if (fault.fault == FileFault::Fails) {
        EXPECT_FALSE(std::filesystem::exists(Leftover())) << name;
      }

      EXPECT_EQ(Restart(), replaced ? NewEntries : OldEntries) << name;
      EXPECT_FALSE(std::filesystem::exists(Leftover())) << name << ": the next save leaves its new file behind";
      EXPECT_FALSE(std::filesystem::exists(Backup())) << name << ": the next save leaves a backup behind";
    }
  }
}

// Where the settings file stands after the exit save.
enum class After { Old, New, Missing };

struct ReplaceCase {
  const char* name;
  ReplaceFailure failure;
  bool renamesFail;  // every rename fails as well, as over a file a scanner holds
  After after;
  bool newFileStays;  // the new file, and the backup where the replace made one, wait for the next start
  const Entries& entriesNextStart;
};

const ReplaceCase ReplaceCases[] = {
    {"1175, the old file not removed", ReplaceFailure::OldNotRemoved, false, After::Old, false, OldEntries},
    {"1176 with a backup name", ReplaceFailure::NewNotMoved, false, After::Old, false, OldEntries},
    {"1176 as without a backup name", ReplaceFailure::NewNotMovedOldGone, false, After::New, false, NewEntries},
    {"1176 as without a backup name, renames failing", ReplaceFailure::NewNotMovedOldGone, true, After::Missing,
     true, NewEntries},
    {"1177, the old file under the backup name", ReplaceFailure::NewNotMovedOldAway, false, After::New, false,
     NewEntries},
    {"1177, renames failing", ReplaceFailure::NewNotMovedOldAway, true, After::Missing, true, NewEntries},
    {"cut between its steps", ReplaceFailure::CutBetweenSteps, false, After::Missing, true, NewEntries},
    {"not supported by the volume", ReplaceFailure::NotSupported, false, After::New, false, NewEntries},
    {"not supported, renames failing", ReplaceFailure::NotSupported, true, After::Old, false, OldEntries},
};

TEST_F(InterruptedSaveTest, EveryOutcomeOfTheReplaceKeepsAWholeCopy) {
  const std::string oldFile = OldFile();
  WriteSettingsFile(oldFile);
  ASSERT_FALSE(DropAndExit());
  const std::string newFile = ReadSettingsFile();

  for (const ReplaceCase& c : ReplaceCases) {
    FreshProcess();
    WriteSettingsFile(oldFile);
    SimulateReplaceFailure(c.failure);
    SimulateRenameFailures(c.renamesFail);
    EXPECT_EQ(DropAndExit(), c.failure == ReplaceFailure::CutBetweenSteps) << c.name;
    switch (c.after) {
      case After::Old: EXPECT_EQ(ReadSettingsFile(), oldFile) << c.name; break;
      case After::New: EXPECT_EQ(ReadSettingsFile(), newFile) << c.name; break;
      case After::Missing: EXPECT_FALSE(std::filesystem::exists(SettingsFile())) << c.name; break;
    }
    EXPECT_EQ(std::filesystem::exists(Leftover()), c.newFileStays) << c.name;
    if (c.newFileStays) {
      EXPECT_EQ(ReadBytes(Leftover()), newFile) << c.name;
    }
    if (std::filesystem::exists(Backup())) {
      EXPECT_EQ(ReadBytes(Backup()), oldFile) << c.name << ": a backup holds the old content";
      EXPECT_EQ(c.after, After::Missing) << c.name << ": a backup beside a settings file that stands";
    }

    EXPECT_EQ(Restart(), c.entriesNextStart) << c.name;
    EXPECT_FALSE(std::filesystem::exists(Leftover())) << c.name;
    EXPECT_FALSE(std::filesystem::exists(Backup())) << c.name;
  }
}

TEST_F(InterruptedSaveTest, LeftoverOfACutSaveIsNeverReadAndTheNextSaveRemovesIt) {
  WriteSettingsFile("[Items]\r\n0 = C:\\a.exe\r\n");
  WriteBytes(Leftover(), "[Items]\r\n0 = C:\\uebrig.exe\r\n1 = C:\\uebrig2.exe\r\n");
  EXPECT_EQ(Restart(), Entries{"C:\\a.exe"});
  EXPECT_EQ(ReadSettingsFile(), "X = 939\r\nY = 0\r\n[Items]\r\n0 = C:\\a.exe\r\n");
  EXPECT_FALSE(std::filesystem::exists(Leftover()));
}

// A start that finds no settings file takes the whole copy an unfinished save
// left beside it: the new file before the backup, which holds older content.
struct CopiesCase {
  const char* name;
  bool newFile;
  bool backup;
  const Entries& entries;
};

const CopiesCase CopiesCases[] = {
    {"the new file alone", true, false, NewEntries},
    {"the backup alone", false, true, OldEntries},
    {"the new file and the backup", true, true, NewEntries},
};

TEST_F(InterruptedSaveTest, StartWithoutSettingsFileTakesTheCopyBesideIt) {
  const std::string oldFile = "X = 5\r\nY = 0\r\n[Items]\r\n0 = C:\\a.exe\r\n1 = D:\\Daten\r\n";
  const std::string newFile =
      "X = 5\r\nY = 0\r\n[Items]\r\n0 = C:\\neu.exe\r\n1 = C:\\a.exe\r\n2 = D:\\Daten\r\n";
  for (const CopiesCase& c : CopiesCases) {
    std::filesystem::remove(SettingsFile());
    std::filesystem::remove(Leftover());
    std::filesystem::remove(Backup());
    std::filesystem::create_directories(SettingsFile().parent_path());
    if (c.newFile) WriteBytes(Leftover(), newFile);
    if (c.backup) WriteBytes(Backup(), oldFile);
    EXPECT_EQ(Restart(), c.entries) << c.name;
    EXPECT_FALSE(std::filesystem::exists(Leftover())) << c.name;
    EXPECT_FALSE(std::filesystem::exists(Backup())) << c.name;
  }
}

// Where the copy cannot be put back, the start makes no empty file in its
// place, and the copy waits for the next start.
TEST_F(InterruptedSaveTest, CopyThatCannotBePutBackWaitsForTheNextStart) {
  const std::string newFile = "[Items]\r\n0 = C:\\neu.exe\r\n";
  std::filesystem::create_directories(SettingsFile().parent_path());
  WriteBytes(Leftover(), newFile);
  FreshProcess();
  SimulateRenameFailures(true);
  Entries shown;
  RunProgram([&](int wait) {
    if (wait == 1) shown = ItemPaths();
    if (wait == 2) SimQueueCode(EventCloseRequest, BackWindow);
  });
  EXPECT_EQ(shown, Entries{});
  EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
  EXPECT_EQ(ReadBytes(Leftover()), newFile);

  EXPECT_EQ(Restart(), Entries{"C:\\neu.exe"});
}

}  // namespace

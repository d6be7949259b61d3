// A save cut short at each of its file operations in turn, on a file with
// entries and lines the program does not own: the operation fails, or the
// process ends in it (a write with half of its bytes down) or right after it.
// Each time the settings file is afterwards the old file or the new one, byte
// for byte, and the next start shows the matching entries.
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

  // The whole content goes to a new file beside it, reaches the disk, and
  // then takes the settings file's place.
  ASSERT_GE(operations.size(), 5u) << "a file this big takes several writes";
  std::size_t written = 0;
  for (std::size_t i = 0; i + 2 < operations.size(); ++i) {
    ASSERT_EQ(operations[i].find("write "), 0u) << operations[i];
    ASSERT_NE(operations[i].find(" bytes to Vorlix3.prefs.new"), std::string::npos) << operations[i];
    written += std::stoul(operations[i].substr(6));
  }
  EXPECT_EQ(written, newFile.size());
  EXPECT_EQ(operations[operations.size() - 2], "flush Vorlix3.prefs.new");
  EXPECT_EQ(operations.back(), "replace Vorlix3.prefs");

  for (std::size_t operation = 1; operation <= operations.size(); ++operation) {
    for (const Fault& fault : Faults) {
      const std::string name = "\"" + operations[operation - 1] + "\" " + fault.name;
      FreshProcess();
      WriteSettingsFile(oldFile);
      SimulateFileFault(static_cast<int>(operation), fault.fault);
      EXPECT_EQ(DropAndExit(), fault.fault != FileFault::Fails) << name;
      const bool replaced = fault.fault == FileFault::CutOffAfter && operation == operations.size();
      const std::string after = ReadSettingsFile();
      EXPECT_TRUE(after == (replaced ? newFile : oldFile))
          << name << ": the file has " << after.size() << " bytes, " << Visible(after.substr(0, 80)) << "...";
      if (fault.fault == FileFault::Fails) {
        EXPECT_FALSE(std::filesystem::exists(Leftover())) << name;
      }

      EXPECT_EQ(Restart(), replaced ? NewEntries : OldEntries) << name;
      EXPECT_FALSE(std::filesystem::exists(Leftover())) << name << ": the next save leaves its new file behind";
    }
  }
}

TEST_F(InterruptedSaveTest, LeftoverOfACutSaveIsNeverReadAndTheNextSaveRemovesIt) {
  WriteSettingsFile("[Items]\r\n0 = C:\\a.exe\r\n");
  WriteBytes(Leftover(), "[Items]\r\n0 = C:\\uebrig.exe\r\n1 = C:\\uebrig2.exe\r\n");
  EXPECT_EQ(Restart(), Entries{"C:\\a.exe"});
  EXPECT_EQ(ReadSettingsFile(), "X = 939\r\nY = 0\r\n[Items]\r\n0 = C:\\a.exe\r\n");
  EXPECT_FALSE(std::filesystem::exists(Leftover()));
}

}  // namespace

// The entries and the bar's place are saved about a second after they change,
// with the same safe save as the exit; a row of changes makes one save, and a
// row of failed saves is told to the user once.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

#include "bar/geometry.h"
#include "interaction/context_menu.h"
#include "platform/gui.h"
#include "platform/sim/file_faults.h"
#include "platform/windows_values.h"
#include "settings/persistence.h"
#include "sim_fixture.h"

namespace {

const std::string TwoEntries = "FensterPos = 5\r\nX = 300\r\nY = 400\r\n[Items]\r\n0 = C:\\a.exe\r\n1 = C:\\b.exe\r\n";

void DropOnPlate(const char16_t* name) {
  const SimWindow& plate = Sim().windows.at(BackWindow);
  SimDropFiles(BackWindow, {{name}, true, DropEffectCopy, plate.x + 20, plate.y + 2});
}

// On a free horizontal bar: the grip lies at its left end, the first entry
// right of it.
void RemoveFirstEntry() {
  const SimWindow& plate = Sim().windows.at(BackWindow);
  SimMoveMouse(plate.x + GripStrip + 21, plate.y + 21);
  Sim().menuChoice = MenuRemoveItem;
  SimQueueCode(static_cast<int>(MessageRightButtonDown));
  SimQueueCode(static_cast<int>(MessageRightButtonUp));
}

void DragByGrip() {
  const SimWindow& plate = Sim().windows.at(BackWindow);
  Sim().moveLoopDeltaX = 70;
  Sim().moveLoopDeltaY = -30;
  SimMoveMouse(plate.x + 5, plate.y + 20);
  SimQueueCode(static_cast<int>(MessageLeftButtonDown));
}

struct ChangeCase {
  const char* name;
  std::function<void()> change;
  std::string saved;
};

const ChangeCase ChangeCases[] = {
    {"a drop", [] { DropOnPlate(u"C:\\neu.exe"); },
     "FensterPos = 5\r\nX = 300\r\nY = 400\r\n[Items]\r\n0 = C:\\neu.exe\r\n1 = C:\\a.exe\r\n2 = C:\\b.exe\r\n"},
    {"a removal", RemoveFirstEntry, "FensterPos = 5\r\nX = 300\r\nY = 400\r\n[Items]\r\n0 = C:\\b.exe\r\n"},
    {"a drag by the grip", DragByGrip,
     "FensterPos = 5\r\nX = 370\r\nY = 370\r\n[Items]\r\n0 = C:\\a.exe\r\n1 = C:\\b.exe\r\n"},
};

class EntriesSaveTest : public SimProgramTest {};

// The file is read at every wait while the program still runs, so only the
// save after the change can have written it; the loop may sleep in between,
// so the times are the virtual clock's. The change itself is handled within
// a few milliseconds of the wait that makes it (a removal's press, menu and
// command keep the loop awake).
TEST_F(EntriesSaveTest, ChangeIsSavedASecondLaterWhileTheBarRuns) {
  for (const ChangeCase& c : ChangeCases) {
    SetUp();
    WriteSettingsFile(TwoEntries);
    std::int64_t changedAt = -1, savedAt = -1;
    std::string firstSaved;
    bool closing = false;
    RunProgram([&](int wait) {
      if (wait == 1) {
        c.change();
        changedAt = Sim().now;
        return;
      }
      if (savedAt < 0 && ReadSettingsFile() != TwoEntries) {
        savedAt = Sim().now;
        firstSaved = ReadSettingsFile();
      }
      if (!closing && Sim().now > changedAt + 2 * SaveDelayMilliseconds) {
        closing = true;
        SimQueueCode(EventCloseRequest, BackWindow);
      }
    });
    EXPECT_GE(savedAt, changedAt + SaveDelayMilliseconds) << c.name << ": saved before the second was up";
    EXPECT_LE(savedAt, changedAt + SaveDelayMilliseconds + 20) << c.name << ": saved late";
    EXPECT_EQ(firstSaved, c.saved) << c.name;
    EXPECT_EQ(ReadSettingsFile(), c.saved) << c.name << ": the exit save";
  }
}

TEST_F(EntriesSaveTest, RowOfChangesMakesOneSave) {
  WriteSettingsFile(TwoEntries);
  std::string between;
  std::vector<std::string> operations;
  RunProgram([&](int wait) {
    if (wait == 1) SimulateFileFault(0, FileFault::Fails);
    for (int drop = 0; drop < 3; ++drop) {
      if (wait == 2 + 2 * drop) DropOnPlate(u"C:\\neu.exe");
      if (wait == 3 + 2 * drop) Sim().now += SaveDelayMilliseconds - 200;
    }
    if (wait == 10) between = ReadSettingsFile();
    if (wait == 11) Sim().now += SaveDelayMilliseconds;
    if (wait == 16) {
      operations = SimFileOperations();
      SimQueueCode(EventCloseRequest, BackWindow);
    }
  });
  EXPECT_EQ(between, TwoEntries);
  std::vector<std::string> replaces;
  for (const std::string& operation : operations) {
    if (operation.starts_with("replace ")) replaces.push_back(operation);
  }
  EXPECT_EQ(replaces.size(), 1u) << "three drops each within a second of the one before";
  EXPECT_NE(ReadSettingsFile().find("2 = C:\\neu.exe\r\n"), std::string::npos);
}

// Each step runs at waits of its own, with the time for the save after it.
struct FailureStep {
  bool writable;
  const char* name;
  int noticesAfter;
};

TEST_F(EntriesSaveTest, RowOfFailedSavesIsToldOnce) {
  const FailureStep steps[] = {
      {false, "first failed save", 1},
      {false, "second failed save in a row", 1},
      {true, "a save that succeeds", 1},
      {false, "failed again after it", 2},
  };
  WriteSettingsFile(TwoEntries);
  std::vector<int> notices;
  std::vector<bool> failing;
  std::vector<std::u16string> shown;
  RunProgram([&](int wait) {
    const int step = (wait - 1) / 6, stage = (wait - 1) % 6;
    if (step >= static_cast<int>(std::size(steps))) {
      if (stage == 0) SimQueueCode(EventCloseRequest, BackWindow);
      return;
    }
    if (stage == 0) {
      chmod(SettingsFile().c_str(), steps[step].writable ? 0644 : 0444);
      DropOnPlate(u"C:\\neu.exe");
    }
    if (stage == 1) Sim().now += SaveDelayMilliseconds;
    if (stage == 5) {
      notices.push_back(saveState.failureNotices);
      failing.push_back(saveState.failing);
      if (step == 0 && Sim().gadgets.contains(TooltipCanvas)) shown = Sim().gadgets.at(TooltipCanvas).wideTexts;
    }
  });
  ASSERT_EQ(notices.size(), std::size(steps));
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    EXPECT_EQ(notices[i], steps[i].noticesAfter) << steps[i].name;
    EXPECT_EQ(failing[i], !steps[i].writable) << steps[i].name;
  }
  EXPECT_TRUE(saveState.notice == u"Die Einträge konnten nicht gespeichert werden.");
  EXPECT_TRUE(shown == std::vector<std::u16string>{saveState.notice}) << "the balloon shows the notice";
  EXPECT_EQ(saveState.failureNotices, 2) << "the exit save fails in the same row";
  chmod(SettingsFile().c_str(), 0644);
}

// The file is read-only at the first save and writable again right after it
// failed: the retry, not the exit, is what saves the change.
TEST_F(EntriesSaveTest, FailedSaveIsTriedAgainUntilTheFileTakesIt) {
  WriteSettingsFile(TwoEntries);
  std::int64_t droppedAt = -1, savedAt = -1;
  bool madeWritable = false, closing = false;
  RunProgram([&](int wait) {
    if (wait == 1) {
      chmod(SettingsFile().c_str(), 0444);
      DropOnPlate(u"C:\\neu.exe");
      droppedAt = Sim().now;
      return;
    }
    if (!madeWritable && saveState.failing) {
      madeWritable = true;
      chmod(SettingsFile().c_str(), 0644);
    }
    if (madeWritable && savedAt < 0 && ReadSettingsFile() != TwoEntries) savedAt = Sim().now;
    if (!closing && (savedAt >= 0 || Sim().now > droppedAt + 3 * SaveRetryMilliseconds)) {
      closing = true;
      SimQueueCode(EventCloseRequest, BackWindow);
    }
  });
  chmod(SettingsFile().c_str(), 0644);
  ASSERT_TRUE(madeWritable) << "the first save did not fail";
  const std::int64_t retryDue = droppedAt + SaveDelayMilliseconds + SaveRetryMilliseconds;
  EXPECT_GE(savedAt, retryDue) << "saved before the retry was due";
  EXPECT_LE(savedAt, retryDue + 20) << "not saved by the retry";
  EXPECT_NE(ReadSettingsFile().find("0 = C:\\neu.exe\r\n"), std::string::npos);
  EXPECT_EQ(saveState.failureNotices, 1);
  EXPECT_FALSE(saveState.failing);
}

}  // namespace

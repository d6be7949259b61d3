// Nothing lost: random sequences of what a user does with the bar's entries,
// against a plain list of what the user expects to find. The steps are drops,
// removals through the context menu, settings applied or dropped in the
// configuration window, restarts, session ends, the program killed (while it
// idles, or in its exit save at one of the save's file operations), and the
// settings file made read-only and writable again. What the user expects:
// - the names of one drop into the gap before entry i stand from index i on,
//   the last name first, since each goes into the same gap; a shortcut brings
//   its target;
// - a removed entry goes and the others keep their order;
// - the configuration window changes no entry;
// - an exit, or a session end after which the system ends the process, keeps
//   the entries for the next start; while the settings file is read-only it
//   keeps nothing, and the next start shows the entries of the last save the
//   file took. The look the bar starts with follows the same rule;
// - a second after each drop or removal, the entries are saved as they stand,
//   so a program killed after it keeps them; while the settings file is
//   read-only that save keeps nothing either.
// Every sequence runs from a seed of its own; a failure prints the seed and
// the steps. VORLIX_MODEL_SEED=<seed> runs that one sequence alone.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/program_main.h"
#include "bar/item_list.h"
#include "config/colour_button.h"
#include "config/config_window.h"
#include "config_test_support.h"
#include "platform/gadgets.h"
#include "platform/sim/file_faults.h"
#include "platform/windows_values.h"
#include "settings/persistence.h"

namespace {

using Entries = std::vector<std::string>;

constexpr unsigned FirstSeed = 1100;
constexpr int Sequences = 1000;
constexpr int StepsPerSequence = 14;
// A 1920 × 1080 desktop holds 25 cells of 42 pixels along its height: no
// bar of this many entries wraps, so a cell's place follows from its index.
constexpr int MostEntries = 18;

// A name as the shell drops it, and the entry the user expects for it.
struct Dropped {
  const char* name;
  const char* entry;
};
const Dropped Names[] = {
    {"C:\\Programme\\Editor\\edit.exe", "C:\\Programme\\Editor\\edit.exe"},
    {"D:\\Daten\\Bericht 2024.doc", "D:\\Daten\\Bericht 2024.doc"},
    {"C:\\Spiele\\Turm=Dame;1.exe", "C:\\Spiele\\Turm=Dame;1.exe"},
    {"\\\\server\\freigabe\\[liste].txt", "\\\\server\\freigabe\\[liste].txt"},
    {"C:\\Users\\u\\Downloads", "C:\\Users\\u\\Downloads"},
    {"C:\\Gr\xFC" "n\\#1 \xC4nderung.txt", "C:\\Gr\xFC" "n\\#1 \xC4nderung.txt"},
    {"C:\\Desktop\\Rechner.lnk", "C:\\Windows\\calc.exe"},
    {"E:\\", "E:\\"},
};

// The bar's look as the user sees it: where the cells are.
struct Look {
  int mode = Top;
  int iconSizeChoice = 0;  // "Itemgr\xF6sse": 0, 1, 2 for 32, 24, 16 pixels
  int Cell() const { return 32 - 8 * iconSizeChoice + 10; }
  int Grip() const { return mode == FreeHorizontal || mode == FreeVertical ? GripStrip : 0; }
  bool AlongWidth() const { return mode == Top || mode == Bottom || mode == FreeHorizontal; }
};

struct Model {
  Entries running;  // the bar as the user left it
  Entries kept;     // what the next start brings back
  Look shown, keptLook;
  bool readOnly = false;

  void Save() {
    if (!readOnly) kept = running;
  }
  void Restart() {
    running = kept;
    shown = keptLook;
  }
};

// The process ends inside the session end, as the system ends it.
struct ProcessEnded {};

std::string Describe(const Entries& entries) {
  std::string text = "{";
  for (const std::string& entry : entries) text += " [" + entry + "]";
  return text + " }";
}

class ModelTest : public ConfigProgramTest {
 protected:
  // Runs one sequence; returns an empty text or what went wrong.
  std::string RunSequence(unsigned seed);

 private:
  using Stage = std::function<void()>;

  int Pick(int count) { return static_cast<int>(rng() % static_cast<unsigned>(count)); }
  void PrepareDesktop();
  void StartAfresh();
  void Note(const std::string& step) { steps.push_back(step); }
  bool SettingsFileIsThere() const { return std::filesystem::exists(SettingsFile()); }

  // One run of the program, from start to exit or session end.
  void RunOnce();
  void CheckLastStart();
  void OnIdleWait();
  void CheckBar(const char* when);
  void ChooseStep();
  void Drop();
  void Remove();
  void WaitForTheSave();
  void Configure(bool apply);
  void Quit();
  void EndSession(bool cancelled);
  void Kill();
  void ToggleReadOnly();

  std::mt19937 rng;
  Model model;
  std::vector<std::string> steps;
  std::vector<Stage> stages;  // what the step under way still has to do, one per idle wait
  int stepsLeft = 0;
  bool checkPending = false;
  const char* checkWhen = "";
  bool runEnding = false;
  std::string failure;
};

void ModelTest::PrepareDesktop() {
  Sim().environment["APPDATA"] = appData.string();
  Sim().folders = {"C:\\Users\\u\\Downloads", "E:\\"};
  ShellLink link;
  link.target = "C:\\Windows\\calc.exe";
  Sim().shellLinks = {{"C:\\Desktop\\Rechner.lnk", link}};
}

std::string ModelTest::RunSequence(unsigned seed) {
  SetUp();
  rng.seed(seed);
  model = Model{};
  steps.clear();
  failure.clear();
  stepsLeft = StepsPerSequence;
  while (failure.empty() && stepsLeft > 0) RunOnce();
  if (failure.empty()) CheckLastStart();
  if (failure.empty()) return "";
  std::ostringstream report;
  report << "sequence with seed " << seed << " (VORLIX_MODEL_SEED=" << seed << "): " << failure << "\nsteps:\n";
  for (const std::string& step : steps) report << "  " << step << "\n";
  return report.str();
}

void ModelTest::StartAfresh() {
  ResetProgramState();
  SimReset();
  PrepareDesktop();
}

void ModelTest::RunOnce() {
  StartAfresh();
  stages.clear();
  checkPending = true;  // the start brings back what the model kept
  checkWhen = "after the start";
  runEnding = false;
  try {
    RunProgram([this](int wait) {
      if (wait >= 2 && !runEnding && Sim().queue.empty()) OnIdleWait();
    });
  } catch (const ProcessEnded&) {
  } catch (const ProcessCutOff&) {
  }
  model.Restart();
}

void ModelTest::CheckLastStart() {
  StartAfresh();
  RunProgram(QuitAt(2));
  CheckBar("after the last start");
}

// At a wait with nothing queued, everything done so far has been handled.
void ModelTest::OnIdleWait() {
  if (!failure.empty()) {
    runEnding = true;
    SimQueueCode(EventCloseRequest, BackWindow);
    return;
  }
  if (checkPending) {
    checkPending = false;
    CheckBar(checkWhen);
    checkWhen = "after the step";
    if (!failure.empty()) return OnIdleWait();
  }
  if (stages.empty()) {
    if (stepsLeft == 0) {
      Quit();
    } else {
      --stepsLeft;
      ChooseStep();
    }
  }
  if (stages.empty()) return;
  Stage next = stages.front();
  stages.erase(stages.begin());
  next();
  if (stages.empty() && !runEnding) checkPending = true;
}

void ModelTest::CheckBar(const char* when) {
  if (ItemPaths() == model.running) return;
  failure = std::string(when) + " the bar holds " + Describe(ItemPaths()) + ", the user expects " +
            Describe(model.running);
}

void ModelTest::ChooseStep() {
  const int roll = Pick(100);
  if (roll < 30) return Drop();
  if (roll < 50) return model.running.empty() ? Drop() : Remove();
  if (roll < 62) return Configure(true);
  if (roll < 67) return Configure(false);
  if (roll < 77) return Quit();
  if (roll < 85) return EndSession(false);
  if (roll < 89) return EndSession(true);
  if (roll < 94) return Kill();
  return ToggleReadOnly();
}

void ModelTest::Drop() {
  const int count = static_cast<int>(model.running.size());
  if (count >= MostEntries) return Remove();
  const int names = 1 + Pick(std::min(3, MostEntries - count));
  std::vector<std::string> dropped;
  Entries added;
  for (int k = 0; k < names; ++k) {
    const Dropped& pick = Names[Pick(static_cast<int>(std::size(Names)))];
    dropped.push_back(pick.name);
    added.insert(added.begin(), pick.entry);  // each goes in front of the ones before
  }
  const int gap = Pick(count + 1);

  // A point nearer the gap than any other, on the bar, across any row.
  const Look look = model.shown;
  const SimWindow& plate = Sim().windows.at(BackWindow);
  const int length = look.AlongWidth() ? plate.width : plate.height;
  const int middle = look.Grip() + gap * look.Cell();
  const int reach = look.Cell() / 2 - 1;
  // An empty bar is all one gap.
  const int low = count == 0 ? 0 : std::max(0, middle - reach);
  const int high = count == 0 ? length - 1 : std::min(length - 1, middle + reach);
  if (high < low) {
    failure = "the bar is " + std::to_string(length) + " pixels long, too short for gap " + std::to_string(gap);
    return;
  }
  const int along = low + Pick(high - low + 1);
  const int across = Pick(look.Cell());
  const int x = plate.x + (look.AlongWidth() ? along : across);
  const int y = plate.y + (look.AlongWidth() ? across : along);

  std::string list;
  for (const std::string& name : dropped) list += " [" + name + "]";
  Note("drop" + list + " into gap " + std::to_string(gap) + " at (" + std::to_string(x - plate.x) + ", " +
       std::to_string(y - plate.y) + ")");
  model.running.insert(model.running.begin() + gap, added.begin(), added.end());
  std::vector<std::u16string> heldBySystem;
  for (const std::string& name : dropped) heldBySystem.push_back(SimLatin1Name(name));
  stages.push_back([heldBySystem, x, y] { SimDropFiles(BackWindow, {heldBySystem, true, DropEffectCopy, x, y}); });
  WaitForTheSave();
}

// The time after a change in which the bar saves it.
void ModelTest::WaitForTheSave() {
  model.Save();
  stages.push_back([] { Sim().now += SaveDelayMilliseconds; });
}

void ModelTest::Remove() {
  const int index = Pick(static_cast<int>(model.running.size()));
  const Look look = model.shown;
  const SimWindow& plate = Sim().windows.at(BackWindow);
  const int along = look.Grip() + index * look.Cell() + look.Cell() / 2;
  const int across = look.Cell() / 2;
  const int x = plate.x + (look.AlongWidth() ? along : across);
  const int y = plate.y + (look.AlongWidth() ? across : along);
  Note("remove entry " + std::to_string(index) + " [" + model.running[index] + "]");
  model.running.erase(model.running.begin() + index);
  stages.push_back([x, y] {
    SimMoveMouse(x, y);
    Sim().menuChoice = MenuRemoveItem;
    SimQueueCode(static_cast<int>(MessageRightButtonDown));
    SimQueueCode(static_cast<int>(MessageRightButtonUp));
  });
  // Away from the bar, so that no later step finds it hovered.
  stages.push_back([] { SimMoveMouse(-10000, -10000); });
  WaitForTheSave();
}

// Opens the configuration window, sets every gadget, and applies with
// "\xDC" "bernehmen" or "Speichern", or closes the window without applying.
void ModelTest::Configure(bool apply) {
  Look look;
  look.mode = Pick(6);
  look.iconSizeChoice = Pick(3);
  const int topmost = Pick(2), border = Pick(2), marks = Pick(2), alpha = 1 + Pick(255);
  const int colour = static_cast<int>(rng() & 0xFFFFFF);
  const int button = Pick(2) ? ApplyButton : SaveButton;
  const char* how = !apply ? "close unapplied" : button == ApplyButton ? "\xDC" "bernehmen" : "Speichern";
  Note(std::string("configure: position ") + std::to_string(look.mode) + ", icon size " +
       std::to_string(look.iconSizeChoice) + ", " + how);
  // Opening the window puts the file's position and icon size into effect.
  model.shown = model.keptLook;
  if (apply) {
    model.shown = look;
    if (!model.readOnly) model.keptLook = look;
  }
  stages.push_back(ChooseSettings);
  stages.push_back([=] {
    SetGadgetState(TopmostBox, topmost);
    SetGadgetState(AutostartBox, 0);
    SetGadgetState(AutoHideBox, 0);  // a hidden bar takes no drop where the user aims
    SetGadgetState(MarkRunningBox, marks);
    SetGadgetState(BorderBox, border);
    SetGadgetState(PositionCombo, look.mode);
    SetGadgetState(IconSizeCombo, look.iconSizeChoice);
    SetGadgetState(TransparencySlider, alpha);
    SetButtonColour(ColourButton, colour);
    if (apply) {
      ClickGadget(button);
    } else {
      SimQueueCode(EventCloseRequest, ConfigWindow);
    }
  });
}

void ModelTest::Quit() {
  Note(stepsLeft == 0 ? "exit (end of the sequence)" : "restart");
  model.Save();
  stages.push_back([this] {
    runEnding = true;
    SimQueueCode(EventCloseRequest, BackWindow);
  });
}

// What the system sends every window of the program when the session ends;
// after WM_ENDSESSION it may end the process at once.
void ModelTest::EndSession(bool cancelled) {
  Note(cancelled ? "session end, cancelled" : "session end");
  if (!cancelled) model.Save();
  stages.push_back([this, cancelled] {
    std::vector<int> windows;
    for (const auto& [number, window] : Sim().windows) windows.push_back(number);
    for (int window : windows) Sim().callback(window, MessageQueryEndSession, 0, 0);
    for (int window : windows) Sim().callback(window, MessageEndSession, cancelled ? 0 : 1, 0);
    if (!cancelled) throw ProcessEnded{};
  });
}

// The process is ended from outside, as the task manager does: while it
// idles, or inside its exit save at the save's write, flush or replace (a
// settings file this small takes one write).
void ModelTest::Kill() {
  const int operation = Pick(4);
  const char* where[] = {"while idle", "in its save's write", "in its save's flush", "in its save's replace"};
  Note(std::string("killed ") + where[operation]);
  stages.push_back([this, operation] {
    if (operation == 0) throw ProcessEnded{};
    SimulateFileFault(operation, FileFault::CutOff);
    runEnding = true;
    SimQueueCode(EventCloseRequest, BackWindow);
  });
}

void ModelTest::ToggleReadOnly() {
  if (!SettingsFileIsThere()) return Drop();
  model.readOnly = !model.readOnly;
  Note(model.readOnly ? "settings file made read-only" : "settings file made writable");
  const bool readOnly = model.readOnly;
  stages.push_back([this, readOnly] { chmod(SettingsFile().c_str(), readOnly ? 0444 : 0644); });
}

TEST_F(ModelTest, NoEntryIsLostOrMisplacedOverRandomSequences) {
  std::vector<unsigned> seeds;
  if (const char* one = std::getenv("VORLIX_MODEL_SEED")) {
    seeds.push_back(static_cast<unsigned>(std::strtoul(one, nullptr, 10)));
  } else {
    for (int s = 0; s < Sequences; ++s) seeds.push_back(FirstSeed + static_cast<unsigned>(s));
  }
  for (unsigned seed : seeds) {
    const std::string failed = RunSequence(seed);
    ASSERT_EQ(failed, "");
  }
}

}  // namespace

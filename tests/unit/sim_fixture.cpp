/*
 * Gives each test a fresh program and simulated desktop, with APPDATA pointed at an empty folder
 * of its own that TearDown deletes. RunProgram stores a script, which the simulator calls with the
 * number of each wait, and then runs ProgramMain. The settings helpers read and write
 * Vorlix\Vorlix3.prefs under that folder.
 */
#include "sim_fixture.h"

#include <fstream>
#include <iterator>

#include "app/program_main.h"
#include "bar/item_list.h"
#include "prefs_test_support.h"

std::vector<std::string> ItemPaths() {
  std::vector<std::string> paths;
  for (const BarItem& item : itemList.items) paths.push_back(item.Path);
  return paths;
}

void SimProgramTest::SetUp() {
  ResetProgramState();
  SimReset();
  appData = RunningTestFolder();
  // Removing the folder before creating it leaves it empty even when an earlier run left files in
  // it.
  std::filesystem::remove_all(appData);
  std::filesystem::create_directories(appData);
  Sim().environment["APPDATA"] = appData.string();
}

void SimProgramTest::TearDown() { std::filesystem::remove_all(appData); }

int SimProgramTest::RunProgram(std::function<void(int wait)> script) {
  Sim().script = std::move(script);
  return ProgramMain();
}

std::function<void(int)> SimProgramTest::QuitAt(int wait) {
  return [wait](int current) {
    if (current == wait) SimQueueCode(EventCloseRequest, 0);
  };
}

std::filesystem::path SimProgramTest::SettingsFile() const { return appData / "Vorlix" / "Vorlix3.prefs"; }

void SimProgramTest::WriteSettingsFile(const std::string& bytes) const {
  std::filesystem::create_directories(SettingsFile().parent_path());
  std::ofstream(SettingsFile(), std::ios::binary) << bytes;
}

std::string SimProgramTest::ReadSettingsFile() const {
  std::ifstream file(SettingsFile(), std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

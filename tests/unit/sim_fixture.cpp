#include "sim_fixture.h"

#include <fstream>
#include <iterator>

#include "app/program_main.h"

void SimProgramTest::SetUp() {
  ResetProgramState();
  SimReset();
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  appData = std::filesystem::temp_directory_path() / "vorlix-unit" / test->test_suite_name() / test->name();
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

// A fresh program on a fresh simulated desktop, with a settings folder of its
// own on disk.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/sim/sim.h"

// The entries' paths in bar order.
std::vector<std::string> ItemPaths();

class SimProgramTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs the program; the script runs at the start of every wait of the main
  // loop, with the number of that wait.
  int RunProgram(std::function<void(int wait)> script);

  // Queues a close request for BackWindow at the given wait.
  static std::function<void(int)> QuitAt(int wait);

  std::filesystem::path SettingsFile() const;
  void WriteSettingsFile(const std::string& bytes) const;
  std::string ReadSettingsFile() const;

  std::filesystem::path appData;
};

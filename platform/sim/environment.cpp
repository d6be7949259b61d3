// Environment variables come from the simulated desktop; folders are real, so
// that the settings file tests run on real files.
#include <filesystem>
#include <system_error>

#include "platform/environment.h"
#include "platform/sim/sim.h"

namespace {

std::string UpperCase(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

}  // namespace

std::string EnvironmentVariable(const std::string& name) {
  auto found = Sim().environment.find(UpperCase(name));
  return found == Sim().environment.end() ? std::string() : found->second;
}

bool CreateFolder(const std::string& folder) {
  std::error_code error;
  return std::filesystem::create_directory(SimHostPath(folder), error);
}

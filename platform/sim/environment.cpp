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

// As on Windows, a value that names a folder the program cannot hold counts
// as absent.
std::string EnvironmentVariable(const std::string& name) {
  auto found = Sim().environment.find(UpperCase(name));
  if (found == Sim().environment.end()) return {};
  return SimNameFromWindows(SimUtf16Name(found->second)).value_or(std::string());
}

bool CreateFolder(const std::string& folder) {
  std::error_code error;
  return std::filesystem::create_directory(SimHostPath(folder), error);
}

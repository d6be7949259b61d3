// Environment variables come from the simulated desktop; folders and files are
// real, so that the settings file tests run on real files. Shell links live in
// the simulated shell, so deleting a file deletes a link of that path too.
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

bool DeleteFileAt(const std::string& path) {
  const bool wasLink = Sim().shellLinks.erase(path) > 0;
  std::error_code error;
  return std::filesystem::remove(SimHostPath(path), error) || wasLink;
}

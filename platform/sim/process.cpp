#include <algorithm>

#include "platform/process.h"
#include "platform/sim/sim.h"

namespace {

// The program a command line names: the quoted text, or the text up to the first space.
std::string ProgramOf(const std::string& commandLine) {
  if (!commandLine.empty() && commandLine.front() == '"') return commandLine.substr(1, commandLine.find('"', 1) - 1);
  return commandLine.substr(0, commandLine.find(' '));
}

}  // namespace

bool StartProcess(const std::string& commandLine, const std::string& currentFolder) {
  Sim().started.push_back("process " + commandLine + " in " + currentFolder);
  return std::ranges::find(Sim().programs, ProgramOf(commandLine)) != Sim().programs.end();
}

bool ShellOpen(const std::string& file, const std::string& workingFolder) {
  Sim().started.push_back("shell " + file + " in " + workingFolder);
  return true;
}

#include "platform/shell_link.h"

#include "platform/shell.h"

// Conservative by design: keeping such a link whole costs nothing, since the
// shell then opens the link itself in its own view.
bool ShellMayStartAnotherFile(const std::string& storedTarget, const std::string& target,
                              const std::string& systemFolder) {
  if (storedTarget.find('%') != std::string::npos) return true;
  const std::string folder = UpperCaseAnsi(systemFolder) + "\\";
  return !systemFolder.empty() && UpperCaseAnsi(target).starts_with(folder);
}

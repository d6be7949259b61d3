#include "platform/shell_link.h"
#include "platform/sim/sim.h"

bool SaveShellLink(const ShellLink& link, const std::string& linkPath) {
  if (Sim().shellLinksFail) return false;
  Sim().shellLinks[linkPath] = link;
  return true;
}

std::string ResolveShortcut(const std::string& linkPath) {
  auto found = Sim().shellLinks.find(linkPath);
  return found == Sim().shellLinks.end() ? linkPath : found->second.target;
}

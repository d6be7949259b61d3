#include "platform/shell_link.h"
#include "platform/sim/sim.h"

std::string ResolveShortcut(const std::string& linkPath) {
  auto found = Sim().shellLinks.find(linkPath);
  return found == Sim().shellLinks.end() ? linkPath : found->second;
}

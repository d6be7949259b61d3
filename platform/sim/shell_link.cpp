/*
 * Holds shell links in a map by link path. Saving stores or replaces a link unless shellLinksFail
 * is set. Reading expands %name% references in the target and, under WoW64, checks whether the
 * shell may start another file than the stored target names.
 */
#include "platform/environment.h"
#include "platform/shell_link.h"
#include "platform/sim/sim.h"

namespace {

// As ExpandEnvironmentStrings: a variable that is not set stays as written.
std::string Expanded(const std::string& stored) {
  std::string text;
  size_t at = 0;
  // Each %name% pair is replaced by its value. A variable that is unset or empty keeps its percent
  // signs, so "%B%" stays "%B%", while "%A%\x" with A set to "C:" gives "C:\x". A % with no
  // partner ends the loop, and the rest is copied as it stands.
  for (size_t open = stored.find('%'); open != std::string::npos; open = stored.find('%', at)) {
    const size_t close = stored.find('%', open + 1);
    if (close == std::string::npos) break;
    const std::string value = EnvironmentVariable(stored.substr(open + 1, close - open - 1));
    text += stored.substr(at, open - at) + (value.empty() ? stored.substr(open, close - open + 1) : value);
    at = close + 1;
  }
  return text + stored.substr(at);
}

}  // namespace

bool SaveShellLink(const ShellLink& link, const std::string& linkPath) {
  if (Sim().shellLinksFail) return false;
  Sim().shellLinks[linkPath] = link;
  return true;
}

ShortcutReading ResolveShortcut(const std::string& linkPath) {
  auto found = Sim().shellLinks.find(linkPath);
  // A link that is not stored gives a default reading.
  if (found == Sim().shellLinks.end()) return {};
  const ShellLink& link = found->second;
  ShortcutReading reading{true, Expanded(link.target), !link.arguments.empty(), link.workingDirectory,
                          link.iconPath, link.iconIndex, link.showCommand, link.runAsAdministrator,
                          link.advertised};
  reading.otherTargetForTheShell =
      Sim().runsUnderWow64 && ShellMayStartAnotherFile(link.target, reading.target, Sim().systemFolder);
  return reading;
}

std::string ShortcutTarget(const std::string& linkPath) {
  auto found = Sim().shellLinks.find(linkPath);
  return found == Sim().shellLinks.end() ? std::string() : Expanded(found->second.target);
}

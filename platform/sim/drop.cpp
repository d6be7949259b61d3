// Drops on the simulated desktop: a test hands a finished drag to a window, and
// the window's drop target decides as the Win32 one does.
#include <utility>

#include "platform/drop.h"
#include "platform/sim/sim.h"
#include "platform/windows_values.h"

void AcceptFileDrops(int window) {
  auto found = Sim().windows.find(window);
  if (found != Sim().windows.end()) found->second.acceptsDrops = true;
}

std::uint32_t SimDropFiles(int window, const SimDrag& drag) {
  auto found = Sim().windows.find(window);
  if (found == Sim().windows.end() || !found->second.acceptsDrops || !drag.offersFileList ||
      !(drag.allowedEffects & DropEffectCopy)) {
    return DropEffectNone;
  }
  Event event;
  event.code = EventWindowDrop;
  event.window = window;
  bool first = true;
  for (const std::u16string& name : drag.names) {
    const std::optional<std::string> held = SimNameFromWindows(name);
    if (!held) {
      event.unheldNames.push_back(name);
      continue;
    }
    if (!std::exchange(first, false)) event.dropText += '\n';
    event.dropText += *held;
  }
  event.dropX = drag.screenX - found->second.x;
  event.dropY = drag.screenY - found->second.y;
  SimQueue(event);
  return DropEffectCopy;
}

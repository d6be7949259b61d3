// Drops on the simulated desktop: a test hands a finished drag to a window, and
// the window's drop target decides as the Win32 one does.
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
  for (size_t k = 0; k < drag.names.size(); ++k) {
    if (k > 0) event.dropText += '\n';
    event.dropText += drag.names[k];
  }
  event.dropX = drag.screenX - found->second.x;
  event.dropY = drag.screenY - found->second.y;
  SimQueue(event);
  return DropEffectCopy;
}

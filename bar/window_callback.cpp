#include "bar/window_callback.h"

#include "bar/geometry.h"
#include "platform/gui.h"
#include "platform/windows_values.h"
#include "settings/persistence.h"

// The process may end as soon as WM_ENDSESSION returns, so the entries are
// saved right there, as a normal exit saves them.
std::intptr_t BarWindowCallback(int, unsigned message, std::uintptr_t wParam, std::intptr_t) {
  if (message == MessageMove) {
    Rect plate = WindowRect(BackWindow);
    SetWindowPosition(IconWindow, plate.left, plate.top);
  }
  if (message == MessageEndSession && wParam) SaveItemsAtSessionEnd();
  return CallbackContinue;
}

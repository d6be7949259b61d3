#include "bar/window_callback.h"

#include "bar/geometry.h"
#include "platform/gui.h"
#include "platform/windows_values.h"

std::intptr_t BarWindowCallback(int, unsigned message, std::uintptr_t, std::intptr_t) {
  if (message == MessageMove) {
    Rect plate = WindowRect(BackWindow);
    SetWindowPosition(IconWindow, plate.left, plate.top);
  }
  return CallbackContinue;
}

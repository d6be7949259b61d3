#include "bar/grip_drag.h"

#include "bar/geometry.h"
#include "bar/scale.h"
#include "platform/gui.h"
#include "settings/persistence.h"
#include "settings/settings.h"

namespace {

// A mouse outside the plate reads as -1, which counts as on the grip.
bool PressedOnGrip() {
  int mode = settingsState.settings.FensterPos;
  const int grip = Scaled(GripStrip);
  return (mode == FreeHorizontal && WindowMouseX(BackWindow) < grip) ||
         (mode == FreeVertical && WindowMouseY(BackWindow) < grip);
}

}  // namespace

void GripDrag() {
  if (ForegroundWindow() == ConfigWindow || !PressedOnGrip()) return;
  // Disabling the canvas also ends the capture it took on the press.
  EnableGadget(IconCanvas, false);
  RunSystemMoveLoop(BackWindow);
  EnableGadget(IconCanvas, true);
  SaveItemsSoon();
}

#include "app/display_scale.h"

#include "app/loop_state.h"
#include "bar/bar_display.h"
#include "bar/geometry.h"
#include "bar/item_images.h"
#include "bar/layout.h"
#include "bar/paint.h"
#include "bar/scale.h"
#include "bar/tooltip.h"
#include "config/config_window.h"
#include "settings/settings.h"

namespace {

// A free bar that straddles two displays of different scale takes the place
// the system suggests at the new scale. Kept at its old top-left corner, the
// bar at its new size could again stand mostly on the other display, and
// would flip between the two scales.
void TakeSuggestedPlace(const Rect& suggested) {
  const int mode = settingsState.settings.FensterPos;
  if (mode != FreeVertical && mode != FreeHorizontal) return;
  if (suggested.Width() <= 0 || suggested.Height() <= 0) return;
  SetWindowPosition(BackWindow, suggested.left, suggested.top);
}

// False when the bar already had that scale.
bool TakeDisplayScale(int dpi) {
  if (!SetDisplayDpi(dpi)) return false;
  ReloadItemIcons();
  RenderItemImages();
  CloseWindow(TooltipWindow);
  LoadTooltipFont();
  ScaleConfigWindow();
  return true;
}

}  // namespace

void PlaceBarOnItsDisplay() {
  MeasureBarDisplay();
  LayoutBar();
  // Moved onto another display, a free bar takes that display's work area.
  if (KeepFreeBarReachable()) {
    MeasureBarDisplay();
    LayoutBar();
  }
  // The hit test and the balloon of this very pass go by the places.
  PlaceItems();
  loopState.RedrawFlag = 1;
}

void ChangeDisplayScale(const Event& event) {
  if (event.window == ConfigWindow) FollowConfigWindowScale(event.number, event.suggested);
  if (event.window != BackWindow && event.window != IconWindow) return;
  if (!TakeDisplayScale(event.number)) return;
  TakeSuggestedPlace(event.suggested);
  PlaceBarOnItsDisplay();
}

void FollowBarDisplay() {
  TakeDisplayScale(MeasureBarDisplay().dpi);
  PlaceBarOnItsDisplay();
}

void FollowDisplayChange(const Event& event) {
  if (event.window == BackWindow) FollowBarDisplay();
}

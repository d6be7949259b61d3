#include "app/display_scale.h"

#include "app/loop_state.h"
#include "bar/geometry.h"
#include "bar/item_images.h"
#include "bar/layout.h"
#include "bar/scale.h"
#include "bar/tooltip.h"
#include "config/config_window.h"

void ChangeDisplayScale(const Event& event) {
  if (event.window != BackWindow && event.window != IconWindow) return;
  if (!SetDisplayDpi(event.number)) return;
  ReloadItemIcons();
  RenderItemImages();
  LayoutBar();
  CloseWindow(TooltipWindow);
  LoadTooltipFont();
  ScaleConfigWindow();
  loopState.RedrawFlag = 1;
}

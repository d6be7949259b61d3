#include "bar/open_bar.h"

#include <algorithm>

#include "bar/geometry.h"
#include "bar/item_list.h"
#include "bar/layout.h"
#include "interaction/context_menu.h"
#include "platform/drop.h"
#include "platform/gui.h"
#include "platform/region.h"
#include "platform/windows_values.h"

// Windows lets the mouse through the pixels of a layered window at alpha 0,
// so a plate of opacity 0 would take no right click, and with it no menu.
void SetPlateOpacity() {
  SetWindowExStyle(BackWindow, GetWindowExStyle(BackWindow) | ExStyleLayered);
  SetLayeredAttributes(BackWindow, 0, std::clamp(settingsState.settings.Transparenz, 1, 255), LayeredAlpha);
}

int OpenBar(const BarPosition& position) {
  const Settings& settings = settingsState.settings;
  int cell = CellSize();
  int length = ItemCount() > 0 ? cell * ItemCount() : cell;

  OpenWindow(OwnerWindow, 0, 0, 0, 0, "Vorlix", WindowCaption | WindowInvisible, NoWindow);
  // Both open hidden: the bar shows itself once it is drawn with every icon.
  if (!OpenWindow(BackWindow, position.X, position.Y, length, cell, "Vorlix 3", WindowBorderless | WindowInvisible,
                  OwnerWindow)) {
    return 0;
  }
  SetPlateOpacity();
  SetWindowRegion(BackWindow, BarRegion(length, cell));
  SetWindowBackgroundColour(BackWindow, static_cast<std::uint32_t>(settings.HintergrundFarbe));
  AcceptFileDrops(BackWindow);

  if (!OpenWindow(IconWindow, position.X, position.Y, length, cell, "Vorlix 3", WindowBorderless | WindowInvisible,
                  BackWindow)) {
    return 0;
  }
  SetWindowBackgroundColour(IconWindow, KeyColour);
  SetWindowRegion(IconWindow, BarRegion(length, cell));
  CreateCanvas(IconCanvas, 0, 0, length, cell);
  SetWindowExStyle(IconWindow, ExStyleLayered);
  SetLayeredAttributes(IconWindow, KeyColour, 0, LayeredColourKey);

  SetWindowTopmost(BackWindow, true, false);
  CreateContextMenu();
  AddWindowTimer(BackWindow, RepaintTimer, RepaintPeriodMilliseconds);
  return 1;
}

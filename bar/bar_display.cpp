/*
 * Picks the bar's display from the connected displays and stores its bounds and work area in
 * barState. A free bar is matched by its rectangle and an edge bar by the Bildschirm setting.
 */
#include "bar/bar_display.h"

#include "bar/geometry.h"
#include "platform/display_geometry.h"
#include "settings/settings.h"

namespace {

bool IsFree(int mode) { return mode == FreeVertical || mode == FreeHorizontal; }

// Before the bar opens, a free bar's place is its saved corner.
Rect FreeBarRect() {
  if (WindowExists(BackWindow)) return WindowRect(BackWindow);
  const BarPosition& saved = settingsState.barPosition;
  // With no open window, the saved corner stands for a one-cell square: X=100, Y=50 with a 42 cell
  // gives 100,50 to 142,92.
  return {saved.X, saved.Y, saved.X + CellSize(), saved.Y + CellSize()};
}

}  // namespace

DisplayInfo MeasureBarDisplay() {
  const std::vector<DisplayInfo> displays = ConnectedDisplays();
  const Settings& settings = settingsState.settings;
  const DisplayInfo display = IsFree(settings.FensterPos) ? NearestDisplay(displays, FreeBarRect())
                                                          : NamedDisplay(displays, settings.Bildschirm);
  barState.display = display.bounds;
  barState.workArea = display.workArea;
  return display;
}

bool KeepFreeBarReachable() {
  if (!IsFree(settingsState.settings.FensterPos) || !WindowExists(BackWindow)) return false;
  const Rect plate = WindowRect(BackWindow);
  const Rect reachable = ReachablePlace(ConnectedDisplays(), plate);
  // An unchanged rectangle means the plate is already reachable, so nothing moves.
  if (reachable == plate) return false;
  SetWindowPosition(BackWindow, reachable.left, reachable.top);
  return true;
}
